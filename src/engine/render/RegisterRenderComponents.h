#pragma once
// Makes the render components known to templates and Instantiate by name. Call once before loading
// content (further calls do nothing).

namespace engine {

void RegisterRenderComponents();

}  // namespace engine

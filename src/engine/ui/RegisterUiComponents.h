#pragma once
// Makes the UI components known to templates and Instantiate by name. Call once before loading
// content (further calls do nothing).

namespace engine {

void RegisterUiComponents();

}  // namespace engine

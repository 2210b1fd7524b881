#pragma once
// Makes the audio components known to templates and Instantiate by name. Call once before loading
// content (further calls do nothing).

namespace engine {

void RegisterMediaComponents();

}  // namespace engine

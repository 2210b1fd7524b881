#pragma once
// Makes the framework's screen and UI components known to templates, scene files and Instantiate
// by name. Call it once at start-up, before the first content is loaded (after the engine's own
// RegisterUiComponents); calling it again does nothing.

namespace brume {

void RegisterFrameworkUiComponents();

}  // namespace brume

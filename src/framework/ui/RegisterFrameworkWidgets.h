#pragma once
// Makes the framework's widgets and animators known to templates, scene files and Instantiate by
// name (with the engine's UI components and animator they build on). Call it once at start-up,
// before the first content is loaded; calling it again does nothing.

namespace brume {

void RegisterFrameworkWidgets();

}  // namespace brume

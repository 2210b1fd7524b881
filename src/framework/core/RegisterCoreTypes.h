#pragma once
// Makes the framework core's components and data assets known to templates, scene files and
// Instantiate. Call it once at start-up, before the first content is loaded; calling it again does
// nothing.

namespace brume {

void RegisterCoreTypes();

}  // namespace brume

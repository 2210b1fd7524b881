#pragma once
// Makes every engine component and asset kind known to templates and Instantiate by name. The
// engine context calls it when it starts; further calls do nothing.

namespace engine {

void RegisterEngineTypes();

}  // namespace engine

#pragma once
// The scenes of the build, in build-index order, by their names under Scenes/ ("Startup" stands for
// Scenes/Startup.json). See SceneFiles.h.

#include <string>
#include <vector>

#include "engine/res/Asset.h"
#include "engine/rt/Reflect.h"

namespace engine {

class BuildList : public Asset {
public:
    std::vector<std::string> scenes;

    ENGINE_REFLECT(scenes)
};

}  // namespace engine

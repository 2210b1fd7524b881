#pragma once
// A texture: its name and size in pixels (nothing is decoded or drawn).

#include "engine/res/Asset.h"
#include "engine/rt/Reflect.h"

namespace engine {

class Texture : public Asset {
public:
    int width = 0;
    int height = 0;

    ENGINE_REFLECT(width, height)
};

}  // namespace engine

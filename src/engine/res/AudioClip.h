#pragma once
// An audio clip: nothing is played aloud, so a clip is its name and its length.

#include "engine/res/Asset.h"
#include "engine/rt/Reflect.h"

namespace engine {

class AudioClip : public Asset {
public:
    float length = 0.0f;  // seconds

    ENGINE_REFLECT(length)
};

}  // namespace engine

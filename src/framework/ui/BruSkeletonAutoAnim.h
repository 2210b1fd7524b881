#pragma once
// The animation steps of a skeletal 2D illustration, as designers list them on templates. Nothing
// reads them: the component only carries the data.

#include <string>
#include <vector>

#include "engine/rt/Reflect.h"
#include "engine/scene/Component.h"

namespace brume {

struct AutoAnimInfo {
    std::string name;
    bool loop = false;
    float duration = 0.0f;  // seconds

    ENGINE_REFLECT(name, loop, duration)
};

class BruSkeletonAutoAnim : public engine::Behaviour {
public:
    std::vector<AutoAnimInfo> AnimFlowData;

    ENGINE_REFLECT(AnimFlowData)
};

}  // namespace brume

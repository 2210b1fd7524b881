#pragma once
// What a combo step, a hit event or a skill fires at given times: projectiles (skill templates) and
// effects (effect templates), each placed at an offset in the body's space.

#include <vector>

#include "engine/math/Vector.h"
#include "engine/res/AssetRef.h"
// Template.h uses SceneObject without including it.
// clang-format off
#include "engine/scene/SceneObject.h"
#include "engine/res/Template.h"
// clang-format on
#include "engine/rt/Reflect.h"

namespace game {

struct ProjectileData {
    engine::AssetRef<engine::Template> prefab;  // a template whose root carries a BaseSkill
    float timeCreate = 0.0f;                    // seconds from the start of the step or skill
    engine::Vector3 offset;

    ENGINE_REFLECT(prefab, timeCreate, offset)
};

struct EffectData {
    engine::AssetRef<engine::Template> prefab;  // a template whose root carries a BaseEffect
    float timeCreate = 0.0f;                    // seconds
    engine::Vector3 offset;

    ENGINE_REFLECT(prefab, timeCreate, offset)
};

struct ComboFireData {
    std::vector<ProjectileData> projectiles;
    std::vector<EffectData> fx;

    ENGINE_REFLECT(projectiles, fx)
};

}  // namespace game

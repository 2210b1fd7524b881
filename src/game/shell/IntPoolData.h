#pragma once
// One pool entry a fighter declares: which template to pool (its root carries a PooledObject),
// under which entry id, and how many copies to make before the fight.

// clang-format off
#include "engine/scene/SceneObject.h"  // before Template.h, which needs it complete
// clang-format on
#include "engine/res/AssetRef.h"
#include "engine/res/Template.h"
#include "engine/rt/Reflect.h"

namespace game {

struct IntPoolData {
    // The id skills and effects name the object by.
    int id = 0;
    engine::AssetRef<engine::Template> pooledTemplate;
    // Copies made in advance.
    int num = 1;

    ENGINE_REFLECT(id, pooledTemplate, num)
};

}  // namespace game

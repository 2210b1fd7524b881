#pragma once
// How a hit lands: which hit it is (the key of its power row), the victim's reaction, the
// knock-back program given to the victim and the spark shown where it lands.

#include "engine/res/AssetRef.h"
// Template.h uses SceneObject without including it.
// clang-format off
#include "engine/scene/SceneObject.h"
#include "engine/res/Template.h"
// clang-format on
#include "engine/rt/Reflect.h"
#include "game/battle/ForceInfo.h"
#include "game/battle/HitEnums.h"

namespace game {

struct HitData {
    HitDataIndexName hitIndex = HitDataIndexName::NONE;
    HitType hitType = HitType::None;
    ForceInfo hitForce;
    engine::AssetRef<engine::Template> hitEffect;  // a template whose root carries a BaseEffect

    ENGINE_REFLECT(hitIndex, hitType, hitForce, hitEffect)
};

}  // namespace game

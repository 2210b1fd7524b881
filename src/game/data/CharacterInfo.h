#pragma once
// A fighter's battle asset: the names of its animation states, its attack chain, its hit
// definitions, its effects, its skills and what the pools warm up for it. Loaded from
// "CharacterInfo/{key}" and shared by every fighter that uses it.

#include <map>
#include <string>
#include <vector>

#include "engine/res/Asset.h"
#include "engine/res/AssetRef.h"
// Template.h uses SceneObject without including it.
// clang-format off
#include "engine/scene/SceneObject.h"
#include "engine/res/Template.h"
#include "game/shell/SoundData.h"
// clang-format on
#include "engine/rt/Reflect.h"
#include "game/battle/AnimationHitData.h"
#include "game/battle/ComboFireData.h"
#include "game/battle/HitData.h"
#include "game/battle/SpecialAtkData.h"
#include "game/shell/IntPoolData.h"

namespace game {

class CharacterInfo : public engine::Asset {
public:
    std::string animatorController;  // the fighter's animator, and the name of its model template
    bool IsFemale = false;
    std::string idleAnim;
    std::string moveForwardAnim;
    std::string moveBackwardAnim;
    std::string jumpUpAnim;
    std::string jumpDownAnim;
    std::string blockAnim;
    std::string wakeAnim;
    std::string DeadAnim;
    std::vector<AnimationHitData> comboAtkAnim;  // the normal attack chain, one entry per step
    std::vector<std::string> hittedNormalAnim;
    std::vector<std::string> hittedHardAnim;
    std::vector<std::string> hittedCustomAnim;
    EffectData effectDameHit;  // the damage number shown over the fighter when it takes damage
    SpecialAtkData normalMoveData;
    engine::AssetRef<engine::Template> ultiMoveData;  // a template whose root carries a BaseControlSkill
    std::vector<HitData> HitDataList;
    std::vector<SoundData> SoundDataList;  // the fighter's own sounds, by sound index
    EffectData blockEffect;  // spawned on the body when the fighter starts blocking
    std::vector<IntPoolData> cacheData;

    // The hit definition of that hit index (the last one listed with it), or null.
    const HitData* GetHitInfoData(HitDataIndexName id) const;

    ENGINE_REFLECT(animatorController, IsFemale, idleAnim, moveForwardAnim, moveBackwardAnim, jumpUpAnim,
                   jumpDownAnim, blockAnim, wakeAnim, DeadAnim, comboAtkAnim, hittedNormalAnim,
                   hittedHardAnim, hittedCustomAnim, effectDameHit, normalMoveData, ultiMoveData, HitDataList,
                   SoundDataList, blockEffect, cacheData)

private:
    // Built on the first lookup and kept for the run: hit index to position in HitDataList.
    mutable std::map<HitDataIndexName, size_t> hitDataMapping;
    mutable bool hitDataMapped_ = false;
};

}  // namespace game

// GlobalInfo's placement of the timed effects of the animation-list skills and their projectiles.

#include <cmath>

#include "framework/core/PooledObject.h"
#include "game/battle/BaseCharacter.h"
#include "game/data/GlobalInfo.h"
#include "game/shell/PoolManager.h"
#include "game/skills/BaseEffect.h"
#include "game/skills/BaseSkill.h"
#include "game/skills/SkillDataRecords.h"

namespace game {

void GlobalInfo::SpawnEffect(BaseCharacter* owner, engine::Vector3 spawnPos, const EffectValue& effectValue) {
    if (owner == nullptr) return;
    brume::PooledObject* spawned = PoolManager::I()->SpawnObject(owner->CharacterId(), effectValue.id);
    if (spawned == nullptr) return;

    // Scale first, then the position: only x of the offset and of the scale follow the direction.
    engine::Transform& placed = spawned->transform();
    const bool rightward = owner->GetAtkDirection(false).x > 0.0f;
    engine::Vector3 scale = placed.localScale();
    scale.x = rightward ? std::abs(scale.x) : -std::abs(scale.x);
    placed.SetLocalScale(scale);
    const engine::Vector3 offset = effectValue.offset;
    placed.SetPosition(spawnPos + (rightward ? offset : engine::Vector3{-offset.x, offset.y, offset.z}));

    if (auto* skill = dynamic_cast<BaseSkill*>(spawned)) {
        skill->StartSkill(owner);
        return;
    }
    if (auto* effect = dynamic_cast<BaseEffect*>(spawned)) {
        const BaseCharacter* opponent = owner->opponent();
        effect->StartEffect(opponent ? opponent->CharacterId() : 0);
        effect->TintBySkinOf(*owner);
    }
}

}  // namespace game

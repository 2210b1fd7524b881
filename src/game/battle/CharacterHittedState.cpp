#include "game/battle/CharacterHittedState.h"

#include "game/battle/BaseCharacter.h"

namespace game {

void CharacterHittedState::SetHit(engine::Vector2 direction, const HitData& hit) {
    _hitData = hit;
    _hitDirection = direction.x == 0.0f ? -_parent->GetAtkDirection(true) : direction;
    if (hit.hitType == HitType::Hard || hit.hitType == HitType::Custom) waitForWake = true;
}

void CharacterHittedState::SetCustomHit(const std::string& animName, float stunTime) {
    _stunTime = stunTime;
    customHit = true;
    _runStateTime = 0.0f;
    if (!animName.empty()) _parent->PlayAnimation(animName, false, true);
}

}  // namespace game

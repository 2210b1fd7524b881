/*
 * Stamps an ultimate with its owner's current run identifier; without an ultimate state, _skillId
 * keeps its value.
 */
#include "game/skills/BaseControlSkill.h"

#include "game/battle/BaseCharacter.h"

namespace game {

void BaseControlSkill::StartSkill(BaseCharacter* owner) {
    BaseSkill::StartSkill(owner);
    if (owner != nullptr && owner->ultimateSkillState) _skillId = owner->ultimateSkillState->skillId();
}

}  // namespace game

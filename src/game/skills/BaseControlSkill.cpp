#include "game/skills/BaseControlSkill.h"

#include "game/battle/BaseCharacter.h"

namespace game {

void BaseControlSkill::StartSkill(BaseCharacter* owner) {
    BaseSkill::StartSkill(owner);
    if (owner == nullptr || !owner->ultimateSkillState) return;
    _skillId = owner->ultimateSkillState->skillId();
    owner->ultimateSkillState->JoinRun(this);
}

void BaseControlSkill::SendEndMessage() const {
    BaseCharacter* fighter = owner();
    if (fighter == nullptr || fighter->stateID() != StateID::UltimateSkillStateID) return;
    const UltiSkillReloadParam done(_skillId, true);
    fighter->currentState->ReloadState(&done);
}

}  // namespace game

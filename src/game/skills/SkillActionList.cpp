/*
 * Resets a skill's action records for a new run and binds them to their fighter and skill.
 */
#include "game/skills/SkillActionList.h"

#include "game/battle/BaseCharacter.h"
#include "game/skills/BaseSkill.h"

namespace game {

void BaseSkillAction::Init(BaseCharacter* charOwner, BaseSkill* skillOwner) {
    _charOwner = charOwner;
    _skillOwner = skillOwner;
    _isFinished = false;
    currentActionTime = 0.0f;
    // Grows with each Init, so a restart shows even while _isFinished is still false.
    ++_startCount;
}

void SkillActionList::Start(BaseCharacter* charOwner, BaseSkill* skillOwner) {
    for (BaseSkillAction& action : Actions) action.Init(charOwner, skillOwner);
}

}  // namespace game

#pragma once
// The base of every ultimate skill object: it carries the identifier of the ultimate run that
// spawned it, with which it reports back to its owner's ultimate state. Ultimates are started only
// from that state.

#include "game/skills/BaseSkill.h"

namespace game {

class BaseControlSkill : public BaseSkill {
public:
    ENGINE_REFLECT_DERIVED(BaseSkill)

    // The base start, then the run identifier of the owner's ultimate state; a skill object other
    // than the one the state made (a follow-up started by a scripted action) joins the run.
    void StartSkill(BaseCharacter* owner) override;

    int skillId() const { return _skillId; }

protected:
    // While the owner is still in its ultimate: the end message of this skill's run.
    void SendEndMessage() const;

    int _skillId = 0;
};

}  // namespace game

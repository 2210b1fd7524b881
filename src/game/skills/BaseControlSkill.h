#pragma once
// The base of every ultimate skill object: it carries the identifier of the ultimate run that
// spawned it, with which it reports back to its owner's ultimate state. Ultimates are started only
// from that state.

#include "game/skills/BaseSkill.h"

namespace game {

class BaseControlSkill : public BaseSkill {
public:
    ENGINE_REFLECT_DERIVED(BaseSkill)

    // The base start, then the run identifier of the owner's ultimate state.
    void StartSkill(BaseCharacter* owner) override;

    int skillId() const { return _skillId; }

protected:
    int _skillId = 0;
};

}  // namespace game

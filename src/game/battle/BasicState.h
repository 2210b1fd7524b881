#pragma once
// The base of a fighter's states, and the messages that tell a running state about an event.
// A fighter is always in exactly one state; each frame it runs the state's step (ExcuseState) and
// then its transition test (CheckNextState). States belong to their fighter and never outlive it.

#include "game/battle/StateID.h"

namespace game {

class BaseCharacter;

// Told to a running state through ReloadState; the base carries nothing.
struct ReloadStateParam {
    virtual ~ReloadStateParam() = default;
};

// A combo step's attack connected (landed or blocked).
struct AtkReloadParam : ReloadStateParam {
    AtkReloadParam(bool isHitOP_, bool isHitBlock_) : isHitOP(isHitOP_), isHitBlock(isHitBlock_) {}
    bool isHitOP = false;
    bool isHitBlock = false;  // the attack met a guard (the hit path always sends false)
};

// An ultimate skill object reports on the ultimate run `skillId`.
struct UltiSkillReloadParam : ReloadStateParam {
    UltiSkillReloadParam(int skillId_, bool isEndSkill_) : isEndSkill(isEndSkill_), skillId(skillId_) {}
    bool isEndSkill = false;
    int skillId = 0;
};

class BasicState {
public:
    // `parent` owns the state and outlives it.
    BasicState(StateID id, BaseCharacter& parent) : _stateID(id), _parent(&parent) {}
    virtual ~BasicState() = default;
    BasicState(const BasicState&) = delete;
    BasicState& operator=(const BasicState&) = delete;

    StateID ID() const { return _stateID; }

    virtual void LoadData() {}
    virtual void CheckNextState() {}
    // `param` may be null.
    virtual void ReloadState(const ReloadStateParam* /*param*/) {}
    virtual void ExcuseState() {}
    virtual void EnterState() {}
    virtual void ExitState() {}
    virtual bool CanEnterState() { return true; }

protected:
    StateID _stateID;
    BaseCharacter* _parent;
};

// The state before the fight starts: every operation does nothing.
class NullState : public BasicState {
public:
    explicit NullState(BaseCharacter& parent) : BasicState(StateID::NullStateID, parent) {}
};

}  // namespace game

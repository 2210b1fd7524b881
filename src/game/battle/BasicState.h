#pragma once
// The base of a fighter's states, and the messages that tell a running state about an event.
// A fighter is always in exactly one state; each frame it runs the state's step (ExcuseState) and
// then its transition test (CheckNextState). States belong to their fighter and never outlive it.

#include <string_view>

#include "game/battle/StateID.h"
#include "game/shell/SoundData.h"

namespace game {

class BaseCharacter;
class CharacterInfo;
class CharacterPower;
class Controller;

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
    // Scaled seconds of the current frame.
    static float FrameTime();
    Controller& input() const;
    // The fighter's battle assets; empty ones for a fighter that was never built, whose states then
    // play and fire nothing.
    const CharacterInfo& info() const { return InfoOf(*_parent); }
    static const CharacterInfo& InfoOf(const BaseCharacter& fighter);
    const CharacterPower& power() const;
    // moveX or moveY away from zero.
    bool HasMovingInput() const;
    bool IsGrounded() const;
    // The clip now playing has run to its end (normalised time 1 or more); true without a model.
    bool ClipDone() const;
    // Plays a clip of the fighter's model; an empty name (a clip the fighter does not have) plays
    // nothing.
    void PlayClip(std::string_view name, bool loop, bool force) const;
    void PlaySound(SoundIndex index) const;
    void StopSound(SoundIndex index) const;
    void StopWalkSounds() const;
    // WALK when walking left, RUN otherwise.
    void PlayWalkSound() const;
    // The jump program: straight up at the fighter's jump speed, from standstill.
    void Jump() const;

    // The tests idle and move share, first match wins: block (held, on the ground), the first combo
    // step, the normal skill, the ultimate. Answers whether the test is decided for this frame: a
    // change was made, or a skill was asked for without the energy for it (the fighter stays).
    bool CheckActionInput() const;

    StateID _stateID;
    BaseCharacter* _parent;
};

// The state before the fight starts: every operation does nothing.
class NullState : public BasicState {
public:
    explicit NullState(BaseCharacter& parent) : BasicState(StateID::NullStateID, parent) {}
};

}  // namespace game

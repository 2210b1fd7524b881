#pragma once
// What the two punch-chain skills share: a chain of the owner's melee steps, each described like a
// combo step (clip, lunge, timed hit windows). Each step lasts as long as the owner's clip of its
// name; entering it turns the owner to the opponent and lunges it along its attack direction; each
// melee window lands at most one hit, on the first tested frame its box touches the opponent's body.
// HitPunchControlSkill is the plain form, started like a projectile, which plays no clip itself and
// fires the steps' combo-fire projectiles and effects; UltimateHitPunchControlSkill is the ultimate
// form on the phased ultimate, which plays each step's clip and runs its action lists alongside.
//
// Each frame while started: the step's timer runs; a step whose time is up gives way to the next
// (no hit step on that frame), the last one ends the chain; otherwise the step's hit windows are
// tested.

#include <vector>

#include "engine/math/Vector.h"
#include "game/battle/AnimationHitData.h"
#include "game/skills/BaseSkill.h"
#include "game/skills/PhaseSkillControl.h"

namespace game {

template <class Base>
class PunchChainSkill : public Base {
public:
    std::vector<AnimationHitData> animationHitData;  // the steps, in order

    ENGINE_REFLECT_DERIVED(Base, animationHitData)

    int currentIndex() const { return _currentIndex; }
    const std::vector<float>& durationAnims() const { return _durationAnims; }

protected:
    void Update() override;

    // The chain from its first step: both timers at zero, the clips' lengths read once.
    void StartChain();
    // A step begins: its windows cleared, the owner turned to the opponent and lunged.
    void EnterState();
    // One frame of the step's hit windows.
    void ExcuseState();

    // How the form ends after its last step.
    virtual void EndChain() = 0;
    // The form's own part of entering a step (after the turn, before the lunge for the clip; after
    // the lunge for combo fire).
    virtual void OnStepTurned(const AnimationHitData& /*step*/) {}
    virtual void OnStepEntered(const AnimationHitData& /*step*/) {}
    // A window of a kind other than Combat, once its begin time has passed.
    virtual void OnOtherEvent(const HitEvent& /*event*/) {}

    const AnimationHitData& CurrentStep() const { return animationHitData[static_cast<size_t>(_currentIndex)]; }

    engine::Vector2 _atkDirection;  // the owner's, read when the step began
    int _currentIndex = 0;
    float _runStateTime = 0.0f;     // the step's hit timer
    float _runDurationTime = 0.0f;  // the step's duration timer
    std::vector<float> _durationAnims;  // per step; read on the first start and kept
    std::vector<bool> hitEventTriggered;

private:
    // The step's time is up: the next step, or the chain's end. Answers whether the frame's hit
    // step is skipped.
    bool AdvanceWhenDue();
};

class HitPunchControlSkill : public PunchChainSkill<BaseSkill> {
public:
    ENGINE_REFLECT_DERIVED(PunchChainSkill<BaseSkill>)

    // The base start, the owner's SPAWN_BULLET sound; without steps it hides at once.
    void StartSkill(BaseCharacter* owner) override;
    // Hides when the owner reels from a hit.
    void CheckOnHit();

protected:
    void Update() override;
    void EndChain() override { HideSkill(); }
    void OnStepEntered(const AnimationHitData& step) override;
    void OnOtherEvent(const HitEvent& event) override;

private:
    // The combo fire of the step: the last window of another kind than Combat gives it.
    const ComboFireData* stateDataComboFire = nullptr;
    std::vector<bool> isSpawnEffect;
    std::vector<bool> isSpawnProjectile;
};

class UltimateHitPunchControlSkill : public PunchChainSkill<PhaseSkillControl> {
public:
    ENGINE_REFLECT_DERIVED(PunchChainSkill<PhaseSkillControl>)

    // The phased ultimate's start; without steps it ends the ultimate at once.
    void StartSkill(BaseCharacter* owner) override;

protected:
    void EndChain() override { OnMiss(); }
    // Plays the step's clip, not forced: two steps with the same clip do not restart it.
    void OnStepTurned(const AnimationHitData& step) override;
};

}  // namespace game

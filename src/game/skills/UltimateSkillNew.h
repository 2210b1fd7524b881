#pragma once
// The animation-list form of an ultimate (see AnimListSkill). Besides the entries of the normal
// form it slides its owner forward during hit entries, turns to the opponent again at every hit
// entry, keeps the owner's model animating while it is off screen, and ends the owner's ultimate
// state: ReloadState sends the state the end message of its run, once, then hides. Its projectiles
// may end it too, and one that waits for its hit event lets the list go on when it lands.

#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"
#include "game/skills/AnimListSkill.h"
#include "game/skills/BaseControlSkill.h"

namespace game {

class UltimateSkillNew : public AnimListSkill<BaseControlSkill> {
public:
    ENGINE_REFLECT_DERIVED(AnimListSkill<BaseControlSkill>)

    // The list's start, then the owner's model set to animate even while off screen.
    void StartSkill(BaseCharacter* owner) override;
    // The model's culling back to skipping transforms while off screen; nothing when already hidden.
    void HideSkill() override;
    // While the owner is still in its ultimate, the end message with this run's id; then hides.
    // Nothing once hidden, so the state hears of a run's end once.
    void ReloadState();

    bool isSliding() const { return isMoveCombat; }

protected:
    void EndSkill() override { ReloadState(); }
    void OnEntryStarted(const AnimInfo& entry) override;
    void StepForm() override;
    void OnCombatEntry() override;

private:
    bool isMoveCombat = false;
    float moveSpeedCombat = 0.0f;
    engine::Ref<engine::Animator> animator;  // the owner's model's
};

}  // namespace game

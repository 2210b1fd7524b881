/*
 * Slides the owner forward during hit entries and ends its ultimate state with the run. StartSkill
 * borrows the owner's model animator and HideSkill gives its culling back. Each entry sets the
 * slide speed, and StepForm applies it along the direction that OnCombatEntry stored.
 */
#include "game/skills/UltimateSkillNew.h"

#include <string>

#include "engine/io/Log.h"
#include "engine/time/Time.h"
#include "framework/ui/BruModelAnimator.h"
#include "game/battle/BaseCharacter.h"

namespace game {

void UltimateSkillNew::StartSkill(BaseCharacter* owner) {
    isMoveCombat = false;
    moveSpeedCombat = 0.0f;
    AnimListSkill<BaseControlSkill>::StartSkill(owner);
    // Cleared before the early returns, so HideSkill cannot touch the model of an earlier run when
    // this start finds none.
    animator = nullptr;
    if (owner == nullptr) return;
    const auto* model = dynamic_cast<const brume::BruModelAnimator*>(owner->Animator());
    if (model == nullptr || model->animator() == nullptr) {
        engine::Log::Once(engine::LogLevel::Error, "Fighter " + std::to_string(owner->CharacterId()) +
                                                       " has no model animator for its ultimate");
        return;
    }
    animator = model->animator();
    animator->SetCullingMode(engine::AnimatorCullingMode::AlwaysAnimate);
}

void UltimateSkillNew::HideSkill() {
    if (IsHidden()) return;
    BaseControlSkill::HideSkill();
    if (engine::Animator* model = animator.get())
        model->SetCullingMode(engine::AnimatorCullingMode::CullUpdateTransforms);
}

void UltimateSkillNew::ReloadState() {
    if (IsHidden()) return;
    BaseCharacter* fighter = owner();
    if (fighter != nullptr && fighter->stateID() == StateID::UltimateSkillStateID) {
        // The message carries this run's skill id and goes out before HideSkill, since a hidden
        // skill returns at the top.
        const UltiSkillReloadParam done(_skillId, true);
        fighter->currentState->ReloadState(&done);
    }
    HideSkill();
}

void UltimateSkillNew::OnEntryStarted(const AnimInfo& entry) {
    moveSpeedCombat = entry.MoveSpeedCombat;
    isMoveCombat = moveSpeedCombat > 0.0f;
}

void UltimateSkillNew::StepForm() {
    if (!isMoveCombat) return;
    if (FighterPhysicController* mover = owner()->physicHandler()) {
        // Scaled by frame time: direction -1, speed 5 and a 0.02 s frame move the owner by -0.1.
        mover->Move(
            {_ownerDirection.x * moveSpeedCombat * static_cast<float>(engine::Time::deltaTime()), 0.0f});
    }
}

void UltimateSkillNew::OnCombatEntry() {
    const engine::Vector2 direction = owner()->GetAtkDirection(false);
    _ownerDirection = {direction.x, direction.y, 0.0f};
}

}  // namespace game

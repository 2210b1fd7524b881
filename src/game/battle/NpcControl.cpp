/*
 * Sets up the computer opponent around the AIControl found on its own object. InitFighter fetches
 * that component, and MakeFSM hands it to the states that make decisions. The states keep the
 * pointer they are built with, so the component has to be in place before MakeFSM runs.
 */
#include "game/battle/NpcControl.h"

#include "engine/io/Log.h"
#include "game/battle/NPCStates.h"

namespace game {

void NpcControl::InitFighter(int id, std::shared_ptr<CharacterInfo> anim,
                             std::shared_ptr<CharacterPower> power) {
    aiControl = GetComponent<AIControl>();
    // A missing AIControl is logged and set-up goes on; the states are then built with null and
    // skip their decisions.
    if (aiControl.get() == nullptr)
        engine::Log::Error("The opponent's template carries no AIControl: the opponent stands still");
    BaseCharacter::InitFighter(id, std::move(anim), std::move(power));
    if (AIControl* ai = aiControl.get()) ai->InitData();
    SetInputCtr(std::make_unique<Controller>());
}

void NpcControl::MakeFSM() {
    AIControl* ai = aiControl.get();
    nullState = std::make_unique<NullState>(*this);
    idleState = std::make_unique<NPCIdleState>(*this, ai);
    moveState = std::make_unique<NPCMoveState>(*this, ai);
    // Emptied first so that a repeated call does not append a second chain; an absent animInfo
    // gives zero steps.
    atkComboState.clear();
    const size_t steps = animInfo() ? animInfo()->comboAtkAnim.size() : 0;
    for (size_t i = 0; i < steps; ++i)
        atkComboState.push_back(std::make_unique<NPCAtkComboState>(*this, static_cast<int>(i), ai));
    blockState = std::make_unique<NPCBlockState>(*this, ai);
    normalSkillState = std::make_unique<NPCNormalSkillState>(*this, ai);
    ultimateSkillState = std::make_unique<NPCUltimateSkillState>(*this, ai);
    // The opponent reels like the player.
    hittedState = std::make_unique<CharacterHittedState>(*this);
    deadState = std::make_unique<CharacterDeadState>(*this);
    LoadStateData();
    // Assigned directly instead of through ChangeState, so the fighter starts in nullState with no
    // transition.
    currentState = nullState.get();
}

}  // namespace game

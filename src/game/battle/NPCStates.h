#pragma once
// The computer opponent's states: the player's states with their transition tests handed to the
// opponent's AIControl instead of the input, which nothing fills for the opponent. Each keeps the
// AIControl of its fighter, taken when it is built.
//
//   NPCIdleState          idle; its test thinks of the next task and acts on it
//   NPCMoveState          walks towards the player (now and then jumping), or guards, or strikes
//   NPCAtkComboState      a combo step that decides at a random moment after its last hit window
//   NPCBlockState         a guard held for a time rather than a button
//   NPCNormalSkillState   the normal skill, perhaps cast again at its end
//   NPCUltimateSkillState the ultimate; its end completes the task
//   NPCHittedState        exists, but the opponent reels in the player's hit state

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"
#include "game/battle/AIControl.h"
#include "game/battle/CharacterAtkComboState.h"
#include "game/battle/CharacterBlockState.h"
#include "game/battle/CharacterHittedState.h"
#include "game/battle/CharacterIdleState.h"
#include "game/battle/CharacterMoveState.h"
#include "game/battle/CharacterNormalSkillState.h"
#include "game/battle/CharacterUltimateSkillState.h"

namespace game {

class NPCIdleState : public CharacterIdleState {
public:
    NPCIdleState(BaseCharacter& parent, AIControl* ai) : CharacterIdleState(parent), aiControl(ai) {}
    void CheckNextState() override;

protected:
    engine::Ref<AIControl> aiControl;
};

class NPCMoveState : public CharacterMoveState {
public:
    NPCMoveState(BaseCharacter& parent, AIControl* ai) : CharacterMoveState(parent), aiControl(ai) {}
    // On the ground: a jump with odds of 5 in 1000 each frame, else a step along moveDirection at
    // the walking speed; in the air nothing of its own.
    void ExcuseState() override;
    void CheckNextState() override;

    engine::Vector2 moveDirection;  // set by the AI each frame it walks

protected:
    engine::Ref<AIControl> aiControl;
};

class NPCAtkComboState : public CharacterAtkComboState {
public:
    NPCAtkComboState(BaseCharacter& parent, int comboIndex, AIControl* ai)
        : CharacterAtkComboState(parent, comboIndex), aiControl(ai) {}
    // The player's load, and the clip's length.
    void LoadData() override;
    // The player's entry, and a decision time drawn between the last hit window and the clip end.
    void EnterState() override;
    void CheckNextState() override;

protected:
    engine::Ref<AIControl> aiControl;
    float nextHitTime = 0.0f;   // seconds into the step
    float animEndTime = -1.0f;  // seconds of the step's clip
};

class NPCBlockState : public CharacterBlockState {
public:
    NPCBlockState(BaseCharacter& parent, AIControl* ai) : CharacterBlockState(parent), aiControl(ai) {}
    // Guards for at least `t` seconds from now: a longer guard already running is kept.
    void SetBlockTime(float t);
    float BlockTime() const { return blockTime; }
    void ExcuseState() override;
    void CheckNextState() override;
    // The player's block reaction, then the AI's answer to it.
    void ReloadState(const ReloadStateParam* param) override;

protected:
    engine::Ref<AIControl> aiControl;
    float blockTime = 0.0f;  // seconds of guard left
};

class NPCNormalSkillState : public CharacterNormalSkillState {
public:
    NPCNormalSkillState(BaseCharacter& parent, AIControl* ai)
        : CharacterNormalSkillState(parent), aiControl(ai) {}
    void CheckNextState() override;
    // Casts the skill again without leaving the state: the energy is paid again and the earlier
    // cast's projectiles are no longer hidden with the state.
    void ResetSkill() { EnterState(); }

protected:
    engine::Ref<AIControl> aiControl;
};

class NPCUltimateSkillState : public CharacterUltimateSkillState {
public:
    NPCUltimateSkillState(BaseCharacter& parent, AIControl* ai)
        : CharacterUltimateSkillState(parent), aiControl(ai) {}
    // Completes the task, then the player's exit.
    void ExitState() override;

protected:
    engine::Ref<AIControl> aiControl;
};

class NPCHittedState : public CharacterHittedState {
public:
    NPCHittedState(BaseCharacter& parent, AIControl* ai) : CharacterHittedState(parent), aiControl(ai) {}

protected:
    engine::Ref<AIControl> aiControl;
};

}  // namespace game

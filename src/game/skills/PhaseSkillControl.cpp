/*
 * Runs a global action list beside the list of the current phase and ends the skill when the
 * phases run out. Any action can switch the phase or hide the skill from inside a start or step,
 * so the state is checked again after each list call. Endings asked for by the script send the end
 * message before hiding, while an interruption only hides; both reset all lists through HideSkill.
 */
#include "game/skills/PhaseSkillControl.h"

#include "engine/io/Log.h"
#include "framework/core/Utility.h"
#include "game/battle/BaseCharacter.h"
#include "game/skills/BaseEffect.h"

namespace game {

void PhaseSkillControl::StartSkill(BaseCharacter* owner) {
    // A pooled copy started again runs from its first phase like a fresh one.
    _currentPhase = 0;
    BaseControlSkill::StartSkill(owner);
    GlobalAction.Start(owner, this);
    if (!IsStarted()) return;
    if (SkillActionList* phase = CurrentPhaseList()) phase->Start(owner, this);
    if (!IsStarted()) return;
    for (size_t i = 0; i < listCustomSpawnEffects.size(); ++i) {
        // Captures the index, not the entry; the callback looks the entry up when the delay is
        // over.
        StartCoroutine(brume::Utility::CRDelayFunction(listCustomSpawnEffects[i].timeCreate,
                                                       [this, i] { SpawnCustomEffect(i); }));
    }
}

void PhaseSkillControl::SpawnCustomEffect(size_t index) {
    BaseCharacter* fighter = owner();
    // The delay may outlast the run, so the owner and the started state are checked again here.
    if (fighter == nullptr || !IsStarted()) return;
    if (BaseEffect* effect = fighter->SpawnFX(listCustomSpawnEffects[index])) {
        const BaseCharacter* opponent = fighter->opponent();
        effect->StartEffect(opponent ? opponent->CharacterId() : 0);
    }
}

SkillActionList* PhaseSkillControl::CurrentPhaseList() {
    // The index equals the list count once the last phase is over, which gives null instead of an
    // access past the end.
    if (_currentPhase < 0 || static_cast<size_t>(_currentPhase) >= ActionList.size()) return nullptr;
    return &ActionList[static_cast<size_t>(_currentPhase)];
}

void PhaseSkillControl::Update() {
    if (!IsStarted() || HideWhenOwnerGone()) return;
    GlobalAction.Update();
    if (!IsStarted()) return;
    if (SkillActionList* phase = CurrentPhaseList()) phase->Update();
    if (!IsStarted()) return;
    HideWhenInterrupted();
}

bool PhaseSkillControl::HideWhenInterrupted() {
    const BaseCharacter* fighter = owner();
    const BaseCharacter* opponent = fighter ? fighter->opponent() : nullptr;
    if (fighter == nullptr || fighter->stateID() == StateID::HittedStateID ||
        (opponent != nullptr && opponent->isDead())) {
        // Calls HideSkill directly, so a run cut short this way sends no end message from here. A
        // lost owner counts as an interruption too.
        HideSkill();
        return true;
    }
    return false;
}

void PhaseSkillControl::OnNextPhase() {
    if (IsHidden()) return;
    if (ActionList.empty()) {
        engine::Log::Once(engine::LogLevel::Error,
                          "Skill " + gameObject().name() + " was asked for its next phase but has no phases");
        OnEndSkill();
        return;
    }
    // Taken before the index moves. With two phases, the first call resets list 0 and starts list
    // 1; the second raises the index to 2 and ends the skill, where HideSkill resets both lists.
    SkillActionList* previous = CurrentPhaseList();
    ++_currentPhase;
    if (static_cast<size_t>(_currentPhase) >= ActionList.size()) {
        OnEndSkill();
        return;
    }
    if (previous != nullptr) previous->Reset();
    // The index already names the new phase, so a further request made during this start moves on
    // from there.
    ActionList[static_cast<size_t>(_currentPhase)].Start(owner(), this);
}

void PhaseSkillControl::OnEndSkill() {
    if (IsHidden()) return;
    SendEndMessage();
    HideSkill();
}

void PhaseSkillControl::OnMiss() { OnEndSkill(); }

void PhaseSkillControl::HideSkill() {
    if (IsHidden()) return;
    // The lists are reset before the base hide, and the check above keeps repeated calls from
    // doing it again.
    ResetAllAction();
    BaseControlSkill::HideSkill();
}

void PhaseSkillControl::ResetAllAction() {
    GlobalAction.Reset();
    for (SkillActionList& phase : ActionList) phase.Reset();
}

}  // namespace game

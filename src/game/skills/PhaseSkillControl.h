#pragma once
// The phased ultimate: its whole behaviour is scripted as action lists, one global list that runs
// from start to end and one list per phase, of which only the current one runs. An event_nextphase
// action (or OnNextPhase named as an event or time-out callback) moves to the next phase; the last
// phase's request, OnEndSkill or OnMiss end the ultimate with the end message of its run. It also
// places timed effects on its owner.
//
// Each frame while started: the global list's step, then the current phase list's step; then the
// skill hides when its owner reels from a hit or the opponent is dead. A phase switch asked for while
// a list starts or steps happens at once, inside that call. Hiding resets every list, which removes
// every event registration the skill made.

#include <vector>

#include "game/battle/ComboFireData.h"
#include "game/skills/BaseControlSkill.h"
#include "game/skills/SkillActionList.h"

namespace game {

class PhaseSkillControl : public BaseControlSkill {
public:
    std::vector<EffectData> listCustomSpawnEffects;  // placed on the owner, each timeCreate after the start
    SkillActionList GlobalAction;
    std::vector<SkillActionList> ActionList;  // one per phase, in order; may be empty

    ENGINE_REFLECT_DERIVED(BaseControlSkill, listCustomSpawnEffects, GlobalAction, ActionList)

    // The base start (the owner must be in its ultimate state), phase 0, the global list and the
    // first phase list started, the timed effects scheduled.
    void StartSkill(BaseCharacter* owner) override;
    // Every list reset, then the base hide. Nothing when already hidden.
    void HideSkill() override;
    // The next phase's list, the previous one reset; past the last phase, the end. Without phase
    // lists it ends the skill and logs the data error.
    void OnNextPhase();
    // While the owner is still in its ultimate, the end message of this run; then hides. Nothing once
    // hidden, so the state hears of a run's end once.
    void OnEndSkill();
    virtual void OnMiss();
    void ResetAllAction();

    int currentPhase() const { return _currentPhase; }

protected:
    void Update() override;
    // The current phase's list, or null past the last (or without phase lists).
    SkillActionList* CurrentPhaseList();
    // Hides when the owner reels or the opponent is dead; answers whether it did.
    bool HideWhenInterrupted();

    int _currentPhase = 0;

private:
    void SpawnCustomEffect(size_t index);
};

}  // namespace game

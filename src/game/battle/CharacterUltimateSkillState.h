#pragma once
// The ultimate: it costs energy, darkens its side of the arena, and a fresh skill object runs it.
// The skill reports back with the identifier of the run that spawned it; only the report of the
// current run ends the state (a hit ends it too). A skill object that is gone without reporting
// ends the state as well, so the arena and the opponent's death wait are never left waiting. An
// ultimate skill object started for the current run by the run's own skill (a scripted follow-up)
// joins the run: the run goes on while any of its skill objects runs, and its end hides them all.

#include <vector>

#include "engine/res/AssetRef.h"
#include "engine/scene/Ref.h"
// Template.h uses SceneObject without including it.
// clang-format off
#include "engine/scene/SceneObject.h"
#include "engine/res/Template.h"
// clang-format on
#include "game/battle/BasicState.h"

namespace game {

class BaseSkill;

class CharacterUltimateSkillState : public BasicState {
public:
    explicit CharacterUltimateSkillState(BaseCharacter& parent)
        : BasicState(StateID::UltimateSkillStateID, parent) {}

    void LoadData() override;
    // Enough energy for the ultimate.
    bool CanEnterState() override;
    // Raises the side's flag and cut-in event, pays, draws the run's identifier and starts the skill.
    void EnterState() override;
    void ExcuseState() override;
    // Leaves only when the skill object of this run is gone.
    void CheckNextState() override;
    // An UltiSkillReloadParam: the reload sound; for the current run, back to idle.
    void ReloadState(const ReloadStateParam* param) override;
    // With the skill still there: ends the run (flag, event, daily task, sound) and hides the skill.
    void ExitState() override;

    // The ultimate run now going on; a report with another identifier is stale.
    int skillId() const { return _skillId; }
    // A skill object started for the current run besides the one the state made; nothing once the
    // run has ended or outside the state.
    void JoinRun(BaseSkill* skill);
    // False from the state's entry until the run ends; the death wait of the opponent waits for it.
    bool IsEndSkill = true;

protected:
    // Clears the side's ultimate flag and tells the arena the cut-in is over.
    void EndCutIn() const;
    void SetSideFlag(bool on) const;
    // One of the run's skill objects is still there (not destroyed, nor about to be).
    bool SkillExists() const;
    // ... and still started: not hidden nor switched off.
    bool SkillRuns() const;
    void HideRunSkills();
    void CountDailyTask() const;
    // A fresh copy of the ultimate's skill object; none (logged) when the fighter has no ultimate
    // or its template carries no ultimate skill.
    BaseSkill* SpawnSkill() const;

    int _skillId = 0;
    float _runStateTime = 0.0f;
    engine::AssetRef<engine::Template> stateData;  // the ultimate's template (a BaseControlSkill)
    engine::Ref<BaseSkill> spawnedSkill;
    std::vector<engine::Ref<BaseSkill>> joinedSkills;  // the run's follow-ups, in the order they started
};

}  // namespace game

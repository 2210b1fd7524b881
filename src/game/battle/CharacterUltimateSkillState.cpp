/*
 * EnterState pays, draws an identifier and starts a skill object, which from then on decides how
 * long the run lasts. The run ends through a matching report in ReloadState, through
 * CheckNextState finding nothing running, or through a change of state from elsewhere. ExitState
 * does the closing work only while a skill object still exists. IsEndSkill and the side flags in
 * BattleMenu carry the run's progress to code outside.
 */
#include "game/battle/CharacterUltimateSkillState.h"

#include <cstdint>
#include <limits>
#include <string>

#include "engine/io/Log.h"
#include "engine/media/Haptics.h"
#include "engine/scene/Runtime.h"
#include "game/battle/BaseCharacter.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/shell/PoolManager.h"
#include "game/skills/BaseControlSkill.h"
#include "game/ui/battle/BattleMenu.h"

namespace game {

void CharacterUltimateSkillState::LoadData() {
    stateData = info().ultiMoveData;
    joinedSkills.reserve(4);
    const engine::Template* found = stateData.get();
    const engine::SceneObject* root = found ? found->root() : nullptr;
    const BaseControlSkill* skill = root ? root->GetComponent<BaseControlSkill>() : nullptr;
    // A missing template or skill component is left for SpawnSkill to log when the ultimate is
    // used.
    if (skill == nullptr) return;
    if (const std::optional<std::string> problem = skill->TemplateProblem()) {
        // Refused: the fighter's ultimate then ends at once, as one not designed yet.
        engine::Log::Once(engine::LogLevel::Error, "Fighter " + std::to_string(_parent->CharacterId()) +
                                                       ": the ultimate \"" + stateData.path() +
                                                       "\" cannot run: " + *problem);
        // Emptying the reference makes SpawnSkill return null, so CheckNextState finds nothing
        // running and ends the run.
        stateData = {};
    }
}

bool CharacterUltimateSkillState::CanEnterState() {
    return _parent->MP() >= static_cast<float>(power().UltimateMoveCost);
}

// The flag is written before the event goes out, so a listener that reads it sees the new value.
void CharacterUltimateSkillState::SetSideFlag(bool on) const {
    engine::Transform* body = _parent->bodyTrans();
    if (_parent->IsOpponentSide()) {
        BattleMenu::IsUltimateP2 = on;
        BattleMenu::EventUpdateBlackSceenP2.Invoke(on, body);
    } else {
        BattleMenu::IsUltimateP1 = on;
        BattleMenu::EventUpdateBlackSceenP1.Invoke(on, body);
    }
}

void CharacterUltimateSkillState::EndCutIn() const { SetSideFlag(false); }

void CharacterUltimateSkillState::EnterState() {
    IsEndSkill = false;
    SetSideFlag(true);
    if (!_parent->IsOpponentSide() && GameData::I()->GetVibrationStatus()) engine::Haptics::LightImpact();
    PlaySound(SoundIndex::START_ULTIMATE);
    // Drawn from the full 32-bit range, so a late report from an earlier run is very unlikely to
    // match.
    _skillId = engine::Runtime::Current().random().Range(std::numeric_limits<std::int32_t>::min(),
                                                         std::numeric_limits<std::int32_t>::max());
    _parent->SetMP(_parent->MP() - static_cast<float>(power().UltimateMoveCost));
    _parent->UpdateFacingEnemy();
    joinedSkills.clear();
    spawnedSkill = SpawnSkill();
    // Started last of all: the identifier, the emptied list and spawnedSkill are already in place,
    // so a JoinRun call made during the start recognises the main skill, and the follow-ups it
    // adds are not wiped.
    if (BaseSkill* skill = spawnedSkill.get()) skill->StartSkill(_parent);
    _runStateTime = 0.0f;
}

BaseSkill* CharacterUltimateSkillState::SpawnSkill() const {
    const std::string fighter = "Fighter " + std::to_string(_parent->CharacterId());
    const engine::Template* found = stateData.get();
    if (found == nullptr) {
        // Not designed yet: the run ends at once, the energy spent.
        engine::Log::Once(engine::LogLevel::Warning, fighter + " has no ultimate; its ultimate ends at once");
        return nullptr;
    }
    engine::SceneObject* root = found->root();
    BaseControlSkill* source = root ? root->GetComponent<BaseControlSkill>() : nullptr;
    if (source == nullptr) {
        engine::Log::Error(fighter + ": the ultimate \"" + stateData.path() +
                           "\" is not an ultimate skill template");
        return nullptr;
    }
    return PoolManager::I()->GetSkill(source);
}

void CharacterUltimateSkillState::ExcuseState() { _runStateTime += FrameTime(); }

namespace {

// A destroyed object may still be reachable for a while, so the pending mark is tested besides the
// reference.
bool Exists(const engine::Ref<BaseSkill>& skill) {
    return skill.get() != nullptr && !skill->gameObject().isPendingDestroy();
}

// Exists comes first so that IsStarted is not called through an empty reference.
bool Runs(const engine::Ref<BaseSkill>& skill) { return Exists(skill) && skill->IsStarted(); }

}  // namespace

void CharacterUltimateSkillState::JoinRun(BaseSkill* skill) {
    // The main skill is turned away because spawnedSkill already tracks it; listing it too would
    // hide it twice.
    if (skill == nullptr || IsEndSkill || _parent->currentState != this || skill == spawnedSkill.get()) return;
    for (const engine::Ref<BaseSkill>& joined : joinedSkills) {
        if (joined.get() == skill) return;
    }
    joinedSkills.emplace_back(skill);
}

bool CharacterUltimateSkillState::SkillExists() const {
    if (Exists(spawnedSkill)) return true;
    for (const engine::Ref<BaseSkill>& joined : joinedSkills) {
        if (Exists(joined)) return true;
    }
    return false;
}

bool CharacterUltimateSkillState::SkillRuns() const {
    if (Runs(spawnedSkill)) return true;
    for (const engine::Ref<BaseSkill>& joined : joinedSkills) {
        if (Runs(joined)) return true;
    }
    return false;
}

// Each reference is tested right before its own hide, so an object that an earlier hide destroyed
// is skipped.
void CharacterUltimateSkillState::HideRunSkills() {
    if (Exists(spawnedSkill)) spawnedSkill->HideSkill();
    for (const engine::Ref<BaseSkill>& joined : joinedSkills) {
        if (Exists(joined)) joined->HideSkill();
    }
}

void CharacterUltimateSkillState::CheckNextState() {
    // IsEndSkill keeps this ending from running twice in one run, even if the change to idle is
    // refused.
    if (IsEndSkill || SkillRuns()) return;
    // The skill stopped without reporting (destroyed, hidden, switched off, or never made): the run
    // is over all the same. Forgotten first, a skill hidden into its pool is not hidden again on
    // the way out.
    spawnedSkill = nullptr;
    joinedSkills.clear();
    IsEndSkill = true;
    EndCutIn();
    // With the references emptied, ExitState finds no skill, so a run ending here neither counts
    // for the daily task nor plays the end sound.
    _parent->ChangeState(_parent->idleState.get());
}

void CharacterUltimateSkillState::ReloadState(const ReloadStateParam* param) {
    const auto* report = dynamic_cast<const UltiSkillReloadParam*>(param);
    // The cast also gives null for a null message, so a plain reload is ignored.
    if (report == nullptr) return;
    PlaySound(SoundIndex::RELOAD_ULTIMATE);
    // A stale report has still played its sound; it just does not end the run.
    if (report->skillId != _skillId) return;
    // Done here as well because ExitState skips its own EndCutIn when the skill object is already
    // gone.
    EndCutIn();
    _parent->ChangeState(_parent->idleState.get());
}

void CharacterUltimateSkillState::ExitState() {
    if (SkillExists()) {
        // Set before HideRunSkills, so JoinRun refuses newcomers and joinedSkills cannot grow
        // while it is being walked.
        IsEndSkill = true;
        EndCutIn();
        if (!_parent->IsOpponentSide()) CountDailyTask();
        PlaySound(SoundIndex::END_ULTIMATE);
        HideRunSkills();
    }
    spawnedSkill = nullptr;
    joinedSkills.clear();
}

void CharacterUltimateSkillState::CountDailyTask() const {
    const auto& tasks = GlobalInfo::ConfigTask;
    for (size_t i = 0; i < tasks.size(); ++i) {
        // A task is identified by its position in the table, and the loop does not stop at a
        // match: entries 1 and 4 of this type would both be counted.
        if (tasks[i].Task == TaskType::CounterUltimate)
            DailyRewardManager::I()->CounterDailyTask(static_cast<std::int32_t>(i));
    }
}

}  // namespace game

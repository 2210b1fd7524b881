#include "game/battle/AIControl.h"

#include "engine/io/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/battle/NPCStates.h"
#include "game/battle/NpcControl.h"
#include "game/data/ConfigDataManager.h"

namespace game {
namespace {

class EngineRandomSource : public AIRandomSource {
public:
    int Range(int minInclusive, int maxExclusive) override {
        return engine::Runtime::Current().random().Range(minInclusive, maxExclusive);
    }
    float Range(float a, float b) override { return engine::Runtime::Current().random().Range(a, b); }
};

}  // namespace

AIControl::AIControl() : engineSource_(std::make_unique<EngineRandomSource>()) {}
AIControl::~AIControl() = default;

void AIControl::InitData() {
    _mTrans = &transform();
    _parent = GetComponentInParent<NpcControl>();
    NpcControl* fighter = _parent.get();
    const CharacterInfo* anim = fighter ? fighter->animInfo() : nullptr;
    _maxAtkCombo = anim ? static_cast<float>(anim->comboAtkAnim.size()) : 0.0f;
    _currentTask = TaskIndex::None;
    _aiParam = ConfigDataManager::configAI ? ConfigDataManager::configAI->GetRecord(0) : nullptr;
    if (_aiParam == nullptr) engine::Log::Error("The AI table has no row 0: the opponent stands still");
    mDelayThink = -1.0f;
    moveState_ = fighter ? dynamic_cast<NPCMoveState*>(fighter->moveState.get()) : nullptr;
    blockState_ = fighter ? dynamic_cast<NPCBlockState*>(fighter->blockState.get()) : nullptr;
}

NpcControl* AIControl::parent() const { return _parent.get(); }

AIRandomSource& AIControl::random() { return randomSource_ ? *randomSource_ : *engineSource_; }

void AIControl::SetRandomSource(std::unique_ptr<AIRandomSource> source) { randomSource_ = std::move(source); }

bool AIControl::Roll(std::int32_t rate) { return random().Range(0, 10000) % 100 < rate; }

float AIControl::GetOpDistance() const {
    const NpcControl* fighter = _parent.get();
    const BaseCharacter* player = fighter ? fighter->opponent() : nullptr;
    if (player == nullptr || _mTrans == nullptr) return 0.0f;
    return (_mTrans->position() - player->transform().position()).magnitude();
}

// ---- tasks --------------------------------------------------------------------------------------

void AIControl::EndCurrentTask() { ForceChangeTask(TaskIndex::None); }

void AIControl::ForceChangeTask(TaskIndex task) {
    _currentTask = task;
    // A dead fighter refuses the change.
    if (NpcControl* fighter = _parent.get()) fighter->ChangeState(fighter->idleState.get());
}

TaskIndex AIControl::ChooseMeleeTask() {
    return Roll(_aiParam->atk_combo_rate) ? TaskIndex::WantToAtk : TaskIndex::None;
}

void AIControl::GetNewTask() {
    const float distance = GetOpDistance();
    if (Roll(_aiParam->melee_rate)) {
        _currentTask = ChooseMeleeTask();
        return;
    }
    // Within melee range the opponent only ever strikes.
    if (distance <= _aiParam->melee_range) {
        _currentTask = TaskIndex::None;
        return;
    }
    if (Roll(_aiParam->normal_skill_rate)) {
        _currentTask = TaskIndex::WantToNormalMove;
        return;
    }
    _currentTask = Roll(_aiParam->ultimate_skill_rate) ? TaskIndex::WantToUltimateMove : TaskIndex::None;
}

engine::Routine AIControl::ExecuteState(BasicState* nextState, float delay) {
    isChangingState = true;
    co_await engine::WaitForSeconds(delay);
    isChangingState = false;
    // The states belong to the fighter on this same object, which outlives this routine.
    if (NpcControl* fighter = _parent.get()) fighter->ChangeState(nextState);
}

void AIControl::ChangeStateLater(BasicState* nextState, float delay) {
    coroutine = StartCoroutine(ExecuteState(nextState, delay));
}

// ---- thinking -----------------------------------------------------------------------------------

void AIControl::IdleStateThinking() {
    NpcControl* fighter = _parent.get();
    if (fighter == nullptr || _aiParam == nullptr) return;
    const BaseCharacter* player = fighter->opponent();
    if (fighter->isTraining() || isChangingState || (player != nullptr && player->isDead())) return;
    if (_currentTask == TaskIndex::None) {
        // Without a task the pause does not count down: a task is rolled for every frame.
        if (mDelayThink <= 0.0f)
            mDelayThink = random().Range(0.3f * _aiParam->think_delay, _aiParam->think_delay);
        GetNewTask();
        return;
    }
    mDelayThink -= static_cast<float>(engine::Time::deltaTime());
    if (mDelayThink > 0.0f) return;
    ActOnTask();
}

void AIControl::ActOnTask() {
    NpcControl& fighter = *_parent.get();
    switch (_currentTask) {
        case TaskIndex::WantToNormalMove:
            if (fighter.normalSkillState->CanEnterState()) {
                fighter.ChangeState(fighter.normalSkillState.get());
            } else {
                ForceChangeTask(TaskIndex::WantToAtk);
            }
            return;
        case TaskIndex::WantToUltimateMove:
            if (fighter.ultimateSkillState->CanEnterState()) {
                fighter.ChangeState(fighter.ultimateSkillState.get());
            } else {
                ForceChangeTask(TaskIndex::WantToAtk);
            }
            return;
        case TaskIndex::WantToAtk:
            if (GetOpDistance() >= _aiParam->melee_range) {
                fighter.ChangeState(fighter.moveState.get());
            } else if (fighter.atkComboState.empty()) {
                EndCurrentTask();
            } else if (_aiParam->action_delay > 0.0f) {
                ChangeStateLater(fighter.atkComboState.front().get(), _aiParam->action_delay);
            } else {
                fighter.ChangeState(fighter.atkComboState.front().get());
            }
            return;
        case TaskIndex::None:
            ForceChangeTask(TaskIndex::WantToAtk);
            return;
    }
}

void AIControl::MoveStateThinking() {
    NpcControl* fighter = _parent.get();
    if (fighter == nullptr || _aiParam == nullptr || isChangingState) return;
    if (alertNormalMove && Roll(_aiParam->defend_rate)) {
        if (blockState_) blockState_->SetBlockTime(1.5f);
        fighter->ChangeState(fighter->blockState.get());
        return;
    }
    if (alertUltimateMove && Roll(_aiParam->defend_ultimate_rate)) {
        if (blockState_) blockState_->SetBlockTime(3.5f);
        ChangeStateLater(fighter->blockState.get(), random().Range(0.0f, 0.6f));
        return;
    }
    const float distance = GetOpDistance();
    if (alertAtkCombo && distance < _aiParam->defend_move_range && Roll(_aiParam->counter_atk_rate)) {
        if (blockState_) blockState_->SetBlockTime(1.0f);
        fighter->ChangeState(fighter->blockState.get());
        return;
    }
    if (distance < _aiParam->melee_range) {
        if (_currentTask == TaskIndex::WantToAtk && !fighter->atkComboState.empty()) {
            fighter->ChangeState(fighter->atkComboState.front().get());
        } else {
            EndCurrentTask();
        }
    }
    if (moveState_) moveState_->moveDirection = fighter->GetAtkDirection(true);
}

bool AIControl::AtkComboThinking(int comboIndex, bool isHitOp, bool /*isHitGuard*/) {
    if (isChangingState || _parent.get() == nullptr || _aiParam == nullptr) return false;
    NpcControl& fighter = *_parent.get();
    if (static_cast<float>(comboIndex) >= _maxAtkCombo - 1.0f) {
        _currentTask = TaskIndex::None;
        return false;
    }
    BasicState* next = fighter.atkComboState[static_cast<size_t>(comboIndex) + 1].get();
    if (isHitOp) {
        fighter.ChangeState(next);
        return true;
    }
    if (Roll(_aiParam->stop_atk_rate)) {
        EndCurrentTask();
        return true;
    }
    ChangeStateLater(next, 0.0f);
    return true;
}

void AIControl::NormalMoveThinging() {
    NpcControl* fighter = _parent.get();
    auto* skill = fighter ? dynamic_cast<NPCNormalSkillState*>(fighter->normalSkillState.get()) : nullptr;
    if (skill != nullptr && _aiParam != nullptr && skill->CanEnterState() &&
        Roll(_aiParam->normal_skill_continue_rate)) {
        skill->ResetSkill();
    } else {
        EndCurrentTask();
    }
}

void AIControl::BlockStateThinking() {
    if (_aiParam == nullptr) return;
    if (alertAtkCombo && blockState_) blockState_->SetBlockTime(0.4f);
    if (GetOpDistance() < _aiParam->melee_range && Roll(_aiParam->block_counter_rate))
        ForceChangeTask(ChooseMeleeTask());
}

}  // namespace game

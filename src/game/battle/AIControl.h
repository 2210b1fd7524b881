#pragma once
// The computer opponent's decisions, on the opponent fighter's object: one current task (attack,
// normal skill, ultimate), picked by percentage rolls from a row of the AI table, a random thinking
// pause before acting on it, the walk into melee range, the decision at each combo step whether to
// go on, the guards against the player's attacks that the template's alert flags ask for, and the
// repeats of the normal skill. Every decision is made in the transition test of the opponent's
// current state (the NPC states hand it over here).
//
// A roll against a rate r (a percentage) succeeds when a uniform integer of [0, 10000) modulo 100
// is below r; every roll draws afresh. The rolls of the walk's guards are made every frame, so
// their rates are per frame.
//
// Delayed state changes are routines on this component: they start at once (the pending flag is
// set inside the call), end after their delay and are never cancelled, not even by a hit.

#include <cstdint>
#include <memory>

#include "engine/routine/Routine.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/data/ConfigAI.h"

namespace engine {
class Transform;
}

namespace game {

class BasicState;
class NpcControl;
class NPCBlockState;
class NPCMoveState;

enum class TaskIndex : std::int32_t {
    None = 0,
    WantToAtk = 1,
    WantToUltimateMove = 2,
    WantToNormalMove = 3,
};

// Where the opponent's draws come from: the engine's deciding stream unless a test scripts them.
class AIRandomSource {
public:
    virtual ~AIRandomSource() = default;
    // Uniform in [minInclusive, maxExclusive).
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // Uniform in [a, b].
    virtual float Range(float a, float b) = 0;
};

class AIControl : public engine::Behaviour {
public:
    bool alertNormalMove = false;    // guard against normal skills while walking
    bool alertUltimateMove = false;  // guard against ultimates while walking
    bool alertAtkCombo = false;      // guard against close combos while walking; hold the guard longer

    ENGINE_REFLECT(alertNormalMove, alertUltimateMove, alertAtkCombo)

    AIControl();
    ~AIControl() override;

    // Called by the opponent fighter once its states are built: takes the fighter, the combo length
    // and the AI row with key 0, and starts without a task.
    void InitData();

    // --- Tasks ----------------------------------------------------------------------------------

    // No task; the fighter (unless dead) goes back to idle.
    void EndCurrentTask();
    // That task; the fighter (unless dead) goes back to idle to carry it out.
    void ForceChangeTask(TaskIndex task);
    // No task, the fighter staying where it is.
    void CompleteTask() { _currentTask = TaskIndex::None; }
    // An attack when the combo rate's roll succeeds, else none.
    TaskIndex ChooseMeleeTask();
    // Rolls for a task: melee first; skills only from outside melee range.
    void GetNewTask();
    // Changes the fighter to `nextState` after `delay` seconds of scaled time (a delay of 0 waits
    // for the next frame); the pending flag is up meanwhile. Start it on this component.
    engine::Routine ExecuteState(BasicState* nextState, float delay);
    // Starts ExecuteState and keeps its handle.
    void ChangeStateLater(BasicState* nextState, float delay);

    // --- The transition tests of the opponent's states -----------------------------------------

    void IdleStateThinking();
    void MoveStateThinking();
    // At a combo step's decision point: whether the step is taken care of (next step now or later,
    // or the task ended); false sends the step to idle.
    bool AtkComboThinking(int comboIndex, bool isHitOp, bool isHitGuard);
    // After a normal skill: cast again, or end the task.
    void NormalMoveThinging();
    // After a blocked hit: hold the guard a little longer, and perhaps strike back.
    void BlockStateThinking();

    // Distance from this object to the player's fighter.
    float GetOpDistance() const;
    // Whether a roll against `rate` succeeds.
    bool Roll(std::int32_t rate);
    AIRandomSource& random();
    // Replaces the engine's stream as the source of the draws (tests script it); null restores it.
    void SetRandomSource(std::unique_ptr<AIRandomSource> source);

    TaskIndex currentTask() const { return _currentTask; }
    const ConfigAIRecord* aiParam() const { return _aiParam; }
    float maxAtkCombo() const { return _maxAtkCombo; }
    bool changingState() const { return isChangingState; }
    NpcControl* parent() const;

protected:
    void ActOnTask();

    engine::Ref<NpcControl> _parent;
    engine::Transform* _mTrans = nullptr;      // this component's own transform
    const ConfigAIRecord* _aiParam = nullptr;  // a row of the AI table, which lives for the run
    TaskIndex _currentTask = TaskIndex::None;
    bool isChangingState = false;     // a delayed state change is pending
    engine::RoutineHandle coroutine;  // the last delayed state change started
    float mDelayThink = -1.0f;        // seconds of thinking left
    float _maxAtkCombo = 0.0f;        // combo steps of the fighter

private:
    std::unique_ptr<AIRandomSource> randomSource_;  // the engine's stream when null
    std::unique_ptr<AIRandomSource> engineSource_;
    NPCMoveState* moveState_ = nullptr;  // the fighter's, which it owns
    NPCBlockState* blockState_ = nullptr;
};

}  // namespace game

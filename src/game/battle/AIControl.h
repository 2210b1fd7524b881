#pragma once
// The computer opponent's decisions, on the opponent fighter's object: one current task, picked by
// percentage rolls from a row of the AI table and carried out through the opponent's states. The
// three alert flags are designer values of the opponent's template.

#include <cstdint>

#include "engine/routine/Routine.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/data/ConfigAI.h"

namespace engine {
class Transform;
}

namespace game {

class NpcControl;

enum class TaskIndex : std::int32_t {
    None = 0,
    WantToAtk = 1,
    WantToUltimateMove = 2,
    WantToNormalMove = 3,
};

class AIControl : public engine::Behaviour {
public:
    bool alertNormalMove = false;    // guard against normal skills while walking
    bool alertUltimateMove = false;  // guard against ultimates while walking
    bool alertAtkCombo = false;      // guard against close combos while walking; hold the guard longer

    ENGINE_REFLECT(alertNormalMove, alertUltimateMove, alertAtkCombo)

    // Called by the opponent fighter once its states are built: takes the fighter, the combo length
    // and the AI row with key 0, and starts without a task.
    void InitData();

    TaskIndex currentTask() const { return _currentTask; }
    const ConfigAIRecord* aiParam() const { return _aiParam; }
    float maxAtkCombo() const { return _maxAtkCombo; }
    NpcControl* parent() const { return _parent.get(); }

protected:
    engine::Ref<NpcControl> _parent;
    engine::Transform* _mTrans = nullptr;      // this component's own transform
    const ConfigAIRecord* _aiParam = nullptr;  // a row of the AI table, which lives for the run
    TaskIndex _currentTask = TaskIndex::None;
    bool isChangingState = false;     // a delayed state change is pending
    engine::RoutineHandle coroutine;  // the last delayed state change started
    float mDelayThink = -1.0f;        // seconds of thinking left
    float _maxAtkCombo = 0.0f;        // combo steps of the fighter
};

}  // namespace game

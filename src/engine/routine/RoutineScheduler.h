#pragma once
// Runs routines: resumes those whose wait is met in the routine phase, in the order they were
// started, and the end-of-frame waiters in the order they began waiting.

#include <memory>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();

    RoutineHandle Start(Component& host, Routine routine);
    void Stop(const std::shared_ptr<RoutineState>& state);
    void StopAll(Component& host);

    // F6.
    void RunRoutinePhase();
    // F10.
    void RunEndOfFramePhase();

    // Called by a suspending routine.
    void Park(RoutineState& state);

    size_t activeCount() const;

private:
    void Resume(const std::shared_ptr<RoutineState>& state);
    void Finish(RoutineState& state);
    bool IsMet(const Wait& wait) const;
    void ResumeWaitersOf(const RoutineState& finished);
    std::shared_ptr<RoutineState> Find(const RoutineState* state) const;

    std::vector<std::shared_ptr<RoutineState>> active_;  // start order
    std::vector<std::shared_ptr<RoutineState>> endOfFrame_;
    uint64_t nextOrder_ = 1;
    uint64_t pass_ = 0;
    bool inPhase_ = false;
};

}  // namespace engine

/*
 * Shifts the system's Unix time to ticks counted from year 1, dropping any remainder below 100 ns.
 */
#include "engine/time/Clock.h"

#include <chrono>

namespace engine {

int64_t SystemClock::UtcNowTicks() const {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return kUnixEpochTicks + sinceEpoch / 100;
}

}  // namespace engine

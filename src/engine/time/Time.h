#pragma once
// The game's view of frame time, read from the current engine context.

#include <cstdint>

namespace engine {

class Time {
public:
    static double deltaTime();
    static double unscaledDeltaTime();
    static double time();
    static double unscaledTime();
    static double timeScale();
    // Takes effect at the start of the next frame.
    static void SetTimeScale(double scale);
    static double fixedDeltaTime();
    static double fixedTime();
    static double fixedUnscaledTime();
    static int64_t frameCount();
    // UTC now, as 100-ns ticks since 0001-01-01.
    static int64_t utcNowTicks();
};

}  // namespace engine

#pragma once
// Which thread is the main thread: the one that runs frames and may touch the game. The runtime
// marks it once at start-up; code reached from other threads (web workers, service callbacks) asks
// before touching anything and posts to the main-thread queue otherwise.

namespace engine {

class MainThread {
public:
    // Marks the calling thread as the main thread (replacing any earlier mark).
    static void SetCurrent();
    // True on the marked thread; false everywhere while no thread is marked.
    static bool Is();
};

}  // namespace engine

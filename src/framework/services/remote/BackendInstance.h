#pragma once
// The mobile backend's one-time start: its dependency check runs once, and every service that needs
// the backend (remote parameters, analytics, messaging) waits for it here.
//
//   BackendInstance::ChecAndTryInit([self] { if (auto* me = self.get()) me->Init(); });
//
// Main thread only; the check's answer comes back on the main thread. A failed check is logged and
// leaves the waiting callbacks registered: they run if a later check succeeds.

#include <functional>
#include <vector>

namespace engine {
class MobileBackend;
}

namespace brume {

class BackendInstance {
public:
    // The dependency check has succeeded in this run.
    static bool HasInstance() { return sInstance != nullptr; }
    // Runs `callback` at once when the backend is usable, else once it becomes usable.
    static void ChecAndTryInit(std::function<void()> callback);

    // The backend's default application; null until the check succeeds.
    static engine::MobileBackend* sInstance;
    static std::vector<std::function<void()>> EventOnInitSuccess;
    static bool sIsInitializing;
};

}  // namespace brume

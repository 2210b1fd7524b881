/*
 * Gives callers the mobile backend once its dependency check has succeeded. The first request
 * starts the check, requests made meanwhile only join the queue, and success publishes the
 * instance and runs the queue in order of arrival. After that, callbacks run directly inside
 * ChecAndTryInit.
 */
#include "framework/services/remote/BackendInstance.h"

#include <string>
#include <utility>

#include "engine/io/Log.h"
#include "engine/scene/StaticReset.h"
#include "engine/sdk/Sdk.h"

namespace brume {
namespace {

ENGINE_STATIC_RESET([] {
    BackendInstance::sInstance = nullptr;
    BackendInstance::EventOnInitSuccess.clear();
    BackendInstance::sIsInitializing = false;
});

const char* StatusName(engine::DependencyStatus status) {
    switch (status) {
        case engine::DependencyStatus::Available:
            return "Available";
        case engine::DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case engine::DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case engine::DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case engine::DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case engine::DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case engine::DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case engine::DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only for a value outside the listed enumerators.
    return "UnavailableOther";
}

void OnDependencyStatus(const engine::Task<engine::DependencyStatus>& task) {
    // Cleared on failure as well, so that a later request can start a new check.
    BackendInstance::sIsInitializing = false;
    const engine::DependencyStatus status =
        task.isFaulted() ? engine::DependencyStatus::UnavailableOther : task.result();
    if (status != engine::DependencyStatus::Available) {
        engine::Log::Error(std::string("Could not resolve all backend dependencies: ") + StatusName(status));
        // The queue is left as it is: callbacks from a failed check wait and run if a later one
        // succeeds.
        return;
    }
    // Set before the callbacks run, since they may use the instance.
    BackendInstance::sInstance = &engine::Sdk::Current().backend();
    // Taken out first: a callback may ask again, and must then run at once rather than be lost.
    std::vector<std::function<void()>> waiting;
    waiting.swap(BackendInstance::EventOnInitSuccess);
    for (const auto& callback : waiting) {
        // Empty callbacks are queued too, by callers that only want the check started.
        if (callback) callback();
    }
}

}  // namespace

engine::MobileBackend* BackendInstance::sInstance = nullptr;
std::vector<std::function<void()>> BackendInstance::EventOnInitSuccess;
bool BackendInstance::sIsInitializing = false;

void BackendInstance::ChecAndTryInit(std::function<void()> callback) {
    if (HasInstance()) {
        if (callback) callback();
        return;
    }
    EventOnInitSuccess.push_back(std::move(callback));
    if (sIsInitializing) return;
    // Set before the check starts, because its continuation clears the flag. Two requests in a row
    // thus start one check and leave two callbacks waiting.
    sIsInitializing = true;
    engine::Sdk::Current().backend().CheckDependencies()->ContinueOnMain(&OnDependencyStatus);
}

}  // namespace brume

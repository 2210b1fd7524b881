/*
 * Gives each component a shared handle cell that points at it until destruction, and passes its
 * requests on: routines to the scheduler, calls by name to the registry. SetEnabled stores the
 * flag, and Runtime::SyncComponent decides whether an enable or disable step follows from it.
 */
#include "engine/scene/Component.h"

#include <string>

#include "engine/io/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Runtime.h"

namespace engine {

namespace detail {
void ThrowDeadHandle(const char* typeName) {
    const std::string message = std::string("Use of a destroyed object through a handle of ") + typeName;
    Log::Error(message);
    throw DeadHandleError(message);
}
}  // namespace detail

Component::Component() : handle_(std::make_shared<HandleBlock>()) { handle_->target = this; }

Component::~Component() {
    // Derived parts are already gone here, so handles must read as null; the destruction pass
    // clears the cell even earlier.
    handle_->target = nullptr;
    if (Runtime* rt = Runtime::TryCurrent()) rt->Forget(this);
}

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::name() const { return owner_->name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // During an activation batch just the flag changes, for the sync at the batch's end to read.
    if (Runtime* rt = Runtime::TryCurrent(); rt && owner_ && rt->activationBatch_ == 0) rt->SyncComponent(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !pendingDestroy_;
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return Runtime::Current().routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) { handle.Stop(); }

void Component::StopAllCoroutines() { Runtime::Current().routines().StopAll(*this); }

bool Component::CallMethod(std::string_view method, const MethodArg& arg) {
    // typeid(*this) is the most derived class, so its own methods are found before those of its
    // bases.
    const auto* fn = ComponentRegistry::Instance().FindMethod(typeid(*this), method);
    if (!fn) {
        Log::Once(LogLevel::Warning, "No method " + std::string(method) + " on " + typeName());
        return false;
    }
    (*fn)(*this, arg);
    return true;
}

std::string Component::typeName() const {
    if (const auto* info = ComponentRegistry::Instance().Find(typeid(*this))) return info->name;
    return typeid(*this).name();
}

}  // namespace engine

#pragma once
// A component is attached to one scene object. Its life, in order: creation step (Awake, once, the
// first moment its object is active in hierarchy, even when disabled), enable step (OnEnable, on
// every transition of active-in-hierarchy and enabled), start step (Start, once, before its first
// physics or per-frame step, at the start phase after it was enabled), per-frame step (Update),
// physics step (FixedUpdate), disable step (OnDisable) and destruction step (OnDestroy, only for a
// component that had its creation step). Application pause and focus notices come between frames.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;
class Transform;
class Routine;
class RoutineHandle;
struct RoutineState;

// The argument of a method called by name (a clip event's argument, or nothing).
using MethodArg = std::variant<std::monostate, int, float, std::string>;

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& gameObject() const { return *owner_; }
    // False between construction and attachment to an object.
    bool isAttached() const { return owner_ != nullptr; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in hierarchy, and not waiting for destruction.
    bool isActiveAndEnabled() const;
    bool isPendingDestroy() const { return pendingDestroy_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Resumable routines hosted by this component (see engine/routine/Routine.h).
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Calls a method registered by name for this class (or a base class); an unknown name is logged
    // once per class and name. Returns whether a method ran.
    bool CallMethod(std::string_view method, const MethodArg& arg = {});

    // The registered type name of this component, or the C++ name when it is not registered.
    std::string typeName() const;

    const std::shared_ptr<HandleBlock>& handleBlock() const { return handle_; }
    uint64_t creationSerial() const { return serial_; }
    bool hasStarted() const { return started_; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

private:
    friend class Runtime;
    friend class SceneObject;
    friend class RoutineScheduler;

    SceneObject* owner_ = nullptr;
    std::shared_ptr<HandleBlock> handle_;
    uint64_t serial_ = 0;
    size_t listIndex_ = SIZE_MAX;  // position in the runtime's creation-order list
    uint64_t enableEpoch_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // the enable step ran and no disable step since
    bool pendingDestroy_ = false;
    bool pendingStart_ = false;
    std::vector<std::weak_ptr<RoutineState>> routines_;
};

// The base of the game's scripted components; the same as Component, named as game code expects.
class Behaviour : public Component {};

}  // namespace engine

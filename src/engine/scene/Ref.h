#pragma once
// Weak handles to scene objects and components. A handle compares equal to null once its target
// has been destroyed (at the destruction pass, not at the Destroy call). Anything that keeps a
// reference across frames (registries, pools, delegates, tween targets, routine hosts) holds one
// of these, never a raw pointer.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

class Component;
class SceneObject;

// The shared cell a target points at itself; it is cleared when the target is destroyed.
struct HandleBlock {
    void* target = nullptr;
};

class DeadHandleError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {
[[noreturn]] void ThrowDeadHandle(const char* typeName);
template <class T>
using HandleBase = std::conditional_t<std::is_base_of_v<Component, T>, Component, SceneObject>;
}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) block_ = static_cast<const detail::HandleBase<T>*>(target)->handleBlock();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    // The target, or nullptr once it is destroyed.
    T* get() const {
        if (!block_ || !block_->target) return nullptr;
        return static_cast<T*>(static_cast<detail::HandleBase<T>*>(block_->target));
    }
    // Dereferencing a dead handle is a logged, checked error (an exception), never a wild access.
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }

    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == nullptr ? other.get() == nullptr
                                : static_cast<const void*>(get()) == static_cast<const void*>(other.get());
    }
    bool operator==(const T* other) const { return get() == other; }

    void Reset() { block_.reset(); }

private:
    T* checked() const {
        T* t = get();
        if (!t) detail::ThrowDeadHandle(typeid(T).name());
        return t;
    }
    std::shared_ptr<HandleBlock> block_;
};

// A handle to the same target seen as another type, or null when the target is not one.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& from) {
    return Ref<To>(dynamic_cast<To*>(from.get()));
}

}  // namespace engine

#pragma once
// A tween's callback: any callable taking nothing, held in the callback itself when it is small.
// Screens capture a weak handle or two with `this` (`[this, target = Ref<Fighter>(f)]`), which a
// std::function would put on the heap at every tween start; up to kCapacity bytes stay inline here.
// Larger callables still work, from the heap. Move-only: a tween owns its callbacks.
//
// An empty std::function (or null function pointer) makes an empty callback, as it would with a
// std::function slot, so `if (callback)` still tells whether there is anything to run.

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

class TweenCallback {
public:
    static constexpr std::size_t kCapacity = 6 * sizeof(void*);

    TweenCallback() = default;
    TweenCallback(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, TweenCallback> && std::is_invocable_v<std::decay_t<F>&>)
        TweenCallback(F&& f) {
        using D = std::decay_t<F>;
        if constexpr (std::is_constructible_v<bool, const D&>) {
            if (!static_cast<bool>(f)) return;
        }
        if constexpr (kInline<D>) {
            ::new (static_cast<void*>(storage_)) D(std::forward<F>(f));
            ops_ = &kInlineOps<D>;
        } else {
            ::new (static_cast<void*>(storage_)) D*(new D(std::forward<F>(f)));
            ops_ = &kHeapOps<D>;
        }
    }

    TweenCallback(TweenCallback&& other) noexcept { TakeFrom(other); }
    TweenCallback& operator=(TweenCallback&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    TweenCallback& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    ~TweenCallback() { Reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    void operator()() { ops_->call(storage_); }

private:
    struct Ops {
        void (*call)(void* storage);
        void (*move)(void* from, void* to) noexcept;  // leaves `from` destroyed
        void (*destroy)(void* storage) noexcept;
    };

    template <class D>
    static constexpr bool kInline = sizeof(D) <= kCapacity &&
                                    alignof(D) <= alignof(void*) && std::is_nothrow_move_constructible_v<D>;

    template <class D>
    static constexpr Ops kInlineOps{
        [](void* s) { (*std::launder(static_cast<D*>(s)))(); },
        [](void* from, void* to) noexcept {
            D* f = std::launder(static_cast<D*>(from));
            ::new (to) D(std::move(*f));
            f->~D();
        },
        [](void* s) noexcept { std::launder(static_cast<D*>(s))->~D(); },
    };

    template <class D>
    static constexpr Ops kHeapOps{
        [](void* s) { (**static_cast<D**>(s))(); },
        [](void* from, void* to) noexcept { ::new (to) D*(*static_cast<D**>(from)); },
        [](void* s) noexcept { delete *static_cast<D**>(s); },
    };

    void TakeFrom(TweenCallback& other) noexcept {
        if (other.ops_ == nullptr) return;
        other.ops_->move(other.storage_, storage_);
        ops_ = std::exchange(other.ops_, nullptr);
    }
    void Reset() noexcept {
        if (ops_ != nullptr) std::exchange(ops_, nullptr)->destroy(storage_);
    }

    alignas(void*) unsigned char storage_[kCapacity]{};
    const Ops* ops_ = nullptr;
};

}  // namespace engine

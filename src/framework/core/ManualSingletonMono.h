#pragma once
// A scene singleton that registers itself: the first T whose creation step runs becomes the
// instance; later ones stay alive unregistered. The accessor never searches or creates, so it answers
// null until a T has been created (callers test it or rely on scene order).
//
// A derived class that adds a creation or destruction step calls this base's step first.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/StaticReset.h"

namespace brume {

template <class T>
class ManualSingletonMono : public engine::Behaviour {
public:
    // The registered T, or null.
    static T* instance() { return slot().get(); }
    static T* I() { return instance(); }
    static bool IsInstanceValid() { return slot().get() != nullptr; }

protected:
    ManualSingletonMono() = default;

    void Awake() override {
        if (slot().get() == nullptr) slot() = static_cast<T*>(this);
    }
    void OnDestroy() override {
        if (slot().get() == static_cast<T*>(this)) slot() = nullptr;
    }

private:
    static engine::Ref<T>& slot() {
        static engine::Ref<T> registered;
        static const engine::StaticResetRegistration reset{[] { slot() = nullptr; }};
        (void)reset;
        return registered;
    }
};

}  // namespace brume

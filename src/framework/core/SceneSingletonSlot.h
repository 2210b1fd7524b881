#pragma once
// The registered instance of a scene singleton (SingletonMono<T>, SingletonUI<T>) and the accessor
// rule they share: the registered instance, else the first active T in the loaded scenes, else a new
// object "[@T]" carrying a fresh T.

#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/StaticReset.h"
#include "framework/core/TypeName.h"

namespace brume::detail {

template <class T>
class SceneSingletonSlot {
public:
    // The registered T; a handle to a destroyed T counts as empty.
    static engine::Ref<T>& singleton() {
        static engine::Ref<T> slot;
        // Registered on first use, when T is complete; from then on every new engine context
        // starts with the slot empty.
        static const engine::StaticResetRegistration reset{[] { singleton() = nullptr; }};
        (void)reset;
        return slot;
    }

    static T* Access() {
        if (T* found = Find()) return found;
        engine::SceneObject* holder = engine::SceneObject::Create("[@" + ShortTypeName<T>() + "]");
        // The creation and enable steps of the new component run inside AddComponent.
        engine::Ref<T>& slot = singleton();
        slot = holder->template AddComponent<T>();
        return slot.get();
    }

    // The registered T, else the first active T in the loaded scenes (registered from then on), else
    // null. Never creates.
    static T* Find() {
        engine::Ref<T>& slot = singleton();
        if (T* registered = slot.get()) return registered;
        slot = engine::FindObjectOfType<T>();
        return slot.get();
    }

    static bool IsValid() { return singleton().get() != nullptr; }
};

}  // namespace brume::detail

#pragma once
// A scene singleton reached through its accessor: the first read finds the one active T in the
// loaded scenes or, when there is none, creates an object named "[@" + T's short name + "]" carrying
// a new T. The instance is never kept alive across scene changes and duplicates are never removed:
// the accessor keeps whichever it found first.
//
//   class GameManager : public brume::SingletonMono<GameManager> { ... };
//   GameManager::I()->StartCoroutine(...);
//
// Main thread only, like every scene operation.

#include "engine/scene/Component.h"
#include "framework/core/SceneSingletonSlot.h"

namespace brume {

template <class T>
class SingletonMono : public engine::Behaviour {
public:
    // The registered T, found or created first when there is none (never null on the main thread).
    static T* instance() { return detail::SceneSingletonSlot<T>::Access(); }
    static T* I() { return instance(); }
    // The registered T, else the first active T in the loaded scenes, else null: the accessor for
    // singletons that exist only while their scene is loaded. Never creates.
    static T* Find() { return detail::SceneSingletonSlot<T>::Find(); }
    // Whether a T is registered now. Never searches and never creates: false until the accessor has
    // run once, even while a T sits in the scene, and false again once that T is destroyed.
    static bool IsInstanceValid() { return detail::SceneSingletonSlot<T>::IsValid(); }

protected:
    SingletonMono() = default;
};

}  // namespace brume

#pragma once
// A screen-component singleton: the same accessor rule as SingletonMono (the registered T, else the
// first active T in the loaded scenes, else a new object "[@T]" carrying one), for components that
// sit on screens.

#include "framework/core/SceneSingletonSlot.h"
#include "framework/ui/BaseUIComp.h"

namespace brume {

template <class T>
class SingletonUI : public BaseUIComp {
public:
    static T* instance() { return detail::SceneSingletonSlot<T>::Access(); }
    static T* I() { return instance(); }
    // Never searches and never creates.
    static bool IsInstanceValid() { return detail::SceneSingletonSlot<T>::IsValid(); }

protected:
    SingletonUI() = default;
};

}  // namespace brume

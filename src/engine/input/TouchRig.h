#pragma once
// The kit's rig: the object that carries the on-screen controls as its descendants. Hiding its
// controls makes every control under it answer nothing at once; deactivating the rig object does
// the same. Showing and hiding "with animation" is immediate: nothing waits for it.

#include "engine/scene/Component.h"

namespace engine {

class TouchControls;

class TouchRig : public Behaviour {
public:
    TouchRig();
    ~TouchRig() override;

    bool controlsVisible() const { return controlsVisible_; }
    void ShowControls(bool withAnimation = true);
    void HideControls(bool withAnimation = true);

    template <class V>
    void Reflect(V& v) {
        v("controlsVisible", controlsVisible_);
    }

private:
    friend class TouchControls;
    TouchControls* kit_ = nullptr;  // cleared by the kit when it goes first
    bool controlsVisible_ = true;
};

}  // namespace engine

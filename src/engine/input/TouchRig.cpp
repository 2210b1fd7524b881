/*
 * Keeps the rig listed with the kit and flips the flag that IsUnderHidingRig reads.
 */
#include "engine/input/TouchRig.h"

#include "engine/input/TouchControls.h"
#include "engine/scene/Runtime.h"

namespace engine {

TouchRig::TouchRig() {
    // Without a current runtime the rig stays unlisted.
    if (Runtime* rt = Runtime::TryCurrent()) rt->Module<TouchControls>().Register(this);
}

TouchRig::~TouchRig() {
    if (kit_) kit_->Unregister(this);
}

void TouchRig::ShowControls(bool /*withAnimation*/) { controlsVisible_ = true; }

void TouchRig::HideControls(bool /*withAnimation*/) { controlsVisible_ = false; }

}  // namespace engine

/*
 * Decides whether a control shows and takes touches. Without a kit, no rig can hide it, and being
 * active and enabled is enough to show.
 */
#include "engine/input/TouchControl.h"

#include "engine/input/TouchControls.h"
#include "engine/scene/Runtime.h"

namespace engine {

TouchControls* TouchControl::CurrentKit() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? &rt->Module<TouchControls>() : nullptr;
}

bool TouchControl::isShown() const {
    return isActiveAndEnabled() && !(kit_ && kit_->IsUnderHidingRig(gameObject()));
}

bool TouchControl::takesTouches() const { return !touchForbidden_ && isShown(); }

}  // namespace engine

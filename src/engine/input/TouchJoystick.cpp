/*
 * Keeps the stick listed with the kit while both exist, and adds the region lock to the base rule
 * for taking touches.
 */
#include "engine/input/TouchJoystick.h"

#include "engine/input/TouchControls.h"

namespace engine {

TouchJoystick::TouchJoystick() {
    if (TouchControls* kit = CurrentKit()) kit->Register(this);
}

TouchJoystick::~TouchJoystick() {
    if (kit_) kit_->Unregister(this);
}

void TouchJoystick::SetAxisNames(std::string horizontal, std::string vertical) {
    horizontalAxis_ = std::move(horizontal);
    verticalAxis_ = std::move(vertical);
}

bool TouchJoystick::takesTouches() const {
    // A stick without a kit has no region lock to check.
    return TouchControl::takesTouches() && !(kit_ && kit_->IsLockedByRegion(*this));
}

}  // namespace engine

/*
 * Registers a button with the current kit, if any, and unregisters it on destruction.
 */
#include "engine/input/TouchButton.h"

#include "engine/input/TouchControls.h"

namespace engine {

TouchButton::TouchButton() {
    if (TouchControls* kit = CurrentKit()) kit->Register(this);
}

TouchButton::~TouchButton() {
    if (kit_) kit_->Unregister(this);
}

}  // namespace engine

/*
 * Lists the region with the kit, whose IsLockedByRegion searches the listed regions.
 */
#include "engine/input/TouchStickRegion.h"

#include "engine/input/TouchControls.h"

namespace engine {

TouchStickRegion::TouchStickRegion() {
    if (TouchControls* kit = CurrentKit()) kit->Register(this);
}

TouchStickRegion::~TouchStickRegion() {
    if (kit_) kit_->Unregister(this);
}

}  // namespace engine

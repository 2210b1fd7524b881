#pragma once
// The purchase service. In this form it only announces that the owned packs changed; the catalogue,
// the billing wrapper and purchase results arrive with the purchase service.

#include "engine/rt/MulticastDelegate.h"
#include "framework/core/ManualSingletonMono.h"

namespace brume {

class IAPManager : public ManualSingletonMono<IAPManager> {
public:
    // Raised when the set of owned packs changes. Defined in the .cpp, which also restores it for
    // every new engine context.
    static engine::MulticastDelegate<> EventOnIAPPackRefreshed;
};

}  // namespace brume

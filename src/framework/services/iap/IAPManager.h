#pragma once
// The purchase service. In this form it announces that the owned packs changed and answers product
// look-ups by store identifier (none: there is no catalogue yet); the catalogue, the billing wrapper
// and purchase results arrive with the purchase service.

#include <string>

#include "engine/rt/MulticastDelegate.h"
#include "framework/core/ManualSingletonMono.h"

namespace brume {

class PackageInfo;

class IAPManager : public ManualSingletonMono<IAPManager> {
public:
    // The product with this store identifier, or null.
    virtual const PackageInfo* PackageIdentifierToPackageInfo(const std::string& /*packageId*/) const {
        return nullptr;
    }

    // Raised when the set of owned packs changes. Defined in the .cpp, which also restores it for
    // every new engine context.
    static engine::MulticastDelegate<> EventOnIAPPackRefreshed;
};

}  // namespace brume

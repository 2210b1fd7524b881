#pragma once
// One product group of the purchase service: the product on sale now. The group's other products
// and its base store identifier arrive with the purchase service.

#include <memory>

#include "framework/services/iap/PackageInfo.h"

namespace brume {

struct ActivePackageInfo {
    std::shared_ptr<PackageInfo> mCurrentActivePackage;

    PackageInfo* CurrentActivePackage() const { return mCurrentActivePackage.get(); }
};

}  // namespace brume

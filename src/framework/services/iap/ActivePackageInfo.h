#pragma once
// One product group of the purchase service: the product on sale now, the group's base store
// identifier and every product of the group (the base one and its sale variants) by store id. The
// records are the service's current ones, so a price the store reports shows here too.

#include <map>
#include <memory>
#include <string>

#include "framework/services/iap/PackageInfo.h"

namespace brume {

struct ActivePackageInfo {
    std::shared_ptr<PackageInfo> mCurrentActivePackage{};
    std::string mDefaultPackageIdentifier{};
    std::map<std::string, std::shared_ptr<PackageInfo>> mPackageList{};

    PackageInfo* CurrentActivePackage() const { return mCurrentActivePackage.get(); }
    const std::string& DefaultPackageIdentifier() const { return mDefaultPackageIdentifier; }
};

}  // namespace brume

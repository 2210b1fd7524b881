#pragma once
// One product of the purchase catalogue. In this form only the name and the reward lines; store
// identifiers, prices and display texts arrive with the purchase service.

#include <string>
#include <vector>

#include "framework/services/iap/RewardInfo.h"

namespace brume {

class PackageInfo {
public:
    virtual ~PackageInfo() = default;

    std::string PackageName;
    std::vector<RewardInfo> Rewards;  // what the product grants, in order
};

}  // namespace brume

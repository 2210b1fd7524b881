#pragma once
// One product of the purchase catalogue. In this form the name, the store identifier, the kind,
// the price and the reward lines; icons and display texts arrive with the purchase service.

#include <string>
#include <vector>

#include "framework/core/PlatformString.h"
#include "framework/services/iap/RewardInfo.h"

namespace brume {

enum class eProductType : int { Consumable = 0, NonConsumable = 1, Subscription = 2 };

class PackageInfo {
public:
    virtual ~PackageInfo() = default;

    std::string PackageName;
    PlatformString PackageIdentifier;  // store identifiers; the Android one is used everywhere
    eProductType Type = eProductType::Consumable;
    double Price = 0.0;
    std::string Currency;
    std::vector<RewardInfo> Rewards;  // what the product grants, in order
};

}  // namespace brume

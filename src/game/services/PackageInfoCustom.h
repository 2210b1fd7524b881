#pragma once
// The game's product record: the catalogue product with a second list of reward lines, the one
// granted while the ads-pack promotion sells the pack for advertisements.

#include <vector>

#include "framework/services/iap/PackageInfo.h"

namespace game {

class PackageInfoCustom : public brume::PackageInfo {
public:
    std::vector<brume::RewardInfo> RewardsIOS;
};

}  // namespace game

#pragma once
// The game's product record: the catalogue product with its store bonus amounts, its price in
// rewarded advertisements and a second list of reward lines, the ones granted while the ads-pack
// promotion sells the pack for advertisements.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/rt/Reflect.h"
#include "framework/services/iap/PackageInfo.h"

namespace game {

class PackageInfoCustom : public brume::PackageInfo {
public:
    std::shared_ptr<brume::PackageInfo> Clone() const override {
        return std::make_shared<PackageInfoCustom>(*this);
    }

    std::int32_t BonusAmount_Android = 0;
    std::int32_t BonusAmount_IOS = 0;
    std::int32_t PriceAds = 0;  // rewarded advertisements that buy the pack in the ads-pack mode
    std::vector<brume::RewardInfo> RewardsIOS;

    ENGINE_REFLECT_DERIVED(brume::PackageInfo, BonusAmount_Android, BonusAmount_IOS, PriceAds, RewardsIOS)
};

}  // namespace game

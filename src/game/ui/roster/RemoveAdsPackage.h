#pragma once
// The "removeads" product both remove-ads offers show: the game's product record of its group, and
// the gold it includes, from the reward lines the pack grants now (the advertisement lines while the
// ads-pack promotion sells it).

#include <cstdint>
#include <memory>

namespace game {

class PackageInfoCustom;

// The group's current product when it is one of the game's products; null otherwise.
std::shared_ptr<const PackageInfoCustom> RemoveAdsPackage();
// The sum of the "gold" lines; 0 without a product.
std::int32_t RemoveAdsPackageGold(const PackageInfoCustom* product);

}  // namespace game

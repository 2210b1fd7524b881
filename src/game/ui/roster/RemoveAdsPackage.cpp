/*
 * Finds the current product of the remove-ads group and adds up the gold in the reward lines that
 * apply now.
 */
#include "game/ui/roster/RemoveAdsPackage.h"

#include "game/services/GameIAP.h"
#include "game/services/GameRemoteConfig.h"
#include "game/services/PackageInfoCustom.h"

namespace game {

std::shared_ptr<const PackageInfoCustom> RemoveAdsPackage() {
    const brume::ActivePackageInfo* group = GameIAP::I()->mActivePackages.Find(GameIAP::RemoveAdsPack);
    if (group == nullptr) return nullptr;
    return std::dynamic_pointer_cast<const PackageInfoCustom>(group->mCurrentActivePackage);
}

std::int32_t RemoveAdsPackageGold(const PackageInfoCustom* product) {
    if (product == nullptr) return 0;
    const GameRemoteConfig* remote = GameRemoteConfig::I();
    // Both flags must hold for the advertisement lines to count; otherwise the store lines do.
    // Gold lines of 100 and 50 give 150, and other rewards are skipped.
    const bool byAds = remote->ShowIAP_Ads && remote->IsAdsPackAvailable(GameIAP::RemoveAdsPack);
    std::int32_t gold = 0;
    for (const brume::RewardInfo& line : byAds ? product->RewardsIOS : product->Rewards) {
        if (line.Name == GameIAP::Reward_Gold) gold += line.Amount;
    }
    return gold;
}

}  // namespace game

/*
 * Applies the game's own rules on top of the purchase service. A store success enters
 * OnPurchaseSucceededEvent, which notes whether the pack was already owned, counts the purchase
 * and then hands over to the service, whose later steps come back through HandleReward and
 * TrackPurchase. Ownership is a cached answer in IAPPackOwnedList, derived by UpdateOwnedPack from
 * the profile, the advertising service and the saved flags, so a purchase is judged by the last
 * refresh. Changes to the saved flags raise mDataChanged, and GetData and SetData carry the record
 * as JSON text.
 */
#include "game/services/GameIAP.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/io/Log.h"
#include "engine/io/RecordJson.h"
#include "framework/core/SaveGameManager.h"
#include "framework/core/Utility.h"
#include "framework/services/ads/AdsManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GameData.h"
#include "game/services/GameTracking.h"

namespace game {
namespace {

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Rewards the profile grants as it does for a pack earned by advertisements.
bool IsProfileGrant(std::string_view name) {
    return IsOneOf(name,
                   {GameIAP::Reward_Universal, GameIAP::Reward_Character, GameIAP::Reward_AllSkin,
                    GameIAP::Reward_RemoveAds, GameIAP::Reward_DoubleGold, GameIAP::Reward_DoubleDiamond});
}

// Rewards granted by the screen that started the purchase, never here.
bool IsLeftToScreen(std::string_view name) {
    return IsOneOf(name, {GameIAP::Reward_Gold, GameIAP::Reward_Diamond, GameIAP::Reward_Dice,
                          GameIAP::Reward_BoosterPack, GameIAP::Reward_SingleFighter});
}

// UpdateOwnedPack leaves these out of its test: IsRewardClaimed has no case for them and answers
// false, so a pack with gold beside a permanent reward could otherwise never count as owned.
bool IsCurrency(std::string_view name) {
    return IsOneOf(name, {GameIAP::Reward_Gold, GameIAP::Reward_Diamond, GameIAP::Reward_Dice});
}

}  // namespace

void GameIAP::Awake() {
    brume::IAPManager::Awake();
    StartCoroutine(brume::Utility::CRDelayFunction(kOwnedPackDelaySeconds, [this] { UpdateOwnedPack(); }));
}

// --- Ownership -------------------------------------------------------------------------------------

void GameIAP::UpdateOwnedPack() {
    // The mutex is not recursive, so nothing called while it is held may come back into
    // UpdateOwnedPack.
    const std::lock_guard lock(mCurrentPackagesLock);
    GameData* profile = GameData::I();
    for (const auto& [groupName, group] : mActivePackages) {
        const brume::PackageInfo* product = group.CurrentActivePackage();
        // A group without an active product is skipped, and its earlier entry in the list stays as
        // it was.
        if (product == nullptr) continue;
        bool owned = false;
        // The profile's flag is true while the first-time pack is still to be taken, hence the
        // negation.
        if (product->PackageName == FIRSTTIMEBONUS_Pack) {
            owned = !profile->IsFirstTimePack();
        } else if (product->PackageName == ALLSKIN_Pack) {
            owned = profile->IsUnlockAllSkin();
        } else if (product->Type == brume::eProductType::NonConsumable) {
            // Starts as owned and one unclaimed reward clears it. For a pack of gold and
            // "removeads", only the "removeads" reward is asked about.
            owned = true;
            for (const brume::RewardInfo& reward : product->Rewards) {
                if (!owned) break;
                if (!IsCurrency(reward.Name)) owned = IsRewardClaimed(reward.Name, reward.Amount);
            }
        }
        // Written for each group with a product, so an answer that no longer holds is replaced;
        // types without a rule above are stored as false.
        IAPPackOwnedList.Set(groupName, owned);
    }
}

bool GameIAP::IsRewardClaimed(const std::string& rewardName, std::int32_t rewardValue) {
    GameData* profile = GameData::I();
    if (rewardName == Reward_RemoveAds) return brume::AdsManager::I()->IsAdsRemoved();
    if (rewardName == Reward_DoubleGold) return mSaveData.DoubleGold;
    if (rewardName == Reward_DoubleDiamond) return mSaveData.DoubleDiamond;
    if (rewardName == Reward_Universal) {
        return std::all_of(ConfigDataManager::availableFighters.begin(),
                           ConfigDataManager::availableFighters.end(),
                           [profile](std::int32_t id) { return profile->IsUnlockedFighter(id); });
    }
    if (rewardName == Reward_AllSkin) return profile->IsUnlockAllSkin();
    // For these two rewards the value is a fighter id, not an amount.
    if (rewardName == Reward_Character || rewardName == Reward_SingleFighter) {
        return profile->IsUnlockedFighter(rewardValue);
    }
    return false;
}

// --- Purchases -------------------------------------------------------------------------------------

void GameIAP::OnPurchaseSucceededEvent(const std::string& packageId, const std::string& receipt,
                                       bool validated) {
    const brume::ActivePackageInfo* group = PackageIdentifierToActivePackage(packageId);
    if (group == nullptr) {
        // The service answers the waiting purchase with a failure and grants nothing.
        brume::IAPManager::OnPurchaseSucceededEvent(packageId, receipt, validated);
        return;
    }
    const std::string packName = GroupPackageName(packageId);
    const bool* owned = IAPPackOwnedList.Find(packName);
    // Read before the service grants anything, because the grant itself can make the pack count as
    // owned. A pack missing from the list is taken as not owned.
    mOwnedBeforeGrant = owned != nullptr && *owned;
    if (!mOwnedBeforeGrant) ++mSaveData.PurchaseTime;

    GameData* profile = GameData::I();
    const std::string& current = group->CurrentActivePackage()->PackageName;
    // Matched by substring, so numbered packs such as "goldpack1" and "goldpack3" both qualify.
    const bool currencyPack =
        current.find("diamondpack") != std::string::npos || current.find("goldpack") != std::string::npos;
    // The pack's count is read before PurchasePackage is told of this purchase, so zero means no
    // earlier one. The flag is reassigned on each recognised purchase, so a true from the previous
    // one does not linger.
    DoubleCurrency = currencyPack && profile->GetPurchaseTime(packName) <= 0;
    profile->PurchasePackage(packName);
    mDataChanged = true;

    // Runs last, so that the ownership note and DoubleCurrency are settled before the service goes
    // on to rewards and reporting.
    brume::IAPManager::OnPurchaseSucceededEvent(packageId, receipt, validated);
}

// Decided by the ownership read before the grant: a pack that its own rewards mark owned (the
// all-skins pack) is still a new purchase.
void GameIAP::TrackPurchase(const std::string& packageId, const std::string& receipt, bool validated,
                            const std::string& location) {
    if (PackageIdentifierToActivePackage(packageId) == nullptr || mOwnedBeforeGrant) return;
    brume::IAPManager::TrackPurchase(packageId, receipt, validated, location);
}

// Each reward name must fall into one of three routes: the battle pass, a profile grant, or a
// reward left to the screen. A new name added to none of them grants nothing and is only logged as
// an error.
void GameIAP::HandleReward(const std::string& rewardName, std::int32_t rewardAmount) {
    if (rewardName == Reward_BattlePass) {
        ExternalPurchaseBattlePass(false);
    } else if (IsProfileGrant(rewardName)) {
        GameData::I()->GrantPackReward(rewardName, rewardAmount);
    } else if (!IsLeftToScreen(rewardName)) {
        engine::Log::Error("[IAPManager] UnHandle Reward " + rewardName);
    }
}

// Gold, diamonds and dice are not listed, so the answer for them is no.
bool GameIAP::CanRestoreReward(const std::string& rewardName) {
    return IsOneOf(rewardName, {Reward_Universal, Reward_Character, Reward_RemoveAds, Reward_BoosterPack,
                                Reward_DoubleGold, Reward_DoubleDiamond});
}

// Ownership is refreshed first, so the service's own handling of the refresh runs with the list up
// to date.
void GameIAP::OnIAPPackRefreshed() {
    UpdateOwnedPack();
    brume::IAPManager::OnIAPPackRefreshed();
}

void GameIAP::ExternalPurchaseBattlePass(bool from_ads) {
    // Tests the flag before the next line sets it, so a repeated grant sends no second report. A
    // purchase also needs CanTrackIAP, while one earned by advertisements does not.
    if (!mSaveData.BattlePassOffer && (from_ads || CanTrackIAP())) GameTracking::TrackBuyBattlepass();
    mSaveData.BattlePassOffer = true;
    mDataChanged = true;
}

void GameIAP::ExternalPurchaseDoubleGold() {
    mSaveData.DoubleGold = true;
    mDataChanged = true;
}

void GameIAP::ExternalPurchaseDoubleDiamond() {
    mSaveData.DoubleDiamond = true;
    mDataChanged = true;
}

// --- Shown prices ----------------------------------------------------------------------------------

std::int32_t GameIAP::GetPackPercentOff(const std::string& packName) {
    // Filled on the first call and then reused. A pack not listed gets 0, which makes GetFakePrice
    // return the plain price, cut to cents.
    if (_PackPercentOff.empty()) {
        _PackPercentOff.Set(UNIVERSE_Pack, 50);
        _PackPercentOff.Set(ALLSKIN_Pack, 50);
        _PackPercentOff.Set(DC_Pack, 20);
        _PackPercentOff.Set(REVENGER_Pack, 20);
        _PackPercentOff.Set(STARTER_Pack, 50);
        _PackPercentOff.Set(GoldPack01, 20);
        _PackPercentOff.Set(GoldPack02, 50);
        _PackPercentOff.Set(GoldPack03, 70);
    }
    return _PackPercentOff.Get(packName, 0);
}

// Truncated toward zero in whole cents on purpose: the shown former price is what the shop always
// showed.
float GameIAP::GetFakePrice(const std::string& packName) {
    const brume::ActivePackageInfo* group = mActivePackages.Find(packName);
    const brume::PackageInfo* product = group ? group->CurrentActivePackage() : nullptr;
    if (product == nullptr) {
        engine::Log::Warning("GameIAP: no product group '" + packName + "' to price");
        return 0.0f;
    }
    const std::int32_t percent = GetPackPercentOff(packName);
    // Works in cents: a price of 5.00 at 20 percent gives 50000 / 80 = 625, shown as 6.25, and
    // 1.00 at 70 percent gives 333.33, cut to 3.33. The percentage must stay below 100, or the
    // divisor reaches zero.
    const double raised = product->Price * 100.0 * 100.0 / (100.0 - percent);
    return static_cast<float>(static_cast<std::int32_t>(raised)) / 100.0f;
}

// --- Saved record ----------------------------------------------------------------------------------

std::string GameIAP::GetData() { return engine::ToJson(mSaveData); }

void GameIAP::SetData(const std::string& text) {
    // Reset before parsing, so no flag from a previously loaded record survives. Empty text stops
    // here with the defaults and no warning.
    mSaveData = SaveData{};
    if (!text.empty() && !engine::FromJson(text, mSaveData, kSaveKey)) {
        engine::Log::Warning("GameIAP: the saved purchase record is not readable; starting afresh");
    }
}

void GameIAP::RegisterSaveData() { brume::SaveGameManager::I()->RegisterMandatoryData(kSaveKey, this); }

}  // namespace game

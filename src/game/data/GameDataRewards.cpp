// GameData: rewards, advertisement unlocks, timed rewards with their watchers, the limited
// remove-ads wait and the advertisement promotion of packs.

#include <any>
#include <optional>
#include <utility>

#include "engine/io/Log.h"
#include "framework/core/TimeServer.h"
#include "framework/core/Utility.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/services/iap/IAPManager.h"
#include "framework/ui/CanvasManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/data/RewardData.h"
#include "game/services/GameIAP.h"
#include "game/services/GameRemoteConfig.h"
#include "game/shell/GameManager.h"

namespace game {
namespace {

// The time source's UTC now; the device clock it reads when the scene has none registered.
engine::DateTime Now() {
    if (const brume::TimeServer* server = brume::TimeServer::I()) return server->CurrentDateTime();
    return brume::Utility::GetCurrentTime();
}

// Null while the fighter table is not loaded, so the callers here test the row before reading it.
const ConfigFighterRecord* FighterRow(std::int32_t id) {
    return ConfigDataManager::configFighter ? ConfigDataManager::configFighter->GetRecord(id) : nullptr;
}

// Maps the granting screen's path to the reason recorded with the unlock. The match is exact and
// the literals equal GlobalInfo's UIWinPopup, UIDailyRewardPopup and UIDiceEventMenu, so a renamed
// screen path must change here too or its unlocks count as REWARD.
FighterUnlockReason UnlockReasonFor(const std::string& location) {
    if (location == "Popup/WinPopup") return FighterUnlockReason::STORY;
    if (location == "Popup/DailyRewardPopup") return FighterUnlockReason::DAILY;
    if (location == "Menu/DiceEventMenu") return FighterUnlockReason::DICE;
    return FighterUnlockReason::REWARD;
}

// Answers by name because GetIndextSkinMask returns 0 both for the first hat and for a miss.
bool IsHatOf(const ConfigFighterRecord& row, const std::string& name) {
    for (const SkinMaskItem& hat : row.skinMaskItems) {
        if (hat.NameSkinMask == name) return true;
    }
    return false;
}

}  // namespace

// --- Granting -------------------------------------------------------------------------------------

void GameData::ClaimReward(RewardType rewardType, std::int32_t amount, const std::string& /*reason*/,
                           const std::string& location, bool hasPopup, std::function<void()> callback,
                           const std::string& nameSkin) {
    // A case that breaks reaches the shared tail, which hands the callback to the popup or runs
    // it. A case that returns must run the callback itself, otherwise the caller's chain of
    // rewards stops there.
    switch (rewardType) {
        case RewardType::GOLD:
        case RewardType::DIAMOND:
            // An empty currency reward grants nothing and shows no popup, even with hasPopup set,
            // but the chain still goes on.
            if (amount < 1) {
                if (callback) callback();
                return;
            }
            if (rewardType == RewardType::GOLD) {
                AddSoftCurrency(amount, location);
            } else {
                AddHardCurrency(amount, location);
            }
            break;
        case RewardType::CHARACTER:
            ClaimCharacter(amount, location, nameSkin);
            break;
        case RewardType::CUSTOM:
            // Here the amount selects what is granted: 1 removes advertisements, any other value
            // grants nothing. No popup is shown in either case.
            if (amount == 1) brume::AdsManager::I()->PurchaseRemoveAds();
            if (callback) callback();
            return;
        case RewardType::HPBOOST:
            break;
        case RewardType::DMGBOOST:
            ClaimTimedDamage(amount);
            break;
        case RewardType::MPBOOST:
            ClaimTimedFullEnergy(amount);
            break;
        case RewardType::DICE: {
            DailyRewardManager* daily = DailyRewardManager::I();
            // Adds to the rolls still left instead of replacing them: 1 left and an amount of 2
            // give 3.
            daily->SetTimeFreeShakeDice(daily->TimeFreeShakeDice() + amount);
            break;
        }
        default:
            // The error does not end the claim: the tail below still shows the popup or runs the
            // callback.
            engine::Log::Error("Unsupport reward");
            break;
    }
    if (hasPopup) {
        ShowRewardPopup(rewardType, amount, std::move(callback), nameSkin);
    } else if (callback) {
        callback();
    }
}

void GameData::ShowRewardPopup(RewardType rewardType, std::int32_t amount, std::function<void()> callback,
                               const std::string& nameSkin) {
    // [reward, continuation (an empty entry when there is none), skin name (empty when none)]
    std::any continuation;
    // An empty std::function stored in a std::any would still make has_value() true, so the entry
    // is filled only when there is something to run.
    if (callback) continuation = std::move(callback);
    brume::CanvasManager::Push("Popup/RewardPopup",
                               {RewardData(rewardType, amount), std::move(continuation), nameSkin});
}

// Unlocks the fighter (an owned one goes on as well), selects it for the player and grants the skin
// or hat the reward names. A name that is a hat of the fighter is worn on the skin that carries hats.
void GameData::ClaimCharacter(std::int32_t id, const std::string& location, const std::string& nameSkin) {
    UnlockFighter(id, UnlockReasonFor(location));
    // Slot 0 must exist before it is assigned. The -1 only makes room and is overwritten by the
    // next line; further slots keep their fighters.
    if (GameManager::P1FighterID.empty()) GameManager::P1FighterID.push_back(-1);
    GameManager::P1FighterID[0] = id;
    SetLastSelectFighter(GameManager::P1FighterID);

    if (nameSkin.empty() || nameSkin == "None") return;
    const std::int32_t skin = GlobalInfo::GetIndextSkin(id, nameSkin);
    // 0 is also the lookup's answer for an unknown name, so only another index proves that a skin
    // matched. A 0 goes on to the hat test.
    if (skin != 0) {
        UnlockSkin(id, skin, location);
        SetCharacterSkin(id, skin);
        return;
    }
    const ConfigFighterRecord* row = FighterRow(id);
    if (row == nullptr || !IsHatOf(*row, nameSkin)) {
        engine::Log::Warning("GameData: reward skin '" + nameSkin +
                             "' is neither a skin nor a hat of fighter " + std::to_string(id) +
                             "; only the fighter is granted");
        return;
    }
    // A hat needs the skin that carries it, so that skin is unlocked and equipped first and the
    // hat after it.
    const std::int32_t carrier = GlobalInfo::GetIndextSkin(id, "SkinMask");
    UnlockSkin(id, carrier, location);
    SetCharacterSkin(id, carrier);
    // IsHatOf has already found the name among the row's hats, so an index of 0 here means the
    // first hat and not a miss.
    const std::int32_t hat = GlobalInfo::GetIndextSkinMask(id, nameSkin);
    UnlockSkinMask(id, hat, location);
    SetCharacterSkinMask(id, hat);
}

// A grant while the reward runs lengthens it from its first start; a grant while it is off starts
// it now, counting from zero minutes (also on a new profile, whose length still holds -1).
void GameData::ClaimTimedDamage(std::int32_t minutes) {
    mData.IsEnableRewardDmg = true;
    // EndDurationDmg holds a length in minutes and DurationRewardDmg the start as a file time. For
    // example, 480 minutes granted at 10:00 end at 18:00; another 480 granted at 12:00 make 960
    // minutes from 10:00, so the end moves to 02:00.
    if (mData.EndDurationDmg < 1) {
        mData.DurationRewardDmg = Now().ToFileTime();
        mData.EndDurationDmg = 0;
    }
    AddSaturated(mData.EndDurationDmg, minutes);
    mDataChanged = true;
    // A running watcher worked out its end time when it started and would switch the reward off at
    // the old end, so it is replaced after each grant.
    RestartCheckDurationRewardDamge();
}

void GameData::ClaimTimedFullEnergy(std::int32_t minutes) {
    mData.IsEnableRewardFullMP = true;
    // Unlike the damage reward, this one tells running from off by the start stamp, which its
    // watcher sets back to 0 at the end.
    if (mData.DurationRewardFullMP < 1) {
        mData.DurationRewardFullMP = Now().ToFileTime();
        mData.EndDurationRewardFullMP = 0;
    }
    AddSaturated(mData.EndDurationRewardFullMP, minutes);
    mDataChanged = true;
    RestartCheckDurationRewardFullMP();
}

bool GameData::AddAdsUnlockProgress(std::int32_t id, const std::string& location,
                                    std::function<void()> action) {
    // The advertisement is counted before the price is looked up, so it stays counted even when
    // the fighter turns out to have no advertisement price.
    const std::int32_t watched = ++mData.AdsUnlockProgress[id];
    mDataChanged = true;
    const ConfigFighterRecord* row = FighterRow(id);
    const std::optional<std::int32_t> price = row ? AdsUnlockPrice(*row) : std::nullopt;
    if (!price) {
        engine::Log::Once(engine::LogLevel::Warning,
                          "GameData: fighter " + std::to_string(id) + " has no advertisement price");
        return false;
    }
    // With a price of 3, the first two calls return false and the third grants the fighter. On
    // false the action is dropped without being run, so the caller has to continue by itself.
    if (watched < *price) return false;
    ClaimReward(RewardType::CHARACTER, id, "", location, true, std::move(action));
    return true;
}

std::optional<std::int32_t> GameData::AdsUnlockPrice(const ConfigFighterRecord& row) {
    // The first price slot wins when both are in advertisements. A fighter priced in another
    // currency first and at 5 advertisements second gives 5.
    if (row.price_type == CurrencyType::ADS) return row.unlock_price;
    if (row.price_type_02 == CurrencyType::ADS) return row.unlock_price_02;
    return std::nullopt;
}

std::int32_t GameData::GetAdsUnlockProgress(std::int32_t id) const {
    return mData.AdsUnlockProgress.Get(id, 0);
}

// --- Watchers -------------------------------------------------------------------------------------

engine::Routine GameData::CheckDurationRewardDamge() {
    // The end is rebuilt from the saved start and length, so time spent outside the game counts as
    // well. If the end has already passed, the loop never waits and the reward is switched off at
    // once.
    if (!mData.IsEnableRewardDmg) co_return;
    mStartDurationDamge = engine::DateTime::FromFileTime(mData.DurationRewardDmg);
    mEndDurationDamge = mStartDurationDamge.AddMinutes(mData.EndDurationDmg);
    while (Now() < mEndDurationDamge) co_await engine::WaitForSeconds(1.0);
    // The zero length is what ClaimTimedDamage tests to start afresh, so the old start stamp can
    // stay.
    mData.EndDurationDmg = 0;
    mData.IsEnableRewardDmg = false;
    mDataChanged = true;
}

// Ends like the damage reward, length included, so the next grant lasts its own length.
engine::Routine GameData::CheckDurationRewardFullMP() {
    if (!mData.IsEnableRewardFullMP) co_return;
    mStartDurationFullMP = engine::DateTime::FromFileTime(mData.DurationRewardFullMP);
    mEndDurationFullMP = mStartDurationFullMP.AddMinutes(mData.EndDurationRewardFullMP);
    while (Now() < mEndDurationFullMP) co_await engine::WaitForSeconds(1.0);
    // Clearing the start matters here: ClaimTimedFullEnergy would otherwise lengthen a reward that
    // is already over.
    mData.DurationRewardFullMP = 0;
    mData.EndDurationRewardFullMP = 0;
    mData.IsEnableRewardFullMP = false;
    mDataChanged = true;
}

engine::Routine GameData::CheckStatusRemoveAdsLimit() {
    if (mData.IsActiveRemoveAdsLimit) co_return;
    // A negative stamp means the wait has never begun. It is written once and saved, so later
    // sessions continue the same two days instead of starting over.
    if (mData.DurationActiveRemoveAds < 0) {
        mData.DurationActiveRemoveAds = Now().ToFileTime();
        mDataChanged = true;
    }
    mStartDurationLimitAds = engine::DateTime::FromFileTime(mData.DurationActiveRemoveAds);
    // Same length as GlobalInfo::TotalDayActiveRemoveAdsLimit, but written as its own number, so a
    // change has to be made in both places.
    mEndDurationLimitAds = mStartDurationLimitAds.AddDays(2);
    while (Now() < mEndDurationLimitAds) co_await engine::WaitForSeconds(1.0);
    // Once set, this flag makes every later start of the watcher return at its first line.
    mData.IsActiveRemoveAdsLimit = true;
    mDataChanged = true;
}

void GameData::RestartCheckDurationRewardDamge() {
    // Stopping the old routine first keeps a single watcher per reward. The new handle is stored
    // so that the next restart can stop it in turn.
    mDamageWatcher.Stop();
    mDamageWatcher = GameManager::I()->StartCoroutine(CheckDurationRewardDamge());
}

void GameData::RestartCheckDurationRewardFullMP() {
    mFullEnergyWatcher.Stop();
    mFullEnergyWatcher = GameManager::I()->StartCoroutine(CheckDurationRewardFullMP());
}

void GameData::RestartCheckStatusRemoveAdsLimit() {
    mRemoveAdsWatcher.Stop();
    mRemoveAdsWatcher = GameManager::I()->StartCoroutine(CheckStatusRemoveAdsLimit());
}

// --- Packs ----------------------------------------------------------------------------------------

void GameData::RecheckAdPack() {
    const GameRemoteConfig* remote = GameRemoteConfig::I();
    AdsPackProgress& promo = mData.PromoAdsPackProgress;
    // The promotion moves one way, from not started to started to ended. Both flags are saved, so
    // an ended promotion does not open again through this method.
    if (!remote->AdsPackFeatureAvailable || promo.ended) return;
    if (!promo.started) {
        // The start is held back until the player has reached the configured day. Nothing is
        // stamped before that, so the hour limit does not run down early.
        if (DailyRewardManager::I()->PlayedDay() < remote->AdsPackAvailableDay) return;
        promo.startTime = Now().ToFileTime();
        promo.started = true;
        mDataChanged = true;
    }
    // The end date is not saved; it is derived from the saved start the first time this is
    // reached. With a start at 10:00 and a limit of 48 hours it is 10:00 two days later. While the
    // flag stays set, a changed remote limit does not move it.
    if (!hasParseAdsPromoDate) {
        mAdsPromoEndDate = engine::DateTime::FromFileTime(promo.startTime).AddHours(remote->AdsPackHourLimit);
        hasParseAdsPromoDate = true;
    }
    if (Now() >= mAdsPromoEndDate) {
        promo.ended = true;
        mDataChanged = true;
    }
}

bool GameData::IsAdsPromoRunning() const {
    const AdsPackProgress& promo = mData.PromoAdsPackProgress;
    // Depends on RecheckAdPack having worked out the end date first. The time test makes this
    // false from the end on, even before the ended flag is set.
    return promo.started && !promo.ended && Now() < mAdsPromoEndDate;
}

std::int32_t GameData::GetAdsPromoPackWatched(const std::string& packName) const {
    return mData.PromoAdsPackProgress.adsWatched.Get(packName, 0);
}

// Only counts the advertisement; the rewards wait for ClaimAdsPromoPack, which compares this count
// with the pack's price.
void GameData::OnWatchAdsPromoPack(const std::string& packName) {
    ++mData.PromoAdsPackProgress.adsWatched[packName];
    mDataChanged = true;
}

bool GameData::ClaimAdsPromoPack(const std::string& packName, const std::string& /*location*/) {
    GameIAP* iap = GameIAP::I();
    // Three outcomes: a pack missing from the owned list is refused, one already owned reports
    // success without granting again, and only one listed as not owned goes on to the checks
    // below.
    const bool* owned = iap->IAPPackOwnedList.Find(packName);
    if (owned == nullptr) return false;
    if (*owned) return true;

    const brume::ActivePackageInfo* group = iap->mActivePackages.Find(packName);
    const brume::PackageInfo* product = group ? group->CurrentActivePackage() : nullptr;
    const GameRemoteConfig* remote = GameRemoteConfig::I();
    const std::int32_t* price = remote->AdsPackPrice ? remote->AdsPackPrice->Find(packName) : nullptr;
    // Both the active product and a configured price are required. Without a price there is no
    // number of advertisements to compare with, so the claim is refused.
    if (product == nullptr || price == nullptr) return false;
    if (GetAdsPromoPackWatched(packName) < *price) return false;

    // A copy: granting may reach code that replaces the product.
    const std::vector<brume::RewardInfo> rewards = product->Rewards;
    for (const brume::RewardInfo& reward : rewards) GrantPackReward(reward.Name, reward.Amount);
    PurchasePackage(packName);
    mData.PromoAdsPackProgress.adsWatched.Set(packName, 0);
    iap->UpdateOwnedPack();
    // Raised after the grants, the purchase count, the watched count's return to 0 and the
    // owned-pack update, so listeners that refresh themselves read the finished state.
    brume::IAPManager::EventOnIAPPackRefreshed.Invoke();
    mDataChanged = true;
    return true;
}

// Currencies, dice and booster packs are granted by the caller's claim chain.
void GameData::GrantPackReward(const std::string& rewardName, std::int32_t amount) {
    GameIAP* iap = GameIAP::I();
    // Names are matched exactly and an unlisted one does nothing. The amount is ignored except for
    // "character".
    if (rewardName == "battlepass") {
        iap->ExternalPurchaseBattlePass(true);
    } else if (rewardName == "removeads") {
        brume::AdsManager::I()->PurchaseRemoveAds();
    } else if (rewardName == "doublegold") {
        iap->mSaveData.DoubleGold = true;
        // The doubling flags live in GameIAP's own save data, so that object is marked as changed
        // and not this one.
        iap->SetDataChanged(true);
    } else if (rewardName == "doublediamond") {
        iap->mSaveData.DoubleDiamond = true;
        iap->SetDataChanged(true);
    } else if (rewardName == "universalpack") {
        for (const std::int32_t id : ConfigDataManager::availableFighters) {
            UnlockFighter(id, FighterUnlockReason::IAP_PACK);
        }
    } else if (rewardName == "allskin") {
        UnlockAllSkins();
    } else if (rewardName == "character") {
        // For this reward the amount is a fighter id and not a quantity: an amount of 7 unlocks
        // fighter 7 and its skin at index 1.
        UnlockFighter(amount, FighterUnlockReason::IAP_PACK);
        UnlockSkin(amount, 1, "iap");
    }
}

// Every skin and hat of every purchasable fighter with a progress entry, from index 0 up, so each
// ends with its last skin and last hat equipped and the hat shown.
void GameData::UnlockAllSkins() {
    // Set before the loop because the fighters skipped below get their skins through this state
    // alone.
    SetIsUnlockAllSkin(true);
    for (const std::int32_t id : ConfigDataManager::availableFighters) {
        // A fighter never met has no flags yet; its unlock pads them with the all-skins state.
        CharacterSaveInfo* progress = FindCharacterProgress(id);
        if (progress == nullptr) continue;
        // Both counts are taken before anything is unlocked, so neither the loops nor their bounds
        // touch the progress entry again while the unlocks change it.
        const auto skins = static_cast<std::int32_t>(progress->StatusSkin().size());
        const auto hats = static_cast<std::int32_t>(progress->StatusSkinMask().size());
        for (std::int32_t i = 0; i < skins; ++i) UnlockSkin(id, i, "iap");
        for (std::int32_t i = 0; i < hats; ++i) UnlockSkinMask(id, i, "iap");
    }
}

// Returns how many times the pack was bought, not a moment in time; 0 for a pack never bought.
std::int32_t GameData::GetPurchaseTime(const std::string& packName) const {
    return mData.PurchaseData.Get(packName, 0);
}

void GameData::PurchasePackage(const std::string& packName) {
    ++mData.PurchaseData[packName];
    mDataChanged = true;
}

}  // namespace game

// GlobalInfo's reward chains of bought packs. Each grants everything first and saves, then shows the
// rewards one popup after another (RewardPopupChain): granting step by step from the popups'
// continuations would lose the rest of the pack to a game closed in the middle of the chain.

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "engine/io/Log.h"
#include "engine/scene/Runtime.h"
#include "framework/core/GameHelper.h"
#include "framework/core/SaveGameManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/data/RewardPopupChain.h"
#include "game/services/GameIAP.h"
#include "game/services/GameRemoteConfig.h"
#include "game/services/PackageInfoCustom.h"

namespace game {
namespace {

constexpr const char* kFirstTimePack = "firsttimebonuspack";
// Fighters the first-time pack never hands out.
constexpr std::array<std::int32_t, 4> kFirstTimePackExcluded = {4, 6, 9, 11};
constexpr std::size_t kFirstTimePackFighters = 2;
// Positions of the first-time pack's free dice rolls and gold in its reward lines.
constexpr std::size_t kFirstTimeDiceLine = 2;
constexpr std::size_t kFirstTimeGoldLine = 3;
// The reason of the gold a bought pack grants.
constexpr const char* kPackGoldReason = "Popup/IAPPackPopup";

using RewardLines = std::vector<brume::RewardInfo>;

// The current product of the group when it is one of the game's products; null otherwise.
const PackageInfoCustom* CustomProduct(const std::string& packName) {
    const brume::ActivePackageInfo* group = GameIAP::I()->mActivePackages.Find(packName);
    if (group == nullptr) {
        engine::Log::Warning("GlobalInfo: no product group '" + packName + "' is on sale");
        return nullptr;
    }
    return dynamic_cast<const PackageInfoCustom*>(group->CurrentActivePackage());
}

// The lines the pack grants now: the advertisement lines while the ads-pack promotion sells it.
const RewardLines& LinesGranted(const PackageInfoCustom& product, const std::string& packName) {
    const GameRemoteConfig* remote = GameRemoteConfig::I();
    return remote->ShowIAP_Ads && remote->IsAdsPackAvailable(packName) ? product.RewardsIOS : product.Rewards;
}

std::string SkinOneName(std::int32_t id) {
    const ConfigFighterRecord* row =
        ConfigDataManager::configFighter ? ConfigDataManager::configFighter->GetRecord(id) : nullptr;
    return row != nullptr && row->skinItems.size() > 1 ? row->skinItems[1].NameSkin : std::string();
}

RewardPopupChain::Entry FighterEntry(std::int32_t id) {
    return {RewardData(RewardType::CHARACTER, id), SkinOneName(id)};
}

void AddFreeDice(std::int32_t amount) {
    DailyRewardManager* daily = DailyRewardManager::I();
    daily->SetTimeFreeShakeDice(daily->TimeFreeShakeDice() + amount);
}

// The grants are on disk before the first popup opens.
void SaveGrants() { brume::SaveGameManager::I()->Save(true, false, false); }

// Up to two fighters the player does not own, drawn from the purchasable ones.
std::vector<std::int32_t> PickFirstTimeFighters() {
    std::vector<std::int32_t> candidates = ConfigDataManager::availableFighters;
    brume::GameHelper::Shuffle(candidates, engine::Runtime::Current().random());
    GameData* profile = GameData::I();
    std::vector<std::int32_t> picked;
    for (const std::int32_t id : candidates) {
        if (picked.size() == kFirstTimePackFighters) break;
        const bool excluded = std::find(kFirstTimePackExcluded.begin(), kFirstTimePackExcluded.end(), id) !=
                              kFirstTimePackExcluded.end();
        if (!excluded && !profile->IsUnlockedFighter(id)) picked.push_back(id);
    }
    return picked;
}

// The amount of the line at `position`, or none (logged) when the list is shorter.
std::optional<std::int32_t> FirstTimeAmount(const RewardLines* lines, std::size_t position,
                                            const char* what) {
    if (lines != nullptr && position < lines->size()) return (*lines)[position].Amount;
    engine::Log::Error(std::string("GlobalInfo: the first-time pack has no ") + what +
                       " line; none is granted");
    return std::nullopt;
}

// What a bought pack grants and shows, gathered from its lines in order.
struct PackContents {
    std::vector<std::int32_t> fighters;
    std::optional<std::int32_t> gold;  // the sum of the "gold" lines, when there is one
    std::optional<std::int32_t> dice;  // the same for "dice"
    // The popups after the fighters': each kind once, where its first line stands.
    std::vector<RewardPopupChain::Entry> others;
};

PackContents Gather(const RewardLines& lines) {
    PackContents contents;
    for (const brume::RewardInfo& line : lines) {
        if (line.Name == "character") contents.fighters.push_back(line.Amount);
        if (line.Name == "gold") contents.gold = contents.gold.value_or(0) + line.Amount;
        if (line.Name == "dice") contents.dice = contents.dice.value_or(0) + line.Amount;
    }
    bool goldShown = false;
    bool diceShown = false;
    bool removeAdsShown = false;
    for (const brume::RewardInfo& line : lines) {
        if (line.Name == "gold" && !std::exchange(goldShown, true)) {
            contents.others.push_back({RewardData(RewardType::GOLD, *contents.gold), ""});
        } else if (line.Name == "dice" && !std::exchange(diceShown, true)) {
            contents.others.push_back({RewardData(RewardType::DICE, *contents.dice), ""});
        } else if (line.Name == "removeads" && !std::exchange(removeAdsShown, true)) {
            // The purchase service removes the advertisements; the popup only tells.
            contents.others.push_back({RewardData(RewardType::CUSTOM, 1), ""});
        }
    }
    return contents;
}

}  // namespace

void GlobalInfo::ClaimFirstTimePack(std::function<void()> callback, const std::string& local) {
    GameData* profile = GameData::I();
    if (!profile->IsFirstTimePack()) {
        if (callback) callback();
        return;
    }
    profile->SetIsFirstTimePack(false);
    GameIAP::I()->IAPPackOwnedList.Set(kFirstTimePack, true);

    const PackageInfoCustom* product = CustomProduct(kFirstTimePack);
    const RewardLines* lines = product ? &LinesGranted(*product, kFirstTimePack) : nullptr;

    std::vector<RewardPopupChain::Entry> shown;
    const std::vector<std::int32_t> fighters = PickFirstTimeFighters();
    for (const std::int32_t id : fighters) {
        profile->UnlockFighter(id, FighterUnlockReason::IAP_PACK, local);
        profile->UnlockSkin(id, 1, "iap");
        shown.push_back(FighterEntry(id));
    }
    if (!fighters.empty()) GameData::EventSortUIFighters.Invoke();
    if (const auto dice = FirstTimeAmount(lines, kFirstTimeDiceLine, "dice")) {
        AddFreeDice(*dice);
        shown.push_back({RewardData(RewardType::DICE, *dice), ""});
    }
    if (const auto gold = FirstTimeAmount(lines, kFirstTimeGoldLine, "gold")) {
        profile->AddSoftCurrency(*gold, local);
        shown.push_back({RewardData(RewardType::GOLD, *gold), ""});
    }
    SaveGrants();
    RewardPopupChain::Show(std::move(shown), std::move(callback));
}

void GlobalInfo::StepClaimPack(const std::string& PackName, std::function<void()> callback) {
    const PackageInfoCustom* product = CustomProduct(PackName);
    if (product == nullptr) {
        if (callback) callback();
        return;
    }
    const PackContents contents = Gather(LinesGranted(*product, PackName));

    // The fighters themselves come from the purchase service; the pack's gold and dice come from here.
    if (!contents.fighters.empty()) GameData::EventSortUIFighters.Invoke();
    if (contents.gold) GameData::I()->AddSoftCurrency(*contents.gold, kPackGoldReason);
    if (contents.dice) AddFreeDice(*contents.dice);
    SaveGrants();

    std::vector<RewardPopupChain::Entry> shown;
    for (const std::int32_t id : contents.fighters) shown.push_back(FighterEntry(id));
    shown.insert(shown.end(), contents.others.begin(), contents.others.end());
    RewardPopupChain::Show(std::move(shown), std::move(callback));
}

}  // namespace game

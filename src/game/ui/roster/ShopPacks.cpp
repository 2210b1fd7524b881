/*
 * Answers questions about a pack and runs its sale as free functions that keep no state: they read
 * the remote config, the store service and the profile when called. A card asks for the mode and
 * the product, then passes the product through Content and ReadContents to get what it displays.
 * Purchase and WatchAds finish later through callbacks, which first check that the owner still
 * exists. Their callers then go on to ClaimPack for the popups.
 */
#include "game/ui/roster/ShopPacks.h"

#include <utility>

#include "engine/io/Log.h"
#include "engine/rt/TextForms.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameAds.h"
#include "game/services/GameIAP.h"
#include "game/services/GameRemoteConfig.h"
#include "game/services/PackageInfoCustom.h"
#include "game/shell/ShellScreenHelpers.h"
#include "game/ui/roster/ShopFighterItem.h"

namespace game::shop_packs {

bool IsAdsMode(const std::string& pack) {
    const GameRemoteConfig* remote = GameRemoteConfig::I();
    return remote->ShowIAP_Ads && remote->IsAdsPackAvailable(pack);
}

const PackageInfoCustom* Product(const std::string& pack) {
    const brume::ActivePackageInfo* group = GameIAP::I()->mActivePackages.Find(pack);
    // The cast gives null both for a missing current package and for a package of another class,
    // so callers have a single case to check.
    return group ? dynamic_cast<const PackageInfoCustom*>(group->CurrentActivePackage()) : nullptr;
}

const std::vector<brume::RewardInfo>& Content(const PackageInfoCustom& product, bool adsMode) {
    return adsMode ? product.RewardsIOS : product.Rewards;
}

// A pack with no entry in the list counts as not owned.
bool IsOwned(const std::string& pack) { return GameIAP::I()->IAPPackOwnedList.Get(pack, false); }

Contents ReadContents(const std::vector<brume::RewardInfo>& lines, const std::string& pack) {
    Contents contents;
    const auto& table = ConfigDataManager::configFighter;
    for (const brume::RewardInfo& line : lines) {
        if (line.Name == GameIAP::Reward_Character) {
            // On a character line Amount is the fighter's id, not a quantity. On gold and dice
            // lines it is a quantity and repeated lines add up: 100 and 50 gold give 150.
            const ConfigFighterRecord* row = table ? table->GetRecord(line.Amount) : nullptr;
            if (row == nullptr) {
                engine::Log::Warning("Shop: pack '" + pack + "' names fighter " +
                                     std::to_string(line.Amount) + ", which has no row");
                continue;
            }
            // Pointers are kept, not copies, so the result is usable only as long as the rows they
            // point to.
            contents.fighters.push_back(row);
        } else if (line.Name == GameIAP::Reward_Gold) {
            contents.gold += line.Amount;
        } else if (line.Name == GameIAP::Reward_Dice) {
            contents.dice += line.Amount;
        }
    }
    return contents;
}

void FillPreviews(const std::vector<engine::Ref<ShopFighterItem>>& previews,
                  const std::vector<const ConfigFighterRecord*>& fighters) {
    for (std::size_t i = 0; i < previews.size(); ++i) {
        ShopFighterItem* preview = previews[i].get();
        if (preview == nullptr) continue;
        // With three previews and two fighters, previews 0 and 1 are shown and 2 is hidden. A null
        // preview still uses up its index, so its fighter is skipped, not moved to the next
        // preview.
        const bool shown = i < fighters.size();
        preview->gameObject().SetActive(shown);
        if (shown) preview->SetData(*fighters[i]);
    }
}

std::string SaleLabel(const std::string& pack) {
    return "Sale\n" + std::to_string(GameIAP::I()->GetPackPercentOff(pack)) + "%";
}

std::string FakePriceText(const std::string& pack, const PackageInfoCustom& product) {
    return engine::FormatFloat(GameIAP::I()->GetFakePrice(pack)) + " " + product.Currency;
}

std::string AdsProgressText(const std::string& pack) {
    const GameRemoteConfig* remote = GameRemoteConfig::I();
    // A missing price table or a pack without an entry reads as a price of 0.
    const std::int32_t price = remote->AdsPackPrice ? remote->AdsPackPrice->Get(pack, 0) : 0;
    return std::to_string(GameData::I()->GetAdsPromoPackWatched(pack)) + "/" + std::to_string(price);
}

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.get()) l->SetText(text);
}

void ShowPriceMode(const engine::Ref<engine::Label>& sale, const engine::Ref<engine::Button>& buy,
                   const engine::Ref<engine::Button>& buyAds, bool adsMode) {
    if (engine::Label* label = sale.get()) {
        if (engine::SceneObject* parent = label->gameObject().parent()) parent->SetActive(!adsMode);
    }
    ShowButton(buy, !adsMode);
    ShowButton(buyAds, adsMode);
}

void Purchase(const std::string& pack, const std::string& location, engine::Behaviour& owner,
              std::function<void()> onBought) {
    // The store answers later, when the owner may be gone. The callback tests this reference
    // before it touches anything of the owner's.
    engine::Ref<engine::Behaviour> alive(owner);
    GameIAP::I()->PurchaseItem(
        pack,
        [alive, pack, onBought = std::move(onBought)](bool success, const std::string& text) {
            // Another purchase's result, a failure or a cancel: the card or popup stays as it was.
            if (!success || text != pack || !alive) return;
            onBought();
        },
        location);
}

void WatchAds(const std::string& pack, const std::string& location, brume::BaseUIMenu* menu,
              engine::Behaviour& owner, std::function<void()> onWatched, std::function<void()> onEarned) {
    engine::Ref<engine::Behaviour> alive(owner);
    GameAds::ShowRewardAds(
        menu, "",
        [alive, pack, location, onWatched = std::move(onWatched), onEarned = std::move(onEarned)] {
            if (!alive) return;
            GameData* profile = GameData::I();
            // Counting comes first so that both later steps see the new number: at a price of 5
            // with 4 watched, this makes it 5, the label can read "5/5", and the claim is then
            // tried.
            profile->OnWatchAdsPromoPack(pack);
            onWatched();
            // A false result leaves the card with its new count and starts no popups.
            if (profile->ClaimAdsPromoPack(pack, location)) onEarned();
        },
        {}, {});
}

void ClaimPack(const std::string& pack, const std::string& location, std::function<void()> then) {
    // The lambda is mutable so that `then` can be moved out instead of copied. That empties it, so
    // this continuation is good for one run.
    GlobalInfo::StepClaimPack(pack, [location, then = std::move(then)]() mutable {
        GlobalInfo::ClaimFirstTimePack(std::move(then), location);
    });
}

}  // namespace game::shop_packs

// The game's purchase rules: which packs count as owned, what a bought pack grants and counts, which
// purchases are reported, the shown former prices, and the sample catalogue.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/RecordJson.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/Sdk.h"
#include "framework/services/ads/AdsManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GameData.h"
#include "game/data/GameDataTestWorld.h"
#include "game/services/GameIAP.h"
#include "game/services/GameRemoteConfig.h"
#include "game/services/IAPPackagesCustom.h"
#include "game/shell/RegisterGameTypes.h"

namespace game {
namespace {

using brume::eProductType;
using testing_world::World;

// One row of the test catalogue. Config() turns each row into a product, and the price of 0.99 USD
// holds unless a row names another.
struct Pack {
    std::string name;
    eProductType type;
    std::vector<brume::RewardInfo> rewards;
    double price = 0.99;
};

// The rows cover both product kinds and the kinds of reward that ownership depends on. Gold and
// diamond packs are consumable, "goldonly" is a non-consumable made of currencies alone, and
// "nyxpack" mixes gold with fighter 12. Changing a row's type or rewards changes what the
// ownership tests expect.
const std::vector<Pack> kPacks = {
    {GameIAP::FIRSTTIMEBONUS_Pack, eProductType::Consumable, {{"character", 0}, {"dice", 5}, {"gold", 300}}},
    {GameIAP::ALLSKIN_Pack, eProductType::NonConsumable, {{"allskin", 0}}},
    {GameIAP::GoldPack01, eProductType::Consumable, {{"gold", 500}}},
    {GameIAP::GoldPack03, eProductType::Consumable, {{"gold", 5000}}},
    {GameIAP::DiamondPack01, eProductType::Consumable, {{"diamond", 100}}},
    {"goldonly", eProductType::NonConsumable, {{"gold", 500}, {"dice", 3}}},
    {"nyxpack", eProductType::NonConsumable, {{"character", 12}, {"gold", 500}}},
    {GameIAP::RemoveAdsPack, eProductType::NonConsumable, {{"removeads", 1}}},
    {GameIAP::UNIVERSE_Pack, eProductType::NonConsumable, {{"universalpack", 0}}},
    {GameIAP::BATTLE_PASS_Pack, eProductType::NonConsumable, {{"battlepass", 0}}},
};

// Builds the purchase configuration in memory from kPacks, so these tests do not depend on the
// sample catalogue that the last test loads.
std::shared_ptr<brume::FrameworkGlobalConfig> Config() {
    auto catalogue = std::make_shared<IAPPackagesCustom>();
    for (const Pack& pack : kPacks) {
        PackageInfoCustom product;
        product.PackageName = pack.name;
        // The identifier is read from JSON keyed by platform. GoldPack01, named "goldpack1",
        // becomes "com.example.duel.goldpack1", the same form the price test later passes to
        // UpdatePrice.
        EXPECT_TRUE(engine::FromJson(R"({"android": "com.example.duel.)" + pack.name + R"("})",
                                     product.PackageIdentifier));
        product.Type = pack.type;
        product.Price = pack.price;
        product.Currency = "USD";
        product.Rewards = pack.rewards;
        catalogue->CustomData.push_back(product);
    }
    auto config = std::make_shared<brume::FrameworkGlobalConfig>();
    // The catalogue is held as the base type IAPPackages, while its entries remain
    // PackageInfoCustom.
    config->_IAPConfig = engine::AssetRef<brume::IAPPackages>(catalogue);
    return config;
}

class GameIAPTest : public ::testing::Test {
protected:
    GameIAPTest() { Open(); }

    // With `loaded`, as once every saved record is loaded.
    void Open(bool loaded = true) {
        // The world is loaded before the purchase service exists, because ownership is worked out
        // from the profile and the advertising state.
        world.Load();
        // The world's own purchase service, made on first use, has no catalogue: this one takes its place.
        if (brume::IAPManager* made = brume::IAPManager::I()) {
            // The frame after Destroy lets the removal take effect before a second service is
            // created, so the two do not compete for the same instance.
            engine::SceneObject::Destroy(&made->gameObject());
            world.harness().RunFrames(1);
        }
        engine::SceneObject* holder = engine::SceneObject::Create("GameIAP");
        // The holder stays inactive while the component is added and given its configuration.
        // Activated first, the service would start without a catalogue.
        holder->SetActive(false);
        iap = holder->AddComponent<GameIAP>();
        iap->_Config = engine::AssetRef<brume::FrameworkGlobalConfig>(Config());
        iap->_ShowSimpleLoadingScreen = false;
        holder->SetActive(true);
        // When `loaded` is false the test itself must call OnAllDataLoaded, which lets it look at
        // the state before and after that moment.
        if (loaded) iap->OnAllDataLoaded();
        iap->UpdateOwnedPack();
        world.harness().RunFrames(2);
        // Events raised while opening are dropped, so later counts start from zero.
        world.ForgetReports();
    }

    // Buys the pack from the shop and lets the result arrive; what the shop heard.
    std::string Buy(const std::string& pack) {
        // The text stays "nothing" if no result arrives, which tells a lost answer from a refused
        // purchase. The callback writes to this local by reference, so the answer has to come
        // within the three frames run below.
        std::string heard = "nothing";
        iap->PurchaseItem(
            pack, [&](bool ok, const std::string& text) { heard = (ok ? "ok " : "failed ") + text; },
            "Menu/ShopMenu");
        world.harness().RunFrames(3);
        return heard;
    }
    // A pack missing from the list reads as not owned, because false is the fallback.
    bool Owned(const std::string& pack) { return iap->IAPPackOwnedList.Get(pack, false); }
    // The analytics events of one name since the last ForgetReports.
    std::vector<std::string> Events(const std::string& name) {
        std::vector<std::string> found;
        for (const std::string& line : world.Analytics()) {
            // Matches the bare name or the name followed by its parameter list. The added "("
            // keeps "UNLOCK_HEROES" from also counting "UNLOCK_HEROES_DETAIL(id=3, ...)".
            if (line == name || line.rfind(name + "(", 0) == 0) found.push_back(line);
        }
        return found;
    }
    int Count(const std::string& name) { return static_cast<int>(Events(name).size()); }
    GameData& profile() { return world.profile(); }

    World world;
    GameIAP* iap = nullptr;
};

// Ownership is derived from the player's state when UpdateOwnedPack runs. The first half checks a
// fresh profile, the second the same packs after that state has changed.
TEST_F(GameIAPTest, APackCountsAsOwnedByItsKindAndWhatThePlayerHolds) {
    EXPECT_FALSE(Owned(GameIAP::FIRSTTIMEBONUS_Pack));
    EXPECT_FALSE(Owned(GameIAP::ALLSKIN_Pack));
    EXPECT_FALSE(Owned(GameIAP::GoldPack01));
    EXPECT_TRUE(Owned("goldonly")) << "nothing but currencies: owned from the first check on";
    EXPECT_FALSE(Owned("nyxpack"));
    EXPECT_FALSE(Owned(GameIAP::RemoveAdsPack));

    // Nothing is bought here. The three changes go straight to the profile and the advertising
    // service, so ownership can only come from the check reading them again.
    profile().SetIsFirstTimePack(false);
    profile().UnlockFighter(12, FighterUnlockReason::GOLD);
    brume::AdsManager::I()->PurchaseRemoveAds();
    iap->UpdateOwnedPack();
    EXPECT_TRUE(Owned(GameIAP::FIRSTTIMEBONUS_Pack));
    EXPECT_TRUE(Owned("nyxpack")) << "however fighter 12 was unlocked";
    EXPECT_TRUE(Owned(GameIAP::RemoveAdsPack));
    EXPECT_FALSE(Owned(GameIAP::GoldPack01)) << "a consumable pack is never owned";
}

TEST_F(GameIAPTest, OnlyTheFirstGoldPackDoublesTheCurrencyAndEveryOneIsCounted) {
    EXPECT_EQ(Buy(GameIAP::GoldPack01), "ok goldpack1");
    EXPECT_TRUE(iap->DoubleCurrency);
    EXPECT_EQ(Buy(GameIAP::GoldPack01), "ok goldpack1");
    EXPECT_FALSE(iap->DoubleCurrency);
    // Two counters move together: the service's own total over purchases and the profile's count
    // for this one pack. Both reach 2 because the same pack was bought twice.
    EXPECT_EQ(iap->mSaveData.PurchaseTime, 2);
    EXPECT_EQ(profile().GetPurchaseTime(GameIAP::GoldPack01), 2);
    EXPECT_EQ(profile().GetSoftCurrency(), 0) << "the screen grants the gold, not the rules";
    EXPECT_EQ(Count("IAP_BOUGHT"), 2) << testing::PrintToString(world.Analytics());
}

TEST_F(GameIAPTest, TheUniversalPackUnlocksOnlyLockedFightersWithOneEventPairEach) {
    profile().UnlockFighter(12, FighterUnlockReason::GOLD);
    // Unlocking fighter 12 by hand may send its own events, so they are forgotten before the
    // purchase is counted.
    world.ForgetReports();
    // Counted before buying, since afterwards no fighter is locked and the expected number of
    // events could no longer be found.
    const std::size_t locked = std::count_if(
        ConfigDataManager::availableFighters.begin(), ConfigDataManager::availableFighters.end(),
        [this](std::int32_t id) { return !profile().IsUnlockedFighter(id); });
    // With no locked fighter the event counts below would match at zero and prove nothing.
    ASSERT_GT(locked, 0u);

    EXPECT_EQ(Buy(GameIAP::UNIVERSE_Pack), "ok universalpack");
    for (const std::int32_t id : ConfigDataManager::availableFighters)
        EXPECT_TRUE(profile().IsUnlockedFighter(id));
    EXPECT_EQ(Count("UNLOCK_HEROES_DETAIL"), static_cast<int>(locked));
    EXPECT_EQ(Count("UNLOCK_HEROES"), static_cast<int>(locked));
    for (const std::string& line : Events("UNLOCK_HEROES_DETAIL")) {
        // The comma is part of the search, so an id that merely begins with 12, such as 120, would
        // not be mistaken for fighter 12.
        EXPECT_EQ(line.find("id=12,"), std::string::npos) << line;
    }
    EXPECT_TRUE(Owned(GameIAP::UNIVERSE_Pack));
    EXPECT_EQ(Count("IAP_BOUGHT"), 1) << "owned only once its rewards were granted";
}

TEST_F(GameIAPTest, TheAllSkinsPackIsReportedThoughItsRewardsMarkItOwned) {
    EXPECT_EQ(Buy(GameIAP::ALLSKIN_Pack), "ok allskinpack");
    EXPECT_TRUE(profile().IsUnlockAllSkin());
    EXPECT_TRUE(Owned(GameIAP::ALLSKIN_Pack));
    EXPECT_EQ(Count("IAP_BOUGHT"), 1);
    // Attribution events are kept apart from the analytics lines, so they are counted from the
    // simulated service. Each comparison adds 1 for a match and 0 otherwise.
    int attributed = 0;
    for (const auto& event : engine::Sdk::Current().simulatedAttribution().events()) {
        attributed += event.name == "af_purchase";
    }
    EXPECT_EQ(attributed, 1);
}

TEST_F(GameIAPTest, ThePremiumPassIsReportedOnce) {
    EXPECT_EQ(Buy(GameIAP::BATTLE_PASS_Pack), "ok battlepass");
    EXPECT_TRUE(iap->BattlePassOffer());
    // Buying the pass again still answers "ok", and the external route is tried as well. Three
    // calls in all must leave a single premium event.
    EXPECT_EQ(Buy(GameIAP::BATTLE_PASS_Pack), "ok battlepass");
    iap->ExternalPurchaseBattlePass(true);
    EXPECT_EQ(Count("BATTLE_PASS_PREMIUM"), 1);
}

// The expected values show cutting rather than rounding. For instance 9.96 fits 2.99 / 0.3 =
// 9.9666..., which rounding would turn into 9.97, and 1.23 fits 0.99 / 0.8 = 1.2375, which would
// become 1.24. DiamondPack01 keeps its price.
TEST_F(GameIAPTest, TheFormerPriceIsTheDiscountedPriceRaisedAndCutToWholeCents) {
    struct Case {
        const char* pack;
        double price;
        float shown;
    };
    const Case cases[] = {
        {GameIAP::GoldPack03, 2.99, 9.96f},
        {GameIAP::GoldPack01, 0.99, 1.23f},
        {GameIAP::DiamondPack01, 4.99, 4.99f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack);
        // The price arrives under the store identifier, while GetFakePrice is asked by pack name,
        // so the two must lead to the same product.
        iap->UpdatePrice("com.example.duel." + std::string(c.pack), c.price, "USD");
        // The comparison is exact, so the result has to be the very float nearest to the
        // two-decimal value.
        EXPECT_EQ(iap->GetFakePrice(c.pack), c.shown);
    }
}

TEST_F(GameIAPTest,
       ANonConsumableBoughtInOneRunIsRestoredAtTheNextLaunchOnceTheProfileIsLoadedWithoutAReport) {
    EXPECT_EQ(Buy(GameIAP::RemoveAdsPack), "ok removeads");
    EXPECT_EQ(Count("IAP_BOUGHT"), 1);

    world.Relaunch();
    Open(false);
    // Ten frames give an early grant ample time to show itself before the check that nothing was
    // granted.
    world.harness().RunFrames(10);
    EXPECT_FALSE(brume::AdsManager::I()->IsAdsRemoved()) << "nothing is granted before the profile is loaded";
    iap->OnAllDataLoaded();
    world.harness().RunFrames(2);
    EXPECT_TRUE(brume::AdsManager::I()->IsAdsRemoved());
    // The restored purchase carries the launch location and not "Menu/ShopMenu", which Buy()
    // passes.
    EXPECT_EQ(iap->PurchaseLocation(), brume::IAPManager::kLaunchLocation);
    // Open() forgot the first run's report, so this count covers the restore alone.
    EXPECT_EQ(Count("IAP_BOUGHT"), 0);
}

// Checks the shipped sample asset instead of kPacks: its names, the type of its entries, and the
// price table and sale groups built from it.
TEST(GameIAPContentTest, TheSampleCatalogueNamesEveryPackAndPricesEachInAdvertisements) {
    engine::testkit::Harness h;
    // The game's types are registered before the asset is loaded, so that its entries can be
    // created as PackageInfoCustom.
    RegisterGameTypes();
    const auto config = engine::Resources::Load<brume::FrameworkGlobalConfig>("Config/FrameworkGlobalConfig");
    ASSERT_NE(config, nullptr);
    ASSERT_NE(config->IAPConfig(), nullptr);
    std::vector<std::string> names;
    for (const brume::PackageInfo* product : config->IAPConfig()->CurrentData()) {
        names.push_back(product->PackageName);
        // An entry of the plain base type would lack the game's own fields, and this cast would
        // give null for it.
        EXPECT_NE(dynamic_cast<const PackageInfoCustom*>(product), nullptr) << product->PackageName;
    }
    for (const char* pack :
         {GameIAP::UNIVERSE_Pack, GameIAP::ALLSKIN_Pack, GameIAP::FIRSTTIMEBONUS_Pack, GameIAP::STARTER_Pack,
          GameIAP::REVENGER_Pack, GameIAP::DC_Pack, GameIAP::BATTLE_PASS_Pack, GameIAP::GoldPack01,
          GameIAP::GoldPack02, GameIAP::GoldPack03, GameIAP::DiamondPack01, GameIAP::DiamondPack02,
          GameIAP::RemoveAdsPack, GameIAP::BoosterPack, GameIAP::x2GoldPack, GameIAP::x2DiamondPack,
          GameIAP::FirstPurchasePack}) {
        EXPECT_NE(std::find(names.begin(), names.end(), pack), names.end()) << pack;
    }

    // As in the fixture, the configuration is set before activation. The service is in place
    // before the remote settings build their price table.
    auto* holder = engine::SceneObject::Create("GameIAP");
    holder->SetActive(false);
    holder->AddComponent<GameIAP>()->_Config = engine::AssetRef<brume::FrameworkGlobalConfig>(config);
    holder->SetActive(true);
    GameRemoteConfig* remote = GameRemoteConfig::I();
    remote->SetStatusShowIAP_Ads("On");
    ASSERT_TRUE(remote->UpdateAdsPackData());
    EXPECT_TRUE(remote->AdsPackFeatureAvailable);
    ASSERT_TRUE(remote->AdsPackPrice.has_value());
    // The table needs one price for each product. The lookup after it falls back to -1, so a
    // missing pack cannot pass for a priced one.
    EXPECT_EQ(remote->AdsPackPrice->size(), names.size());
    EXPECT_EQ(remote->AdsPackPrice->Get(GameIAP::GoldPack01, -1), 2);
    EXPECT_TRUE(GameIAP::I()->mActivePackages.Find(GameIAP::STARTER_Pack)->mPackageList.size() == 2u)
        << "the starter pack's sale joins its group";
}

}  // namespace
}  // namespace game

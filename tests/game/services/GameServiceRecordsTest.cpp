// The saved records of the service stand-ins as start-up loads them.

#include <gtest/gtest.h>

#include <string>

#include "engine/io/Json.h"
#include "engine/rt/DateTime.h"
#include "engine/testkit/Expect.h"
#include "engine/testkit/Harness.h"
#include "game/services/GameAds.h"
#include "game/services/GameRemoteConfig.h"

namespace game {
namespace {

// The end is exclusive: the last second of 26 December still has the theme, and midnight on the
// 27th does not.
TEST(GameServiceRecordsTest, TheWinterThemeIsOnOnlyBeforeItsEndWhenTheRemoteRecordLoads) {
    struct Case {
        engine::DateTime now;
        bool winter;
    };
    for (const Case& c :
         {Case{{2021, 12, 26, 23, 59, 59}, true}, Case{{2021, 12, 27}, false}, Case{{2024, 3, 1}, false}}) {
        SCOPED_TRACE(c.now.ticks());
        engine::testkit::Harness h;
        // The clock is set before the record loads, because loading is when the flag is worked
        // out. The harness is made anew for each case.
        h.clock().Set(c.now.ticks());
        GameRemoteConfig* remote = GameRemoteConfig::I();
        remote->SetData("");
        EXPECT_EQ(remote->IsEventNoel, c.winter);
        // The flag is taken at load; the clock moving on does not change it.
        h.clock().Advance(86400.0 * 30);
        EXPECT_EQ(remote->IsEventNoel, c.winter);
    }
}

TEST(GameServiceRecordsTest, TheRemoteRecordLoadsWithThePackModeOffWhateverWasSaved) {
    engine::testkit::Harness h;
    GameRemoteConfig* remote = GameRemoteConfig::I();
    // Both texts are saved as "on", but only the pack mode is reset. The battle pass keeps its
    // text while its switch stays off, so a saved text alone does not turn it on.
    remote->SetData(R"({"StatusShowIAP_Ads":"on","StatusBattlePass":"on"})");
    remote->OnAllDataLoaded();
    EXPECT_EQ(remote->StatusShowIAP_Ads(), "Off");
    EXPECT_EQ(remote->StatusBattlePass(), "on");
    EXPECT_FALSE(remote->ShowIAP_Ads);
    EXPECT_FALSE(remote->ShowBattlePass);
    EXPECT_FALSE(remote->AdsPackFeatureAvailable);
}

TEST(GameServiceRecordsTest, AFreshAdvertisingRecordIsWrittenWithEveryOfferWallCurrency) {
    engine::testkit::Harness h;
    GameAds* ads = GameAds::I();
    ads->SetData("");
    // A record made from nothing counts as changed, so it will be written.
    EXPECT_TRUE(ads->DataChanged());
    // The exact text pins the field names and their order. The map is stored as two parallel
    // lists, keys and values.
    EXPECT_EQ(ads->GetData(), R"({"RemoveAds":false,"RewardAdsViewed":0,"UseInterstitialForReward":false,)"
                              R"("TotalOfferwallCreditRewarded":{"_keys":["Credits"],"_values":[0]},)"
                              R"("AdsDownloadTimeout":-1})");
    EXPECT_FALSE(ads->IsAdsRemoved());

    // A saved record without the credit map gets it back, and a saved removal removes again.
    ads->SetData(R"({"RemoveAds":true,"UseInterstitialForReward":true})");
    EXPECT_TRUE(ads->IsAdsRemoved());
    EXPECT_TRUE(ads->_UseInterstitialForRewardAd);
    // The fallback of -1 tells a missing currency from one that stands at 0.
    EXPECT_EQ(ads->saveData()->TotalOfferwallCreditRewarded.Get("Credits", -1), 0);
}

TEST(GameServiceRecordsTest, AdvertisementsRemovedBeforeTheRecordLoadsStayRemoved) {
    engine::testkit::Harness h;
    GameAds* ads = GameAds::I();
    ads->PurchaseRemoveAds();
    EXPECT_TRUE(ads->IsAdsRemoved());
    // The saved false must not undo the removal, while the other fields are still taken, as the 4
    // views show.
    ads->SetData(R"({"RemoveAds":false,"RewardAdsViewed":4})");
    EXPECT_TRUE(ads->IsAdsRemoved());
    EXPECT_TRUE(ads->saveData()->RemoveAds);
    EXPECT_EQ(ads->GetRewardAdsViewNumber(), 4);
    // The merged record differs from the saved one, so it has to be written again.
    EXPECT_TRUE(ads->DataChanged());
    EXPECT_TRUE(engine::testkit::NotLogged(engine::LogLevel::Error));
}

}  // namespace
}  // namespace game

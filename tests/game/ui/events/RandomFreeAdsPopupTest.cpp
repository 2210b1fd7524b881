// The random free reward popup over the simulated ad network: the weighted draw, the rows that
// leave once owned, the grant saved before the reward box plays, and when the popup stays or goes.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GlobalInfo.h"
#include "game/ui/battle/ResultScreensWorld.h"
#include "game/ui/events/RandomFreeAdsPopup.h"
#include "game/ui/events/RewardBoxPopup.h"
#include "game/ui/events/RewardPopup.h"

namespace game {
namespace {

using result_screens::ResultScreensWorld;

// The draw walks the rows, taking each weight off r until r is below the weight of the row at
// hand. With 25000, 50000, 25000 an r of 74999 leaves 49999 at the second row and is taken there.
// When no row takes it, the last row whose weight is not -1 wins; if all are -1 the last index
// comes back, and an empty list gives 0.
TEST(RandomDrawTest, RTakesTheFirstRowWhoseWeightIsAboveWhatIsLeft) {
    struct Case {
        std::vector<std::int32_t> chances;
        std::int32_t r;
        std::int32_t row;
    };
    const std::vector<Case> cases = {
        {{25000, 50000, 25000}, 0, 0},
        {{25000, 50000, 25000}, 24999, 0},
        {{25000, 50000, 25000}, 25000, 1},
        {{25000, 50000, 25000}, 74999, 1},
        {{25000, 50000, 25000}, 99999, 2},
        // The fighter owned: its -1 gives 1 back, so r 0 goes on to the gold.
        {{-1, 50000, 25000}, 0, 1},
        {{-1, 50000, 25000}, 50000, 2},
        // What the weights leave below 100000 falls to the last row.
        {{25000, 50000, 20000}, 99999, 2},
        // ... and to the last row that can still be drawn when that one is owned.
        {{25000, 50000, -1}, 99999, 1},
        {{25000, -1, -1}, 99999, 0},
        {{-1, -1}, 5, 1},
        {{}, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.chances) + " r " + std::to_string(c.r));
        EXPECT_EQ(RandomFreeAdsPopup::RandomReward(c.chances, c.r), c.row);
    }
}

// Percent is a fraction of 1, and id stays -1 for rewards that belong to no fighter. For a fighter
// row, id names the fighter and skin the skin given once that fighter is owned.
ConfigRandomFreeRecord Row(RewardType type, float percent, std::int32_t amount, std::int32_t id = -1,
                           std::string skin = "") {
    ConfigRandomFreeRecord row;
    row.id = id;
    row.Reward_Type = type;
    row.Percent = percent;
    row.Amount = amount;
    row.NameSkin = std::move(skin);
    return row;
}

class RandomFreeAdsPopupTest : public ResultScreensWorld {
protected:
    // Fighter 1 is owned from the start, so after 2 is unlocked 3 is still locked and the popup
    // has a reason to stay open.
    RandomFreeAdsPopupTest() { ConfigDataManager::availableFighters = {1, 2, 3}; }
    // The list is static and outlives the fixture, so it is emptied for the next test.
    ~RandomFreeAdsPopupTest() override { ConfigDataManager::availableFighters.clear(); }

    // Has to run before Open, because the popup builds its rows from the installed table.
    static void InstallTable(std::vector<ConfigRandomFreeRecord> rows) {
        auto table = std::make_shared<ConfigRandomFree>();
        table->records = std::move(rows);
        ConfigDataManager::configRandomFree = std::move(table);
    }
    RandomFreeAdsPopup* Open() {
        // The lambda is wrapped so that the popup receives a std::function and not the lambda's
        // own type. It captures the fixture, whose counter tells how often the continuation ran.
        auto* popup = Push<RandomFreeAdsPopup>(GlobalInfo::UIRandomFreeAdsPopup,
                                               {std::function<void()>([this] { ++continued; })});
        Frames(30);
        return popup;
    }
    // Gives null when the popup is not on screen; comparing it with the pointer from Open shows
    // that the same popup stayed.
    static RandomFreeAdsPopup* Popup() { return Shown<RandomFreeAdsPopup>(GlobalInfo::UIRandomFreeAdsPopup); }
    static RewardBoxPopup* Box() { return Shown<RewardBoxPopup>(GlobalInfo::UIRewardBoxPopup); }

    // One advertisement watched: the box is open once it ends.
    void Watch(RandomFreeAdsPopup* popup) {
        Tap(popup->ClaimButton);
        LetTheAdEnd();
    }
    // The box skipped, then the reward popup closed.
    void SkipBoxAndReward() {
        RewardBoxPopup* box = Box();
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_NE(box, nullptr);
        Tap(box->ContinueButton);
        // The box needs these frames to finish and hand over to the reward popup, which the next
        // call closes.
        Frames(60);
        world.ContinueReward();
        Frames(30);
    }

    int continued = 0;
};

TEST_F(RandomFreeAdsPopupTest, RowsFollowTheTableWithTheirTemplatesAndWeights) {
    InstallTable({Row(RewardType::GOLD, 0.25f, 100), Row(RewardType::CHARACTER, 0.1f, 2, 2, "Skin2"),
                  Row(RewardType::DICE, 0.65f, 3)});
    RandomFreeAdsPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    const auto& rows = popup->Items();
    ASSERT_EQ(rows.size(), 3u);
    // The weight is Percent times 100000, so 0.25 becomes 25000 and the three rows add up to
    // exactly 100000.
    EXPECT_EQ(rows[0]->Chance(), 25000);
    EXPECT_EQ(rows[1]->Chance(), 10000);
    EXPECT_EQ(rows[2]->Chance(), 65000);
    // Rows are placed beside their template, under the same parent, while the templates themselves
    // stay hidden.
    EXPECT_EQ(rows[0]->gameObject().parent(), popup->RandomItemsGoldPrefab->gameObject().parent());
    EXPECT_EQ(rows[0]->AmountText->text(), "100");
    EXPECT_EQ(rows[2]->AmountText->text(), "3");
    EXPECT_EQ(rows[1]->NameFighterText->text(), "Fighter2");
    EXPECT_FALSE(rows[1]->AmountText);  // the fighter template has none
    for (const auto& row : rows) EXPECT_TRUE(row->gameObject().activeSelf());
    EXPECT_FALSE(popup->RandomItemsPrefab->gameObject().activeSelf());
    EXPECT_FALSE(popup->RandomItemsGoldPrefab->gameObject().activeSelf());
    EXPECT_FALSE(popup->RandomItemsDicePrefab->gameObject().activeSelf());
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(RandomFreeAdsPopupTest, AFighterDrawnTwiceGivesTheFighterThenItsSkinThenLeavesTheList) {
    // Weights of 100000 and 0 make the draw certain: any r from 0 to 99999 lands on the fighter
    // row, so no seed is needed.
    InstallTable({Row(RewardType::CHARACTER, 1.0f, 2, 2, "Skin2"), Row(RewardType::GOLD, 0.0f, 100)});
    GameData& profile = world.profile();
    const std::int32_t skin = GlobalInfo::GetIndextSkin(2, "Skin2");
    RandomFreeAdsPopup* popup = Open();

    Watch(popup);
    EXPECT_TRUE(profile.IsUnlockedFighter(2));
    EXPECT_FALSE(profile.IsUnlockSkin(2, skin));
    SkipBoxAndReward();
    ASSERT_EQ(Popup(), popup) << "fighter 3 is still locked";
    // CurrentID is the position of the drawn row in the list, not the fighter's id, which is 2
    // here.
    EXPECT_EQ(popup->CurrentID(), 0);
    EXPECT_TRUE(popup->Items()[0]->gameObject().activeSelf());

    // The same row is drawn again, but with the fighter owned it now gives the skin. After that
    // nothing is left in it, so it is hidden and its weight becomes -1.
    Watch(popup);
    EXPECT_TRUE(profile.IsUnlockSkin(2, skin));
    SkipBoxAndReward();
    ASSERT_EQ(Popup(), popup);
    EXPECT_FALSE(popup->Items()[0]->gameObject().activeSelf());
    EXPECT_EQ(popup->Items()[0]->Chance(), -1);

    // Its weight now falls to the gold row, the last one.
    const std::int32_t gold = profile.GetSoftCurrency();
    // The weights are now -1 and 0: r grows by 1, is not below 0, and falls through to row 1.
    Watch(popup);
    SkipBoxAndReward();
    EXPECT_EQ(popup->CurrentID(), 1);
    EXPECT_EQ(profile.GetSoftCurrency(), gold + 100);
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(world.Analytics("RANDOM_REWARD_ADS").size(), 3u);
}

TEST_F(RandomFreeAdsPopupTest, TheGrantIsSavedBeforeTheBoxPlaysAndAReloadKeepsIt) {
    InstallTable({Row(RewardType::DICE, 1.0f, 4)});
    DailyRewardManager& daily = world.daily();
    const std::int32_t before = daily.TimeFreeShakeDice();
    RandomFreeAdsPopup* popup = Open();
    Watch(popup);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Shown<RewardPopup>(GlobalInfo::UIRewardPopup), nullptr);
    // The relaunch comes while the box is still open and before any reward popup, so only a grant
    // already saved can survive it. The count is then read through world.daily() again, not
    // through the earlier reference.
    world.Relaunch();
    EXPECT_EQ(world.daily().TimeFreeShakeDice(), before + 4);
}

TEST_F(RandomFreeAdsPopupTest, TheDrawnRowIsHighlightedAndAOneRowListScrollsToTheTop) {
    InstallTable({Row(RewardType::GOLD, 1.0f, 50)});
    RandomFreeAdsPopup* popup = Open();
    // Scrolled to the bottom first, so that the 1.0 checked below, the top, must come from the
    // popup's own scrolling.
    popup->ScrollViewItems->SetVerticalNormalizedPosition(0.0f);
    Watch(popup);
    SkipBoxAndReward();
    ASSERT_EQ(Popup(), popup);
    Seconds(RandomFreeAdsPopup::kScrollSeconds + 0.1);
    EXPECT_FLOAT_EQ(popup->ScrollViewItems->verticalNormalizedPosition(), 1.0f);
    EXPECT_TRUE(popup->Items()[0]->GlowFrame->gameObject().activeSelf());
    EXPECT_GT(popup->Items()[0]->GlowFrame->color().a, 0.0f);
    EXPECT_EQ(popup->Holder->alpha(), 1.0f);
}

TEST_F(RandomFreeAdsPopupTest, UnlockingTheLastLockedFighterRunsTheContinuationAndCloses) {
    ConfigDataManager::availableFighters = {1, 2};  // 1 is owned from the start
    InstallTable({Row(RewardType::CHARACTER, 1.0f, 2, 2, "Skin2")});
    RandomFreeAdsPopup* popup = Open();
    Watch(popup);
    // The last fighter is already unlocked at this point, yet the continuation waits until the box
    // and the reward popup are done.
    EXPECT_EQ(continued, 0);
    SkipBoxAndReward();
    // Skin2 is still locked after a single draw, so closing depends on locked fighters and not on
    // skins.
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(RandomFreeAdsPopupTest, AFailedAdvertisementGrantsNothingAndBackRunsTheContinuation) {
    InstallTable({Row(RewardType::DICE, 1.0f, 4)});
    const std::int32_t before = world.daily().TimeFreeShakeDice();
    // Scripted before the tap, so the advertisement ends without earning its reward.
    Script(result_screens::kRewardedUnit,
           engine::AdUnitScript{.reward = engine::AdUnitScript::Reward::Skipped});
    RandomFreeAdsPopup* popup = Open();
    Watch(popup);
    // Gives a box time to appear, so that finding none means something.
    Frames(60);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(world.daily().TimeFreeShakeDice(), before);
    EXPECT_EQ(Popup(), popup);
    EXPECT_EQ(popup->Holder->alpha(), 1.0f);
    PressBack();
    Frames(60);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(Popup(), nullptr);
}

}  // namespace
}  // namespace game

// The login calendar on its own template: rows, claims and their reward chains, recovery of a
// missed day for an advertisement, milestones and the owned-fighter rule.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/res/Resources.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Ui.h"
#include "framework/core/FrameworkGlobalConfig.h"
#include "framework/core/Utility.h"
#include "game/data/GlobalInfoTestWorld.h"
#include "game/services/GameAds.h"
#include "game/shell/MessagePopup.h"
#include "game/shell/RegisterGameTypes.h"
#include "game/ui/events/DailyRewardPopup.h"
#include "game/ui/roster/RosterWorld.h"

namespace game {
namespace {

RewardData Gold(std::int32_t amount) { return RewardData(RewardType::GOLD, amount); }
RewardData FighterReward(std::int32_t id) { return RewardData(RewardType::CHARACTER, id); }
// Stands for an empty reward slot in the calendar rows.
const RewardData kNone(RewardType::None, 0);

// Day i pays 10 * (i + 1) gold; days listed in `milestones` (1-based ids) carry a milestone of 1000
// gold times the milestone's position + 1.
std::shared_ptr<ConfigDailyReward> Calendar(int rows, std::vector<int> milestones = {7, 14, 21, 28}) {
    auto table = std::make_shared<ConfigDailyReward>();
    table->primaryKeyName = "id";
    for (int i = 0; i < rows; ++i) {
        ConfigDailyRewardRecord row;
        // Ids count from 1 while positions count from 0, so position 6 is day 7.
        row.id = i + 1;
        row.RewardOne = Gold(10 * (i + 1));
        row.RewardTwo = kNone;
        row.RewardAlternative = Gold(5);
        row.RewardSpecial = kNone;
        row.RewardSpecialAlternative = kNone;
        table->records.push_back(row);
    }
    for (std::size_t m = 0; m < milestones.size(); ++m) {
        // Milestones are given as ids, hence the - 1. Each must lie within the rows, as the index
        // is not checked: the default list needs at least 28 of them.
        auto& row = table->records[static_cast<std::size_t>(milestones[m] - 1)];
        row.RewardSpecial = Gold(1000 * static_cast<int>(m + 1));
    }
    return table;
}

// Today at `index`, with the claimed positions given.
void SetToday(DailyRewardManager& daily, std::int32_t index, const std::vector<int>& claimed) {
    // Needs the calendar table installed first, since the table decides how many flags are
    // written. With three rows and positions 0 and 2 claimed, the list is "true,false,true".
    std::string flags;
    const int rows = static_cast<int>(ConfigDataManager::configDailyReward->records.size());
    for (int i = 0; i < rows; ++i) {
        const bool on = std::find(claimed.begin(), claimed.end(), i) != claimed.end();
        flags += std::string(i ? "," : "") + (on ? "true" : "false");
    }
    // Replaces the manager's data through its own save format. The current day, played date and
    // backup index are carried over from the manager, so only today's position and the daily
    // claims are chosen by the test.
    daily.SetData(R"({"CurrentDay":)" + std::to_string(daily.GetCurrentDay()) + R"(,"PlayedDate":)" +
                  std::to_string(daily.PlayedDay()) + R"(,"IndexDay":)" + std::to_string(index) +
                  R"(,"BackupIndexDay":)" + std::to_string(daily.data().BackupIndexDay) +
                  R"(,"StatusClaim":[)" + flags + "]}");
}

// Registers the types from a constructor, so that a class can have it done before its other bases
// are built.
struct GameTypes {
    GameTypes() { RegisterGameTypes(); }
};

// GameTypes is listed first because bases are constructed in that order: the types are registered
// before the world creates anything.
class CalendarWorld : private GameTypes, public global_info_world::World {
public:
    explicit CalendarWorld(std::shared_ptr<ConfigDailyReward> table = Calendar(35),
                           engine::AdUnitScript rewarded = {}) {
        ConfigDataManager::configDailyReward = std::move(table);
        // Set before the ads service is created, so that the first load already follows the
        // script, including one that has nothing to fill.
        engine::Sdk::Current().simulatedAdMediation().SetUnitScript("sample-rewarded", rewarded);
        auto* ads = engine::SceneObject::Create("GameAds")->AddComponent<GameAds>();
        ads->_Config = engine::AssetRef<brume::FrameworkGlobalConfig>(
            engine::Resources::Load<brume::FrameworkGlobalConfig>("Config/FrameworkGlobalConfig"));
        ads->SetData("");
        ads->OnAllDataLoaded();
        harness().RunFrames(180);  // the rewarded advertisement is loaded
    }

    void Today(std::int32_t index, const std::vector<int>& claimed) { SetToday(daily(), index, claimed); }

    // Sixty frames let the popup finish appearing. The result is null if the path did not open
    // this popup.
    DailyRewardPopup* Open(brume::InitParams params = {}) {
        auto* popup =
            dynamic_cast<DailyRewardPopup*>(brume::CanvasManager::Push(DailyRewardPopup::kPath, params));
        harness().RunFrames(60);
        return popup;
    }
    void Press(const engine::Ref<engine::Button>& button) {
        // A failed check returns from this helper without tapping, and the calling test carries
        // on.
        ASSERT_TRUE(Shows(button)) << "the button is not shown";
        engine::Ui::Tap(*button);
        harness().RunFrames(150);  // a fade, or an advertisement, runs to its end
    }
    static bool Shows(const engine::Ref<engine::Button>& button) {
        return button && button->gameObject().activeInHierarchy();
    }
    // Exactly 1 means the fade in has finished; a popup still on its way in does not count as
    // visible.
    static bool Visible(const DailyRewardPopup& popup) { return popup.Holder->alpha() == 1.0f; }
    // Closes every reward popup of a chain; answers what each one showed.
    std::vector<RewardData> ContinueAll() {
        std::vector<RewardData> shown;
        // Ends once no reward popup is up. The calendar may still be fading back at that moment,
        // so tests run another 60 frames before checking that it is visible.
        while (RewardPopup* reward = ShownReward()) {
            shown.push_back(reward->reward());
            ContinueReward();
        }
        return shown;
    }
};

std::vector<std::int32_t> RowSizes(const DailyRewardPopup& popup) {
    std::vector<std::int32_t> sizes;
    for (const DailyRewardRowItem* row : popup.rows())
        sizes.push_back(static_cast<std::int32_t>(row->listDailyRewardItem.size()));
    return sizes;
}

// The lengths add up to 43. With 44 days one is left over for a final row of 1. With 60 the last
// length, 8, is used twice more, making 59, and the final row again holds 1. With 5 the very first
// row is cut short.
TEST(DailyRewardPopup, RowsTakeTheGivenLengthsThenTheLastOneAndCloseTheFinalRow) {
    const std::vector<std::int32_t> lengths = {6, 6, 8, 7, 8, 8};
    const struct {
        int rows;
        std::vector<std::int32_t> expected;
    } cases[] = {
        {30, {6, 6, 8, 7, 3}},
        {35, {6, 6, 8, 7, 8}},
        {5, {5}},
        {44, {6, 6, 8, 7, 8, 8, 1}},
        {60, {6, 6, 8, 7, 8, 8, 8, 8, 1}},
        {0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        EXPECT_EQ(DailyRewardPopup::CutRows(c.rows, lengths), c.expected);
    }
}

TEST(DailyRewardPopup, BuildsARowOfCellsPerCutWithTheBigCellForTwoRewardDays) {
    auto table = Calendar(30);
    // Day 3 is the only one with a second reward, so the cell at index 2 is the only big one.
    table->records[2].RewardTwo = RewardData(RewardType::DICE, 2);
    CalendarWorld world(table);
    world.Today(0, {});
    DailyRewardPopup* popup = world.Open();
    ASSERT_NE(popup, nullptr);
    // 6 + 6 + 8 + 7 is 27, which leaves 3 of the 30 days for the last row.
    EXPECT_EQ(RowSizes(*popup), (std::vector<std::int32_t>{6, 6, 8, 7, 3}));
    ASSERT_EQ(popup->cells().size(), 30u);
    for (std::size_t i = 0; i < popup->cells().size(); ++i) {
        EXPECT_EQ(popup->cells()[i]->GetConfig().id, static_cast<int>(i + 1));
        EXPECT_EQ(popup->cells()[i]->IsBig(), i == 2) << i;
    }
    // The prefab only serves as the pattern for the rows and must not show up as an extra one.
    EXPECT_FALSE(popup->RowItemPrefab->gameObject().activeSelf());
    EXPECT_EQ(popup->LoginText->text(), "Login for 7/14/21/28 for cumulative to get extra rewards");
    EXPECT_EQ(world.daily().StatusClaim().size(), 30u);
    // One flag for each of the four milestones, kept apart from the 30 daily flags.
    EXPECT_EQ(world.daily().StatusClaimSpecial().size(), 4u);
}

TEST(DailyRewardPopup, FewerMilestonesLeaveTheirLoginTextsEmptyAndTheirCellsHidden) {
    CalendarWorld world(Calendar(20, {7, 14}));
    world.Today(0, {});
    DailyRewardPopup* popup = world.Open();
    // The text has four places. The two without a milestone stay empty, but their slashes remain.
    EXPECT_EQ(popup->LoginText->text(), "Login for 7/14// for cumulative to get extra rewards");
    ASSERT_EQ(popup->SpecialRewardItem.size(), 4u);
    // The four cells come from the template whatever the table holds, so the last two are hidden
    // rather than removed.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(popup->SpecialRewardItem[i]->gameObject().activeSelf(), i < 2) << i;
}

TEST(DailyRewardPopup, OpeningReportsTheCalendarOnlyWhileTodayCanBeClaimed) {
    CalendarWorld world;
    // Position 4 is the fifth day and is still unclaimed; the four claims before it give the
    // "4/35" below.
    world.Today(4, {0, 1, 2, 3});
    DailyRewardPopup* popup = world.Open();
    EXPECT_EQ(world.Analytics("DAILY_REWARD").size(), 1u);
    EXPECT_TRUE(world.Shows(popup->ClaimButton));
    EXPECT_FALSE(world.Shows(popup->NextClaimButton));
    EXPECT_FALSE(world.Shows(popup->RecoverButton));
    EXPECT_EQ(popup->CurrentDayText->text(), "Day 5");
    EXPECT_EQ(popup->ProgessText->text(), "4/35");
    world.Press(popup->ClaimButton);
    // The reward popup has to be closed before the calendar is back and its own back button can be
    // pressed.
    world.ContinueAll();
    world.Press(popup->BackButton);
    // Drops the report of the first opening, so the empty list below speaks for the second one
    // alone.
    world.ForgetReports();

    popup = world.Open();
    EXPECT_TRUE(world.Analytics("DAILY_REWARD").empty());
    EXPECT_FALSE(world.Shows(popup->ClaimButton));
    EXPECT_TRUE(world.Shows(popup->NextClaimButton));
    // The remaining time depends on the clock, so the expected text is built from the manager's
    // own value with the game's formatter.
    const std::string countdown =
        "Next In : " + brume::Utility::TimeFormat(static_cast<float>(world.daily().NextResetRemainSeconds()));
    EXPECT_EQ(popup->NextClaimText->text(), countdown);
}

// Day 7 pays 70 gold and 2 dice and is the first milestone (1000 gold).
TEST(DailyRewardPopup, AClaimGrantsAndSavesEverythingBeforeItsFirstPopupAndShowsEachInTurn) {
    auto table = Calendar(35);
    table->records[6].RewardTwo = RewardData(RewardType::DICE, 2);
    CalendarWorld world(table);
    // Six days are claimed, so claiming day 7 makes the seventh login and reaches the first
    // milestone.
    world.Today(6, {0, 1, 2, 3, 4, 5});
    const std::int32_t gold = world.profile().GetSoftCurrency();
    const std::int32_t dice = world.daily().TimeFreeShakeDice();
    DailyRewardPopup* popup = world.Open();
    world.Press(popup->ClaimButton);

    ASSERT_NE(world.ShownReward(), nullptr);
    // Only the first popup, 70 gold, is up, yet the balance already includes the 1000 of the
    // milestone and both dice are added. The popups only show what has been granted before.
    EXPECT_EQ(world.ShownReward()->reward().Amount(), 70);
    EXPECT_EQ(world.profile().GetSoftCurrency(), gold + 70 + 1000);
    EXPECT_EQ(world.daily().TimeFreeShakeDice(), dice + 2);
    EXPECT_TRUE(world.daily().GetStatusClaimSpeical(0));
    EXPECT_FALSE(world.daily().GetStatusClaimSpeical(1));

    // What a relaunch at the first popup reads back from disk.
    world.Relaunch();
    // These values are read again after the relaunch, so they show that the claim was saved, not
    // just held in memory.
    EXPECT_EQ(world.profile().GetSoftCurrency(), gold + 70 + 1000);
    EXPECT_EQ(world.daily().TimeFreeShakeDice(), dice + 2);
    EXPECT_TRUE(world.daily().GetStatusClaim(6));
    EXPECT_TRUE(world.daily().GetStatusClaimSpeical(0));
}

TEST(DailyRewardPopup, TheChainShowsEachGrantThenBringsTheCalendarBack) {
    auto table = Calendar(35);
    table->records[6].RewardTwo = RewardData(RewardType::DICE, 2);
    table->records[7].RewardTwo = RewardData(RewardType::DICE, 3);
    // The milestone goes by the number of claims, not by the day. Position 8 after five claims
    // makes six and earns nothing extra, while the same position after six claims makes seven and
    // pays the 1000.
    const struct {
        const char* what;
        std::int32_t today;
        int claimedBefore;
        std::vector<std::pair<RewardType, std::int32_t>> shown;
    } cases[] = {
        {"two rewards and the first milestone",
         6,
         6,
         {{RewardType::GOLD, 70}, {RewardType::DICE, 2}, {RewardType::GOLD, 1000}}},
        {"two rewards, no milestone", 7, 5, {{RewardType::GOLD, 80}, {RewardType::DICE, 3}}},
        {"one reward, no milestone", 8, 5, {{RewardType::GOLD, 90}}},
        {"one reward and the first milestone", 8, 6, {{RewardType::GOLD, 90}, {RewardType::GOLD, 1000}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world for each case keeps one case's claims and grants out of the next.
        CalendarWorld world(table);
        std::vector<int> before;
        for (int i = 0; i < c.claimedBefore; ++i) before.push_back(i);
        world.Today(c.today, before);
        DailyRewardPopup* popup = world.Open();
        world.Press(popup->ClaimButton);
        // Holds type and amount in the order shown: the first reward, the second if there is one,
        // then the milestone.
        std::vector<std::pair<RewardType, std::int32_t>> shown;
        for (const RewardData& reward : world.ContinueAll())
            shown.push_back({reward.Type(), reward.Amount()});
        EXPECT_EQ(shown, c.shown);
        world.harness().RunFrames(60);
        EXPECT_TRUE(CalendarWorld::Visible(*popup));
        EXPECT_FALSE(world.Shows(popup->ClaimButton));
        // The counter rises by one for a claim, whichever position was claimed.
        EXPECT_EQ(popup->ProgessText->text(), std::to_string(c.claimedBefore + 1) + "/35");
    }
}

TEST(DailyRewardPopup, AClaimWithoutMilestoneCellsStillBringsTheCalendarBack) {
    CalendarWorld world;
    world.Today(0, {});
    DailyRewardPopup* popup = world.Open();
    // Emptied after opening, so the claim runs on a popup that has no milestone cell to update.
    popup->SpecialRewardItem.clear();
    world.Press(popup->ClaimButton);
    // Day 1 has one reward and no milestone, so a single popup makes up the whole chain.
    EXPECT_EQ(world.ContinueAll().size(), 1u);
    world.harness().RunFrames(60);
    EXPECT_TRUE(CalendarWorld::Visible(*popup));
    EXPECT_TRUE(world.daily().GetStatusClaim(0));
}

// Fighter 2 has the skins "Default" and "Skin2"; a new player owns neither it nor its skins.
TEST(DailyRewardPopup, AFighterDayGivesTheFighterItsSkinOrTheAlternative) {
    // For a fighter reward the amount is the fighter's id, here 2; for the gold alternative it is
    // 5, the value Calendar puts in each row.
    const struct {
        const char* what;
        bool ownsFighter;
        bool ownsSkin;
        RewardType shownType;
        std::int32_t shownAmount;
        std::string shownSkin;
    } cases[] = {
        {"not owned", false, false, RewardType::CHARACTER, 2, ""},
        {"owned without the skin", true, false, RewardType::CHARACTER, 2, "Skin2"},
        {"owned with the skin", true, true, RewardType::GOLD, 5, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto table = Calendar(35);
        table->records[0].RewardOne = FighterReward(2);
        table->records[0].NameSkinOne = "Skin2";
        CalendarWorld world(table);
        if (c.ownsFighter) world.profile().UnlockFighter(2, FighterUnlockReason::FREE);
        // Index 1 is "Skin2", as "Default" takes index 0.
        if (c.ownsSkin) world.profile().UnlockSkin(2, 1, "test");
        world.Today(0, {});
        const std::int32_t gold = world.profile().GetSoftCurrency();
        DailyRewardPopup* popup = world.Open();
        DailyRewardItem& cell = *popup->cells()[0];
        // The cell shows what would really be granted: the gold alternative as "x5" when the skin
        // is owned, otherwise the fighter as "x1".
        EXPECT_EQ(cell.AmountOneText->text(), c.ownsSkin ? "x5" : "x1");
        EXPECT_EQ(cell.AreaCharacterOne->gameObject().activeSelf(), !c.ownsSkin);
        world.Press(popup->ClaimButton);
        RewardPopup* reward = world.ShownReward();
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->reward().Type(), c.shownType);
        EXPECT_EQ(reward->reward().Amount(), c.shownAmount);
        // The skin name is compared only for fighter rewards, so the empty name in the gold case
        // is not checked.
        if (c.shownType == RewardType::CHARACTER) {
            EXPECT_EQ(reward->nameSkin(), c.shownSkin);
        }
        EXPECT_TRUE(world.profile().IsUnlockedFighter(2));
        EXPECT_EQ(world.profile().GetSoftCurrency(), gold + (c.ownsSkin ? 5 : 0));
        // An owned fighter gets the skin itself, which is both unlocked and put on at once.
        if (c.ownsFighter && !c.ownsSkin) {
            EXPECT_TRUE(world.profile().IsUnlockSkin(2, 1));
            EXPECT_EQ(world.profile().GetCharacterSkin(2), 1);
        }
        world.ContinueAll();
        // Once claimed, the cell shows the fighter.
        EXPECT_EQ(cell.AmountOneText->text(), "x1");
        EXPECT_TRUE(cell.AreaCharacterOne->gameObject().activeSelf());
    }
}

// With the main menu open behind it, a fighter reward becomes the player's selected fighter there.
TEST(DailyRewardPopup, AFighterRewardIsSelectedOnTheOpenMainMenu) {
    // The roster world supplies the fighter menu that CalendarWorld does not have, so the calendar
    // is set up by hand here. GameTypes again comes first so the types are registered before it.
    struct MenuWorld : private GameTypes, public roster_world::RosterWorld {};
    MenuWorld world;
    auto table = Calendar(35);
    table->records[0].RewardOne = FighterReward(2);
    table->records[0].NameSkinOne = "Red";
    // Installed before SetToday, which counts the table's rows to write the claim flags.
    ConfigDataManager::configDailyReward = table;
    SetToday(world.daily(), 0, {});
    // With the fighter already owned, the reward is its skin "Red", which the last check finds
    // worn at index 1.
    world.profile().UnlockFighter(2, FighterUnlockReason::FREE);
    ChooseFighterMenu* menu = world.Open();
    ASSERT_NE(menu, nullptr);
    // Another fighter has to be selected beforehand, or the checks after the claim would prove
    // nothing.
    ASSERT_NE(menu->currentTile()->GetConfig().id, 2);
    auto* popup = dynamic_cast<DailyRewardPopup*>(brume::CanvasManager::Push(DailyRewardPopup::kPath));
    world.harness().RunFrames(60);
    ASSERT_TRUE(CalendarWorld::Shows(popup->ClaimButton));
    engine::Ui::Tap(*popup->ClaimButton);
    world.harness().RunFrames(150);
    // The selection has to agree in all three places: the running game's choice, the saved profile
    // and the tile of the open menu.
    EXPECT_EQ(GameManager::P1FighterID[0], 2);
    EXPECT_EQ(world.profile().LastSelectFighter()[0], 2);
    EXPECT_EQ(menu->currentTile()->GetConfig().id, 2);
    EXPECT_EQ(world.profile().GetCharacterSkin(2), 1);
}

// Today is position 5, claimed; positions 3 and 1 were missed.
TEST(DailyRewardPopup, RecoveryMakesUpTheNewestMissedDayFirst) {
    CalendarWorld world;
    world.Today(5, {0, 2, 4, 5});
    DailyRewardPopup* popup = world.Open();
    EXPECT_FALSE(world.Shows(popup->ClaimButton));
    // Two presses of the same button, so the order is the popup's own choice. Position 3 pays 10 *
    // 4 = 40 gold and position 1 then pays 10 * 2 = 20.
    for (int missed : {3, 1}) {
        SCOPED_TRACE(missed);
        const std::int32_t gold = world.profile().GetSoftCurrency();
        world.Press(popup->RecoverButton);
        EXPECT_TRUE(world.daily().GetStatusClaim(missed));
        EXPECT_EQ(world.profile().GetSoftCurrency(), gold + 10 * (missed + 1));
        world.ContinueAll();
        world.harness().RunFrames(60);
        EXPECT_TRUE(CalendarWorld::Visible(*popup));
    }
    // Positions 0 to 5 are all claimed now, so nothing is left to recover and the count below is
    // the four earlier claims plus two.
    EXPECT_FALSE(world.Shows(popup->RecoverButton));
    EXPECT_EQ(world.daily().CounterStatusClaim(), 6);
}

TEST(DailyRewardPopup, AnAdvertisementThatDoesNotRewardRecoversNothing) {
    // Each case makes one stage of the ad go wrong, the fill, the display or the reward, and
    // leaves the other stages at their defaults.
    const struct {
        const char* what;
        engine::AdUnitScript rewarded;
    } cases[] = {
        {"nothing to show", {.fill = engine::AdUnitScript::Fill::NoFill}},
        {"display failed", {.display = engine::AdUnitScript::Display::Fails}},
        {"skipped", {.reward = engine::AdUnitScript::Reward::Skipped}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CalendarWorld world(Calendar(35), c.rewarded);
        // Position 3 is the only day missed before today, so it is the one a rewarded ad would
        // have recovered.
        world.Today(5, {0, 1, 2, 4, 5});
        DailyRewardPopup* popup = world.Open();
        world.Press(popup->RecoverButton);
        // A message is dealt with if one appears but is not demanded in each case. The calendar
        // must be hidden behind it and come back once it is closed.
        if (auto* message = dynamic_cast<MessagePopup*>(world.Shown(MessagePopup::kPath))) {
            EXPECT_FALSE(CalendarWorld::Visible(*popup)) << "the calendar hides behind the message";
            engine::Ui::Tap(*message->CloseButton);
            world.harness().RunFrames(60);
        }
        EXPECT_TRUE(CalendarWorld::Visible(*popup));
        EXPECT_FALSE(world.daily().GetStatusClaim(3));
        EXPECT_EQ(world.ShownReward(), nullptr);
        // The day is still open, so the player must be able to try again.
        EXPECT_TRUE(world.Shows(popup->RecoverButton));
    }
}

TEST(DailyRewardPopup, NoRecoveryOnTheFirstDayOrOutsideTheCalendar) {
    // On the first day there is no earlier position to make up, and -1 means that today is not in
    // the calendar at all.
    const struct {
        const char* what;
        std::int32_t today;
        std::vector<int> claimed;
    } cases[] = {
        {"first day claimed", 0, {0}},
        {"no calendar day", -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CalendarWorld world;
        world.Today(c.today, c.claimed);
        DailyRewardPopup* popup = world.Open();
        EXPECT_FALSE(world.Shows(popup->ClaimButton));
        EXPECT_FALSE(world.Shows(popup->RecoverButton));
        const std::int32_t claimed = world.daily().CounterStatusClaim();
        // Called directly because both buttons are hidden. A claim of a claimed day, a claim of
        // position -1 and a recovery with nothing to recover must all leave the count unchanged
        // and show no reward.
        popup->Claim(c.today);
        popup->Recover();
        // As many frames as Press allows, so that a reward or an advertisement started by mistake
        // would have had time to show.
        world.harness().RunFrames(150);
        EXPECT_EQ(world.ShownReward(), nullptr);
        EXPECT_EQ(world.daily().CounterStatusClaim(), claimed);
    }
}

TEST(DailyRewardPopup, OnlyTodaysCellReadsTodayAfterTheDayMoves) {
    CalendarWorld world;
    world.Today(2, {0, 1, 2});
    DailyRewardPopup* popup = world.Open();
    world.Press(popup->BackButton);
    // Today moves on by one while the popup is closed, and the new day is not claimed yet.
    world.Today(3, {0, 1, 2});
    popup = world.Open();
    std::vector<std::string> labels;
    for (const DailyRewardItem* cell : popup->cells()) labels.push_back(cell->DayText->text());
    // Position 2 read "Today" at the first opening and has to go back to its number; the count
    // below catches such a label left on other cells too.
    EXPECT_EQ(labels[2], "Day 3");
    EXPECT_EQ(labels[3], "Today");
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "Today"), 1);
}

TEST(DailyRewardPopup, BackRunsTheContinuationAndCloses) {
    CalendarWorld world;
    world.Today(0, {});
    int ran = 0;
    // Wrapped in std::function explicitly because the parameters hold std::any values, which can
    // be read back only as the exact type stored; a bare lambda would be kept under its own type.
    DailyRewardPopup* popup = world.Open({std::function<void()>([&ran] { ++ran; })});
    world.Press(popup->BackButton);
    // Exactly one run: closing the popup must not call the continuation a second time.
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(world.Shown(DailyRewardPopup::kPath), nullptr);
}

}  // namespace
}  // namespace game

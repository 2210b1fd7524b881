// The dice board on a ring of six cells: the walk and its laps, what a landing grants, the three
// ways to roll with the busy guard, the free-roll countdown, the milestones and a seeded session.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "engine/res/Material.h"
#include "engine/res/Resources.h"
#include "engine/rt/DateTime.h"
#include "framework/core/Utility.h"
#include "game/shell/GameManager.h"
#include "game/shell/TopBar.h"
#include "game/ui/events/DiceBoardWorld.h"
#include "game/ui/events/RewardPopup.h"

namespace game {
namespace {

using dice_board_world::DiceBoardWorld;

// Drives the dice board by taps and by faces reported by hand, then checks the position, laps,
// free rolls, balances, popups and save. A roll sets the busy flag GlobalInfo::StatusShakeDice,
// walks once EventUpdateRollDice delivers a face, and ends when its reward popup is dismissed;
// until then the board refuses further rolls, so tests keep to that order. Position, laps and free
// rolls belong to the daily state, fighters, skins and gold to the profile. A relaunch is followed
// by Install, which puts the small ring and its milestones back. The last test uses the real die
// under a fixed seed.
class DiceEventMenuTest : public DiceBoardWorld {
protected:
    // Negative once the due instant has passed.
    double SecondsToNextFree() {
        const engine::DateTime now = brume::Utility::GetCurrentTime();
        return static_cast<double>(daily().TimeFreeShakeDate().ticks() - now.ticks()) /
               static_cast<double>(engine::DateTime::kTicksPerSecond);
    }
    // One roll, face given, through its reward popup.
    void Roll(const engine::Ref<engine::Button>& button, std::int32_t face) {
        Tap(button);
        // The assertion leaves only this helper and not the test that called it.
        DiceEventMenu* board = Board();
        ASSERT_NE(board, nullptr);
        Walk(board, face);
        // Dismissing the popup is what ends the roll; without it the next tap would meet the busy
        // guard.
        world.ContinueReward();
        Frames(2);
    }
};

TEST_F(DiceEventMenuTest, TheRingIsLaidOutInWalkingOrderUnderTheTopLayer) {
    DiceEventMenu* board = Open();
    ASSERT_TRUE(board->HasBoard());
    ASSERT_EQ(board->RewardItems().size(), 6u);
    EXPECT_EQ(GlobalInfo::MaxDiceEventBoard, 6);
    for (std::size_t i = 0; i < board->RewardItems().size(); ++i) {
        DiceRewardItem* cell = board->RewardItems()[i].get();
        // The walk goes by index, so cell i has to carry the ring's row i.
        EXPECT_EQ(cell->GetConfig().id, static_cast<std::int32_t>(i));
        EXPECT_EQ(cell->gameObject().parent(), board->TopLayerBoard.get()) << i;
    }
    // The fighter cell shows the fighter, the others their amount.
    EXPECT_TRUE(board->RewardItems()[2]->AreaCharacter->activeSelf());
    EXPECT_FALSE(board->RewardItems()[2]->AmountText->gameObject().activeSelf());
    // Cell 4 pays 5 diamonds.
    EXPECT_EQ(board->RewardItems()[4]->AmountText->text(), "5");
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(DiceEventMenuTest, AWalkPastTheLastCellCountsOneLapAndTheSaveAgreesAfterEveryHop) {
    daily().SetIndexChess(4);  // N - 2
    DiceEventMenu* board = Open();
    const std::int32_t freeBefore = daily().TimeFreeShakeDice();
    Tap(board->ShakeDiceFreeButton);
    Face(3);
    // The move is committed before the first hop is shown.
    const std::vector<std::int32_t> shown = {5, 0, 1};
    for (std::int32_t cell : shown) {
        SCOPED_TRACE(cell);
        Frames(1);
        // CurrentMove follows the piece on screen, while the saved IndexChess already holds the
        // final cell during all three hops.
        EXPECT_EQ(board->CurrentMove(), cell);
        const engine::Json saved = SavedDaily();
        EXPECT_EQ(saved["IndexChess"], 1);
        EXPECT_EQ(saved["ValueFlag"], 1);
        // One frame of the hop has run already, so taking 1/60 second off makes each pass last
        // exactly one hop.
        Seconds(board->valueChessObj.Duration - 1.0 / 60.0);
    }
    Seconds(0.2);
    EXPECT_EQ(daily().IndexChess(), 1);
    EXPECT_EQ(daily().ValueFlag(), 1);
    EXPECT_EQ(board->AmountProgressText->text(), "1");
    RewardPopup* popup = world.ShownReward();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->reward(), RewardData(RewardType::DICE, 2));
    // Cell 1's two rolls, less the one spent.
    EXPECT_EQ(daily().TimeFreeShakeDice(), freeBefore - 1 + 2);
}

TEST_F(DiceEventMenuTest, AKillBetweenHopsNeitherCountsTheLapTwiceNorLosesTheReward) {
    daily().SetIndexChess(4);
    DiceEventMenu* board = Open();
    Tap(board->ShakeDiceFreeButton);
    Face(3);
    // One frame in, the piece is on the first of its three hops when the game is closed.
    Frames(1);
    // Read after the move was committed, so the reload has to give the same number; a roll spent
    // or paid a second time would change it.
    const std::int32_t freeRolls = daily().TimeFreeShakeDice();
    world.Relaunch();
    Install();
    EXPECT_EQ(daily().IndexChess(), 1);
    EXPECT_EQ(daily().ValueFlag(), 1);
    EXPECT_EQ(daily().TimeFreeShakeDice(), freeRolls);
    board = Open();
    // The piece stands on its final cell at once; the interrupted walk is not played again.
    EXPECT_EQ(board->CurrentMove(), 1);
    // The flag is static, so one left set by the cut-off roll would block the next.
    EXPECT_FALSE(GlobalInfo::StatusShakeDice);
}

struct LandingCase {
    const char* name;
    std::int32_t face;  // from cell 0
    bool ownsFighter;
    bool ownsSkin;
    // What must really be paid, which differs from the cell's own reward when the alternative
    // applies.
    RewardData granted;
    const char* popupSkin;
};

class DiceLandingTest : public DiceEventMenuTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(DiceLandingTest, GrantsByTheOwnedFighterRuleAndReportsWhatWasGranted) {
    const LandingCase& c = GetParam();
    const std::int32_t skin2 = GlobalInfo::GetIndextSkin(2, "Skin2");
    if (c.ownsFighter) profile().UnlockFighter(2, FighterUnlockReason::REWARD);
    if (c.ownsSkin) profile().UnlockSkin(2, skin2, "test");
    // Taken off after the unlocks, so a skin worn at the end can only come from the landing.
    profile().SetCharacterSkin(2, 0);
    const std::int32_t gold = profile().GetSoftCurrency();
    // Read before the tap, so the expected number for the dice cell takes off the roll being
    // spent: with 2 granted it is one more than here.
    const std::int32_t rolls = daily().TimeFreeShakeDice();
    DiceEventMenu* board = Open();
    // Clears earlier reports, so that exactly one detail line must come from this roll.
    world.ForgetReports();
    Tap(board->ShakeDiceFreeButton);
    Walk(board, c.face);

    RewardPopup* popup = world.ShownReward();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->reward(), c.granted);
    EXPECT_EQ(popup->nameSkin(), c.popupSkin);
    const std::vector<std::string> detail = world.Analytics("DICE_EVENT_DETAIL");
    ASSERT_EQ(detail.size(), 1u);
    EXPECT_NE(detail[0].find("type_reward=" + std::string(ToString(c.granted.Type()))), std::string::npos)
        << detail[0];
    EXPECT_NE(detail[0].find("number_reward=" + std::to_string(c.granted.Amount())), std::string::npos)
        << detail[0];

    switch (c.granted.Type()) {
        case RewardType::CHARACTER:
            EXPECT_TRUE(profile().IsUnlockedFighter(2));
            EXPECT_EQ(GameManager::P1FighterID[0], 2);
            // An unowned fighter arrives alone and its skin stays locked; for an owned fighter the
            // landing grants the skin and puts it on. Neither of the two rows that get here owns
            // the skin beforehand, so ownsFighter alone decides both checks.
            EXPECT_EQ(profile().IsUnlockSkin(2, skin2), c.ownsFighter);
            EXPECT_EQ(profile().GetCharacterSkin(2), c.ownsFighter ? skin2 : 0);
            break;
        case RewardType::GOLD:
            EXPECT_EQ(profile().GetSoftCurrency(), gold + c.granted.Amount());
            break;
        case RewardType::DICE:
            EXPECT_EQ(daily().TimeFreeShakeDice(), rolls - 1 + c.granted.Amount());
            break;
        default:
            break;
    }
}

// A face of 2 reaches the fighter cell and a face of 1 the dice cell. When fighter and skin are
// both owned, 800 gold is paid instead, yet the popup is still given the cell's skin name.
INSTANTIATE_TEST_SUITE_P(
    Cells, DiceLandingTest,
    ::testing::Values(LandingCase{"FighterNotOwned", 2, false, false, {RewardType::CHARACTER, 2}, ""},
                      LandingCase{"OwnedWithoutTheSkin", 2, true, false, {RewardType::CHARACTER, 2}, "Skin2"},
                      LandingCase{"FighterAndSkinOwned", 2, true, true, {RewardType::GOLD, 800}, "Skin2"},
                      LandingCase{"DiceCell", 1, false, false, {RewardType::DICE, 2}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiceEventMenuTest, DuringARollAndItsRewardPopupTheBackRollAndPlusButtonsDoNothing) {
    // Gold in hand, so that an unchanged balance speaks for the guard and not for an empty purse.
    profile().AddSoftCurrency(1000, "test");
    DiceEventMenu* board = Open();
    TopBar* bar = board->topBar.get();
    ASSERT_NE(bar, nullptr);
    Tap(board->ShakeDiceFreeButton);
    // Taken after the tap has spent its roll, so any further change would come from the presses
    // below.
    const std::int32_t rolls = daily().TimeFreeShakeDice();
    std::int32_t gold = profile().GetSoftCurrency();
    int shakes = 0;
    // Subscribed after the first tap, so it counts extra rolls only. The event is static and the
    // handler refers to a local variable, which is why it is removed before the test ends.
    DiceEventMenu::EventShakeDice.Add(this, [&shakes] { ++shakes; });
    // Under the reward popup the back key is the popup's own and the board takes no touch, so
    // the board's actions are called as a touch that got through would.
    const auto pressEverything = [&](bool underPopup) {
        world.ForgetReports();
        if (underPopup) {
            board->HandleSafeChoice();
            board->ShakeDiceFree();
            board->ShakeDiceGold();
            bar->Plus();
        } else {
            PressBack();
            Tap(board->BackButton);
            Tap(board->ShakeDiceFreeButton);
            Tap(board->ShakeDiceGoldButton);
            Tap(bar->PlusButton);
        }
        // A second of running gives a delayed popup or screen change time to appear before the
        // checks.
        Seconds(1.0);
        EXPECT_TRUE(world.Opened().empty());
        EXPECT_EQ(daily().TimeFreeShakeDice(), rolls);
        EXPECT_EQ(profile().GetSoftCurrency(), gold);
        EXPECT_EQ(Board(), board);
        EXPECT_TRUE(GlobalInfo::StatusShakeDice);
    };
    {
        SCOPED_TRACE("before the face");
        pressEverything(false);
    }
    // A face of 3 from cell 0 lands on cell 3, which pays 30 gold.
    Walk(board, 3);
    {
        SCOPED_TRACE("reward popup open");
        ASSERT_NE(world.ShownReward(), nullptr);
        EXPECT_EQ(profile().GetSoftCurrency(), gold + 30);
        // The lambda holds gold by reference, so the new balance becomes its baseline for the
        // second round.
        gold = profile().GetSoftCurrency();
        pressEverything(true);
    }
    world.ContinueReward();
    Frames(2);
    EXPECT_FALSE(GlobalInfo::StatusShakeDice);
    EXPECT_EQ(shakes, 0);
    DiceEventMenu::EventShakeDice.Remove(this);
}

TEST_F(DiceEventMenuTest, AGoldShortageOpensTheNotEnoughGoldPopupAndRollsNothing) {
    // States the precondition: the starting balance must be below the price of a roll, or the
    // popup would have no reason to open.
    ASSERT_LT(profile().GetSoftCurrency(), GlobalInfo::AmountGoldShakeDice);
    const std::int32_t gold = profile().GetSoftCurrency();
    DiceEventMenu* board = Open();
    int shakes = 0;
    DiceEventMenu::EventShakeDice.Add(this, [&shakes] { ++shakes; });
    world.ForgetReports();
    Tap(board->ShakeDiceGoldButton);
    ASSERT_FALSE(world.Opened().empty());
    // The shortage popup has to be the first thing opened by the tap.
    EXPECT_EQ(world.Opened().front(), GlobalInfo::UINotCoinPopup);
    Frames(5);
    EXPECT_EQ(shakes, 0);
    EXPECT_FALSE(GlobalInfo::StatusShakeDice);
    EXPECT_EQ(profile().GetSoftCurrency(), gold);
    EXPECT_EQ(daily().IndexChess(), 0);
    DiceEventMenu::EventShakeDice.Remove(this);
}

TEST_F(DiceEventMenuTest, EveryRollCountsEachRollDiceTaskOnceWhateverItsKind) {
    // Two roll tasks with another kind between them show that all the matching tasks advance and
    // the other does not.
    GlobalInfo::ConfigTask.assign(3, {});
    GlobalInfo::ConfigTask[0].Task = TaskType::RollDice;
    GlobalInfo::ConfigTask[1].Task = TaskType::WinMatch;
    GlobalInfo::ConfigTask[2].Task = TaskType::RollDice;
    daily().AddStatusClaimDaily();
    // One free roll only, so the second tap on the same button has to go through an advertisement.
    daily().SetTimeFreeShakeDice(1);
    profile().AddSoftCurrency(1000, "test");
    DiceEventMenu* board = Open();
    // The faces 3, 2 and 1 land on cells 3, 5 and 0. They keep clear of cell 1, whose dice reward
    // would add free rolls and upset the sequence.
    Roll(board->ShakeDiceFreeButton, 3);  // the last free roll
    ASSERT_EQ(daily().TimeFreeShakeDice(), 0);
    Tap(board->ShakeDiceFreeButton);  // no free roll left: an advertisement
    LetTheAdEnd();
    ASSERT_TRUE(GlobalInfo::StatusShakeDice) << "the advertisement's roll did not start";
    Walk(board, 2);
    world.ContinueReward();
    Frames(2);
    Roll(board->ShakeDiceGoldButton, 1);
    // One free roll, one advertisement roll and one gold roll make 3.
    EXPECT_EQ(daily().GetCounterDailyTask(0), 3);
    EXPECT_EQ(daily().GetCounterDailyTask(1), 0);
    EXPECT_EQ(daily().GetCounterDailyTask(2), 3);
}

// (free rolls, due instant, frames) -> (free rolls, countdown, next due).
struct FreeRollCase {
    const char* name;
    std::int32_t rolls;
    std::optional<double> dueIn;  // seconds from now; none: an unreadable saved instant
    bool spendOne;                // a free roll is made after opening
    std::int32_t rollsAfter;
    bool counting;
    std::optional<double> nextDueIn;
};

class FreeRollTest : public DiceEventMenuTest, public ::testing::WithParamInterface<FreeRollCase> {};

// An empty stock starts the countdown, whereas opening with 2 rolls left does not, even when the
// saved instant has passed.
TEST_P(FreeRollTest, TheCountdownAddsOneRollWhileAtMostTwoAreLeft) {
    const FreeRollCase& c = GetParam();
    daily().SetTimeFreeShakeDice(c.rolls);
    if (c.dueIn) {
        // A negative number of seconds puts the due instant in the past.
        daily().AddTimeFreeShake(*c.dueIn);
    } else {
        // Takes the state's own saved text, spoils the one field and hands it back, so the rest of
        // the state stays valid.
        engine::Json text = engine::Json::parse(daily().GetData());
        text["AddShakeTime"] = "not an instant";
        daily().SetData(text.dump());
    }
    DiceEventMenu* board = Open();
    // A face of 3 lands on a gold cell, so the landing gives back no free roll.
    if (c.spendOne) Roll(board->ShakeDiceFreeButton, 3);
    Frames(2);
    EXPECT_EQ(daily().TimeFreeShakeDice(), c.rollsAfter);
    EXPECT_EQ(board->IsCountingDown(), c.counting);
    EXPECT_EQ(board->DurationAddFreeText->gameObject().activeSelf(), c.counting);
    EXPECT_EQ(board->IconFreeAds->gameObject().activeSelf(), c.counting);
    if (c.nextDueIn) {
        EXPECT_NEAR(SecondsToNextFree(), *c.nextDueIn, 1.0);
    }
}

// 14400 seconds are four hours, counted from now: counted from an instant missed by 10 seconds it
// would be 14390, outside the tolerance of 1. An instant a year old likewise adds a single roll
// and not one for each interval missed.
INSTANTIATE_TEST_SUITE_P(
    Table, FreeRollTest,
    ::testing::Values(FreeRollCase{"SpendingTheLastStartsFourHours", 1, -10.0, true, 0, true, 14400.0},
                      FreeRollCase{"APastDueAddsOneAndGoesOn", 0, -10.0, false, 1, true, 14400.0},
                      FreeRollCase{"AFutureDueWaits", 0, 600.0, false, 0, true, 600.0},
                      FreeRollCase{"AnUnreadableDueIsAYearAgo", 0, std::nullopt, false, 1, true, 14400.0},
                      FreeRollCase{"OpeningWithRollsLeftDoesNotCount", 2, -10.0, false, 2, false,
                                   std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiceEventMenuTest, TheThirdRollAddedStopsTheCountdown) {
    daily().SetTimeFreeShakeDice(0);
    // Already one second overdue, so opening the board adds the first roll without moving the
    // clock.
    daily().AddTimeFreeShake(-1.0);
    DiceEventMenu* board = Open();
    for (std::int32_t expected : {1, 2, 3}) {
        SCOPED_TRACE(expected);
        if (expected > 1) {
            // A whole interval and a second more, then one frame for the board to notice.
            h().clock().Advance(DiceEventMenu::durationToAddTimeFreeShake + 1.0);
            Frames(1);
        }
        EXPECT_EQ(daily().TimeFreeShakeDice(), expected);
        // While the countdown runs the button shows 1, even with two rolls in stock; the real
        // number appears at three.
        EXPECT_EQ(board->ShakeDiceFreeText->text(), expected < 3 ? "1" : "3");
        EXPECT_EQ(board->IsCountingDown(), expected < 3);
    }
    // Another full interval after the stop must add nothing.
    h().clock().Advance(DiceEventMenu::durationToAddTimeFreeShake + 1.0);
    Frames(3);
    EXPECT_EQ(daily().TimeFreeShakeDice(), 3);
    EXPECT_FALSE(board->DurationAddFreeText->gameObject().activeSelf());
}

TEST_F(DiceEventMenuTest, ARingOfTheWrongSizeShowsNoBoardAndRollsNothing) {
    // Six rows fit a board where 2 x (x + y) is 6. The size 3 by 1 needs 8; 0 by 3 does give 6 but
    // has a side of zero, and is refused as well.
    for (DiceBoardSize size : {DiceBoardSize{3, 1}, DiceBoardSize{0, 3}}) {
        SCOPED_TRACE(size.x);
        world.Relaunch();
        Install();
        // Comes after Install, which would otherwise put the valid ring back over this one.
        dice_board_world::InstallBoard(size, dice_board_world::Ring());
        // The error count keeps running, so the check is for one more than before and not for a
        // total.
        const int errors = engine::Log::ErrorCount();
        DiceEventMenu* board = Open();
        EXPECT_FALSE(board->HasBoard());
        EXPECT_TRUE(board->RewardItems().empty());
        EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "no board is shown"));
        Tap(board->ShakeDiceFreeButton);
        EXPECT_FALSE(GlobalInfo::StatusShakeDice);
    }
}

TEST_F(DiceEventMenuTest, BackLeavesForTheMainMenuKeepingTheOpponent) {
    DiceEventMenu* board = Open();
    world.ForgetReports();
    Tap(board->BackButton);
    Seconds(1.0);
    EXPECT_EQ(Board(), nullptr);
    ASSERT_FALSE(world.Opened().empty());
    // The main menu has to be the first screen opened after the tap.
    EXPECT_EQ(world.Opened().front(), GlobalInfo::UIChooseFighterMenu);
    // The die outlives the board: it still exists, but inactive.
    ASSERT_NE(ShakeDice::I(), nullptr);
    EXPECT_FALSE(ShakeDice::I()->gameObject().activeSelf());
}

// --- Milestones ----------------------------------------------------------------------------------

class MilestoneTest : public DiceEventMenuTest {
protected:
    // The shared grey of claimed and passed items, set as the game's template would.
    std::shared_ptr<engine::Material> GreyMaterial() {
        auto grey = engine::Resources::Load<engine::Material>("SkinMaterials/Bruno_Default");
        // Has to be in place before the board opens, for its items to be drawn with it. The
        // material is returned so that a test can compare against the same object.
        GlobalInfo::I()->GreyMaterial = engine::AssetRef<engine::Material>(grey);
        return grey;
    }

    // Looks the board up each time, so it still works after a relaunch, but it needs an open
    // board.
    InfoRewardProgress* Hook(std::size_t i) { return Board()->HookItems()[i].get(); }
};

TEST_F(MilestoneTest, AMilestoneIsClaimableAtItsLapCountAndStaysClaimedAfterAReload) {
    daily().AddValueFlag(3);  // milestone 2 needs 4
    DiceEventMenu* board = Open();
    ASSERT_EQ(board->HookItems().size(), 4u);
    // The bar is scaled to the fourth milestone's 6 laps, although that milestone is hidden.
    EXPECT_FLOAT_EQ(board->MaxLengthProgress(), 6.0f);
    EXPECT_FALSE(Hook(3)->gameObject().activeSelf()) << "past the third: never shown";
    // With 3 laps the milestones at 1 and 2 are within reach, and the one at 4 is not.
    EXPECT_TRUE(Hook(0)->ClaimButton->interactable());
    EXPECT_FALSE(Hook(2)->ClaimButton->interactable());
    EXPECT_FALSE(Hook(2)->Glow->gameObject().activeSelf());

    const std::int32_t gold = profile().GetSoftCurrency();
    Tap(Hook(0)->ClaimButton);
    RewardPopup* popup = world.ShownReward();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->reward(), RewardData(RewardType::GOLD, 300));
    EXPECT_EQ(profile().GetSoftCurrency(), gold + 300);
    world.ContinueReward();
    EXPECT_FALSE(Hook(0)->ClaimButton->interactable());
    // A second tap on the claimed milestone must pay nothing, so the balance is compared with the
    // same total again.
    Tap(Hook(0)->ClaimButton);
    EXPECT_EQ(profile().GetSoftCurrency(), gold + 300) << "claimed once";

    brume::SaveGameManager::I()->Save(true, false, false);
    world.Relaunch();
    Install();
    // Installed after the relaunch and before the board opens, so the claimed milestone can be
    // drawn in it.
    const std::shared_ptr<engine::Material> grey = GreyMaterial();
    Open();
    EXPECT_FALSE(Hook(0)->ClaimButton->interactable());
    EXPECT_EQ(Hook(0)->BG->material(), grey);
    EXPECT_EQ(Hook(1)->BG->material(), nullptr);
    EXPECT_TRUE(Hook(1)->ClaimButton->interactable());
}

TEST_F(MilestoneTest, AFighterMilestoneGrantsTheFighterAloneThenItsSkin) {
    // Two laps are just what milestone 1 asks for.
    daily().AddValueFlag(2);
    const std::int32_t skin3 = GlobalInfo::GetIndextSkin(3, "Skin3");
    Open();
    Tap(Hook(1)->ClaimButton);
    RewardPopup* popup = world.ShownReward();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->reward(), RewardData(RewardType::CHARACTER, 3));
    EXPECT_EQ(popup->nameSkin(), "");
    EXPECT_TRUE(profile().IsUnlockedFighter(3));
    // The milestone names Skin3, but a player without the fighter gets the fighter alone.
    EXPECT_FALSE(profile().IsUnlockSkin(3, skin3));
    world.ContinueReward();

    // The same rule on a fresh save where fighter 3 is already owned: the skin, equipped.
    world.Relaunch();
    Install();
    // The laps are added again because the relaunch starts from a save without them.
    daily().AddValueFlag(2);
    profile().UnlockFighter(3, FighterUnlockReason::REWARD);
    Open();
    Tap(Hook(1)->ClaimButton);
    popup = world.ShownReward();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->nameSkin(), "Skin3");
    EXPECT_TRUE(profile().IsUnlockSkin(3, skin3));
    EXPECT_EQ(profile().GetCharacterSkin(3), skin3);
    EXPECT_EQ(GameManager::P1FighterID[0], 3);
}

TEST_F(MilestoneTest, ARedrawDoesNotRestartTheClaimPulse) {
    daily().AddValueFlag(1);
    Open();
    InfoRewardProgress* hook = Hook(0);
    ASSERT_TRUE(hook->isAnim());
    // Ten frames bring the pulse partway, where a restart would show as a jump in scale.
    Frames(10);
    const engine::Vector3 midPulse = hook->ClaimButton->gameObject().transform().localScale();
    hook->UpdateUI(daily().ValueFlag());
    // Compared with no frame in between, so only the redraw could have changed the scale.
    EXPECT_EQ(hook->ClaimButton->gameObject().transform().localScale(), midPulse);
    EXPECT_TRUE(hook->isAnim());
}

// --- A seeded session ---------------------------------------------------------------------------

struct Session : DiceBoardWorld {
    // Lets a test create this fixture as a plain object, which it could not do while TestBody was
    // left pure virtual.
    void TestBody() override {}
    // Three free rolls with the real die, a save and a reload: the cells walked and the file's bytes.
    std::pair<std::vector<std::int32_t>, std::string> Play() {
        // Seeded before the board opens, so the draws that follow are the same in each session.
        h().runtime().SetSeed(26);
        DiceEventMenu* board = Open(true);
        std::vector<std::int32_t> cells;
        for (int roll = 0; roll < 3; ++roll) {
            Tap(board->ShakeDiceFreeButton);
            // A non-fatal check, because an ASSERT cannot be used in a function that returns a
            // value. The wait is bounded, so a roll that never pays fails here and does not hang.
            EXPECT_TRUE(
                h().RunUntil([] { return global_info_world::World::ShownReward() != nullptr; }, 3000));
            cells.push_back(daily().IndexChess());
            world.ContinueReward();
            Frames(2);
        }
        brume::SaveGameManager::I()->Save(true, false, false);
        world.Relaunch();
        Install();
        EXPECT_EQ(Open()->CurrentMove(), cells.back());
        EXPECT_EQ(engine::Log::ErrorCount(), 0);
        // Saved again after the reload, so the bytes returned are those of a state that was read
        // back and written anew.
        brume::SaveGameManager::I()->Save(true, false, false);
        std::string plain;
        brume::SaveGameManager::I()->LoadFromFile(std::string(brume::SaveGameManager::MANDATORY_SAVE_NAME),
                                                  plain);
        return {cells, plain};
    }
};

TEST(DiceBoardSessionTest, TheSameSeedGivesTheSameCellsAndSaveBytes) {
    std::pair<std::vector<std::int32_t>, std::string> first, second;
    {
        // Each session ends with its block, so the second is built only after the first has been
        // torn down.
        Session s;
        first = s.Play();
    }
    {
        Session s;
        second = s.Play();
    }
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
    // Two failed reads would also compare equal, so the bytes must not be empty.
    EXPECT_FALSE(first.second.empty());
}

}  // namespace
}  // namespace game

// The daily-task popup on its shipped template, over a small task list of the test's own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GlobalInfo.h"
#include "game/ui/battle/ResultScreensWorld.h"
#include "game/ui/events/DailyTaskPopup.h"
#include "game/ui/events/RewardBoxPopup.h"
#include "game/ui/events/RewardPopup.h"

namespace game {
namespace {

using result_screens::ResultScreensWorld;

// Runs the daily-task popup over short lists whose last task is the chest, and follows a claim
// from the tap through the grants and the reward popups to the redraw. Claims of the other tasks
// advance the chest's counter, so the order of claims decides when it can be opened. Rewards are
// paid at the tap, before the popups that show them, which is why balances are read while a popup
// is still up. A test installs the list first, then counts, opens and claims, with waits taken
// from the popup's own fade time.
ConfigDailyTaskRecord Task(std::int32_t id, std::int32_t level, std::vector<RewardData> rewards,
                           TaskType type = TaskType::WinMatch) {
    ConfigDailyTaskRecord task;
    task.id = id;
    task.strContent = "task " + std::to_string(id);
    task.Task = type;
    task.level = level;
    task.listReward = std::move(rewards);
    return task;
}

RewardData GoldReward(std::int32_t amount) { return RewardData(RewardType::GOLD, amount); }

class DailyTaskPopupTest : public ResultScreensWorld {
protected:
    // `normal` tasks of target 1 paying 10 gold each, then the chest of target `chest` paying 5 diamonds.
    void Tasks(int normal, std::int32_t chest) {
        std::vector<ConfigDailyTaskRecord> tasks;
        // Ids equal positions because counters are addressed by position. With four normal tasks
        // the chest is task 4.
        for (int i = 0; i < normal; ++i) tasks.push_back(Task(i, 1, {GoldReward(10)}));
        tasks.push_back(Task(normal, chest, {RewardData(RewardType::DIAMOND, 5)}));
        Use(std::move(tasks));
    }
    // Call it before counting anything: the daily state is set up for the list that is installed
    // at that moment.
    void Use(std::vector<ConfigDailyTaskRecord> tasks) {
        GlobalInfo::ConfigTask = std::move(tasks);
        daily().AddStatusClaimDaily();
    }
    DailyRewardManager& daily() { return world.daily(); }
    void Count(std::int32_t index, int times = 1) {
        for (int i = 0; i < times; ++i) daily().CounterDailyTask(index);
    }
    std::int32_t Counter(std::int32_t index) { return daily().GetCounterDailyTask(index); }

    // Waits out the fade with a margin of 0.1 seconds, so the popup can be tapped when this
    // returns. Each call pushes the popup anew, so a pointer from before a close must not be used
    // again.
    DailyTaskPopup* Open() {
        auto* popup = Push<DailyTaskPopup>(DailyTaskPopup::kPath);
        Seconds(Fade() + 0.1);
        return popup;
    }
    static DailyTaskPopup* Popup() { return Shown<DailyTaskPopup>(DailyTaskPopup::kPath); }
    static double Fade() { return GlobalInfo::I()->valueAnimPopup.Duration; }
    // Goes by task order, not by place on screen: claims reorder the siblings in the list while
    // these indexes stay put. A wrong index throws instead of reading past the end.
    static DailyTaskItem* Item(DailyTaskPopup* popup, std::size_t index) {
        return popup->items().at(index).get();
    }
    static bool Claimable(DailyTaskItem* item) { return item->ClaimButton->interactable(); }
    // Returns once the popup opened by the claim has had time to fade in, so it can be examined
    // straight away.
    void Claim(DailyTaskItem* item) {
        Tap(item->ClaimButton);
        Seconds(Fade() + 0.1);
    }
    // Closes the open reward popup, which must show `reward`.
    void Continue(const RewardData& reward) {
        RewardPopup* popup = Shown<RewardPopup>(GlobalInfo::UIRewardPopup);
        // The assertion leaves only this helper and not the calling test, but it keeps a missing
        // popup from being read.
        ASSERT_NE(popup, nullptr) << "no reward popup";
        EXPECT_EQ(popup->reward().Type(), reward.Type());
        EXPECT_EQ(popup->reward().Amount(), reward.Amount());
        world.ContinueReward();
        Seconds(Fade() + 0.1);
    }
    // Claims the normal task and closes its one reward popup.
    void ClaimAndContinue(DailyTaskPopup* popup, std::size_t index) {
        Claim(Item(popup, index));
        Continue(GoldReward(10));
    }
    std::int32_t Gold() { return world.profile().GetSoftCurrency(); }
    std::int32_t Diamonds() { return world.profile().GetHardCurrency(); }
};

TEST_F(DailyTaskPopupTest, AClaimCountsTheChestFirstGrantsEverythingAtOnceAndShowsEachRewardInOrder) {
    // Task 0 pays twice, task 1 is reached but left unclaimed, and the chest's target of 9 stays
    // out of reach.
    Use({Task(0, 1, {GoldReward(100), RewardData(RewardType::DIAMOND, 7)}), Task(1, 1, {GoldReward(10)}),
         Task(2, 9, {GoldReward(1)})});
    Count(0);
    Count(1);
    const std::int32_t gold = Gold(), diamonds = Diamonds();
    std::vector<std::int32_t> chestAtGrant;
    // Notes the chest's counter at the very moment the gold changes, which shows the order of the
    // two steps inside the claim.
    GameData::EventOnSoftCurrencyChanged.Add(this, [&] { chestAtGrant.push_back(Counter(2)); });
    DailyTaskPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    DailyTaskItem* first = Item(popup, 0);
    ASSERT_TRUE(Claimable(first));
    Claim(first);

    // A single entry means one gold grant, and its value 1 means the chest was counted before it.
    // The opposite order would have noted 0.
    EXPECT_EQ(chestAtGrant, std::vector<std::int32_t>{1});
    // Two rewards still make one report, since it is the claim that is reported.
    EXPECT_EQ(world.Analytics("DAILY_TASK_PRIZE").size(), 1u);
    // Both rewards are the player's while the first popup still shows.
    EXPECT_EQ(Gold(), gold + 100);
    EXPECT_EQ(Diamonds(), diamonds + 7);
    Continue(GoldReward(100));
    Continue(RewardData(RewardType::DIAMOND, 7));
    EXPECT_EQ(Shown<RewardPopup>(GlobalInfo::UIRewardPopup), nullptr);
    ASSERT_EQ(Popup(), popup);
    // The task popup itself has to be fully visible again after the last reward popup has gone.
    EXPECT_GT(popup->Holder->alpha(), 0.99f);
    EXPECT_TRUE(first->TickDoneIcon->gameObject().activeSelf());
    EXPECT_FALSE(Claimable(first));
    const engine::SceneObject* list = first->gameObject().parent();
    EXPECT_EQ(first->transform().GetSiblingIndex(), list->transform().childCount() - 1)
        << "claimed goes last";
    EXPECT_EQ(Item(popup, 1)->transform().GetSiblingIndex(), 0) << "claimable goes first";
}

TEST_F(DailyTaskPopupTest, AGameClosedAtTheFirstOfTwoRewardPopupsKeepsBothRewardsAndTheClaim) {
    Use({Task(0, 1, {GoldReward(100), RewardData(RewardType::DIAMOND, 7)}), Task(1, 1, {GoldReward(10)})});
    Count(0);
    const std::int32_t gold = Gold(), diamonds = Diamonds();
    Claim(Item(Open(), 0));
    ASSERT_NE(Shown<RewardPopup>(GlobalInfo::UIRewardPopup), nullptr);
    // The test makes no save of its own before relaunching, so the rewards and the claim have to
    // be stored by then, although neither reward popup was dismissed.
    world.Relaunch();
    EXPECT_EQ(Gold(), gold + 100);
    EXPECT_EQ(Diamonds(), diamonds + 7);
    EXPECT_TRUE(daily().GetClaimDailyTask(0));
    // The chest's step belongs to the same claim and has to survive with it.
    EXPECT_EQ(daily().GetCounterDailyTask(1), 1);
}

struct ChestCase {
    // Target 7 stands at 5 after the claims, at 6 and 7 after two more openings, and at 7 after
    // the third. The repeated last value checks that the counter stops at its target.
    std::int32_t target;
    std::int32_t afterClaims;                  // the chest counter once the four claims are shown
    std::vector<std::int32_t> afterReopening;  // and after each further opening
};

class DailyTaskChestTest : public DailyTaskPopupTest, public ::testing::WithParamInterface<ChestCase> {};

TEST_P(DailyTaskChestTest, TheChestIsReachedByClaimsAndThenOneStepPerRedraw) {
    const ChestCase& c = GetParam();
    Tasks(4, c.target);
    for (std::int32_t i = 0; i < 4; ++i) Count(i);
    DailyTaskPopup* popup = Open();
    for (std::size_t i = 0; i < 4; ++i) ClaimAndContinue(popup, i);
    EXPECT_EQ(Counter(4), c.afterClaims);
    // Only a target of 4 is met by the claims alone; 6 and 7 still need openings of the popup.
    EXPECT_EQ(Claimable(Item(popup, 4)), c.target == 4);
    // The glow is expected in all the cases, also while the chest is still short of its target.
    EXPECT_TRUE(Item(popup, 4)->AreaGlow->activeSelf());
    for (std::int32_t expected : c.afterReopening) {
        popup->Back();
        Seconds(Fade() + 0.1);
        popup = Open();
        EXPECT_EQ(Counter(4), expected);
    }
    EXPECT_TRUE(Claimable(Item(popup, 4)));
}

// Four claims give 4; the redraw after the last claim adds one while the chest is still short.
INSTANTIATE_TEST_SUITE_P(Targets, DailyTaskChestTest,
                         ::testing::Values(ChestCase{4, 4, {4}}, ChestCase{6, 5, {6, 6}},
                                           ChestCase{7, 5, {6, 7, 7}}),
                         [](const auto& info) { return "Target" + std::to_string(info.param.target); });

TEST_F(DailyTaskPopupTest, TheDaysLastClaimOpensTheBoxWithTheRewardsGrantedAndClosesAfterItsLastPopup) {
    // With one normal task and a chest target of 1, a single claim makes the chest claimable.
    Tasks(1, 1);
    Count(0);
    DailyTaskPopup* popup = Open();
    ClaimAndContinue(popup, 0);
    DailyTaskItem* chest = Item(popup, 1);
    ASSERT_TRUE(Claimable(chest));
    const std::int32_t diamonds = Diamonds();
    // The normal task's claim has already been reported, so the reports are cleared to count the
    // chest's alone.
    world.ForgetReports();
    Claim(chest);
    // The chest opens the box first; its ordinary reward popup follows only after the box's
    // continue button.
    auto* box = Shown<RewardBoxPopup>(GlobalInfo::UIRewardBoxPopup);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->nameSkin(), "Box_Green");
    EXPECT_FALSE(box->isEventNoel());
    EXPECT_EQ(Diamonds(), diamonds + 5) << "granted before the box plays";
    EXPECT_EQ(world.Analytics("DAILY_TASK_PRIZE").size(), 1u);
    Tap(box->ContinueButton);
    Seconds(Fade() + 0.1);
    Continue(RewardData(RewardType::DIAMOND, 5));
    // One more fade, for the task popup to close without being asked.
    Seconds(Fade() + 0.1);
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(DailyTaskPopupTest, EachGuideShowsOnceLocksBackAndScrollingWhileShownAndTheBackKeyStillCloses) {
    Tasks(2, 2);
    DailyTaskPopup* popup = Open();
    EXPECT_FALSE(popup->AreaTutorial->activeSelf()) << "nothing reached yet";
    EXPECT_TRUE(popup->BackButton->interactable());
    popup->Back();
    Seconds(Fade() + 0.1);

    // Task 0 reaches its target of 1, and that brings up the first guide.
    Count(0);
    popup = Open();
    EXPECT_TRUE(popup->AreaTutorial->activeSelf());
    EXPECT_GT(popup->StepTutorialClaim[0]->alpha(), 0.0f);
    EXPECT_FALSE(popup->BackButton->interactable());
    EXPECT_FALSE(popup->ScrollDailyTask->vertical());
    EXPECT_TRUE(world.profile().IsDoneTutorialDailyTaskNormal()) << "set as it shows";
    // The button on screen is locked while the guide shows, but the back key must still get the
    // player out.
    PressBack();
    Seconds(Fade() + 0.1);
    EXPECT_EQ(Popup(), nullptr);

    // Both tasks are now claimable, yet the guide stays away because its flag was set at the first
    // showing.
    Count(1);
    popup = Open();
    EXPECT_FALSE(popup->AreaTutorial->activeSelf());
    EXPECT_TRUE(popup->BackButton->interactable());
    EXPECT_TRUE(popup->ScrollDailyTask->vertical());

    // The chest's guide comes once the chest is reached: two claims reach its target of 2.
    ClaimAndContinue(popup, 0);
    // One claim puts the chest at 1 of 2, too early for its guide.
    EXPECT_FALSE(popup->AreaTutorial->activeSelf());
    ClaimAndContinue(popup, 1);
    EXPECT_TRUE(popup->AreaTutorial->activeSelf());
    EXPECT_GT(popup->StepTutorialClaim[1]->alpha(), 0.0f);
    EXPECT_FALSE(popup->BackButton->interactable());
    EXPECT_TRUE(world.profile().IsDoneTutorialDailyTaskFinal());
}

}  // namespace
}  // namespace game

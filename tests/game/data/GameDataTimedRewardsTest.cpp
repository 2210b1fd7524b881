/*
 * Exercises rewards that run for a number of minutes and the limited offer that opens after two
 * days. A grant stores a start stamp and a length in the profile and starts a watcher on the game
 * manager, which clears the reward once the fake clock reaches the end. Tests therefore move the
 * clock and then run frames, since time alone leaves the stored state untouched. Expiry is checked
 * one second or one minute before the end and again exactly on it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/rt/DateTime.h"
#include "framework/core/SaveGameManager.h"
#include "game/data/GameData.h"
#include "game/data/GameDataTestWorld.h"
#include "game/shell/GameManager.h"

namespace game {
namespace {

using testing_world::World;

constexpr double kMinute = 60.0;

class GameDataTimedRewardsTest : public testing::Test {
protected:
    GameDataTimedRewardsTest() { world.Load(); }

    GameData& profile() { return world.profile(); }
    void Grant(RewardType type, std::int32_t minutes) {
        // For timed rewards the amount is a length in minutes. No popup is wanted and the
        // continuation is empty, so the grant is the call's whole effect.
        profile().ClaimReward(type, minutes, "", "Popup/RewardDamgePopup", false, {});
    }
    // Moves the clock and lets the watchers poll.
    void Pass(double seconds) {
        // The clock has to move first: a watcher polled before the jump would still see the old
        // time and leave an expired reward on.
        world.AdvanceClock(seconds);
        world.LetWatchersLook();
    }

    World world;
};

TEST_F(GameDataTimedRewardsTest, ADamageRewardOnANewProfileLastsItsWholeLength) {
    const engine::DateTime start = world.Now();
    Grant(RewardType::DMGBOOST, 60);
    EXPECT_TRUE(profile().IsEnableRewardDmg());
    // The start is kept as a file time and the length as minutes, so the end is worked out from
    // both: start plus 60 minutes.
    EXPECT_EQ(profile().DurationRewardDmg(), start.ToFileTime());
    EXPECT_EQ(profile().EndDurationDmg(), 60);
    EXPECT_TRUE(GameManager::IsInstanceValid()) << "the watcher runs on the game manager";

    Pass(59 * kMinute + 59);
    EXPECT_TRUE(profile().IsEnableRewardDmg());
    EXPECT_EQ(profile().EndDurationDamge(), start.AddMinutes(60));

    // Cleared so that the last check proves that the expiry itself marks the profile for saving,
    // not the earlier grant.
    profile().SetDataChanged(false);
    // 3599 seconds have passed, so this one makes 3600, and the reward is off exactly at its end.
    Pass(1);
    EXPECT_FALSE(profile().IsEnableRewardDmg());
    EXPECT_EQ(profile().EndDurationDmg(), 0);
    EXPECT_TRUE(profile().DataChanged());
}

TEST_F(GameDataTimedRewardsTest, AFullEnergyRewardOnANewProfileLastsItsWholeLengthAndEndsCleared) {
    const engine::DateTime start = world.Now();
    Grant(RewardType::MPBOOST, 60);
    EXPECT_TRUE(profile().IsEnableRewardFullMP());
    EXPECT_EQ(profile().DurationRewardFullMP(), start.ToFileTime());
    EXPECT_EQ(profile().EndDurationRewardFullMP(), 60);

    Pass(59 * kMinute + 59);
    EXPECT_TRUE(profile().IsEnableRewardFullMP());
    Pass(1);
    EXPECT_FALSE(profile().IsEnableRewardFullMP());
    // Both the start and the length return to zero, so a later grant begins anew instead of
    // extending this one.
    EXPECT_EQ(profile().DurationRewardFullMP(), 0);
    EXPECT_EQ(profile().EndDurationRewardFullMP(), 0);
}

TEST_F(GameDataTimedRewardsTest, AGrantWhileTheRewardRunsLengthensItFromTheFirstStart) {
    for (RewardType type : {RewardType::DMGBOOST, RewardType::MPBOOST}) {
        const bool damage = type == RewardType::DMGBOOST;
        auto running = [&] {
            return damage ? profile().IsEnableRewardDmg() : profile().IsEnableRewardFullMP();
        };
        // Taken inside the loop because the clock has already moved on when the second reward type
        // gets its turn.
        const engine::DateTime start = world.Now();
        Grant(type, 60);
        Pass(10 * kMinute);
        Grant(type, 60);
        EXPECT_EQ(damage ? profile().DurationRewardDmg() : profile().DurationRewardFullMP(),
                  start.ToFileTime());
        // The lengths add up while the start stays: 60 + 60 gives 120 minutes from the first
        // grant, not from the second.
        EXPECT_EQ(damage ? profile().EndDurationDmg() : profile().EndDurationRewardFullMP(), 120);

        // The watcher of the first grant, which would have ended it here, was replaced.
        Pass(51 * kMinute);
        // 10 + 51 is minute 61, past the first end but inside the longer one; 59 more reach minute
        // 120, where it stops.
        EXPECT_TRUE(running()) << static_cast<int>(type);
        Pass(59 * kMinute);
        EXPECT_FALSE(running()) << static_cast<int>(type);
    }
}

TEST_F(GameDataTimedRewardsTest, AGrantAfterARewardEndedLastsItsOwnLength) {
    for (RewardType type : {RewardType::DMGBOOST, RewardType::MPBOOST}) {
        const bool damage = type == RewardType::DMGBOOST;
        Grant(type, 480);
        Pass(480 * kMinute);
        ASSERT_FALSE(damage ? profile().IsEnableRewardDmg() : profile().IsEnableRewardFullMP());

        // The gap makes the new start differ from the old end, so a stamp left over from the first
        // grant would be noticed.
        Pass(kMinute);
        const engine::DateTime restart = world.Now();
        Grant(type, 480);
        EXPECT_EQ(damage ? profile().DurationRewardDmg() : profile().DurationRewardFullMP(),
                  restart.ToFileTime());
        // Had the ended reward still counted, the length would be 960.
        EXPECT_EQ(damage ? profile().EndDurationDmg() : profile().EndDurationRewardFullMP(), 480);
        Pass(479 * kMinute);
        EXPECT_TRUE(damage ? profile().IsEnableRewardDmg() : profile().IsEnableRewardFullMP());
        Pass(kMinute);
        EXPECT_FALSE(damage ? profile().IsEnableRewardDmg() : profile().IsEnableRewardFullMP());
    }
}

TEST_F(GameDataTimedRewardsTest, AWatcherOfARewardThatIsOffEndsAtOnceAndChangesNothing) {
    profile().SetDataChanged(false);
    const std::string before = profile().GetData();
    // Both rewards are off, so the watchers have nothing to end. They must not write even equal
    // values in a way that marks the profile changed.
    profile().RestartCheckDurationRewardDamge();
    profile().RestartCheckDurationRewardFullMP();
    Pass(kMinute);
    EXPECT_EQ(profile().GetData(), before);
    EXPECT_FALSE(profile().DataChanged());
}

TEST(GameDataTimedRewardsRelaunchTest, ARewardThatEndedWhileTheGameWasClosedEndsWhenItsWatcherStarts) {
    World world;
    GameData& before = world.Load();
    // Registration comes before the save, and again after the relaunch before the load, so that
    // the profile takes part in both.
    before.RegisterSaveData();
    before.ClaimReward(RewardType::DMGBOOST, 60, "", "Popup/RewardPopup", false, {});
    before.ClaimReward(RewardType::MPBOOST, 30, "", "Popup/RewardPopup", false, {});
    brume::SaveGameManager::I()->Save(true, false, false);

    world.Relaunch();
    // Relaunching keeps the clock, so the time away is added by hand: two hours outlast both the
    // 60 and the 30 minutes.
    world.AdvanceClock(2 * 3600);
    GameData::I()->RegisterSaveData();
    brume::SaveGameManager::I()->Load(true, false, true);
    // The relaunch discarded the first profile, so the earlier reference must not be used and the
    // instance is fetched again.
    GameData& after = *GameData::I();
    // Loading restores the rewards as saved, still on although their time is over; ending them is
    // left to the watchers.
    ASSERT_TRUE(after.IsEnableRewardDmg());
    ASSERT_TRUE(after.IsEnableRewardFullMP());

    // No frames run before the checks, so a watcher has to make its first look as it starts, not a
    // second later.
    after.RestartCheckDurationRewardDamge();
    after.RestartCheckDurationRewardFullMP();
    EXPECT_FALSE(after.IsEnableRewardDmg());
    EXPECT_FALSE(after.IsEnableRewardFullMP());
    EXPECT_EQ(after.EndDurationDmg(), 0);
}

TEST_F(GameDataTimedRewardsTest, TheLimitedRemoveAdsOfferBecomesAvailableTwoDaysAfterItsFirstCheck) {
    const engine::DateTime start = world.Now();
    profile().RestartCheckStatusRemoveAdsLimit();
    EXPECT_EQ(profile().DurationActiveRemoveAds(), start.ToFileTime());

    Pass(kMinute);
    profile().RestartCheckStatusRemoveAdsLimit();  // a later check keeps the first stamp
    EXPECT_EQ(profile().DurationActiveRemoveAds(), start.ToFileTime());
    EXPECT_EQ(profile().EndDurationLimitAds(), start.AddDays(2));

    // With the minute already passed, this stops one second short of two days; the next second
    // opens the offer.
    Pass(2 * 24 * 3600 - kMinute - 1);
    EXPECT_FALSE(profile().IsActiveRemoveAdsLimit());
    Pass(1);
    EXPECT_TRUE(profile().IsActiveRemoveAdsLimit());

    // Available for good: a new check stamps nothing.
    profile().SetDurationActiveRemoveAds(-1);
    profile().RestartCheckStatusRemoveAdsLimit();
    EXPECT_EQ(profile().DurationActiveRemoveAds(), -1);
}

}  // namespace
}  // namespace game

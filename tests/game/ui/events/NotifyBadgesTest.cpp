/*
 * Checks when each notification badge shows or hides its icon, reading the result through
 * IsIconShown. Each test builds a World first, sets game state and config tables in it, then
 * creates badges on objects of their own. Showing a badge makes most kinds judge that state, so a
 * test either sets the state before creating the badge or changes it and shows the badge again.
 * The skin, calendar and task badges are also checked for changes while they stay on screen,
 * through events or a claim.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/data/ConfigBattlePass.h"
#include "game/data/ConfigDailyReward.h"
#include "game/data/GlobalInfoTestWorld.h"
#include "game/services/GameAds.h"
#include "game/ui/events/NotifyBadges.h"
#include "game/ui/roster/ChooseFighterMenu.h"

namespace game {
namespace {

using global_info_world::World;

// A badge on an object of its own, with its icon hidden as designed; enabled at once unless asked.
template <class Badge>
Badge* MakeBadge(bool iconShown = false) {
    engine::SceneObject* holder = engine::SceneObject::Create("Badge");
    // The holder is off while the badge is added, so the badge first becomes active at the last
    // step, when IconNotify is already set for it to switch.
    holder->SetActive(false);
    engine::SceneObject* icon = engine::SceneObject::Create("IconNotify", holder);
    icon->SetActive(iconShown);
    auto* badge = holder->AddComponent<Badge>();
    badge->IconNotify = icon;
    holder->SetActive(true);
    return badge;
}

ConfigBattlePassRecord Tier(std::int32_t id, std::int32_t level) {
    ConfigBattlePassRecord tier;
    tier.id = id;
    tier.level = level;
    return tier;
}

// Shown again, as when its menu opens once more.
template <class Badge>
void Reshow(Badge* badge) {
    // The badge is already active, so it has to go off first for the second call to count as a new
    // showing.
    badge->gameObject().SetActive(false);
    badge->gameObject().SetActive(true);
}

TEST(NotifyBadges, DiceFromThreeFreeRollsTournamentFromLevelTwentyAtEachShowing) {
    World world;
    auto* dice = MakeBadge<NotifyDiceEvent>();
    auto* tournament = MakeBadge<NotifyTournament>();
    // 2 rolls and progress 19 sit one below the limits, 3 and 20 exactly on them, so both limits
    // are inclusive.
    struct Case {
        std::int32_t rolls, progress;
        bool dice, tournament;
    };
    // Story progress only grows.
    for (const Case& c : {Case{0, 0, false, false}, Case{2, 19, false, false}, Case{3, 20, true, true}}) {
        world.daily().SetTimeFreeShakeDice(c.rolls);
        world.profile().SetStoryModeProgress(c.progress);
        Reshow(dice);
        Reshow(tournament);
        EXPECT_EQ(dice->IsIconShown(), c.dice) << c.rolls << " rolls";
        EXPECT_EQ(tournament->IsIconShown(), c.tournament) << "progress " << c.progress;
    }
}

TEST(NotifyBadges, SkinShowsForAnOwnedFighterWithTwoSkinsAndSomethingStillLocked) {
    World world;
    // 11 and 12 have a hat to unlock, 13 and 14 have none; 12 alone has a single skin.
    global_info_world::InstallRoster({
        global_info_world::Fighter(11, {"Default", "Red"}, {"Cap"}),
        global_info_world::Fighter(12, {"Default"}, {"Cap"}),
        global_info_world::Fighter(13, {"Default", "Red"}),
        global_info_world::Fighter(14, {"Default", "Red"}),
    });
    GameData& profile = world.profile();
    for (std::int32_t id : {11, 12, 13}) profile.UnlockFighter(id, FighterUnlockReason::FREE);
    profile.UnlockSkin(11, 1, "test");  // every skin of 11 owned, its hat still locked
    profile.UnlockSkin(13, 1, "test");  // everything of 13 owned

    // The icon starts shown, so a badge that judged itself on activation, with no fighter
    // selected, could be told apart from one that waits.
    auto* skin = MakeBadge<NotifySkin>(true);
    EXPECT_TRUE(skin->IsIconShown()) << "the designed state holds until the first selection";
    struct Case {
        std::int32_t id;
        bool shown;
    };
    const Case cases[] = {
        {11, true},   // one hat locked
        {12, false},  // a single skin never shows, even with its hat locked
        {13, false},  // nothing left to unlock
        {14, false},  // not owned
    };
    for (const Case& c : cases) {
        ChooseFighterMenu::EventUpdateNotifySkin.Invoke(c.id);
        EXPECT_EQ(skin->IsIconShown(), c.shown) << "fighter " << c.id;
    }
    // The last case left the icon hidden and 11 is the fighter that showed it, so a badge still
    // listening would turn it on here.
    skin->gameObject().SetActive(false);
    ChooseFighterMenu::EventUpdateNotifySkin.Invoke(11);
    EXPECT_FALSE(skin->IsIconShown()) << "a hidden badge does not listen";
}

TEST(NotifyBadges, BattlePassFreeTiersByStoryThenSpecialTiersByAdViewsWithoutPremium) {
    struct Case {
        std::int32_t progress;
        bool freeClaimed, specialClaimed;
        std::int32_t adViews;
        bool shown;
    };
    const Case cases[] = {
        {2, false, true, 0, true},   // a free tier reached, every special one claimed
        {1, false, false, 1, true},  // a special tier reached by ad views, no premium pass
        {2, true, false, 0, false},  // the reached free tier claimed, no special tier reached
        {1, false, true, 5, false},  // nothing reached is unclaimed
    };
    // A new World for each case keeps claims and progress from carrying over to the next.
    for (const Case& c : cases) {
        World world;
        auto pass = std::make_shared<ConfigBattlePass>();
        pass->ConfigNormal = {Tier(0, 2), Tier(1, 9)};
        pass->ConfigSpecial = {Tier(0, 1)};
        ConfigDataManager::configBattlePass = pass;
        // The counts match the tables, two normal tiers and one special, so index 0 exists in both
        // before it is marked claimed.
        world.daily().AddStatusBattlePassNormal(2);
        world.daily().AddStatusBattlePassSpecial(1);
        if (c.freeClaimed) world.daily().SetStatusBattlePassNormal(0);
        if (c.specialClaimed) world.daily().SetStatusBattlePassSpecial(0);
        // Progress 2 reaches the normal tier of level 2 but not the one of level 9; progress 1
        // reaches neither. The special tier of level 1 goes by ad views instead, so 0 views miss
        // it and 1 reaches it.
        world.profile().SetStoryModeProgress(c.progress);
        GameAds::I()->SetData(R"({"RewardAdsViewed":)" + std::to_string(c.adViews) + "}");
        EXPECT_EQ(MakeBadge<NotifyBattlePass>()->IsIconShown(), c.shown)
            << "progress " << c.progress << ", " << c.adViews << " ad views";
    }
}

TEST(NotifyBadges, BattlePassWithoutTiersLeavesTheIconAsItWas) {
    World world;
    ConfigDataManager::configBattlePass = std::make_shared<ConfigBattlePass>();
    // Starting from a shown icon proves that empty tier lists do not hide it.
    EXPECT_TRUE(MakeBadge<NotifyBattlePass>(true)->IsIconShown());
}

TEST(NotifyBadges, CalendarHidesAtOnceWhenTodayIsClaimedAndWithNoDayYet) {
    World world;
    EXPECT_EQ(world.daily().GetIndexDay(), -1) << "no calendar table: no day yet";
    auto* calendar = MakeBadge<NotifyDailyReward>(true);
    EXPECT_FALSE(calendar->IsIconShown());

    auto table = std::make_shared<ConfigDailyReward>();
    table->records.resize(30);
    ConfigDataManager::configDailyReward = table;
    world.daily().SetData("");
    // One claim status for each of the 30 records, so whichever index today has, there is an entry
    // to read and to mark.
    world.daily().AddStatusClaim(30);
    Reshow(calendar);
    EXPECT_TRUE(calendar->IsIconShown());
    // There is no Reshow after this claim: the badge has to hide while it stays active.
    world.daily().SetStatusClaim(world.daily().GetIndexDay());
    EXPECT_FALSE(calendar->IsIconShown());
}

TEST(NotifyBadges, TasksShowWhileAReachedTaskIsUnclaimedAndFollowTheCounters) {
    World world;
    auto* tasks = MakeBadge<NotifyDailyTask>(true);
    EXPECT_FALSE(tasks->IsIconShown()) << "no tasks today";

    ConfigDailyTaskRecord task;
    // Each task needs a count of 2, so the icon is still hidden at the first check and shows after
    // the second count below.
    task.level = 2;
    GlobalInfo::ConfigTask = {task, task};
    world.daily().AddStatusClaimDaily();
    Reshow(tasks);
    EXPECT_FALSE(tasks->IsIconShown());
    world.daily().CounterDailyTask(1);
    world.daily().CounterDailyTask(1);
    EXPECT_TRUE(tasks->IsIconShown()) << "the counter's event refreshes it";
    world.daily().ClaimDailyTask(1);
    // The event is raised by hand, so the check rests on the badge listening to it and not on the
    // claim raising it.
    DailyRewardManager::EventUpdateUIDailyTaskNotify.Invoke();
    EXPECT_FALSE(tasks->IsIconShown());
}

}  // namespace
}  // namespace game

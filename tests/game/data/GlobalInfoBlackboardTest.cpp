/*
 * Checks GlobalInfo as a store of static values shared by the screens. The tests cover what a
 * relaunch resets, which values are worked out anew at each read from the winter flag and the
 * multiplier flags, how the random arena is drawn and remembered, and how tournament rounds are
 * read and updated through the saved profile. Static state outlives a single call, so the tests
 * write a value, change a flag or the current round, and read again within the same World.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/data/GlobalInfo.h"
#include "game/data/GlobalInfoTestWorld.h"

namespace game {
namespace {

using global_info_world::InstallArenas;
using global_info_world::World;

// Every field is first given a value different from its default, so a field that the relaunch
// misses is caught. A field added to this test needs such a value too, or its check proves
// nothing.
TEST(GlobalInfoBlackboardTest, EveryLaunchStartsFromTheClassDefaults) {
    World world;
    ConfigFighterRecord boss;
    GlobalInfo::GetMap_ID = 3;
    GlobalInfo::MaxDiceEventBoard = 24;
    GlobalInfo::PercentValueHP_P1 = 0.3f;
    GlobalInfo::PercentValueDMG_P1 = 0.2f;
    GlobalInfo::PercentValueHP_P2 = 0.1f;
    GlobalInfo::PercentValueDMG_P2 = 0.4f;
    GlobalInfo::IsMultipDame = true;
    GlobalInfo::StatusShakeDice = true;
    GlobalInfo::IsShowReplay = true;
    GlobalInfo::IsShowRemoveAds = true;
    GlobalInfo::LengthRowDailyReward.clear();
    GlobalInfo::ListShowPack = {"starterpack"};
    GlobalInfo::ConfigTask.resize(3);
    GlobalInfo::SetIsX5(true);
    GlobalInfo::SetIsLastLevel(true);
    GlobalInfo::SetmCounterVisitUnlockFighterPopup(2);
    GlobalInfo::SetIndexRewardFighter(4);
    // The second argument is what IndexSkinBoss() returns, so this one call sets up both boss
    // checks at the end.
    GlobalInfo::UpdateConfigBoss(&boss, 2);

    world.Relaunch();

    EXPECT_EQ(GlobalInfo::GetMap_ID, 0);
    EXPECT_EQ(GlobalInfo::MaxDiceEventBoard, 0);
    EXPECT_EQ(GlobalInfo::PercentValueHP_P1, 0.0f);
    EXPECT_EQ(GlobalInfo::PercentValueDMG_P1, 0.0f);
    EXPECT_EQ(GlobalInfo::PercentValueHP_P2, 0.0f);
    EXPECT_EQ(GlobalInfo::PercentValueDMG_P2, 0.0f);
    EXPECT_FALSE(GlobalInfo::IsMultipDame);
    EXPECT_FALSE(GlobalInfo::StatusShakeDice);
    EXPECT_FALSE(GlobalInfo::IsShowReplay);
    EXPECT_FALSE(GlobalInfo::IsShowRemoveAds);
    EXPECT_EQ(GlobalInfo::LengthRowDailyReward, (std::vector<std::int32_t>{6, 6, 8, 7, 8, 8}));
    EXPECT_EQ(GlobalInfo::ListShowPack,
              (std::vector<std::string>{"starterpack", "revengerpack", "universalpack", "superdcpack",
                                        "allskinpack"}));
    EXPECT_TRUE(GlobalInfo::ConfigTask.empty());
    EXPECT_FALSE(GlobalInfo::IsX5());
    EXPECT_FALSE(GlobalInfo::IsLastLevel());
    EXPECT_EQ(GlobalInfo::mCounterVisitUnlockFighterPopup(), 0);
    EXPECT_EQ(GlobalInfo::IndexRewardFighter(), 0);
    EXPECT_EQ(GlobalInfo::ConfigBoss(), nullptr);
    EXPECT_EQ(GlobalInfo::IndexSkinBoss(), 0);
}

// The flag is switched within one launch and the results change at once, so the amounts cannot
// have been cached. Winter doubles each of them: 20 to 40 gold, 2 to 4 dice, 200 to 400 tournament
// gold.
TEST(GlobalInfoBlackboardTest, RewardsAndTheGoldIconFollowTheWinterThemeAtEveryRead) {
    World world;
    GameRemoteConfig* remote = GameRemoteConfig::I();
    const GlobalInfo& info = world.info();
    // Without this check, the comparison of the ordinary icon below would also pass if both sides
    // were null.
    ASSERT_NE(info.Gold_M.get(), nullptr);

    remote->IsEventNoel = false;
    EXPECT_EQ(GlobalInfo::RewardGold(), 20);
    EXPECT_EQ(GlobalInfo::RewardDice(), 2);
    EXPECT_EQ(GlobalInfo::RewardGoldTournament(), 200);
    EXPECT_EQ(info.GetSpirteGold_M(), info.Gold_M.shared());

    remote->IsEventNoel = true;
    EXPECT_EQ(GlobalInfo::RewardGold(), 40);
    EXPECT_EQ(GlobalInfo::RewardDice(), 4);
    EXPECT_EQ(GlobalInfo::RewardGoldTournament(), 400);
    ASSERT_NE(info.GetSpirteGold_M(), nullptr);
    EXPECT_EQ(info.GetSpirteGold_M()->name(), "GUI_ICON_COIN_SMALL");

    EXPECT_EQ(GlobalInfo::TournamentContent01(), "Win Level 20 To Play Tournament!");
}

// The two flags have different resting values: damage falls back to a factor of 1, but the reward
// multiplier falls back to 4, not 1.
TEST(GlobalInfoBlackboardTest, TheMultipliersFollowTheirFlagsAtEveryRead) {
    World world;
    GlobalInfo::IsMultipDame = true;
    EXPECT_EQ(GlobalInfo::MultipX2Dame(), 2.0f);
    GlobalInfo::IsMultipDame = false;
    EXPECT_EQ(GlobalInfo::MultipX2Dame(), 1.0f);
    GlobalInfo::SetIsX5(true);
    EXPECT_EQ(GlobalInfo::MuitipRewardXN(), 5);
    GlobalInfo::SetIsX5(false);
    EXPECT_EQ(GlobalInfo::MuitipRewardXN(), 4);
}

TEST(GlobalInfoBlackboardTest, TheRandomWinterArenaIsOneOfTheArenaTableAndIsRemembered) {
    struct Case {
        int rows;
        std::set<std::int32_t> drawn;
    };
    // Four winter arenas; a smaller table narrows the draw instead of naming an arena it lacks.
    const std::vector<Case> cases = {{6, {0, 1, 2, 3}}, {4, {0, 1, 2, 3}}, {2, {0, 1}}, {1, {0}}, {0, {0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " arenas");
        // A new World for each case, so that the arena table of one case does not carry over into
        // the next.
        World world;
        InstallArenas(c.rows);
        // The last case goes further than an empty table and removes the table object itself. The
        // draw must then still give arena 0.
        if (c.rows == 0) ConfigDataManager::configMap.reset();
        std::set<std::int32_t> drawn;
        // With four arenas drawn evenly, the chance that 200 draws miss one of them is far below
        // one in a billion, so comparing the whole set is stable.
        for (int i = 0; i < 200; ++i) {
            const std::int32_t arena = GlobalInfo::Random_Map_ID();
            EXPECT_EQ(GlobalInfo::GetMap_ID, arena);
            drawn.insert(arena);
        }
        EXPECT_EQ(drawn, c.drawn);
    }
}

// Rounds are counted from 0. Reads accept any round, and one that does not exist gives an empty
// list; writes go to the current round only.
TEST(GlobalInfoBlackboardTest, TheTournamentHelpersReadTheSavedBracket) {
    World world;
    GameData& profile = world.profile();
    // Fighter 42 has no row in the fighter table. Its place is kept as a null entry, so positions
    // still match the win flags, and callers must check each entry before using it.
    for (const std::int32_t id : {1, 2, 42, 8})
        profile.AddFighterInfoTournamentRound01(TournamentFighterInfo(id));
    profile.AddFighterInfoTournamentRound02(TournamentFighterInfo(2));
    profile.SetIndexMatchTournament(0);
    // With round 0 current, these set entries 1 and 3, which gives false, true, false, true.
    GlobalInfo::UpdateStatusWinFighterTournament(1, true);
    GlobalInfo::UpdateStatusWinFighterTournament(3, true);

    const std::vector<const ConfigFighterRecord*> rows = GlobalInfo::GetConfigFighterTournament(0);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->id, 1);
    EXPECT_EQ(rows[1]->id, 2);
    EXPECT_EQ(rows[2], nullptr) << "a fighter without a table row";
    EXPECT_EQ(rows[3]->id, 8);
    EXPECT_EQ(GlobalInfo::GetStatusWinFighterTournament(0), (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(GlobalInfo::GetStatusWinFighterTournament(1), (std::vector<bool>{false}));
    EXPECT_TRUE(GlobalInfo::GetConfigFighterTournament(3).empty());
    EXPECT_TRUE(GlobalInfo::GetStatusWinFighterTournament(-1).empty());

    // The second round is current: its entries change, the first round's no more.
    profile.SetIndexMatchTournament(1);
    GlobalInfo::UpdateStatusWinFighterTournament(0, true);
    GlobalInfo::UpdateStatusWinFighterTournament(1, true);  // outside the round: nothing
    EXPECT_EQ(GlobalInfo::GetStatusWinFighterTournament(1), (std::vector<bool>{true}));
    EXPECT_EQ(GlobalInfo::GetStatusWinFighterTournament(0), (std::vector<bool>{false, true, false, true}));
    EXPECT_TRUE(GlobalInfo::GetEndBattleTournament(0));
    EXPECT_FALSE(GlobalInfo::GetEndBattleTournament(1));

    profile.SetIndexMatchTournament(3);  // past the last round: nothing is written
    // Writes false where the last round holds true, so a write that wrongly landed there would
    // show in the check that follows.
    GlobalInfo::UpdateStatusWinFighterTournament(0, false);
    EXPECT_EQ(GlobalInfo::GetStatusWinFighterTournament(1), (std::vector<bool>{true}));
}

}  // namespace
}  // namespace game

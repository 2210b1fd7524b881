/*
 * Exercises the progress side of a player profile: fight counters, story and map position,
 * settings, difficulty, tutorials, tournament rounds and fusions. The fixture loads a new profile
 * for each test, the test changes it through the setters, and the getters show what was kept.
 * Marks wraps a call to tell whether it raised the changed flag, which is checked apart from the
 * value because some setters raise it even when they store nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/GameData.h"
#include "game/data/GameDataTestWorld.h"

namespace game {
namespace {

using testing_world::World;
using Ids = std::vector<std::int32_t>;

// Google Test builds a new fixture for each TEST_F, so the exact counts and identifiers expected
// below can start from a new profile, whatever order the tests run in.
class GameDataProgressTest : public testing::Test {
protected:
    GameDataProgressTest() {
        world.Load();
        // Loading a new profile leaves it marked changed, so the flag is cleared before a test
        // body runs.
        profile().SetDataChanged(false);
    }

    GameData& profile() { return world.profile(); }

    // Whether the call marked the profile changed; the flag is cleared again after.
    template <class F>
    bool Marks(F&& change) {
        // Setup calls made earlier in the test may have raised the flag; without this reset they
        // would count as a mark by the wrapped call.
        profile().SetDataChanged(false);
        change();
        const bool marked = profile().DataChanged();
        profile().SetDataChanged(false);
        return marked;
    }

    World world;
};

// Matches are counted apart from results: one win and two losses are recorded against two matches,
// so neither WinBattle nor LoseBattle adds to the match count.
TEST_F(GameDataProgressTest, FightCountersCountAndMarkTheProfile) {
    EXPECT_TRUE(Marks([&] { profile().AddMatchCount(); }));
    EXPECT_TRUE(Marks([&] { profile().WinBattle(); }));
    EXPECT_TRUE(Marks([&] { profile().LoseBattle(); }));
    profile().AddMatchCount();
    profile().LoseBattle();
    EXPECT_EQ(profile().GetMatchCount(), 2);
    EXPECT_EQ(profile().GetWinCount(), 1);
    EXPECT_EQ(profile().GetLoseCount(), 2);
}

TEST_F(GameDataProgressTest, StoryProgressNeverGoesBack) {
    profile().SetStoryModeProgress(5);
    // The lower step is dropped and 5 stays, yet the call still marks the profile.
    EXPECT_TRUE(Marks([&] { profile().SetStoryModeProgress(3); }));
    EXPECT_EQ(profile().GetStoryModeProgress(), 5);
    profile().SetStoryModeProgress(6);
    EXPECT_EQ(profile().GetStoryModeProgress(), 6);
}

TEST_F(GameDataProgressTest, TheMiniMapMovesOnAndResets) {
    profile().AddMiniMap();
    profile().AddMiniMap();
    EXPECT_EQ(profile().GetMiniMap(), 2);
    profile().ResetMiniMap();
    EXPECT_EQ(profile().GetMiniMap(), 0);
    EXPECT_TRUE(Marks([&] { profile().SetMiniMap(3); }));
    EXPECT_EQ(profile().GetMiniMap(), 3);
}

TEST_F(GameDataProgressTest, TheStoryStripHoldsCopiesOfTheRewardRows) {
    ConfigRewardFigwhterRecord row{"Blue one", 12, "Blue", 3};
    profile().AddRewardFighter(row);
    row.id = 99;  // the strip keeps its own copy
    profile().AddRewardFighter({"Green one", 20, "Green", 6});
    ASSERT_EQ(profile().GetRewardFighter().size(), 2u);
    EXPECT_EQ(profile().GetRewardFighter()[0], (ConfigRewardFigwhterRecord{"Blue one", 12, "Blue", 3}));
    EXPECT_TRUE(Marks([&] { profile().ClearRewardFighter(); }));
    EXPECT_TRUE(profile().GetRewardFighter().empty());
}

TEST_F(GameDataProgressTest, ModeAndSettingsAreStoredAsGiven) {
    EXPECT_EQ(profile().CurrentGameMode(), GameMode::VERSUS);
    EXPECT_TRUE(Marks([&] { profile().SetCurrentGameMode(GameMode::TOURNAMENT); }));
    EXPECT_EQ(profile().CurrentGameMode(), GameMode::TOURNAMENT);

    EXPECT_TRUE(Marks([&] { profile().SetMusicStatus(0.2f); }));
    EXPECT_TRUE(Marks([&] { profile().SetSoundStatus(1.5f); }));  // any value is stored
    EXPECT_TRUE(Marks([&] { profile().SetVibrationStatus(false); }));
    EXPECT_FLOAT_EQ(profile().GetMusicStatus(), 0.2f);
    EXPECT_FLOAT_EQ(profile().GetSoundStatus(), 1.5f);
    EXPECT_FALSE(profile().GetVibrationStatus());
}

TEST_F(GameDataProgressTest, ADifficultyChangesTheProfileOnlyWhenItDiffers) {
    // A new profile is already on EASY, so this gives an equal value and leaves the flag alone,
    // unlike SetStoryModeProgress, which marks even when it keeps the old value.
    EXPECT_FALSE(Marks([&] { profile().SetDifficulty(GameMode::TOURNAMENT, GameDifficult::EASY); }));
    EXPECT_TRUE(Marks([&] { profile().SetDifficulty(GameMode::TOURNAMENT, GameDifficult::HARD); }));
    EXPECT_EQ(profile().GetDifficulty(GameMode::TOURNAMENT), GameDifficult::HARD);
    EXPECT_EQ(profile().GetDifficulty(GameMode::VERSUS), GameDifficult::EASY);
    // A mode beyond the slots reads as easy and stores nothing.
    EXPECT_FALSE(Marks([&] { profile().SetDifficulty(static_cast<GameMode>(9), GameDifficult::HARD); }));
    EXPECT_EQ(profile().GetDifficulty(static_cast<GameMode>(9)), GameDifficult::EASY);
}

TEST_F(GameDataProgressTest, TheLastChoiceTakesWhatFitsItsOneSlot) {
    // The choice is one slot long: from {7, 9} the 7 is taken and the 9 dropped. The empty list
    // below has nothing to copy, so 7 remains although the profile is marked.
    profile().SetLastSelectFighter({7, 9});
    EXPECT_EQ(profile().LastSelectFighter(), Ids{7});
    EXPECT_TRUE(Marks([&] { profile().SetLastSelectFighter({}); }));
    EXPECT_EQ(profile().LastSelectFighter(), Ids{7});
}

TEST_F(GameDataProgressTest, TutorialsAreRemembered) {
    EXPECT_FALSE(profile().IsDoneTutorialBattle());
    EXPECT_TRUE(Marks([&] { profile().SetIsDoneTutorialBattle(true); }));
    profile().SetIsDoneTutorialDailyTaskNormal(true);
    EXPECT_TRUE(profile().IsDoneTutorialBattle());
    EXPECT_TRUE(profile().IsDoneTutorialDailyTaskNormal());
    EXPECT_FALSE(profile().IsDoneTutorialDailyTaskFinal());
}

TEST_F(GameDataProgressTest, TournamentRoundsKeepTheirEntriesAndWinners) {
    for (std::int32_t id : {3, 5, 8, 12})
        profile().AddFighterInfoTournamentRound01(TournamentFighterInfo(id));
    profile().AddFighterInfoTournamentRound02(TournamentFighterInfo(3));
    profile().AddFighterInfoTournamentRound02(TournamentFighterInfo(8));
    profile().AddFighterInfoTournamentRound03(TournamentFighterInfo(8));

    // The first argument is a position within the round, not a fighter id: 1 picks fighter 8, the
    // second entry of round two. Fighter 5 sits at position 1 of round one and must stay
    // unflagged, which shows that the rounds do not share their entries.
    profile().SetStatusWinFighterTournamentRound02(1, true);
    EXPECT_FALSE(profile().FighterInfoTournamentRound02()[0].isWin);
    EXPECT_TRUE(profile().FighterInfoTournamentRound02()[1].isWin);
    EXPECT_FALSE(profile().FighterInfoTournamentRound01()[1].isWin);

    // An entry the round does not have changes nothing.
    EXPECT_FALSE(Marks([&] { profile().SetStatusWinFighterTournamentRound03(4, true); }));
    EXPECT_FALSE(profile().FighterInfoTournamentRound03()[0].isWin);

    profile().ClearFighterInfoTournamentRound01();
    EXPECT_TRUE(profile().FighterInfoTournamentRound01().empty());
    EXPECT_EQ(profile().FighterInfoTournamentRound02().size(), 2u);
    EXPECT_EQ(TournamentFighterInfo().id, -1);
}

// Skins and hats are lists parallel to round one: the fighter's position there picks the entry.
// Fighter 5 is at position 1, giving skin 4 and hat 1; fighter 6 is not entered and reads as 0.
// Skins and hats must therefore be added in the same order as the fighters.
TEST_F(GameDataProgressTest, EachEntrantsSkinAndHatAreFoundByItsFighter) {
    for (std::int32_t id : {3, 5, 8}) profile().AddFighterInfoTournamentRound01(TournamentFighterInfo(id));
    for (std::int32_t skin : {2, 4, 1}) profile().AddIndexSkinTournament(skin);
    for (std::int32_t hat : {0, 1}) profile().AddIndexSkinMaskTournament(hat);

    EXPECT_EQ(profile().GetIndexSkinTournament(5), 4);
    EXPECT_EQ(profile().GetIndexSkinTournament(6), 0);
    EXPECT_EQ(profile().GetIndexSkinMaskTournament(5), 1);
    EXPECT_EQ(profile().GetIndexSkinMaskTournament(8), 0);  // the hat list is shorter

    EXPECT_TRUE(Marks([&] { profile().SetIndexSkinTournament(8, 3); }));
    EXPECT_TRUE(Marks([&] { profile().SetIndexSkinTournament(6, 9); }));  // nobody: nothing stored
    EXPECT_EQ(profile().IndexSkinTournament(), (Ids{2, 4, 3}));
    // Fighter 3 is at position 0, so {0, 1} becomes {1, 1}.
    profile().SetIndexSkinMaskTournament(3, 1);
    EXPECT_EQ(profile().IndexSkinMaskTournament(), (Ids{1, 1}));

    profile().ClearIndexSkinTournament();
    profile().ClearIndexSkinMaskTournament();
    EXPECT_TRUE(profile().IndexSkinTournament().empty());
    EXPECT_TRUE(profile().IndexSkinMaskTournament().empty());
}

// The counter of a new profile stands at -1 and is raised before use, so the two fusions get 0 and
// 1 and the counter ends on the last identifier given.
TEST_F(GameDataProgressTest, FusionsTakeTheNextIdentifierAndOwnTheirProgress) {
    Ids combined = {1, 8};
    profile().SaveCharacterFusion(combined, {2, 0});
    combined.push_back(12);  // the fusion keeps the lists it was given
    profile().SaveCharacterFusion({12, 20}, {1, 1});

    ASSERT_EQ(profile().CharacterFusions().size(), 2u);
    EXPECT_EQ(profile().CharacterFusions()[0].id, 0);
    EXPECT_EQ(profile().CharacterFusions()[0].listID_Combine, (Ids{1, 8}));
    EXPECT_EQ(profile().CharacterFusions()[1].id, 1);
    EXPECT_EQ(profile().CounterAddFusion(), 1);
    for (std::int32_t index : {0, 1}) {
        const CharacterSaveInfo* fused = profile().GetCharacterFusion(index);
        ASSERT_NE(fused, nullptr);
        EXPECT_EQ(fused->Id(), index);
        EXPECT_EQ(fused->CurrentLevel(), 1);
    }
    EXPECT_EQ(profile().GetCharacterFusion(2), nullptr);
    // Fused fighters live only in the fusion list.
    EXPECT_EQ(profile().FindCharacterProgress(0), nullptr);
}

}  // namespace
}  // namespace game

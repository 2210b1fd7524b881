// The tournament screen on a small roster: the draw, the resolution of each round, the prize, and
// the way back to the main menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>

#include "engine/res/Material.h"
#include "engine/scene/Runtime.h"
#include "engine/testkit/Expect.h"
#include "engine/ui/Ui.h"
#include "game/data/DailyRewardManager.h"
#include "game/services/GameRemoteConfig.h"
#include "game/ui/events/TournamentMenu.h"
#include "game/ui/roster/RosterWorld.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::testkit::Logged;

// Plays the tournament on an invented roster, from the draw of eight through rounds of four and
// two to a champion. No battle is fought: a helper sets the static result flags and reopens the
// screen, which settles the round as it opens, and the tests then read the bracket back from the
// profile. Star ratings equal the ids, so the winner of a pair without the player is known in
// advance. Where a draw matters, the screen's random function is replaced to watch or script it.
// Opened screens are recorded, and the record is cleared before a step whose screens are counted.
ConfigFighterRecord Entrant(std::int32_t id, std::vector<std::string> skins, std::vector<std::string> hats,
                            std::int32_t star) {
    ConfigFighterRecord row = roster_world::Row(id, CurrencyType::GOLD, 0);
    // One helper supplies the base row and the other the skins and hats, so the looks are copied
    // across into a single record.
    const ConfigFighterRecord looks = global_info_world::Fighter(id, std::move(skins), std::move(hats));
    row.skinItems = looks.skinItems;
    row.skinMaskItems = looks.skinMaskItems;
    row.Star = star;
    return row;
}

// Fighter 1 is the player's. The others cover rows of one and two skins, a winter skin early in the
// row, the hat-wearing skin, and rows of no hat, one hat and several; the star rating is the id,
// so a pair without the player goes to the higher id.
std::vector<ConfigFighterRecord> Roster(int count) {
    std::vector<ConfigFighterRecord> rows = {
        Entrant(1, {"Default", "Red", "Blue"}, {"Cap", "Crown"}, 1),
        Entrant(2, {"Default"}, {}, 2),
        Entrant(3, {"Default", "Winter"}, {"Cap"}, 3),
        Entrant(4, {"Default", "Red", "Winter", "Blue"}, {"A", "B", "C"}, 4),
        Entrant(5, {"Default", "Red", "SkinMask", "Blue", "Gold"}, {"A", "B"}, 5),
    };
    // The five rows above are fixed, and larger rosters are filled with plain fighters that have
    // no hats.
    for (std::int32_t id = 6; id <= count; ++id)
        rows.push_back(Entrant(id, {"Default", "Red", "Blue"}, {}, id));
    rows.resize(static_cast<std::size_t>(count));
    return rows;
}

// Keeps the bracket order, on which the pairing rests: entries 0 and 1 meet, then 2 and 3, and so
// on.
std::vector<std::int32_t> Ids(const std::vector<TournamentFighterInfo>& round) {
    std::vector<std::int32_t> ids;
    for (const TournamentFighterInfo& entry : round) ids.push_back(entry.id);
    return ids;
}

class TournamentWorld : public roster_world::RosterWorld {
public:
    // Nine fighters leave one out of each draw of eight.
    explicit TournamentWorld(int fighters = 9) : RosterWorld(Roster(fighters)) {
        // The slots are static pointers, so each new world has to point them at its own objects,
        // found by name.
        for (ChangeFighterItem* slot :
             engine::Runtime::Current().FindObjectsOfType<ChangeFighterItem>(true)) {
            if (slot->gameObject().name() == "FighterAnimP1") ChooseFighterMenu::FighterAnimP1 = slot;
            if (slot->gameObject().name() == "FighterAnimP2") ChooseFighterMenu::FighterAnimP2 = slot;
        }
        // Makes fighter 1 the player, which the expectations below take for granted.
        profile().SetLastSelectFighter({1});
    }

    TournamentMenu* OpenTournament(brume::InitParams params = {}) {
        // The result is null when the push gives no screen or one of another type, so a caller
        // should check it before use.
        auto* screen =
            dynamic_cast<TournamentMenu*>(brume::CanvasManager::Push(GlobalInfo::UITournamentMenu, params));
        harness().RunFrames(30);
        return screen;
    }

    // Leaves the tournament fight just played with `won` and opens the screen again, as the
    // battle's exit does.
    TournamentMenu* AfterFight(bool won) {
        // Both flags must be set before the screen opens, since that is when the round is settled.
        // The screen clears them again, so each simulated fight sets them afresh.
        TournamentMenu::IsCheckFighterEndBattle = true;
        TournamentMenu::IsPlayerWin = won;
        // A screen still open is closed first, so that the push below is a real opening.
        if (auto* open = dynamic_cast<TournamentMenu*>(Shown(GlobalInfo::UITournamentMenu))) open->Pop();
        return OpenTournament();
    }

    static bool FightShown(const TournamentMenu& screen) {
        return screen.FightButton->gameObject().activeInHierarchy();
    }
};

TEST(TournamentDraw, EightDistinctEntrantsWithThePlayerNeverLastAndLooksInsideTheirRows) {
    // Eight is the smallest roster that can fill the bracket, while nine adds a fighter to leave
    // out.
    for (int fighters : {8, 9}) {
        SCOPED_TRACE(fighters);
        TournamentWorld world(fighters);
        int position = -1;
        // Passes each request on to the runtime's generator and returns its value unchanged. It
        // only notes the answer to the request for 0 to 7, which the player's place is compared
        // with.
        TournamentMenu::RandomRange = [&world, &position](int a, int b) {
            const int value = world.harness().runtime().random().Range(a, b);
            if (a == 0 && b == 7) position = value;
            return value;
        };
        TournamentMenu* screen = world.OpenTournament({true});
        ASSERT_NE(screen, nullptr);
        std::set<int> playerPlaces;
        for (int draw = 0; draw < 40; ++draw) {
            // The first bracket comes from opening the screen, the other 39 from resets.
            if (draw > 0) screen->OnReset();
            GameData& profile = world.profile();
            const std::vector<std::int32_t> ids = Ids(profile.FighterInfoTournamentRound01());
            ASSERT_EQ(ids.size(), 8u);
            EXPECT_EQ(std::set<std::int32_t>(ids.begin(), ids.end()).size(), 8u);
            const auto player = std::find(ids.begin(), ids.end(), 1) - ids.begin();
            // The player may end up at the place drawn or one before it, so a draw of 3 allows 3
            // or 2.
            EXPECT_TRUE(player == position || player == position - 1) << player << " for " << position;
            EXPECT_NE(player, 7);
            playerPlaces.insert(static_cast<int>(player));
            EXPECT_EQ(profile.Id_PlayerTournament(), 1);
            EXPECT_EQ(profile.IdVictoryTournament(), -1);
            ASSERT_EQ(profile.IndexSkinTournament().size(), 8u);
            ASSERT_EQ(profile.IndexSkinMaskTournament().size(), 8u);
            for (std::size_t i = 0; i < ids.size(); ++i) {
                const ConfigFighterRecord& row = *ConfigDataManager::configFighter->GetRecord(ids[i]);
                const int skin = profile.IndexSkinTournament()[i];
                const int hat = profile.IndexSkinMaskTournament()[i];
                // The player keeps the looks chosen in the profile; only the other entrants have
                // theirs drawn.
                if (ids[i] == 1) {
                    EXPECT_EQ(skin, profile.GetCharacterSkin(1));
                    EXPECT_EQ(hat, profile.GetCharacterSkinMask(1));
                    continue;
                }
                EXPECT_GE(skin, 0) << "fighter " << ids[i];
                EXPECT_LT(skin, static_cast<int>(row.skinItems.size())) << "fighter " << ids[i];
                EXPECT_FALSE(row.skinItems[static_cast<std::size_t>(skin)].IsEventNoel)
                    << "fighter " << ids[i];
                // With several hats index 0 is not drawn, so a row of three allows 1 or 2. A row
                // with one hat or none must give 0.
                if (row.skinMaskItems.size() <= 1) {
                    EXPECT_EQ(hat, 0) << "fighter " << ids[i];
                } else {
                    EXPECT_GE(hat, 1) << "fighter " << ids[i];
                    EXPECT_LT(hat, static_cast<int>(row.skinMaskItems.size())) << "fighter " << ids[i];
                }
            }
        }
        // A fixed place would give a single value here, so more than three over 40 draws shows
        // that it varies.
        EXPECT_GT(playerPlaces.size(), 3u) << "the player's place is drawn";
        EXPECT_TRUE(engine::testkit::NotLogged(LogLevel::Error));
    }
}

TEST(TournamentDraw, FewerThanSevenOtherFightersDrawNothingAndOfferNoFight) {
    // Seven fighters are the player and six others, one short of a full bracket.
    TournamentWorld world(7);
    TournamentMenu* screen = world.OpenTournament({true});
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, "no bracket is drawn"));
    EXPECT_TRUE(world.profile().FighterInfoTournamentRound01().empty());
    EXPECT_TRUE(world.profile().IndexSkinTournament().empty());
    EXPECT_FALSE(TournamentWorld::FightShown(*screen));
    // A fight's flags without a bracket resolve nothing.
    world.AfterFight(true);
    EXPECT_EQ(world.profile().IndexMatchTournament(), 0);
    // The win flag is cleared even though there was no round to settle.
    EXPECT_FALSE(TournamentMenu::IsPlayerWin);
}

// The winner of each pair of `round` without the player: the higher id.
std::vector<std::int32_t> StarWinners(const std::vector<std::int32_t>& round, std::int32_t player,
                                      bool playerWins) {
    std::vector<std::int32_t> winners;
    // Steps by pairs. For the round {4, 1, 7, 2} with player 1, a win gives {1, 7} and a loss
    // gives {4, 7}.
    for (std::size_t i = 0; i + 1 < round.size(); i += 2) {
        const std::int32_t a = round[i];
        const std::int32_t b = round[i + 1];
        // The player's pair is decided by the flag and not by the ids. In a round the player is no
        // longer in, the flag has no effect.
        if (a == player || b == player) {
            winners.push_back(playerWins ? player : (a == player ? b : a));
        } else {
            winners.push_back(std::max(a, b));
        }
    }
    return winners;
}

TEST(TournamentRounds, AWinAdvancesOneRoundAndALossSettlesTheRestWithoutAPrize) {
    struct Case {
        bool won;
        int index;
        bool fight;
    };
    // A win moves the index to 1 and leaves a fight to play. A loss takes it straight to 3,
    // because the remaining rounds are settled in the same opening.
    for (const Case c : {Case{true, 1, true}, Case{false, 3, false}}) {
        SCOPED_TRACE(c.won);
        TournamentWorld world;
        world.OpenTournament({true});
        GameData& profile = world.profile();
        const std::vector<std::int32_t> one = Ids(profile.FighterInfoTournamentRound01());
        const std::int32_t gold = profile.GetSoftCurrency();
        // Clears the record here so that the count of reward popups below covers only what follows
        // the fight.
        world.ForgetReports();

        TournamentMenu* screen = world.AfterFight(c.won);
        EXPECT_EQ(profile.IndexMatchTournament(), c.index);
        EXPECT_FALSE(TournamentMenu::IsPlayerWin);
        EXPECT_FALSE(TournamentMenu::IsCheckFighterEndBattle);
        const std::vector<std::int32_t> two = Ids(profile.FighterInfoTournamentRound02());
        EXPECT_EQ(two, StarWinners(one, 1, c.won));
        // Each pair's flags: exactly the winner's set.
        const auto& entries = profile.FighterInfoTournamentRound01();
        // The winner of positions 2k and 2k+1 is entry k of the next round, so positions 4 and 5
        // are both compared with entry 2.
        for (std::size_t i = 0; i < entries.size(); ++i)
            EXPECT_EQ(entries[i].isWin, entries[i].id == two[i / 2]) << "position " << i;
        EXPECT_EQ(TournamentWorld::FightShown(*screen), c.fight);
        EXPECT_EQ(profile.GetSoftCurrency(), gold);
        EXPECT_EQ(std::count(world.Opened().begin(), world.Opened().end(), GlobalInfo::UIRewardPopup), 0);
        if (c.won) {
            EXPECT_TRUE(profile.FighterInfoTournamentRound03().empty());
            EXPECT_EQ(profile.IdVictoryTournament(), -1);
            EXPECT_FALSE(screen->FighterItemVictory->gameObject().activeSelf());
            // The next opponent is the partner in round 2.
            const auto at = std::find(two.begin(), two.end(), 1) - two.begin();
            // Flipping the lowest bit gives the other half of a pair: 2 becomes 3 and 3 becomes 2.
            EXPECT_EQ(screen->Id_NPCTournament(), two[static_cast<std::size_t>(at ^ 1)]);
        } else {
            const std::vector<std::int32_t> three = Ids(profile.FighterInfoTournamentRound03());
            // The player is out by now, so both pairs go to the higher id, and so does the final
            // below.
            EXPECT_EQ(three, StarWinners(two, 1, false));
            const std::int32_t champion = std::max(three[0], three[1]);
            EXPECT_EQ(profile.IdVictoryTournament(), champion);
            EXPECT_NE(champion, 1);
            EXPECT_TRUE(screen->FighterItemVictory->gameObject().activeSelf());
            EXPECT_EQ(screen->FighterItemVictory->GetConfig()->id, champion);
        }
    }
}

TEST(TournamentRounds, WinningTheFinalPaysThePrizeOnceAndTheCellShowsIt) {
    for (const bool winter : {false, true}) {
        SCOPED_TRACE(winter);
        TournamentWorld world;
        // Set before the screen opens, because the prize is already on the cell at that point.
        GameRemoteConfig::I()->IsEventNoel = winter;
        const std::int32_t prize = winter ? 400 : 200;
        TournamentMenu* screen = world.OpenTournament({true});
        EXPECT_EQ(screen->AreaReward->RewardText->text(), std::to_string(prize));
        GameData& profile = world.profile();
        const std::int32_t gold = profile.GetSoftCurrency();
        world.AfterFight(true);
        world.AfterFight(true);
        // Two wins only reach the final, so nothing has been paid yet.
        EXPECT_EQ(profile.GetSoftCurrency(), gold);
        world.ForgetReports();
        // The third win completes the bracket. Gold is compared with the amount from before the
        // first fight, so an earlier payment would show up too.
        screen = world.AfterFight(true);
        EXPECT_EQ(profile.IndexMatchTournament(), 3);
        EXPECT_EQ(profile.IdVictoryTournament(), 1);
        EXPECT_EQ(profile.GetSoftCurrency(), gold + prize);
        ASSERT_NE(world.ShownReward(), nullptr);
        EXPECT_FALSE(TournamentWorld::FightShown(*screen));
        TournamentFighterItem& champion = *screen->FighterItemVictory;
        EXPECT_TRUE(champion.gameObject().activeSelf());
        EXPECT_TRUE(champion.IsPlayer());
        EXPECT_GT(champion.OutGlowFrame->alpha(), 0.0f) << "the player's glow pulses";
        world.ContinueReward();

        // A win flag left over once the bracket is complete changes nothing.
        const std::vector<std::int32_t> final = Ids(profile.FighterInfoTournamentRound03());
        world.ForgetReports();
        world.AfterFight(true);
        EXPECT_EQ(profile.IndexMatchTournament(), 3);
        EXPECT_EQ(profile.GetSoftCurrency(), gold + prize);
        EXPECT_EQ(Ids(profile.FighterInfoTournamentRound03()), final);
        EXPECT_EQ(std::count(world.Opened().begin(), world.Opened().end(), GlobalInfo::UIRewardPopup), 0);
        EXPECT_FALSE(TournamentMenu::IsPlayerWin);
    }
}

TEST(TournamentRounds, EqualStarsGoToTheFirstOnADrawOfFiftyAndToTheSecondOnFiftyOne) {
    std::vector<ConfigFighterRecord> rows = Roster(9);
    // Equal ratings leave each pair without the player to a random draw.
    for (ConfigFighterRecord& row : rows) row.Star = 3;
    TournamentWorld world;
    // Installed before the screen opens, so the bracket is drawn from the rows with equal stars.
    global_info_world::InstallRoster(rows);
    world.OpenTournament({true});
    const std::vector<std::int32_t> one = Ids(world.profile().FighterInfoTournamentRound01());
    // The queue is shared, so copies of the stored function take from the same answers.
    auto answers = std::make_shared<std::deque<int>>(std::deque<int>{50, 51, 50});
    // Replaced only once the bracket exists; otherwise the draw itself would use up the scripted
    // answers. Three are enough, since one of the four pairs has the player in it.
    TournamentMenu::RandomRange = [answers](int a, int b) {
        EXPECT_EQ(a, 0);
        EXPECT_EQ(b, 100);
        const int next = answers->front();
        answers->pop_front();
        return next;
    };
    world.AfterFight(true);
    EXPECT_TRUE(answers->empty()) << "one draw for each pair without the player";
    const std::vector<std::int32_t> two = Ids(world.profile().FighterInfoTournamentRound02());
    ASSERT_EQ(two.size(), 4u);
    const auto player = static_cast<std::size_t>(std::find(one.begin(), one.end(), 1) - one.begin());
    // What the answers mean in turn: 50 sends the first of the pair on, 51 the second, and 50 the
    // first again.
    std::deque<bool> firstWins = {true, false, true};
    for (std::size_t pair = 0; pair < 4; ++pair) {
        // The player's pair takes no answer. With the player in pair 1, the three answers belong
        // to pairs 0, 2 and 3.
        if (pair == player / 2) {
            EXPECT_EQ(two[pair], 1);
            continue;
        }
        const bool first = firstWins.front();
        firstWins.pop_front();
        EXPECT_EQ(two[pair], one[pair * 2 + (first ? 0 : 1)]) << "pair " << pair;
    }
}

TEST(TournamentCells, AfterTheFirstRoundItsCellsAreGreyAndTickTheLosersTheNextHoldTheWinnersTheFinalIsOpen) {
    TournamentWorld world;
    // A real material lets the grey of finished cells be told from the null material of the open
    // ones.
    GlobalInfo::I()->GreyMaterial = engine::AssetRef<engine::Material>(std::make_shared<engine::Material>());
    world.OpenTournament({true});
    TournamentMenu* screen = world.AfterFight(true);
    const GameData& profile = world.profile();
    const auto& one = profile.FighterInfoTournamentRound01();
    const auto& two = profile.FighterInfoTournamentRound02();
    for (TournamentBoardSide* side : {screen->AreaLeft.get(), screen->AreaRight.get()}) {
        // The left side holds the first half of each round and the right side the second. In round
        // 0 that is positions 0 to 3 and 4 to 7.
        const std::size_t half = side == screen->AreaLeft.get() ? 0 : 1;
        const auto cells = [side](int round) {
            return side->VSFighterItem[static_cast<std::size_t>(round)]->FighterItem;
        };
        for (std::size_t i = 0; i < 4; ++i) {
            const TournamentFighterItem& cell = *cells(0)[i];
            // Turns a side's cell into a bracket position: cell 2 on the right is 1 * 4 + 2 = 6.
            const TournamentFighterInfo& entry = one[half * 4 + i];
            SCOPED_TRACE(testing::Message() << "round 0 cell " << half * 4 + i);
            ASSERT_NE(cell.GetConfig(), nullptr);
            EXPECT_EQ(cell.GetConfig()->id, entry.id);
            EXPECT_TRUE(cell.EndBattle());
            // The tick marks the entrant who lost, so it is the opposite of the win flag.
            EXPECT_EQ(cell.IconTick->gameObject().activeSelf(), !entry.isWin);
            EXPECT_EQ(cell.Avatar->material(), GlobalInfo::I()->GreyMaterial.shared());
        }
        for (std::size_t i = 0; i < 2; ++i) {
            const TournamentFighterItem& cell = *cells(1)[i];
            SCOPED_TRACE(testing::Message() << "round 1 cell " << half * 2 + i);
            ASSERT_NE(cell.GetConfig(), nullptr);
            // Each side has two cells in this round, so cell 1 on the right is position 3.
            EXPECT_EQ(cell.GetConfig()->id, two[half * 2 + i].id);
            EXPECT_FALSE(cell.EndBattle());
            EXPECT_EQ(cell.Avatar->material(), nullptr);
            EXPECT_FALSE(cell.QuestionText->gameObject().activeSelf());
            EXPECT_EQ(cell.IsPlayer(), two[half * 2 + i].id == 1);
        }
        // Each side has one place in the final. Nobody has reached it after one round, so it has
        // no fighter and shows the question mark.
        const TournamentFighterItem& final = *cells(2)[0];
        EXPECT_EQ(final.GetConfig(), nullptr);
        EXPECT_TRUE(final.QuestionText->gameObject().activeSelf());
    }
}

TEST(TournamentFight, GoesStraightToTheFightWithEveryBoosterTakenOrBeforeAnyMatchElseThroughTheBoosters) {
    struct Case {
        int matches;
        bool allBoostersTaken;
        bool throughBoosters;
    };
    // The first case has boosters left but no match played, the second has a match and all
    // boosters taken. Only the third, with a match played and boosters left, goes through the
    // booster popup.
    for (const Case c : {Case{0, false, false}, Case{1, true, false}, Case{1, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.matches << " matches, all boosters " << c.allBoostersTaken);
        TournamentWorld world;
        GameData& profile = world.profile();
        for (int i = 0; i < c.matches; ++i) profile.AddMatchCount();
        DailyRewardManager& daily = *DailyRewardManager::I();
        daily.AddStatusBooster(3);
        // The first of the three boosters is taken in each case, so the third case also shows that
        // a single one taken is not enough to skip the popup.
        for (std::int32_t i = 0; i < 3; ++i) {
            if (c.allBoostersTaken || i == 0) daily.SetStatusBooster(i);
        }
        TournamentMenu* screen = world.OpenTournament({true});
        const std::int32_t opponent = screen->Id_NPCTournament();
        ASSERT_NE(opponent, -1);
        ASSERT_NE(opponent, 1);
        world.ForgetReports();
        // The fighters as the pre-battle screen finds them (it goes back to the main menu here,
        // which has no arena to load).
        std::vector<std::int32_t> atPreBattle;
        // Reads the fighters at the moment of the push. The callback writes to a local vector, so
        // it is unsubscribed below before that vector goes out of scope.
        const engine::SubscriptionToken pushed = brume::CanvasManager::EventOnMenuPushed.Subscribe(
            [&atPreBattle](brume::BaseUIMenu* pushedScreen) {
                if (pushedScreen->UIIdentifier != GlobalInfo::UIPreBattle) return;
                atPreBattle = {GameManager::P1FighterID[0], GameManager::P2FighterID[0],
                               GameManager::IndexSkinP2, GameManager::IndexSkinMaskP2};
            });
        engine::Ui::Tap(*screen->FightButton);
        world.harness().RunFrames(60);
        brume::CanvasManager::EventOnMenuPushed.Unsubscribe(pushed);
        const auto& opened = world.Opened();
        const auto count = [&opened](const char* path) {
            return std::count(opened.begin(), opened.end(), path);
        };
        EXPECT_EQ(count(GlobalInfo::UIBoosterPopup), c.throughBoosters ? 1 : 0);
        EXPECT_EQ(count(GlobalInfo::UIPreBattle), c.throughBoosters ? 0 : 1);
        if (c.throughBoosters) {
            // The fight has not started on this path, so there are no fighters to compare and the
            // case ends here.
            EXPECT_TRUE(screen->gameObject().activeSelf()) << "the booster popup starts the fight";
            continue;
        }
        EXPECT_FALSE(screen->gameObject().activeSelf());
        // The opponent's looks are looked up by fighter id and must match those drawn with the
        // bracket.
        const std::vector<std::int32_t> expected = {1, opponent, profile.GetIndexSkinTournament(opponent),
                                                    profile.GetIndexSkinMaskTournament(opponent)};
        EXPECT_EQ(atPreBattle, expected) << "player, opponent, its skin and hat";
    }
}

TEST(TournamentBack, ACompleteBracketIsDrawnAnewAMidBracketIsKeptAndTheMenuGetsItsStateBack) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won);
        TournamentWorld world;
        GameData& profile = world.profile();
        // The skin is unlocked before it is chosen, so the player starts with a skin other than
        // index 0.
        profile.UnlockSkin(1, 1, "test");
        profile.SetCharacterSkin(1, 1);
        // Values the menu is to get back. They are set before the first opening, and must survive
        // the second one after the fight.
        GameManager::P2FighterID = {5};
        GameManager::IndexSkinP2 = 3;
        GameManager::IndexSkinMaskP2 = 1;
        world.OpenTournament({true});
        TournamentMenu* screen = world.AfterFight(won);
        // What a tournament fight leaves behind.
        profile.SetCharacterSkin(1, 0);
        GameManager::P2FighterID = {screen->Id_NPCTournament()};
        GameManager::IndexSkinP2 = 0;
        GameManager::IndexSkinMaskP2 = 0;
        // Taken by value, since going back may replace the bracket and the comparison needs the
        // old one.
        const std::vector<TournamentFighterInfo> one = profile.FighterInfoTournamentRound01();
        world.ForgetReports();

        engine::Ui::Tap(*screen->BackButton);
        world.harness().RunFrames(60);
        ASSERT_FALSE(world.Opened().empty());
        // The record was cleared just before the tap, so its first entry is the screen that Back
        // opened.
        EXPECT_EQ(world.Opened().front(), GlobalInfo::UIChooseFighterMenu);
        EXPECT_EQ(world.Shown(GlobalInfo::UITournamentMenu), nullptr);
        EXPECT_EQ(profile.GetCharacterSkin(1), 1);
        EXPECT_EQ(GameManager::P2FighterID[0], 5);
        EXPECT_EQ(GameManager::IndexSkinP2, 3);
        EXPECT_EQ(GameManager::IndexSkinMaskP2, 1);
        // A win leaves the bracket at round 1 and it is kept as it was. A loss has completed it,
        // so leaving draws eight new entrants with empty later rounds and no champion.
        if (won) {
            EXPECT_EQ(profile.IndexMatchTournament(), 1);
            EXPECT_EQ(profile.FighterInfoTournamentRound01(), one);
        } else {
            EXPECT_EQ(profile.IndexMatchTournament(), 0);
            EXPECT_EQ(profile.FighterInfoTournamentRound01().size(), 8u);
            EXPECT_TRUE(profile.FighterInfoTournamentRound02().empty());
            EXPECT_TRUE(profile.FighterInfoTournamentRound03().empty());
            EXPECT_EQ(profile.IdVictoryTournament(), -1);
        }
    }
}

TEST(TournamentReset, TheBracketBlinksOutIsDrawnAnewAndTheButtonWaitsForTheBlinkToEnd) {
    TournamentWorld world;
    world.OpenTournament({true});
    // A loss completes the bracket, so the reset has something visible to undo: the index of 3,
    // the later rounds and the champion's cell.
    TournamentMenu* screen = world.AfterFight(false);
    GameData& profile = world.profile();
    ASSERT_EQ(profile.IndexMatchTournament(), 3);
    engine::Button& reset = *screen->ResetButton;
    engine::Ui::Tap(reset);
    world.harness().RunFrames(20);  // a third of a second: still fading out
    EXPECT_FALSE(reset.interactable());
    EXPECT_EQ(profile.IndexMatchTournament(), 3);
    // Forty frames in, the new bracket is in place behind the blink, but the button stays locked
    // while the content fades back in.
    world.harness().RunFrames(20);
    EXPECT_EQ(profile.IndexMatchTournament(), 0);
    EXPECT_TRUE(profile.FighterInfoTournamentRound02().empty());
    EXPECT_TRUE(TournamentWorld::FightShown(*screen));
    EXPECT_FALSE(screen->FighterItemVictory->gameObject().activeSelf());
    EXPECT_FALSE(reset.interactable());
    // After seventy frames in all the blink is over, so the button answers again and the content
    // is fully opaque.
    world.harness().RunFrames(30);
    EXPECT_TRUE(reset.interactable());
    EXPECT_FLOAT_EQ(screen->ContentCanvas->alpha(), 1.0f);
}

}  // namespace
}  // namespace game

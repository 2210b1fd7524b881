// A tournament fight in a booted game: Fight on the tournament screen, the fight played through the
// touch controls, the win popup's way back to the tournament, and the resolved round still there
// after the game is launched again on the same data folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "app/AppOptions.h"
#include "app/GameBoot.h"
#include "app/ScriptedInputDriver.h"
#include "engine/input/Keyboard.h"
#include "engine/rt/DateTime.h"
#include "engine/testkit/TempFolder.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/Ui.h"
#include "framework/ui/CanvasManager.h"
#include "game/battle/BaseCharacter.h"
#include "game/battle/BattleManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/ui/events/TournamentMenu.h"

namespace duel::testing {
namespace {

template <class T>
T* Shown(const char* path) {
    return dynamic_cast<T*>(brume::CanvasManager::IsSpecificUIShown(path));
}

class TournamentFightTest : public ::testing::Test {
protected:
    TournamentFightTest() { Launch(); }

    void Launch() {
        boot_.reset();
        AppOptions options;
        options.dataDir = folder_.path() / ".duel";
        options.seed = 11;
        options.now = engine::DateTime::ParseIso8601("2024-03-01T12:00:00Z");
        boot_.emplace(options);
        boot_->BootToMainMenu();
    }

    void Tick() { boot_->runtime().Tick(engine::FrameClock::kDefaultFrame); }

    // The tournament screen on top and done opening.
    static game::TournamentMenu* Tournament() {
        auto* screen = Shown<game::TournamentMenu>(game::GlobalInfo::UITournamentMenu);
        return screen != nullptr && brume::CanvasManager::GetCurrentMenu() == screen &&
                       screen->MenuActiveTime > 0.5f
                   ? screen
                   : nullptr;
    }

    // From Fight on the tournament screen to the screen again: the player is driven by the scripted
    // thumb against an opponent left with a sliver of health, so the fight is won.
    bool PlayTheRound(game::TournamentMenu& screen) {
        engine::Ui::Tap(*screen.FightButton);
        std::unique_ptr<ScriptedInputDriver> driver;
        bool won = false;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            if (won && Tournament() != nullptr) return true;
            if (Shown<brume::BaseUIMenu>(game::GlobalInfo::UIWinPopup) != nullptr) won = true;
            if (brume::CanvasManager::IsPopupShown() && frame % 20 == 19)
                engine::Keyboard::Current().TapKey(engine::KeyCode::Escape);
            game::BattleManager* battle = game::BattleManager::Find();
            game::BaseCharacter* player = battle ? battle->PlayerCharacter.get() : nullptr;
            game::BaseCharacter* opponent = battle ? battle->EnemyCharacter.get() : nullptr;
            if (!won && player != nullptr && opponent != nullptr && !player->isPause() &&
                brume::CanvasManager::IsSpecificUIShown(game::GlobalInfo::UIBattleMenu) != nullptr) {
                if (!driver) {
                    driver = std::make_unique<ScriptedInputDriver>(*player, *opponent);
                    opponent->SetHP(std::max(1, opponent->maxHP() / 20));
                }
                driver->Step();
            }
            Tick();
        }
        return false;
    }

    engine::testkit::TempFolder folder_{"duel-tournament-"};  // outlives the game that writes into it
    std::optional<GameBoot> boot_;
};

TEST_F(TournamentFightTest, AWonFightResolvesTheFirstRoundAndTheBracketOutlivesARelaunch) {
    game::GameData& profile = *game::GameData::I();
    profile.SetIsDoneTutorialBattle(true);
    profile.SetStoryModeProgress(20);
    profile.SetCurrentGameMode(game::GameMode::TOURNAMENT);
    brume::CanvasManager::Push(game::GlobalInfo::UITournamentMenu, {true});
    game::TournamentMenu* screen = nullptr;
    for (int frame = 0; frame < 120 && screen == nullptr; ++frame, Tick()) screen = Tournament();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(profile.FighterInfoTournamentRound01().size(), 8u);
    const std::int32_t player = profile.Id_PlayerTournament();
    const std::int32_t opponent = screen->Id_NPCTournament();

    ASSERT_TRUE(PlayTheRound(*screen)) << "no won fight back on the tournament screen; top screen "
                                       << brume::CanvasManager::GetCurrentMenu()->UIIdentifier;
    EXPECT_EQ(profile.IndexMatchTournament(), 1);
    const auto one = profile.FighterInfoTournamentRound01();
    const auto two = profile.FighterInfoTournamentRound02();
    ASSERT_EQ(two.size(), 4u);
    EXPECT_TRUE(std::any_of(two.begin(), two.end(), [player](const auto& e) { return e.id == player; }));
    EXPECT_TRUE(std::none_of(two.begin(), two.end(), [opponent](const auto& e) { return e.id == opponent; }));
    EXPECT_FALSE(game::TournamentMenu::IsCheckFighterEndBattle);

    boot_->Leave();
    Launch();
    const game::GameData& again = *game::GameData::I();
    EXPECT_EQ(again.IndexMatchTournament(), 1);
    EXPECT_EQ(again.Id_PlayerTournament(), player);
    EXPECT_EQ(again.FighterInfoTournamentRound01(), one) << "the round's win flags included";
    EXPECT_EQ(again.FighterInfoTournamentRound02(), two);
}

}  // namespace
}  // namespace duel::testing

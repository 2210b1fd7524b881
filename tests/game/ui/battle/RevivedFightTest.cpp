// A lost fight revived by a granted advertisement and then won, through the battle screen, the
// result popups and the simulated ad network.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/res/Resources.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Ui.h"
#include "framework/ui/CanvasManager.h"
#include "game/data/ConfigDailyTask.h"
#include "game/data/DailyRewardManager.h"
#include "game/services/GameAds.h"
#include "game/ui/battle/BattleScreenWorld.h"
#include "game/ui/battle/LosePopup.h"
#include "game/ui/battle/WinPopup.h"
#include "game/ui/events/RewardPopup.h"

namespace game {
namespace {

// Takes one real fight through a defeat, a revive paid for with an advertisement, and a win,
// checking the profile and the daily task on the way. The constructor brings up advertising on top
// of the battle world and subscribes a counter to the fight's start event. The test then sets a
// fighter's health to zero, waits for the popup that follows, and taps or presses back to move on.
class RevivedFightTest : public battle_screen::BattleScreenWorld {
protected:
    RevivedFightTest() {
        auto* ads = engine::SceneObject::Create("GameAds")->AddComponent<GameAds>();
        ads->_Config = engine::AssetRef<brume::FrameworkGlobalConfig>(
            engine::Resources::Load<brume::FrameworkGlobalConfig>("Config/FrameworkGlobalConfig"));
        ads->SetData("");
        ads->OnAllDataLoaded();
        Step(180);  // both kinds loaded and ready
        BattleMenu::EventUpdateStartBattle.Add(this, [this] { ++starts; });
    }
    // The event belongs to the class and outlives this fixture, so a subscription left behind
    // would call into a destroyed object.
    ~RevivedFightTest() override { BattleMenu::EventUpdateStartBattle.Remove(this); }

    // Waits up to 1200 frames for the screen to be shown. On a timeout it records a failure and
    // returns null, so callers assert on the result before using it.
    template <class Screen>
    Screen* WaitFor(const char* path) {
        Screen* screen = nullptr;
        EXPECT_TRUE(harness().RunUntil(
            [&] {
                return (screen = dynamic_cast<Screen*>(brume::CanvasManager::IsSpecificUIShown(path))) !=
                       nullptr;
            },
            60 * 20))
            << path << " never opened";
        Step(30);  // its fade-in
        return screen;
    }
    int starts = 0;
};

TEST_F(RevivedFightTest, ALostFightRevivedByAnAdvertisementCanStillBeWon) {
    // Makes the revive task the only one configured, so index 0 in the counter check below refers
    // to it.
    ConfigDailyTaskRecord resurrect;
    resurrect.Task = TaskType::ResurrectHeroes;
    GlobalInfo::ConfigTask = {resurrect};
    DailyRewardManager::I()->AddStatusClaimDaily();
    GlobalInfo::IsShowReplay = true;
    MakeFight();
    PushBattle();
    RunUntilReleased();
    // Drops the fight's opening start, so the 1 expected later is the restart made by the revive
    // alone.
    starts = 0;

    player->SetHP(0);
    auto* lose = WaitFor<LosePopup>(GlobalInfo::UILosePopup);
    ASSERT_NE(lose, nullptr);
    // The loss is already counted when the popup opens, and the revive does not take it back: the
    // count is still 1 after the win.
    EXPECT_EQ(GameData::I()->GetLoseCount(), 1);
    engine::Ui::Tap(*lose->ReplayButton);
    Step(150);  // the advertisement and the fade-out
    EXPECT_EQ(brume::CanvasManager::IsSpecificUIShown(GlobalInfo::UILosePopup), nullptr);
    EXPECT_EQ(player->HP(), player->maxHP() / 2);
    EXPECT_FALSE(player->isDead());
    // The revive uses up its own permission, so this fight cannot offer another.
    EXPECT_FALSE(GlobalInfo::IsShowReplay);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(DailyRewardManager::I()->GetCounterDailyTask(0), 1);

    // The restart holds the fighters again, so the opponent is defeated only once they are
    // released.
    RunUntilReleased();
    npc->SetHP(0);
    auto* win = WaitFor<WinPopup>(GlobalInfo::UIWinPopup);
    ASSERT_NE(win, nullptr);
    const std::int32_t gold = GameData::I()->GetSoftCurrency();
    // Declines the multiplied reward, so only the plain gold is paid after the reward popup is
    // closed.
    PressBack();
    auto* reward = WaitFor<RewardPopup>(GlobalInfo::UIRewardPopup);
    ASSERT_NE(reward, nullptr);
    engine::Ui::Tap(*reward->ContinueButton);
    Step(60);
    EXPECT_EQ(GameData::I()->GetSoftCurrency() - gold, GlobalInfo::RewardGold());
    EXPECT_EQ(GameData::I()->GetStoryModeProgress(), 1);
    EXPECT_EQ(GameData::I()->GetLoseCount(), 1);
    EXPECT_EQ(std::count(pushed.begin(), pushed.end(), std::string(GlobalInfo::UIChooseFighterMenu)), 1);
    EXPECT_EQ(starts, 1);
}

}  // namespace
}  // namespace game

/*
 * Checks the shipped content that GlobalInfo and its screens depend on, rather than behaviour. One
 * test opens each popup by path and confirms its class, its layer and the references it needs for
 * fading. The other reads the designer-set values on the GlobalInfo object and looks up each
 * winter sprite by the name the code uses. A renamed asset or a lost reference therefore fails
 * here, not when a player reaches the screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "game/data/GlobalInfo.h"
#include "game/data/GlobalInfoTestWorld.h"
#include "game/ui/battle/LosePopup.h"
#include "game/ui/battle/WinPopup.h"
#include "game/ui/events/BattlePassPremiumPopup.h"
#include "game/ui/roster/IAPPackPopup.h"
#include "game/ui/roster/RemoveAdsLimitPopup.h"
#include "game/ui/roster/RemoveAdsPopup.h"

namespace game {
namespace {

using global_info_world::World;

// Opens the screen and closes it again, so the next one starts without it. A path that yields
// nothing and a path that yields another class both end as a null cast and stop the check.
template <class Screen>
void ExpectScreen(const char* path, bool fades) {
    SCOPED_TRACE(path);
    brume::BaseUIMenu* opened = brume::CanvasManager::Push(path, {});
    auto* screen = dynamic_cast<Screen*>(opened);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->UILayer(), brume::eUILayer::Popup);
    // Screens name their fading object differently. The compiler picks the member that Screen has,
    // canvasGroup before Holder; a screen with neither would compile and skip this check, whatever
    // fades says.
    if constexpr (requires { screen->canvasGroup; }) {
        EXPECT_EQ(screen->canvasGroup.get() != nullptr, fades);
    } else if constexpr (requires { screen->Holder; }) {
        EXPECT_EQ(screen->Holder.get() != nullptr, fades);
    }
    screen->Pop();
}

TEST(GlobalInfoContent, EveryScreenItOpensLoadsWithItsReferencesSet) {
    World world;
    ExpectScreen<RewardPopup>("Popup/RewardPopup", true);
    ExpectScreen<RemoveAdsPopup>("Popup/RemoveAdsPopup", true);
    ExpectScreen<RemoveAdsLimitPopup>("Popup/RemoveAdsLimitPopup", true);
    ExpectScreen<IAPPackPopup>("Popup/IAPPackPopup", true);
    ExpectScreen<BattlePassPremiumPopup>("Popup/BattlePassPremiumPopup", true);
    ExpectScreen<WinPopup>("Popup/WinPopup", true);
    ExpectScreen<LosePopup>("Popup/LosePopup", true);
    // ExpectScreen has already popped this screen, so GetMenu must still find it while it is
    // closed.
    EXPECT_NE(
        dynamic_cast<RewardPopup*>(brume::CanvasManager::GetMenu("Popup/RewardPopup"))->ContinueButton.get(),
        nullptr);
}

TEST(GlobalInfoContent, TheDesignerValuesCoverWhatTheCodeNames) {
    World world;
    const GlobalInfo& info = world.info();
    // The x value is the alpha a popup reaches when shown and y the alpha it reaches when hidden.
    EXPECT_EQ(info.valueAnimPopup.V2End, engine::Vector2(1.0f, 0.0f)) << "popups fade fully in and out";
    EXPECT_GT(info.valueAnimPopup.Duration, 0.0f);
    EXPECT_NE(info.Gold_M.get(), nullptr);
    for (const engine::Gradient* gradient :
         {&info.gradient_Green, &info.gradient_Yellow, &info.gradient_Red, &info.gradient_Blue,
          &info.gradient_PaleBlue, &info.gradient_Pink, &info.gradient_Purple}) {
        EXPECT_FALSE(gradient->colorKeys().empty());
    }

    // These two must stop the test, because the atlases are dereferenced below.
    ASSERT_NE(info.BG_Atlas.get(), nullptr);
    ASSERT_NE(info.UI_Noel_Atlas.get(), nullptr);
    EXPECT_NE(info.BG_Atlas->GetSprite(GlobalInfo::BG_Noel), nullptr);
    // Every winter sprite the screens swap in by name.
    const std::vector<const char*> winterSprites = {
        GlobalInfo::GUI_ICON_SHOP,
        GlobalInfo::GUI_ICON_FUSION,
        GlobalInfo::GUI_ICON_SKIN,
        GlobalInfo::GUI_ICON_TOURNAMENT,
        GlobalInfo::DAILY_REWARD_BOX,
        GlobalInfo::GUI_ICON_DAILY_TASK,
        GlobalInfo::GUI_ICON_BATTLE_PASS,
        GlobalInfo::GUI_ICON_BOSS,
        GlobalInfo::GUI_CANDY_FRAME_0,
        GlobalInfo::GUI_CANDY_FRAME_1,
        GlobalInfo::GUI_CANDY_FRAME_2,
        GlobalInfo::GUI_SPECIAL_FRAME_0,
        GlobalInfo::GUI_SPECIAL_FRAME_1,
        GlobalInfo::NODE_NORMAL,
        GlobalInfo::NODE_SPECIAL,
        GlobalInfo::NODE_SPECIAL_ACTIVE,
        GlobalInfo::SHOP_COIN_2,
        GlobalInfo::GUI_ICON_BATTLE_PASS_CHEST,
        GlobalInfo::BG_REWARD,
        GlobalInfo::GUI_ICON_CUP,
        GlobalInfo::GUI_ICON_COIN_FREE,
        GlobalInfo::GUI_ICON_COIN_SMALL,
        GlobalInfo::GUI_SAFE_COIN,
        GlobalInfo::GUI_BOX_COIN_PACK,
        GlobalInfo::BG_SALE_TAG,
        GlobalInfo::PACK_REMOVE_ADS,
        GlobalInfo::BG_MISSON,
        GlobalInfo::GUI_DAILY_TASK_CHEST,
        GlobalInfo::SLIDER,
        GlobalInfo::AIM_ARROW,
        GlobalInfo::FRAME_SPECIAL_REWARD,
    };
    // A missing sprite does not end the loop, so one run names every sprite that is absent.
    for (const char* name : winterSprites) EXPECT_NE(info.UI_Noel_Atlas->GetSprite(name), nullptr) << name;
}

}  // namespace
}  // namespace game

/*
 * Loads the shipped battle screens and the shipped board and checks that their parts are bound,
 * typed, ordered and layered as the game code expects. The screens are pushed through the canvas
 * manager as in play, while the board is read straight from its template, apart from the one the
 * fixture builds in memory. Pointers are asserted before they are followed, so a missing part
 * gives a failed test and not a crash.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/TouchJoystick.h"
#include "engine/res/Instantiate.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "framework/ui/CanvasManager.h"
#include "game/battle/InputNormalSkill.h"
#include "game/battle/InputUltimate.h"
#include "game/ui/battle/BannerAnim.h"
#include "game/ui/battle/BattleScreenWorld.h"
#include "game/ui/battle/PausePopup.h"
#include "game/ui/battle/TutorialBattleMenu.h"

namespace game {
namespace {

// The shipped battle screens load strictly, on their layers, with every part their code reaches
// bound: a part left out would be skipped silently at run time.
class BattleScreenTemplatesContent : public battle_screen::BattleScreenWorld {};

// A fatal assertion here leaves only this helper, so the calling test goes on and still checks the
// other panel and the banners.
void ExpectPanel(const BattleInfo* panel) {
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->AvatarImg && panel->FighterName && panel->CurrentHP && panel->WhiteHP &&
                panel->DelayHP && panel->PercentValueHp && panel->AreaTotalHits && panel->TotalHitText);
    // The count is checked first, because the loop below would pass on an empty list.
    ASSERT_EQ(panel->CurrentMP.size(), static_cast<size_t>(BattleInfo::kSegments));
    for (const auto& segment : panel->CurrentMP) EXPECT_NE(segment.get(), nullptr);
}

TEST_F(BattleScreenTemplatesContent, TheBattleScreenHasBothPanelsItsBannersAndItsBadge) {
    MakeFight();
    BattleMenu* screen = PushBattle();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->UILayer(), brume::eUILayer::Menu);
    ExpectPanel(screen->AreaP1.get());
    ExpectPanel(screen->AreaP2.get());
    EXPECT_TRUE(screen->Holder && screen->PauseButton && screen->X2DamgeObj);
    // The list holds pointers to the screen's references, so the loop looks at the bound fields
    // themselves.
    for (const auto* banner : {&screen->READY_Anim, &screen->FIGHT_Anim, &screen->KO_Anim}) {
        ASSERT_NE(banner->get(), nullptr);
        const BannerAnim* anim = (*banner)->GetComponent<BannerAnim>();
        ASSERT_NE(anim, nullptr);
        // The start and end sequences last as long as their banners, so a zero would let one
        // vanish at once.
        EXPECT_GT(anim->duration, 0.0f);
        EXPECT_FALSE((*banner)->IsChildOf(&screen->Holder->gameObject()))
            << "the KO banner shows while the display fades out";
    }
    EXPECT_GT(screen->valueCanvasGroup.Duration, 0.0f);
    // The display has to be fully opaque during the fight, and x is the alpha it reaches then.
    EXPECT_FLOAT_EQ(screen->valueCanvasGroup.V2End.x, 1.0f);
}

TEST_F(BattleScreenTemplatesContent, TheTutorialAndThePauseAreOnTheirLayers) {
    // The cast yields null both when the template fails to load and when its root carries another
    // screen type, so one assertion covers both cases.
    auto* tutorial =
        dynamic_cast<TutorialBattleMenu*>(brume::CanvasManager::Push(GlobalInfo::UITutorialBattleMenu));
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->UILayer(), brume::eUILayer::Menu);
    auto* pause = dynamic_cast<PausePopup*>(brume::CanvasManager::Push(GlobalInfo::UIPausePopup));
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->UILayer(), brume::eUILayer::Popup);
}

// The shipped board carries the battle's touch controls: hidden until a battle loads, the stick
// first and the four buttons the tutorial teaches, the stick's region and the two skill displays.
TEST_F(BattleScreenTemplatesContent, TheBoardCarriesTheTouchControls) {
    // The template's root is inspected without making an instance, so the values are the ones
    // stored in the asset.
    auto prefab = engine::Resources::Load<engine::Template>("Prefabs/GlobalInfo");
    ASSERT_NE(prefab, nullptr);
    const GlobalInfo* info = prefab->root()->GetComponent<GlobalInfo>();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->GameInputController.get(), nullptr);
    EXPECT_FALSE(info->GameInputController->gameObject().activeSelf());
    // One stick and four buttons; the exact size also makes the indexing below valid.
    ASSERT_EQ(info->touchButtonRigs.size(), 5u);
    const auto* stick = dynamic_cast<const engine::TouchJoystick*>(info->touchButtonRigs[0].get());
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ(stick->identifier(), "Joystick");
    for (const auto& control : info->touchButtonRigs) EXPECT_NE(control.get(), nullptr);
    ASSERT_NE(info->touchDynamicJoyRigs.get(), nullptr);
    // The region has to steer the very stick at index 0; another stick of the same type would
    // fail.
    EXPECT_EQ(info->touchDynamicJoyRigs->target(), stick);
    ASSERT_EQ(info->inputButtonRigs.size(), 2u);
    // The order is fixed, the normal skill first and the ultimate second; swapped entries make
    // both casts null.
    const auto* normal = dynamic_cast<const InputNormalSkill*>(info->inputButtonRigs[0].get());
    const auto* ultimate = dynamic_cast<const InputUltimate*>(info->inputButtonRigs[1].get());
    ASSERT_TRUE(normal && ultimate);
    // Each display has to follow its own button, which the identifier proves beyond the display's
    // type.
    EXPECT_EQ(normal->KIButtonSprite->identifier(), "KI");
    EXPECT_EQ(ultimate->ULTIMATEButtonSprite->identifier(), "ULTIMATE");
    EXPECT_TRUE(normal->IconBGFull && normal->IconActive && normal->IconDeactive && normal->CanvasGroup);
}

}  // namespace
}  // namespace game

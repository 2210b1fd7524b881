#pragma once
// The card that shows one fighter: avatar, name, stars, damage value, an advertisement mark and a
// selection glow. The main menu builds its roster from these cards; the skin, fusion and unlock
// offer screens use them too. The card draws from the profile and the tables only; the screens
// bind its button.
//
//   tile->SetData(menu, row);
//   tile->UpdateUI();                     // avatar, advertisement mark and damage from the profile
//   tile->UpdateAnimGlowSelected(true);

#include <vector>

#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseUIComp.h"
#include "framework/ui/BaseUIMenu.h"
#include "game/data/ConfigFighterRecord.h"

namespace game {

class FighterItems : public brume::BaseUIComp {
public:
    engine::Ref<engine::Button> FighterButton;
    engine::Ref<engine::Image> GlowFrame;
    engine::Ref<engine::Image> FighterImg;
    engine::Ref<engine::Image> IconAds;          // optional
    engine::Ref<engine::Label> NameFighterText;  // a random-advertisement fighter keeps the template's text
    engine::Ref<engine::Label> DmgText;          // optional
    std::vector<engine::Ref<engine::Image>> IconStar;

    ENGINE_REFLECT(FighterButton, GlowFrame, FighterImg, IconAds, NameFighterText, DmgText, IconStar)

    void SetData(brume::BaseUIMenu* menu, const ConfigFighterRecord& config);
    void SetDataUnlockFighterPopup(const ConfigFighterRecord& config);
    // Avatar of the equipped skin (grey while locked), the advertisement mark, the damage value.
    void UpdateUI();
    // Base damage plus the upgrade fractions of the saved level, rounded half to even.
    void UpdateStat();
    void UpdateAnimGlowSelected(bool status);
    // The selection glow of a tile: shown and faded in (then pulsed with GlobalInfo's
    // valueGlowFrameAvatar) or faded out. Nothing without a glow.
    static void AnimateGlow(engine::Image* glow, bool status);
    void UpdateStatusSkin(const ConfigFighterRecord& config, int index, bool isUpdateGlowFrane);
    void UpdateStatusSkinMask(const ConfigFighterRecord& config, int index, bool isUpdateGlowFrane);

    int IndexSkin() const { return indexSkin; }
    const ConfigFighterRecord& GetConfig() const { return mConfig; }
    bool IsSelected() const { return mIsSelected; }
    void SetIsSelected(bool value) { mIsSelected = value; }
    brume::BaseUIMenu* parentMenu() const { return mParentMenu.get(); }

    // The engine's standard grey of a locked item.
    static constexpr engine::Color kLocked{0.5f, 0.5f, 0.5f, 1.0f};

private:
    void ResetGlow();
    void UpdateStars();
    void ShowName();

    int indexSkin = 0;
    ConfigFighterRecord mConfig;
    engine::Ref<brume::BaseUIMenu> mParentMenu;
    bool mIsSelected = false;
};

}  // namespace game

#pragma once
// The gold counter placed inside the main menu, tournament, skin and dice screens: the player's
// gold, counted up or down on its label when it changes, and a plus button that opens the gold
// offer. The last amount shown lives in GlobalInfo's shared preset valueTopBar (IntEnd), so every
// bar counts from the same value; a change during a count restarts it from the last completed
// amount.
//
// The screen that holds the bar names itself as the bar's parent when it is created; the bar
// itself never reads it.

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseUIComp.h"
#include "framework/ui/BaseUIMenu.h"

namespace game {

class AudioManager;
class GameData;
class GlobalInfo;

class TopBar : public brume::BaseUIComp {
public:
    engine::Ref<engine::Image> SoftCurrencyIcon;
    engine::Ref<engine::Label> SoftCurrencyText;
    engine::Ref<engine::Button> PlusButton;

    ENGINE_REFLECT(SoftCurrencyIcon, SoftCurrencyText, PlusButton)

    brume::BaseUIMenu* ParentMenu() const { return mParentMenu.get(); }
    void SetParentMenu(brume::BaseUIMenu* menu) { mParentMenu = menu; }

    // Counts the label from the last shown amount to the player's gold now, by the shared preset.
    void UpdateValueSoftCurrency();
    void UpdateUI() { UpdateValueSoftCurrency(); }
    // Opens the gold offer, unless the dice of the dice event is rolling.
    void Plus();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<brume::BaseUIMenu> mParentMenu;
    // Set until the creation step has run: changes announced before it are not shown.
    bool isAwake = true;
    GameData* gameData = nullptr;
    engine::Ref<AudioManager> audioManager;
    engine::Ref<GlobalInfo> globalInfo;
};

}  // namespace game

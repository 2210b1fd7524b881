#pragma once
// One tile of the fusion screen's grid: the fighter's avatar in its current skin (grey and with a
// lock while the fighter is locked) and the selection glow the roster tiles have.

#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/BaseUIComp.h"
#include "game/data/ConfigFighterRecord.h"

namespace game {

class FighterFusionItem : public brume::BaseUIComp {
public:
    engine::Ref<engine::Image> GlowFrame;
    engine::Ref<engine::Image> FighterImg;
    engine::Ref<engine::Image> LockIcon;
    engine::Ref<engine::Button> FighterButton;

    ENGINE_REFLECT(GlowFrame, FighterImg, LockIcon, FighterButton)

    // Keeps the row; the glow starts hidden and transparent.
    void SetData(const ConfigFighterRecord& config);
    void UpdateUI();
    void UpdateAnimGlowSelected(bool status);

    const ConfigFighterRecord& GetConfig() const { return mConfig; }
    bool IsSelected = false;

private:
    ConfigFighterRecord mConfig;
};

}  // namespace game

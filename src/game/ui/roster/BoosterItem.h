#pragma once
// One card of the booster popup: the booster's icon and description, "FREE" with the advertisement
// mark while it can be taken, "USED" and greyed once it is taken for the next fight.
//
//   card->SetData(row);   // the booster table's row of the card's position
//   card->UpdateUI();     // from the daily booster flags

#include <vector>

#include "engine/math/Color.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseUIComp.h"
#include "game/data/ConfigBooster.h"

namespace game {

class BoosterItem : public brume::BaseUIComp {
public:
    engine::Ref<engine::Image> IconBooster;
    engine::Ref<engine::Button> BoosterButton;
    engine::Ref<engine::Image> Claim;  // the state plate
    engine::Ref<engine::Image> Glow;   // shown while the booster is free
    engine::Ref<engine::Label> ClaimText;
    engine::Ref<engine::Image> IconAds;  // shown while the booster is free
    engine::Ref<engine::Label> ContentBT_Text;

    ENGINE_REFLECT(IconBooster, BoosterButton, Claim, Glow, ClaimText, IconAds, ContentBT_Text)

    void SetData(const ConfigBoosterRecord& config);
    void UpdateUI();
    const ConfigBoosterRecord& GetConfig() const { return mConfig; }
    // Taken for the next fight: the daily flag of the row's booster kind is set.
    bool IsTaken() const;

protected:
    void Awake() override;

private:
    engine::Color mBackupColorContentBT = engine::Color::black();
    std::vector<engine::Ref<engine::Image>> listGrayImg;
    ConfigBoosterRecord mConfig;
};

}  // namespace game

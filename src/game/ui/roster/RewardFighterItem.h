#pragma once
// The win screen's bar toward the next story reward fighter: the fighter's avatar in its reward
// skin, a bar that fills by a fifth per story win in cycles of five, and the percentage. It hides
// itself once no reward fighter is left to earn, and stays hidden.
//
//   bar->UpdateUI();   // the win screen, at each versus win it shows

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseUIComp.h"

namespace game {

class RewardFighterItem : public brume::BaseUIComp {
public:
    engine::Ref<engine::Image> ProgressSkinBar;       // filled
    engine::Ref<engine::Image> ProgressSkinWhiteBar;  // the white flash that follows the bar
    engine::Ref<engine::Label> ProgressSkinText;      // the percentage, 0 to 100
    engine::Ref<engine::Image> Avatar;

    ENGINE_REFLECT(ProgressSkinBar, ProgressSkinWhiteBar, ProgressSkinText, Avatar)

    void UpdateUI();
    // Counts the text from the number it shows to percent × 100.
    void UpdateProgressText(float percent);

    // The last target fill, 0 to 1.
    float percent() const { return mPercent; }

protected:
    void Awake() override;

private:
    void Hide();

    float mPercent = 0.0f;
};

}  // namespace game

#pragma once
// The reward popup at "Popup/RewardPopup": tells the player what was received. Its continue button
// or the back key fades it out, closes it first and then runs the continuation it was opened with,
// so a continuation that pushes the popup again gets this same pooled popup for the next reward.
//
//   CanvasManager::Push("Popup/RewardPopup", {RewardData(RewardType::GOLD, 20), next, std::string()});
//
// Parameters: [RewardData, continuation (std::function<void()>, may be empty), skin or hat name
// (std::string, optional)]. Boosters read as the booster popup's rows while that popup is open and
// as "Full Health", "Full Power" or "Full Energy" otherwise. A fighter reward shows its statistics
// on AreaP1 and dresses the menu's player model slot in the skin and hat it grants.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseUIMenu.h"
#include "game/data/RewardData.h"
#include "game/ui/roster/StatFighterItems.h"

namespace engine {
class SceneObject;
class Sprite;
}  // namespace engine

namespace game {

class RewardPopup : public brume::BaseUIMenu {
public:
    static constexpr const char* kPath = "Popup/RewardPopup";
    // Plate widths of the booster rewards (the height stays as designed).
    static constexpr float kPlateWidthBooster = 355.0f;
    static constexpr float kPlateWidthBoosterRow = 400.0f;
    static constexpr float kPlateWidthEnergyRow = 425.0f;

    engine::Ref<engine::CanvasGroup> Holder;  // the body that fades
    engine::Ref<engine::SceneObject> AreaIcon;
    engine::Ref<engine::Image> IconReward;
    engine::Ref<engine::SceneObject> AreaFighterInfomation;  // optional
    engine::Ref<engine::Image> AmountBG;                     // the amount plate, resized per reward
    engine::Ref<engine::Label> RewardText;
    engine::Ref<StatFighterItems> AreaP1;  // optional: the rewarded fighter's panel
    engine::Ref<engine::Button> ContinueButton;
    engine::Ref<engine::SceneObject> AreaEventNoel;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, Holder, AreaIcon, IconReward, AreaFighterInfomation, AmountBG,
                           RewardText, AreaP1, ContinueButton, AreaEventNoel)

    void Init(const brume::InitParams& initParams) override;
    void HandleSafeChoice() override { Continue(); }

    // Fades out, closes and runs the continuation, once per opening.
    void Continue();

    const RewardData& reward() const { return mReward; }
    const std::string& nameSkin() const { return mNameSkin; }
    // The fighter reward's skin and hat, as the preview would dress it.
    std::int32_t fighterSkin() const { return mFighterSkin; }
    std::int32_t fighterSkinMask() const { return mFighterSkinMask; }

protected:
    void Awake() override;

private:
    struct Look {
        std::shared_ptr<engine::Sprite> icon;
        std::string text;
        float plateWidth = 0.0f;
    };

    void UpdateUI();
    Look LookOf(const RewardData& reward) const;
    void PickFighterLook();
    void CloseAndContinue();

    RewardData mReward;
    std::function<void()> mContinuation;
    std::string mNameSkin;
    std::int32_t mFighterSkin = 0;
    std::int32_t mFighterSkinMask = 0;
    engine::Vector2 originalAmountBG_Size;
    bool mClosing = false;
};

}  // namespace game

#pragma once
// The reward popup at "Popup/RewardPopup": shows one granted reward. Its continue button or the
// back key fades it out, closes it and then runs the continuation it was opened with. In this form
// it shows nothing beyond keeping the reward; the icons, texts and the fighter preview arrive with
// the live events and rewards.
//
//   CanvasManager::Push("Popup/RewardPopup", {RewardData(RewardType::GOLD, 20), next, std::string()});
//
// Parameters: [RewardData, continuation (std::function<void()>, may be empty), skin name
// (std::string, optional)].

#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/BaseUIMenu.h"
#include "game/data/RewardData.h"

namespace game {

class RewardPopup : public brume::BaseUIMenu {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;  // the content that fades
    engine::Ref<engine::Button> btnContinue;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, canvasGroup, btnContinue)

    void Init(const brume::InitParams& initParams) override;
    void HandleSafeChoice() override { OnContinue(); }

    // Fades out, closes and runs the continuation, once per opening.
    void OnContinue();

    const RewardData& reward() const { return mReward; }
    const std::string& nameSkin() const { return mNameSkin; }

protected:
    void Awake() override;

private:
    void CloseAndContinue();

    RewardData mReward;
    std::function<void()> mContinuation;
    std::string mNameSkin;
    bool mClosing = false;
};

}  // namespace game

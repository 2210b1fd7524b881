#pragma once
// One tier of the battle pass, anchored along its track's bar at its threshold. It lights once the
// track's progress reaches the threshold and it is not claimed yet; it can be claimed when lit, and
// on the special track outside the ads-pack mode only once the premium pass is owned. A fighter
// reward whose named skin or hat the player already owns grants the tier's alternative instead.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseUIComp.h"
#include "game/data/ConfigBattlePass.h"

namespace game {

class BattlePassMenu;

class BattlePassItem : public brume::BaseUIComp {
public:
    static constexpr const char* kClaimReason = "Claim Battle Pass";
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseSeconds = 0.25f;
    static constexpr int kPulseLoops = 10;

    engine::Ref<engine::Label> AmountText;
    engine::Ref<engine::Label> PriceText;  // the threshold
    engine::Ref<engine::RectTransform> AreaFrame;
    engine::Ref<engine::Image> GlowFrame;
    engine::Ref<engine::SceneObject> AreaGlow;
    std::vector<engine::Ref<engine::Image>> IconReward;  // by RewardType; entry 2 the fighter's avatar
    engine::Ref<engine::Image> EffectGlow;
    engine::Ref<engine::Image> PriceBG_Enable;  // optional
    engine::Ref<engine::Button> ClaimButton;
    engine::Ref<engine::Image> IconAds;  // optional; always hidden
    bool mIsSpecial = false;             // a template of the special track
    bool mIsBig = false;                 // the gold template
    engine::Ref<engine::Image> FrameTop;
    engine::Ref<engine::Image> FrameBottom;
    engine::Ref<engine::Image> PriceBG;

    ENGINE_REFLECT(AmountText, PriceText, AreaFrame, GlowFrame, AreaGlow, IconReward, EffectGlow,
                   PriceBG_Enable, ClaimButton, IconAds, mIsSpecial, mIsBig, FrameTop, FrameBottom, PriceBG)

    void SetData(const ConfigBattlePassRecord& config, BattlePassMenu* parentMenu, float maxLevel);
    void UpdateUI();
    void Claim();
    // Marks the tier claimed and grants its reward (or the alternative); `callback` runs when its
    // reward popup closes, or at once for a reward that opens none.
    void OnClaim(std::function<void()> callback);
    void PlayAnimAreaFrame();

    float PercentProgress() const { return mPercentProgress; }
    bool CanClaim() const { return mCanClaim; }
    const ConfigBattlePassRecord& GetConfig() const { return mConfig; }
    BattlePassMenu* ParentMenu() const;

private:
    void ApplyNoelLook();
    void UpdateIcons();
    bool Claimed() const;

    float mPercentProgress = 0.0f;
    bool mCanClaim = false;
    ConfigBattlePassRecord mConfig;
    engine::Ref<BattlePassMenu> mParentMenu;
};

}  // namespace game

#pragma once
// The two offer popups that sell a timed battle boost for three rewarded advertisements, counted in
// the saved profile across showings and restarts:
//   - RewardDamgePopup ("Popup/RewardDamgePopup"): four times the damage to the opponent for 8 hours;
//     it closes at once into its continuation while that reward runs;
//   - RewardFullEnergyPopup ("Popup/RewardFullEnergyPopup"): full energy at the start of every fight
//     for 8 hours, 30 minutes more the first time.
//
//   CanvasManager::Push(GlobalInfo::UIRewardDamgePopup, {std::any(continuation)});
//
// The third advertisement grants the boost through the profile's timed-reward grant (which starts a
// reward that is off from zero minutes and restarts its watcher), then shows the reward popup; the
// continuation runs when that closes, or when the offer is declined. It runs once per opening,
// whatever the back key does during the fades.

#include <cstdint>
#include <functional>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/data/SharedEnums.h"
#include "game/ui/battle/AdOfferPopup.h"

namespace engine {
class SceneObject;
}

namespace game {

class BattleBoostPopup : public AdOfferPopup {
public:
    static constexpr std::int32_t kAdsNeeded = 3;
    static constexpr std::int32_t kMinutesPerGrant = 480;

    engine::Ref<engine::Label> ContentText;  // the offer, written when the popup is made
    engine::Ref<engine::Button> ShowAdsButton;
    engine::Ref<engine::Label> AmountAdsText;  // count + "/3 Ads"
    engine::Ref<engine::Button> NoThanksButton;
    engine::Ref<engine::SceneObject> AreaEventNoel;

    ENGINE_REFLECT_DERIVED(AdOfferPopup, ContentText, ShowAdsButton, AmountAdsText, NoThanksButton,
                           AreaEventNoel)

    void UpdatePriceAds();

protected:
    void Awake() override;

    // Keeps the continuation and fades in.
    void Open(const brume::InitParams& initParams);

    // What differs between the two offers.
    virtual std::string OfferText() const = 0;
    virtual std::int32_t Counter() const = 0;
    virtual void SetCounter(std::int32_t value) = 0;
    virtual RewardType Kind() const = 0;
    // Grants the boost through the profile.
    virtual void Grant() = 0;

private:
    void OnRewarded() override;
};

class RewardDamgePopup : public BattleBoostPopup {
public:
    ENGINE_REFLECT_DERIVED(BattleBoostPopup)

    void Init(const brume::InitParams& initParams) override;

protected:
    std::string OfferText() const override;
    std::int32_t Counter() const override;
    void SetCounter(std::int32_t value) override;
    RewardType Kind() const override { return RewardType::DMGBOOST; }
    void Grant() override;

private:
    engine::Routine ShowNoThanksLater();
};

class RewardFullEnergyPopup : public BattleBoostPopup {
public:
    static constexpr std::int32_t kFirstGrantBonusMinutes = 30;

    engine::Ref<engine::SceneObject> BonusBG;  // the first-time badge

    ENGINE_REFLECT_DERIVED(BattleBoostPopup, BonusBG)

    void Init(const brume::InitParams& initParams) override;
    void UpdateUI();

protected:
    std::string OfferText() const override;
    std::int32_t Counter() const override;
    void SetCounter(std::int32_t value) override;
    RewardType Kind() const override { return RewardType::MPBOOST; }
    void Grant() override;
};

}  // namespace game

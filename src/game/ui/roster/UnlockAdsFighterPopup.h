#pragma once
// The ad-unlock fighter offer at "Popup/UnlockAdsFighterPopup", which the lose popup opens after a
// declined revive. It offers the first locked fighters priced in advertisements: one, and two from
// the fourth showing of a run on. The first showing of a run, and the first after an unlock, asks
// for three rewarded advertisements (counted in the saved profile); later showings ask for one
// ("Free"). With no such fighter left it hands over to the damage offer, or closes at once while
// that reward runs.
//
//   CanvasManager::Push(GlobalInfo::UIUnlockAdsFighterPopup, {std::any(continuation)});
//
// An earned offer grants every offered fighter at once (and so saves them together) before the
// reward popups show them one after another; the continuation runs when the last one closes, or
// when the offer is declined, once per opening.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/ui/battle/AdOfferPopup.h"

namespace engine {
class SceneObject;
}

namespace game {

struct ConfigFighterRecord;

class UnlockAdsFighterPopup : public AdOfferPopup {
public:
    static constexpr std::int32_t kAdsNeeded = 3;
    static constexpr const char* kTileNameText = "NameText";  // the tile's label of the fighter's name

    // The fighter tile, hidden and cloned twice under its parent.
    engine::Ref<engine::SceneObject> FighterPrefab;
    engine::Ref<engine::Button> ShowAdsButton;
    engine::Ref<engine::SceneObject> AreaAmount;  // the ad count of a three-advertisement showing
    engine::Ref<engine::Label> FreeText;          // shown instead on one-advertisement showings
    engine::Ref<engine::Label> AmountAdsText;     // "k/3 Ads" or "Free"
    engine::Ref<engine::Button> NoThanksButton;
    engine::Ref<engine::SceneObject> AreaEventNoel;

    ENGINE_REFLECT_DERIVED(AdOfferPopup, FighterPrefab, ShowAdsButton, AreaAmount, FreeText, AmountAdsText,
                           NoThanksButton, AreaEventNoel)

    void Init(const brume::InitParams& initParams) override;

    void UpdatePriceAds();

    // The fighters offered in this showing, and the two tiles.
    const std::vector<const ConfigFighterRecord*>& offered() const { return mListConfig; }
    const std::vector<engine::Ref<engine::SceneObject>>& tiles() const { return mListFighterItems; }

protected:
    void Awake() override;

private:
    void OnRewarded() override;
    void UpdateUI();
    bool ThreeAdsShowing() const;
    void Unlock();
    engine::Routine CheckShowNoThanksButton();

    std::vector<engine::Ref<engine::SceneObject>> mListFighterItems;
    std::vector<const ConfigFighterRecord*> mListConfig;
    std::vector<const ConfigFighterRecord*> mListConfigFighterAds;
    engine::RoutineHandle mNoThanksRoutine;
};

}  // namespace game

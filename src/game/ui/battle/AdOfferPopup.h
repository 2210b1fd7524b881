#pragma once
// A popup that offers something for rewarded advertisements and carries a continuation. Show ads
// asks for one advertisement at a time; a failed one fades the panel back in; a missing one fades
// it out behind the "No Reward Ads" message, whose close brings it back. Either leaves the offer open. No
// thanks (or the back key) declines: the panel fades out, the continuation runs once and the popup closes.
//
//   class MyOffer : public AdOfferPopup { void OnRewarded() override; };

#include <functional>

#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/BaseUIMenu.h"

namespace game {

class AdOfferPopup : public brume::BaseUIMenu {
public:
    engine::Ref<engine::CanvasGroup> Holder;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, Holder)

    void HandleSafeChoice() override { NoThanks(); }

    void ShowAds();
    void NoThanks();

protected:
    enum class Choice { Open, AdRequested, Taken };

    // An advertisement's reward arrived; the choice is AdRequested.
    virtual void OnRewarded() = 0;

    // Runs the continuation (once) and closes.
    void CloseAndContinue();
    void Fade(bool shown, std::function<void()> then = {});

    std::function<void()> mAction;
    Choice mChoice = Choice::Open;
};

}  // namespace game

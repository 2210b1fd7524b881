#pragma once
// The one-fight booster popup at "Popup/BoosterPopup", opened by Fight once a match has been
// played. In this form it holds no booster cards: Fight fades it out and starts the fight through
// the screen that opened it, Back (and the back key) closes it without fighting; both run the
// opener's continuation.
//
// Parameters: [continuation or empty].

#include <functional>

#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/BaseUIMenu.h"

namespace game {

class BoosterPopup : public brume::BaseUIMenu {
public:
    engine::Ref<engine::CanvasGroup> Holder;
    engine::Ref<engine::Button> BackButton;
    engine::Ref<engine::Button> FightButton;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, Holder, BackButton, FightButton)

    void Init(const brume::InitParams& initParams) override;
    void HandleSafeChoice() override { Back(); }
    void Fight();
    void Back();

protected:
    void Awake() override;

private:
    std::function<void()> mAction;
};

}  // namespace game

#pragma once
// The popup at "Popup/DoneTutorialBattlePopup" that ends the battle tutorial. Its continue button
// fades it out, runs the continuation it was opened with (once) and closes it. The back key is
// ignored.
//
//   CanvasManager::Push(GlobalInfo::UIDoneTutorialBattlePopup, {std::any(continuation)});

#include <functional>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/BaseUIMenu.h"

namespace engine {
class SceneObject;
}

namespace game {

class DoneTutorialBattlePopup : public brume::BaseUIMenu {
public:
    engine::Ref<engine::CanvasGroup> Holder;
    engine::Ref<engine::Button> ContinueButton;
    engine::Ref<engine::SceneObject> AreaEventNoel;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, Holder, ContinueButton, AreaEventNoel)

    void Init(const brume::InitParams& initParams) override;
    void Continue();

protected:
    void Awake() override;

private:
    std::function<void()> mAction;
    bool mClosing = false;
};

}  // namespace game

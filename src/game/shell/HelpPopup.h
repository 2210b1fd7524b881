#pragma once
// The help popup at "Popup/HelpPopup", opened from the in-fight pause popup. Its back button goes
// back to the screen it was opened from; the back key does nothing here.
//
//   CanvasManager::Push("Popup/HelpPopup", {std::string("Popup/PausePopup")});
//
// Parameters: [the path to return to (std::string)], "Popup/PausePopup" when none is given. The
// pause popup is reopened with the single value false, so it comes back without its fade-in.

#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "framework/ui/BaseUIMenu.h"

namespace engine {
class SceneObject;
}

namespace game {

class AudioManager;

class HelpPopup : public brume::BaseUIMenu {
public:
    static constexpr const char* kPath = "Popup/HelpPopup";
    static constexpr const char* kDefaultBackMenu = "Popup/PausePopup";

    engine::Ref<engine::Button> BackButton;
    engine::Ref<engine::SceneObject> AreaEventNoel;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, BackButton, AreaEventNoel)

    void Init(const brume::InitParams& initParams) override;

    // Plays CLICK, opens the screen to return to, then closes the help popup.
    void Back();

    const std::string& nameBackMenu() const { return mNameBackMenu; }

protected:
    void Awake() override;

private:
    std::string mNameBackMenu = kDefaultBackMenu;
    engine::Ref<AudioManager> audioManager;
};

}  // namespace game

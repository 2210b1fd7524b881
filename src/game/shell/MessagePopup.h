#pragma once
// The shared message popup at "Popup/MessagePopup": a notice with one close button, or a question
// with no and yes. Every screen uses it for what the player must know.
//
//   CanvasManager::Push("Popup/MessagePopup",
//                       {std::string("No Reward Ads"), std::string(GlobalInfo::NoAdsContent), onClose});
//   CanvasManager::Push("Popup/MessagePopup", {title, text, std::any(), onNo, onYes, false});
//
// Parameters: three [title, content, close action] or six [title, content, close action, no action,
// yes action, fade flag]; texts are std::string (or const char*), actions std::function<void()>
// or an empty entry. An empty title or content leaves its label showing what it showed before.
// Close (its button and the back key) fades out, then runs the close action and closes; no and yes
// run their action and close at once.
//
// Every opening replaces all three actions: an opening with three values has no no or yes action,
// and one with any other number of values (none included) has no action at all and shows no
// button, so only the back key closes it. A caller's action therefore never runs for another
// caller's message.

#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "framework/ui/BaseUIMenu.h"

namespace engine {
class SceneObject;
}

namespace game {

class AudioManager;
class GlobalInfo;

class MessagePopup : public brume::BaseUIMenu {
public:
    static constexpr const char* kPath = "Popup/MessagePopup";

    engine::Ref<engine::CanvasGroup> Holder;  // the content that fades
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Button> NoButton;
    engine::Ref<engine::Button> YesButton;
    engine::Ref<engine::Label> TitleText;
    engine::Ref<engine::Label> ContentText;
    engine::Ref<engine::SceneObject> AreaEventNoel;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, Holder, CloseButton, NoButton, YesButton, TitleText,
                           ContentText, AreaEventNoel)

    void Init(const brume::InitParams& initParams) override;
    void HandleSafeChoice() override { Close(); }

    // Plays BACK, fades out, then runs the close action and closes.
    void Close();
    // Play CLICK, run their action and close at once, without the fade.
    void OnNo();
    void OnYes();

protected:
    void Awake() override;

private:
    void StoreMessage(const brume::InitParams& initParams);
    void ForgetActions();
    void ShowButtons(bool close, bool question);
    void ShowMessage();
    void FadeIn(bool animate);
    void FinishClose();
    void Answer(std::function<void()> answer);

    std::string strTitle;
    std::string strContent;
    std::function<void()> action;
    std::function<void()> onNo;
    std::function<void()> onYes;
    engine::Ref<GlobalInfo> globalInfo;
    engine::Ref<AudioManager> audioManager;
};

}  // namespace game

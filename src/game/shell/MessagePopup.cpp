#include "game/shell/MessagePopup.h"

#include <utility>

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "game/data/GlobalInfo.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ShellScreenHelpers.h"

namespace game {

void MessagePopup::Awake() {
    globalInfo = GlobalInfo::I();
    audioManager = AudioManager::I();
    ShowAreaEventNoel(AreaEventNoel.get());
    if (engine::Button* b = CloseButton.get()) b->onClick.AddListener(this, [this] { Close(); });
    if (engine::Button* b = NoButton.get()) b->onClick.AddListener(this, [this] { OnNo(); });
    if (engine::Button* b = YesButton.get()) b->onClick.AddListener(this, [this] { OnYes(); });
}

void MessagePopup::Init(const brume::InitParams& initParams) {
    const std::size_t count = initParams.size();
    bool animate = true;
    if (count == 3 || count == 6) {
        StoreMessage(initParams);
        ShowButtons(count == 3, count == 6);
        if (count == 6) {
            const std::optional<bool> fade = ReadFlagParam(initParams, 5, kPath);
            if (!fade) engine::Log::Error("Popup/MessagePopup: a question needs its fade flag; fading in");
            animate = fade.value_or(true);
        }
    } else {
        // Whoever opens the popup this way brought no actions; the last caller's must not run for
        // this message.
        ForgetActions();
        ShowButtons(false, false);
    }
    FadeIn(animate);
    ShowMessage();
}

void MessagePopup::StoreMessage(const brume::InitParams& initParams) {
    strTitle = ReadTextParam(initParams, 0, kPath);
    strContent = ReadTextParam(initParams, 1, kPath);
    action = ReadActionParam(initParams, 2, kPath);
    const bool question = initParams.size() == 6;
    onNo = question ? ReadActionParam(initParams, 3, kPath) : nullptr;
    onYes = question ? ReadActionParam(initParams, 4, kPath) : nullptr;
}

void MessagePopup::ForgetActions() {
    action = nullptr;
    onNo = nullptr;
    onYes = nullptr;
}

void MessagePopup::ShowButtons(bool close, bool question) {
    ShowButton(CloseButton, close);
    ShowButton(NoButton, question);
    ShowButton(YesButton, question);
}

void MessagePopup::ShowMessage() {
    if (engine::Label* title = TitleText.get(); title && !strTitle.empty()) title->SetText(strTitle);
    if (engine::Label* content = ContentText.get(); content && !strContent.empty())
        content->SetText(strContent);
}

void MessagePopup::FadeIn(bool animate) {
    engine::CanvasGroup* holder = Holder.get();
    GlobalInfo* info = globalInfo.get();
    if (holder == nullptr || info == nullptr) return;
    if (animate) {
        info->AnimFadePopup(holder, false, {});
        return;
    }
    // Shown at once: the last closing faded the content out and made it untouchable, and a
    // question the player cannot see or answer would leave only the back key.
    engine::KillTweens(*holder);
    holder->SetAlpha(info->valueAnimPopup.V2End.x);
    holder->SetInteractable(true);
}

void MessagePopup::Close() {
    PlayShellSound(audioManager, MenuSoundIndex::BACK);
    engine::CanvasGroup* holder = Holder.get();
    GlobalInfo* info = globalInfo.get();
    if (holder == nullptr || info == nullptr) {
        FinishClose();
        return;
    }
    // A second Close during the fade restarts it; only the last fade completes, so the close action
    // still runs once.
    info->AnimFadePopup(holder, true, [this] { FinishClose(); });
}

void MessagePopup::FinishClose() {
    // A copy: the action may open screens, and this popup's fields must not change under it.
    if (std::function<void()> onClose = action) onClose();
    strTitle.clear();
    strContent.clear();
    Pop();
}

void MessagePopup::OnNo() { Answer(onNo); }

void MessagePopup::OnYes() { Answer(onYes); }

void MessagePopup::Answer(std::function<void()> answer) {
    PlayShellSound(audioManager, MenuSoundIndex::CLICK);
    if (answer) answer();
    Pop();
}

}  // namespace game

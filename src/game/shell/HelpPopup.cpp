/*
 * Remembers at Init which screen to return to, and on the back button pushes that screen before
 * popping this one.
 */
#include "game/shell/HelpPopup.h"

#include "framework/ui/CanvasManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ShellScreenHelpers.h"

namespace game {

void HelpPopup::Awake() {
    audioManager = AudioManager::I();
    ShowAreaEventNoel(AreaEventNoel.get());
    if (engine::Button* b = BackButton.get()) b->onClick.AddListener(this, [this] { Back(); });
}

void HelpPopup::Init(const brume::InitParams& initParams) {
    // An empty path names no screen: returning there would open nothing and strand the player.
    std::string back = ReadTextParam(initParams, 0, kPath);
    mNameBackMenu = back.empty() ? std::string(kDefaultBackMenu) : std::move(back);
}

void HelpPopup::Back() {
    PlayShellSound(audioManager, MenuSoundIndex::CLICK);
    // The path text decides, so a caller naming "Popup/PausePopup" itself gets the same reopening
    // as one that named nothing; another screen is pushed without values.
    if (mNameBackMenu == kDefaultBackMenu) {
        brume::CanvasManager::Push(mNameBackMenu, {false});
    } else {
        brume::CanvasManager::Push(mNameBackMenu);
    }
    Pop();
}

}  // namespace game

/*
 * Connects the popup's controls to the stored settings. Awake fetches the shared managers and
 * attaches the listeners, Init fades the content in and shows the stored values, and the change
 * handlers pass new values to the shared helpers, which write the profile and update the audio.
 * Awake has to run before Init and the handlers, because they dereference gameData without a
 * check. The other scene references are tested before use, so a template may leave controls out.
 */
#include "game/shell/SettingPopup.h"

#include "engine/scene/SceneObject.h"
#include "framework/ui/CanvasManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/data/SharedEnums.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ShellScreenHelpers.h"

namespace game {

void SettingPopup::Awake() {
    gameData = GameData::I();
    globalInfo = GlobalInfo::I();
    audioManager = AudioManager::I();
    ShowAreaEventNoel(AreaEventNoel.get());
    if (engine::Scrollbar* s = ScrollbarMusic.get())
        s->onValueChanged.AddListener(this, [this](float v) { ChangeMusic(v); });
    if (engine::Scrollbar* s = ScrollbarSound.get())
        s->onValueChanged.AddListener(this, [this](float v) { ChangeSound(v); });
    if (engine::Button* b = HapticButton.get()) b->onClick.AddListener(this, [this] { ChangeHaptic(); });
    if (engine::Button* b = CloseButton.get()) b->onClick.AddListener(this, [this] { Close(); });
    if (engine::Button* b = UnlockAllFighterButton.get())
        b->onClick.AddListener(this, [this] { UnlockAllFighter(); });
    if (engine::Button* b = Add1000AllMoneyButton.get())
        b->onClick.AddListener(this, [this] { Add1000AllMoney(); });
    if (engine::SceneObject* area = AreaCheat.get()) engine::SceneObject::Destroy(area);
}

void SettingPopup::Init(const brume::InitParams& /*initParams*/) {
    // The false flag and empty callback are the opening form of the fade; Close passes true and a
    // callback that pops.
    if (GlobalInfo* info = globalInfo.get()) info->AnimFadePopup(Holder.get(), false, {});
    if (engine::Scrollbar* s = ScrollbarMusic.get()) s->SetValue(gameData->GetMusicStatus());
    if (engine::Scrollbar* s = ScrollbarSound.get()) s->SetValue(gameData->GetSoundStatus());
    ShowHaptic(gameData->GetVibrationStatus());
}

// The audio manager may be gone by now; the helper accepts null and still stores the volume.
void SettingPopup::ChangeMusic(float value) {
    StoreMusicVolume(*gameData, audioManager.get(), ScrollbarMusic.get(), value);
}

void SettingPopup::ChangeSound(float value) {
    StoreSoundVolume(*gameData, audioManager.get(), ScrollbarSound.get(), value);
}

void SettingPopup::ChangeHaptic() {
    PlayShellSound(audioManager, MenuSoundIndex::CLICK);
    FlipVibration(*gameData, ScrollbarHaptic.get());
}

// Sets the bar when the popup opens; later flips move it through FlipVibration.
void SettingPopup::ShowHaptic(bool on) {
    if (engine::Scrollbar* s = ScrollbarHaptic.get()) s->SetValue(on ? 1.0f : 0.0f);
}

void SettingPopup::Close() {
    PlayShellSound(audioManager, MenuSoundIndex::BACK);
    engine::CanvasGroup* holder = Holder.get();
    GlobalInfo* info = globalInfo.get();
    // Pop normally runs from the fade's callback. With no holder or no GlobalInfo there is no fade
    // to call it, so it is called directly, or the popup would stay open.
    if (holder == nullptr || info == nullptr) {
        Pop();
        return;
    }
    info->AnimFadePopup(holder, true, [this] { Pop(); });
}

void SettingPopup::UnlockAllFighter() {
    PlayShellSound(audioManager, MenuSoundIndex::CLICK);
    // With no fighter table loaded, no fighter is unlocked, but an open fighter menu is still
    // refreshed below.
    if (const auto& table = ConfigDataManager::configFighter) {
        for (const ConfigFighterRecord& row : table->records) {
            gameData->UnlockFighter(row.id, FighterUnlockReason::CHEAT, UIIdentifier);
        }
    }
    // Running the fighter menu's Init again lets it pick up the new unlocks; null means there is
    // no such menu to refresh.
    if (brume::BaseUIMenu* mainMenu = brume::CanvasManager::GetMenu(GlobalInfo::UIChooseFighterMenu, false)) {
        mainMenu->Init({});
    }
}

void SettingPopup::Add1000AllMoney() {
    PlayShellSound(audioManager, MenuSoundIndex::CLICK);
    gameData->AddSoftCurrency(GlobalInfo::AddCheatValueMoney, "Cheat");
    gameData->AddHardCurrency(GlobalInfo::AddCheatValueMoney, "Cheat");
}

}  // namespace game

/*
 * Runs the opening screen: it fades in on Init, and Apply fades it out and then notifies the
 * subscribers of the remote-parameter event. Three tester toggles flip flags on the shared
 * GameRemoteConfig and rewrite their labels from those flags. Awake has to come before Init and
 * the button handlers, because it fetches the audio manager and the GlobalInfo that runs the
 * fades.
 */
#include "game/shell/FlashScreen.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "framework/core/Utility.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/services/GameRemoteConfig.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ShellScreenHelpers.h"

namespace game {
namespace {

const char* OnOff(bool on) { return on ? "On" : "Off"; }

// A tester label, only while the area that holds it exists.
void SetTesterLabel(const engine::Ref<engine::SceneObject>& area, const engine::Ref<engine::Label>& label,
                    const char* caption, bool on) {
    if (!area) return;
    if (engine::Label* l = label.get()) l->SetText(std::string(caption) + OnOff(on));
}

}  // namespace

void FlashScreen::Awake() {
    audioManager = AudioManager::I();
    globalInfo = GlobalInfo::I();
    if (engine::Button* b = ApplyButton.get()) b->onClick.AddListener(this, [this] { Apply(); });
    if (engine::Button* b = PackAdsButton.get()) b->onClick.AddListener(this, [this] { PackAds(); });
    if (engine::Button* b = EventNoelButton.get()) b->onClick.AddListener(this, [this] { EventNoel(); });
    if (engine::Button* b = BattlePassButton.get()) b->onClick.AddListener(this, [this] { BattlePass(); });
    if (engine::SceneObject* area = AreaCheat.get()) engine::SceneObject::Destroy(area);
}

void FlashScreen::Init(const brume::InitParams& /*initParams*/) {
    if (GlobalInfo* info = globalInfo.get()) info->AnimFadePopup(Holder.get(), false, {});
    // The delayed refresh writes nothing once AreaCheat is gone, since SetTesterLabel checks the
    // area first.
    StartCoroutine(brume::Utility::CRDelayFunction(kRefreshLabelsDelay, [this] { RefreshTesterLabels(); }));
}

// Nothing here blocks a second press, so subscribers can be called more than once; the one that
// opens the main menu ignores repeats by its own flag.
void FlashScreen::Apply() {
    PlayShellSound(audioManager, MenuSoundIndex::CLICK);
    // A snapshot: whoever subscribes during the fade is not called for this press.
    const engine::MulticastDelegate<> listeners = GameRemoteConfig::EventUpdateParam;
    // Captures the delegate by value, because the fade calls this after Apply has returned.
    auto raise = [listeners] {
        if (!listeners.empty()) listeners.Invoke();
    };
    engine::CanvasGroup* holder = Holder.get();
    GlobalInfo* info = globalInfo.get();
    // Without a group to fade or a GlobalInfo to run the fade, the event is raised at once, so
    // start-up still moves on.
    if (holder == nullptr || info == nullptr) {
        raise();
        return;
    }
    info->AnimFadePopup(holder, true, raise);
}

void FlashScreen::PackAds() {
    PlayShellSound(audioManager, MenuSoundIndex::CLICK);
    GameRemoteConfig* remote = GameRemoteConfig::I();
    // The flag flips first, because the stored status and the label are both derived from its new
    // value: from false, it stores "On" and shows "Pack Ads: On".
    remote->ShowIAP_Ads = !remote->ShowIAP_Ads;
    remote->SetStatusShowIAP_Ads(OnOff(remote->ShowIAP_Ads));
    if (remote->UpdateAdsPackData()) GameData::I()->RecheckAdPack();
    UpdateTextPackAds();
}

void FlashScreen::EventNoel() {
    PlayShellSound(audioManager, MenuSoundIndex::CLICK);
    GameRemoteConfig* remote = GameRemoteConfig::I();
    // GameManager reads this flag when it opens the main menu, to play the snow or destroy it, so
    // a later press no longer affects the snow.
    remote->IsEventNoel = !remote->IsEventNoel;
    UpdateTextEventNoel();
}

void FlashScreen::BattlePass() {
    PlayShellSound(audioManager, MenuSoundIndex::CLICK);
    GameRemoteConfig* remote = GameRemoteConfig::I();
    // Only the flag and its label change here; unlike PackAds, no status is stored and no pack
    // data is rechecked.
    remote->ShowBattlePass = !remote->ShowBattlePass;
    UpdateTextBattlePass();
}

void FlashScreen::RefreshTesterLabels() {
    UpdateTextPackAds();
    UpdateTextEventNoel();
    UpdateTextBattlePass();
}

void FlashScreen::UpdateTextPackAds() {
    SetTesterLabel(AreaCheat, PackAdsText, "Pack Ads: ", GameRemoteConfig::I()->ShowIAP_Ads);
}

void FlashScreen::UpdateTextEventNoel() {
    SetTesterLabel(AreaCheat, EventNoelText, "Event Noel: ", GameRemoteConfig::I()->IsEventNoel);
}

void FlashScreen::UpdateTextBattlePass() {
    SetTesterLabel(AreaCheat, BattlePassText, "Battle Pass: ", GameRemoteConfig::I()->ShowBattlePass);
}

}  // namespace game

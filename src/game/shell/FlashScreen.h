#pragma once
// The first screen of the run, at "Menu/FlashScreen": shown while the tables and records load.
// Its apply button (and the back key) fades it out and then raises, for whoever listened when it
// was pressed, the remote-parameter event on which start-up opens the main menu and closes this
// screen.
//
// The tester toggles (advertisement packs, winter theme, battle pass) sit in AreaCheat, which the
// screen destroys when it is created, so players never see them; the toggles and their labels
// work only while that area exists.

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

class FlashScreen : public brume::BaseUIMenu {
public:
    static constexpr const char* kPath = "Menu/FlashScreen";
    // Seconds after Init before the tester labels are refreshed.
    static constexpr float kRefreshLabelsDelay = 0.1f;

    engine::Ref<engine::CanvasGroup> Holder;  // the content that fades
    engine::Ref<engine::SceneObject> AreaCheat;
    engine::Ref<engine::Button> ApplyButton;
    engine::Ref<engine::Button> PackAdsButton;
    engine::Ref<engine::Label> PackAdsText;
    engine::Ref<engine::Button> EventNoelButton;
    engine::Ref<engine::Label> EventNoelText;
    engine::Ref<engine::Button> BattlePassButton;
    engine::Ref<engine::Label> BattlePassText;

    ENGINE_REFLECT_DERIVED(brume::BaseUIMenu, Holder, AreaCheat, ApplyButton, PackAdsButton, PackAdsText,
                           EventNoelButton, EventNoelText, BattlePassButton, BattlePassText)

    void Init(const brume::InitParams& initParams) override;
    void HandleSafeChoice() override { Apply(); }

    // Plays CLICK, fades out, then raises GameRemoteConfig::EventUpdateParam for the subscribers it
    // had at the press.
    void Apply();
    // Tester toggles: advertisement packs (stored as "On"/"Off", re-checking the pack promotion when
    // the pack data may have changed), the winter theme, the battle pass.
    void PackAds();
    void EventNoel();
    void BattlePass();

protected:
    void Awake() override;

private:
    void RefreshTesterLabels();
    void UpdateTextPackAds();
    void UpdateTextEventNoel();
    void UpdateTextBattlePass();

    engine::Ref<AudioManager> audioManager;
    engine::Ref<GlobalInfo> globalInfo;
};

}  // namespace game

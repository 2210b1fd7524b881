/*
 * Shows the soft currency and counts up or down to each new amount. The starting number is
 * GlobalInfo's valueTopBar.IntEnd, shared state that outlasts a single count.
 */
#include "game/shell/TopBar.h"

#include <string>

#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "framework/ui/CanvasManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ShellScreenHelpers.h"

namespace game {

void TopBar::Awake() {
    gameData = GameData::I();
    globalInfo = GlobalInfo::I();
    audioManager = AudioManager::I();
    if (engine::Button* b = PlusButton.get()) b->onClick.AddListener(this, [this] { Plus(); });
    const std::int32_t gold = gameData->GetSoftCurrency();
    // Start and target are now equal, so the first update does not count up from an old amount.
    if (GlobalInfo* info = globalInfo.get()) info->valueTopBar.IntEnd = gold;
    if (engine::Label* label = SoftCurrencyText.get()) label->SetText(std::to_string(gold));
    // Cleared last, since UpdateValueSoftCurrency returns early while it is true.
    isAwake = false;
}

void TopBar::OnEnable() {
    GameData::EventOnSoftCurrencyChanged.Add(this, [this] { UpdateValueSoftCurrency(); });
    // Catches changes made while the bar was disabled and not subscribed.
    UpdateValueSoftCurrency();
}

void TopBar::OnDisable() { GameData::EventOnSoftCurrencyChanged.Remove(this); }

void TopBar::UpdateValueSoftCurrency() {
    if (isAwake) return;
    engine::Label* label = SoftCurrencyText.get();
    GlobalInfo* info = globalInfo.get();
    if (label == nullptr || info == nullptr) return;
    const std::int32_t gold = gameData->GetSoftCurrency();
    // Stops an earlier count, so two tweens do not write to the same label.
    engine::KillTweens(*label);
    const brume::TweenPreset& preset = info->valueTopBar;
    const engine::Ref<GlobalInfo> shared(info);
    preset
        .Apply(
            engine::TweenCounter(*label, preset.IntEnd, gold, preset.Duration, engine::CounterFormat::Plain))
        .OnComplete([shared, gold] {
            // With IntEnd at 100 and 250 gold, the label runs from 100 to 250; IntEnd then becomes
            // 250, the next start.
            if (GlobalInfo* owner = shared.get()) owner->valueTopBar.IntEnd = gold;
        });
}

void TopBar::Plus() {
    if (GlobalInfo::StatusShakeDice) return;
    PlayShellSound(audioManager, MenuSoundIndex::CLICK);
    brume::CanvasManager::Push(GlobalInfo::UINotCoinPopup);
}

}  // namespace game

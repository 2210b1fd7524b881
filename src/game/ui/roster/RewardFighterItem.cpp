/*
 * Draws a progress bar toward the next reward fighter from the story progress in the profile.
 * UpdateUI picks the reward row, hides the item when there is nothing to show, then animates the
 * bar from its present fill to the new one and counts the text along. mPercent keeps the last
 * target between calls, which is how the next call knows that a cycle was finished.
 */
#include "game/ui/roster/RewardFighterItem.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/ui/battle/BattlePopupSteps.h"

namespace game {
namespace {

constexpr int kWinsPerCycle = 5;

}  // namespace

void RewardFighterItem::Awake() {
    for (engine::Image* bar : {ProgressSkinBar.get(), ProgressSkinWhiteBar.get()}) {
        if (bar) bar->SetFillAmount(0.0f);
    }
    if (engine::Image* white = ProgressSkinWhiteBar.get()) {
        engine::Color color = white->color();
        color.a = 0.0f;
        white->SetColor(color);
    }
    if (engine::Label* text = ProgressSkinText.get()) text->SetText("0");
}

void RewardFighterItem::Hide() { gameObject().SetActive(false); }

void RewardFighterItem::UpdateUI() {
    const auto& rewards = ConfigDataManager::configRewardFighter;
    const std::int32_t index = GlobalInfo::IndexRewardFighter();
    // A missing table counts as 0 rows, so the range check below hides the item.
    const std::int32_t rows = rewards ? static_cast<std::int32_t>(rewards->records.size()) : 0;
    if (index < 0 || index >= rows) {
        Hide();
        return;
    }
    const ConfigRewardFigwhterRecord& row = rewards->records[static_cast<std::size_t>(index)];
    const std::int32_t skin = GlobalInfo::GetIndextSkin(row.id, row.NameSkin);
    GameData* profile = GameData::I();
    // Owning the reward hides the item on the last row alone; earlier rows stay visible.
    if (index == rows - 1 && profile->IsUnlockedFighter(row.id) && profile->IsUnlockSkin(row.id, skin)) {
        Hide();
        return;
    }

    engine::Image* bar = ProgressSkinBar.get();
    engine::Image* white = ProgressSkinWhiteBar.get();
    if (bar) engine::KillTweens(*bar);
    // The last call filled the bar, so the new cycle starts from empty instead of shrinking from
    // full.
    if (mPercent >= 1.0f) {
        for (engine::Image* b : {bar, white}) {
            if (b) b->SetFillAmount(0.0f);
        }
    }
    // A remainder of 0 becomes 5, so the fifth win fills the bar: a progress of 4 gives 5 wins and
    // 1.0, a progress of 5 gives 1 win and 0.2.
    int wins = (profile->GetStoryModeProgress() + 1) % kWinsPerCycle;
    if (wins == 0) wins = kWinsPerCycle;
    mPercent = static_cast<float>(wins) / kWinsPerCycle;

    GlobalInfo* info = GlobalInfo::I();
    const brume::TweenPreset& fill = info->valueFillAmount;
    if (bar) {
        engine::Ref<engine::Image> barRef = bar;
        engine::Ref<engine::Image> whiteRef = white;
        fill.Apply(engine::TweenFillAmount(*bar, mPercent, fill.Duration)).OnUpdate([barRef, whiteRef] {
            if (barRef && whiteRef) whiteRef->SetFillAmount(barRef->fillAmount());
        });
    }
    if (white) {
        engine::KillTweens(*white);
        // Two loops of half the duration: the white bar fades in and back out in the time the fill
        // takes.
        fill.Apply(engine::TweenFade(*white, 1.0f, fill.Duration * 0.5f)).SetLoops(2, engine::LoopType::Yoyo);
    }
    UpdateProgressText(mPercent);

    const ConfigFighterRecord* fighter =
        ConfigDataManager::configFighter ? ConfigDataManager::configFighter->GetRecord(row.id) : nullptr;
    if (fighter == nullptr) {
        Hide();
        return;
    }
    if (engine::Image* avatar = Avatar.get()) {
        if (skin >= 0 && skin < static_cast<std::int32_t>(fighter->skinItems.size()))
            avatar->SetSprite(fighter->skinItems[static_cast<std::size_t>(skin)].AvatarSkin.shared());
    }
}

void RewardFighterItem::UpdateProgressText(float percent) {
    engine::Label* text = ProgressSkinText.get();
    if (text == nullptr) return;
    const brume::TweenPreset& preset = GlobalInfo::I()->valueCounterNumb;
    engine::KillTweens(*text);
    // Rounds, so a product a hair under 60 shows 60 and not 59.
    const int target = static_cast<int>(std::nearbyint(percent * 100.0f));
    preset.Apply(engine::TweenCounter(*text, ShownNumber(*text), target, preset.Duration,
                                      engine::CounterFormat::GroupedThousands));
}

}  // namespace game

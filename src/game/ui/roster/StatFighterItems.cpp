#include "game/ui/roster/StatFighterItems.h"

#include <algorithm>
#include <string>

#include "engine/rt/Rounding.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/ConfigFighter.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/shell/GameManager.h"

namespace game {
namespace {

// Bars never show empty for the weakest fighter: the range maps onto 10 % to 100 %.
constexpr float kBarFloor = 0.1f;
constexpr float kBarSpan = 0.9f;
constexpr int kFirstGainStep = 1;
constexpr int kLastGainStep = 6;
constexpr const char* kHiddenName = "???";

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* found = label.get()) found->SetText(text);
}

}  // namespace

float StatFighterItems::BarFill(int value, int min, int delta) {
    if (delta == 0) return 1.0f;
    const float fill = static_cast<float>(value - min) * kBarSpan / static_cast<float>(delta) + kBarFloor;
    return std::clamp(fill, 0.0f, 1.0f);
}

FighterStats StatFighterItems::ComputeStats(const ConfigFighterRecord& config, bool isNPC) {
    FighterStats stats;
    const int level = isNPC ? GameManager::LevelPowerP2 : GameData::I()->GetLevelFighter(config.id);
    const auto& upgrades = ConfigDataManager::configValueUpgradeLevel;
    const auto* upgrade = upgrades ? upgrades->GetRecord(config.id) : nullptr;
    const auto& hpSteps = upgrade ? upgrade->UpgradeValueHP : std::vector<float>{};
    const auto& dmgSteps = upgrade ? upgrade->UpgradeValueDMG : std::vector<float>{};
    stats.step = std::clamp(level, 0, std::max(0, static_cast<int>(hpSteps.size()) - 1));
    const auto at = static_cast<size_t>(stats.step);
    const float hpBase = static_cast<float>(config.ConfigHp);
    const float dmgBase = static_cast<float>(config.ConfigDmg);
    if (at < hpSteps.size()) stats.nextHP = engine::RoundToInt(hpSteps[at] * hpBase);
    if (at < dmgSteps.size()) stats.nextDMG = engine::RoundToInt(dmgSteps[at] * dmgBase);
    // A shorter damage list sums the steps it has.
    for (size_t i = 0; i < at && i < hpSteps.size(); ++i) {
        stats.hpFraction += hpSteps[i];
        if (i < dmgSteps.size()) stats.dmgFraction += dmgSteps[i];
    }

    int baseHp = config.ConfigHp;
    if (isNPC) {
        const auto& story = ConfigDataManager::configLevelMapNPC;
        const int progress = GameData::I()->GetStoryModeProgress();
        if (story && progress >= 0 && progress < story->rowCount()) {
            baseHp = story->records[static_cast<size_t>(progress)].HP;
        }
    }
    if (config.price_type == CurrencyType::RANDOM_ADS) return stats;
    stats.hp = engine::RoundToInt(static_cast<float>(baseHp) + stats.hpFraction * hpBase);
    stats.mp = config.ConfigMP;
    stats.dmg = engine::RoundToInt(dmgBase + stats.dmgFraction * dmgBase);
    return stats;
}

void StatFighterItems::Awake() {
    if (engine::RectTransform* view = RectTranFighterAnim.get()) {
        const engine::Vector3 at = view->transform().localPosition();
        backupPosFighterAnim = {at.x, at.y};
    }
}

void StatFighterItems::UpdateStar(const ConfigFighterRecord& config) {
    for (size_t i = 0; i < StatIconStar.size(); ++i) {
        if (engine::Image* star = StatIconStar[i].get())
            star->gameObject().SetActive(static_cast<int>(i) < config.Star);
    }
}

void StatFighterItems::UpdateUI(const ConfigFighterRecord* backupConfig,
                                const ConfigFighterRecord& currentConfig, bool isNPC, bool isUpgrade) {
    const FighterStats stats = ComputeStats(currentConfig, isNPC);
    if (engine::Label* hpGain = ValueUpgradeStatHPText.get()) {
        if (engine::Label* dmgGain = ValueUpgradeStatDMGText.get()) {
            const bool shown = !isNPC && stats.step >= kFirstGainStep && stats.step <= kLastGainStep;
            hpGain->gameObject().SetActive(shown);
            dmgGain->gameObject().SetActive(shown);
            if (shown) {
                hpGain->SetText("+ " + std::to_string(stats.nextHP));
                dmgGain->SetText("+ " + std::to_string(stats.nextDMG));
            }
        }
    }
    (isNPC ? GlobalInfo::PercentValueHP_P2 : GlobalInfo::PercentValueHP_P1) = stats.hpFraction;
    (isNPC ? GlobalInfo::PercentValueDMG_P2 : GlobalInfo::PercentValueDMG_P1) = stats.dmgFraction;
    const bool hidden = currentConfig.price_type == CurrencyType::RANDOM_ADS;
    SetText(NameFighter, hidden ? kHiddenName : currentConfig.name);
    AnimateBars(backupConfig, stats);
    if (!isUpgrade) SlideModel(currentConfig, isNPC);
}

void StatFighterItems::AnimateBars(const ConfigFighterRecord* backupConfig, const FighterStats& stats) {
    struct Bar {
        engine::Image* bar;
        engine::Label* counter;
        int from, to, min, delta;
    };
    const Bar bars[] = {
        {BarHP.get(), StatHPText.get(), backupConfig ? backupConfig->ConfigHp : 0, stats.hp,
         ConfigFighter::MinHp(), ConfigFighter::DeltaHp()},
        {BarMP.get(), StatMPText.get(), backupConfig ? backupConfig->ConfigMP : 0, stats.mp,
         ConfigFighter::MinKi(), ConfigFighter::DeltaKi()},
        {BarDMG.get(), StatDMGText.get(), backupConfig ? backupConfig->ConfigDmg : 0, stats.dmg,
         ConfigFighter::MinDmg(), ConfigFighter::DeltaDmg()},
    };
    for (const Bar& b : bars) {
        if (b.bar) {
            engine::KillTweens(*b.bar);
            valueAnim.Apply(
                engine::TweenFillAmount(*b.bar, BarFill(b.to, b.min, b.delta), valueAnim.Duration));
        }
        if (b.counter) {
            engine::KillTweens(*b.counter);
            valueAnim.Apply(engine::TweenCounter(*b.counter, b.from, b.to, valueAnim.Duration,
                                                 engine::CounterFormat::Plain));
        }
    }
}

void StatFighterItems::SlideModel(const ConfigFighterRecord& currentConfig, bool isNPC) {
    engine::RectTransform* view = RectTranFighterAnim.get();
    if (view == nullptr) return;
    engine::Transform& moved = view->transform();
    if (std::exchange(isInit, false)) {
        const engine::Vector3 at = moved.localPosition();
        moved.SetLocalPosition({valueFighterAnim.FloatEnd, at.y, 0.0f});
    }
    engine::KillTweens(moved);
    const ConfigFighterRecord row = currentConfig;
    valueFighterAnim
        .Apply(engine::TweenLocalMoveX(moved, valueFighterAnim.FloatEnd, valueFighterAnim.Duration))
        .OnComplete([this, row, isNPC] {
            if (engine::SceneObject* shadow = Shadow.get()) {
                shadow->SetActive(row.price_type != CurrencyType::RANDOM_ADS);
            }
            if (changeFighter.get() != nullptr) {
                Redress(row, isNPC);
                UpdateStar(row);
            }
            if (engine::RectTransform* back = RectTranFighterAnim.get()) {
                valueFighterAnim.Apply(engine::TweenLocalMoveX(back->transform(), backupPosFighterAnim.x,
                                                               valueFighterAnim.Duration));
            }
        });
}

void StatFighterItems::Redress(const ConfigFighterRecord& currentConfig, bool isNPC) {
    GameData& profile = *GameData::I();
    const int id = currentConfig.id;
    const int skin = profile.GetCharacterSkin(id);
    const int hat = isNPC ? 0 : profile.GetCharacterSkinMask(id);
    // The flag is the player's own: showing the opponent never writes it, and showing a fighter
    // without progress never adds an entry.
    if (!isNPC && profile.FindCharacterProgress(id) != nullptr) {
        profile.SetCharacterActiveSkinMask(
            id, profile.IsUnlockSkinMask(id, hat) && GlobalInfo::GetIndexSkinUseMask(id, skin));
    }
    changeFighter->SetFighters(currentConfig, skin, hat, isNPC, false);
}

}  // namespace game

/*
 * Draws one fighter's statistics and swaps the models shown for it. UpdateUI turns a config row
 * and an upgrade level into numbers with ComputeStats, publishes the upgrade fractions through
 * GlobalInfo, starts the bar and counter tweens and, unless only an upgrade is being redrawn,
 * slides the model out, re-dresses it at the far end and slides it back. The two fading methods
 * work on view and slot lists passed in by the caller, who also owns the flag naming the view on
 * screen. Much of the work runs in tween callbacks, so rows and indices are captured by value and
 * references are checked again there.
 */
#include "game/ui/roster/StatFighterItems.h"

#include <algorithm>
#include <string>

#include "engine/rt/Rounding.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RawImage.h"
#include "framework/ui/ButtonEventRotateObj.h"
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
// Upgrade steps outside this inclusive range hide the gain labels: step 0 shows no gain, although
// ComputeStats still fills one in.
constexpr int kFirstGainStep = 1;
constexpr int kLastGainStep = 6;
constexpr const char* kHiddenName = "???";
constexpr const char* kFighterAnimChild = "FighterAnim";

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* found = label.get()) found->SetText(text);
}

// An index past the end counts as an empty slot, so a slot list shorter than the view list is
// tolerated.
ChangeFighterItem* SlotAt(const std::vector<engine::Ref<ChangeFighterItem>>& slots, size_t i) {
    return i < slots.size() ? slots[i].get() : nullptr;
}

// The drag-to-turn area of a view (its child "FighterAnim"), unless it turns player one's preview.
void LetViewTurn(engine::CanvasGroup& view, bool touchable) {
    engine::SceneObject* child = view.gameObject().FindChild(kFighterAnimChild);
    auto* area = child ? child->GetComponent<brume::ButtonEventRotateObj>() : nullptr;
    if (area == nullptr || area->isFighterP1) return;
    if (engine::RawImage* image = area->rawImage.get()) image->SetRaycastTarget(touchable);
}

}  // namespace

// With min 100 and delta 200, a value of 150 gives 50 x 0.9 / 200 + 0.1 = 0.325. The clamp matters
// at both ends: upgrades can lift a value past the range, and a hidden fighter's 0 can fall far
// enough below min to turn the fill negative.
float StatFighterItems::BarFill(int value, int min, int delta) {
    if (delta == 0) return 1.0f;
    const float fill = static_cast<float>(value - min) * kBarSpan / static_cast<float>(delta) + kBarFloor;
    return std::clamp(fill, 0.0f, 1.0f);
}

// Worked example for the player: health steps {0.1, 0.2, 0.3}, base 1000, level 2. The step is 2,
// the next gain is 0.3 x 1000 = 300, the fraction sums the steps before it to 0.3, and the health
// shown is 1300.
FighterStats StatFighterItems::ComputeStats(const ConfigFighterRecord& config, bool isNPC) {
    FighterStats stats;
    const int level = isNPC ? GameManager::LevelPowerP2 : GameData::I()->GetLevelFighter(config.id);
    const auto& upgrades = ConfigDataManager::configValueUpgradeLevel;
    const auto* upgrade = upgrades ? upgrades->GetRecord(config.id) : nullptr;
    // Choosing between a stored list and a temporary yields a temporary copy, which the const
    // reference keeps alive to the end of the function. A fighter without an upgrade row gets
    // empty lists, hence step 0 and no gains.
    const auto& hpSteps = upgrade ? upgrade->UpgradeValueHP : std::vector<float>{};
    const auto& dmgSteps = upgrade ? upgrade->UpgradeValueDMG : std::vector<float>{};
    // The health list alone sets the limit, for damage too: level 7 with three health steps
    // becomes step 2. The inner max keeps the upper bound at 0 for an empty list, since clamp
    // needs low <= high.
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
        // Outside the story rows, the opponent keeps the health of its own config row.
        if (story && progress >= 0 && progress < story->rowCount()) {
            baseHp = story->records[static_cast<size_t>(progress)].HP;
        }
    }
    // Hidden fighters leave here with hp, mp and dmg still 0, but with the step, gains and
    // fractions already filled in, so UpdateUI still publishes their fractions.
    if (config.price_type == CurrencyType::RANDOM_ADS) return stats;
    // The fraction applies to the config row's health even when the story row replaced the base:
    // story 5000, config 1000 and fraction 0.3 give 5300.
    stats.hp = engine::RoundToInt(static_cast<float>(baseHp) + stats.hpFraction * hpBase);
    stats.mp = config.ConfigMP;
    stats.dmg = engine::RoundToInt(dmgBase + stats.dmgFraction * dmgBase);
    return stats;
}

void StatFighterItems::Awake() {
    // Remembers the resting place that SlideModel returns to. It has to be read before the first
    // slide, which moves the view to the slid-out x.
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
            // The opponent never shows a gain, whatever its step.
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
    // An upgrade changes numbers but not looks, so the model stays in place and is not re-dressed.
    if (!isUpgrade) SlideModel(currentConfig, isNPC);
}

void StatFighterItems::AnimateBars(const ConfigFighterRecord* backupConfig, const FighterStats& stats) {
    struct Bar {
        engine::Image* bar;
        engine::Label* counter;
        int from, to, min, delta;
    };
    // Counters start from the previous row's base values without its upgrades, while the targets
    // include them. The bars get no start value, only a target fill.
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
            // Stops a tween left from an earlier update, so that two do not drive the same bar.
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
    // On the first slide after creation or after being disabled, the view jumps to the slid-out x,
    // so the old look is not seen leaving. The outward tween then covers no distance, and the
    // model simply slides in once it ends.
    if (std::exchange(isInit, false)) {
        const engine::Vector3 at = moved.localPosition();
        moved.SetLocalPosition({valueFighterAnim.FloatEnd, at.y, 0.0f});
    }
    engine::KillTweens(moved);
    // The callback runs after the caller's row may be gone, so it works on a copy.
    const ConfigFighterRecord row = currentConfig;
    valueFighterAnim
        .Apply(engine::TweenLocalMoveX(moved, valueFighterAnim.FloatEnd, valueFighterAnim.Duration))
        .OnComplete([this, row, isNPC] {
            if (engine::SceneObject* shadow = Shadow.get()) {
                shadow->SetActive(row.price_type != CurrencyType::RANDOM_ADS);
            }
            // Dressing and stars change at the far end of the slide, between the two moves.
            // Without a model slot both are skipped, yet the view still comes back.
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
        // Recomputed at each dressing: true only if the hat is unlocked and the current skin takes
        // one, otherwise false is written, so a flag from an earlier skin does not linger.
        profile.SetCharacterActiveSkinMask(
            id, profile.IsUnlockSkinMask(id, hat) && GlobalInfo::GetIndexSkinUseMask(id, skin));
    }
    changeFighter->SetFighters(currentConfig, skin, hat, isNPC, false);
}

void StatFighterItems::UpdateAnimChooseFading(
    const std::vector<engine::Ref<engine::CanvasGroup>>& rectTranFighterAnim,
    const std::vector<engine::Ref<ChangeFighterItem>>& changeFighters, bool& isCurrentIndex,
    const ConfigFighterRecord& currentConfig, int indexSkin, int indexSkinMask) {
    if (rectTranFighterAnim.empty()) return;
    // Flipped before use, so k names the incoming view. Starting from true, the flag becomes false
    // and k is 0: slot 0 is dressed, view 0 fades to 1 and view 1 to 0.
    isCurrentIndex = !isCurrentIndex;
    const size_t k = isCurrentIndex ? 1 : 0;
    if (ChangeFighterItem* slot = SlotAt(changeFighters, k)) {
        slot->SetFighters(currentConfig, indexSkin, indexSkinMask, false, false);
        UpdateStar(currentConfig);
    }
    for (size_t i = 0; i < rectTranFighterAnim.size(); ++i) {
        engine::CanvasGroup* view = rectTranFighterAnim[i].get();
        if (view == nullptr) continue;
        engine::KillTweens(*view);
        const bool current = i == k;
        engine::Ref<engine::CanvasGroup> target = view;
        // Turning by drag is switched only when a view's fade ends: on for the current view, off
        // for the others. The view is looked up again through its reference, as it may be gone by
        // then.
        valueFighterAnim.Apply(engine::TweenFade(*view, current ? 1.0f : 0.0f, valueFighterAnim.Duration))
            .OnComplete([target, current] {
                if (engine::CanvasGroup* faded = target.get()) LetViewTurn(*faded, current);
            });
    }
}

void StatFighterItems::UpdateAnimChooseFadingFusion(
    bool& isCurrentIndex, const std::vector<engine::Ref<ChangeFighterItem>>& changeFighters,
    const std::vector<engine::Ref<engine::CanvasGroup>>& rectTranFighterAnim,
    const ConfigFighterRecord& currentConfig, const ConfigFighterRecord& backupConfig, int indexSkin,
    int indexSkinMask) {
    if (rectTranFighterAnim.empty()) return;
    // Both indices are fixed here and captured by value, so a later flip of the caller's flag
    // cannot change which slots this swap dresses.
    const size_t old = isCurrentIndex ? 1 : 0;
    isCurrentIndex = !isCurrentIndex;
    const size_t now = 1 - old;
    engine::CanvasGroup* leaving =
        old < rectTranFighterAnim.size() ? rectTranFighterAnim[old].get() : nullptr;
    if (leaving == nullptr) return;
    engine::KillTweens(*leaving);
    const ConfigFighterRecord current = currentConfig;
    const ConfigFighterRecord backup = backupConfig;
    // Unlike the cross-fade, this runs in sequence: the new view starts to appear only after the
    // old one has faded out and both slots are dressed.
    valueFighterAnim.Apply(engine::TweenFade(*leaving, 0.0f, valueFighterAnim.Duration))
        .OnComplete(
            [this, changeFighters, rectTranFighterAnim, current, backup, indexSkin, indexSkinMask, old, now] {
                ChangeFighterItem* newSlot = SlotAt(changeFighters, now);
                ChangeFighterItem* oldSlot = SlotAt(changeFighters, old);
                if (newSlot) newSlot->SetFighters(current, indexSkin, indexSkinMask, false, false);
                if (oldSlot) oldSlot->SetFighters(backup, indexSkin, indexSkinMask, false, false);
                UpdateStar(current);
                std::vector<FighterElementItem*> elements;
                for (ChangeFighterItem* slot : {newSlot, oldSlot}) {
                    FighterElementItem* element = slot ? slot->fighterElementItem.get() : nullptr;
                    // The old slot's element takes its head link from the backup row, and this
                    // must be set before the elements are combined below.
                    if (element && slot == oldSlot) element->HeadObjLink = backup.HeadHeroLink;
                    // A missing slot or element is added as null, which keeps the order fixed: new
                    // slot first, old slot second.
                    elements.push_back(element);
                }
                ChangeFighterItem::ResultCombineHeroes(elements, indexSkin);
                engine::CanvasGroup* arriving =
                    now < rectTranFighterAnim.size() ? rectTranFighterAnim[now].get() : nullptr;
                if (arriving == nullptr) return;
                engine::KillTweens(*arriving);
                valueFighterAnim.Apply(engine::TweenFade(*arriving, 1.0f, valueFighterAnim.Duration));
            });
}

}  // namespace game

/*
 * Turns a fighter's health, energy and hit count into bars, labels and button states. UpdateUI
 * fills the panel and then sets the callbacks through which later changes reach SetHP, SetMP and
 * SetTotalHit. Energy is split into segments of one ultimate's cost, so the costs must be set
 * before SetMP runs, and the same split feeds the skill buttons. Timings come from presets in
 * globalInfo, and a new change kills the tween running on its target first, so two tweens never
 * pull one image in different directions.
 */
#include "game/ui/battle/BattleInfo.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "engine/rt/Rounding.h"
#include "engine/rt/TextForms.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "game/battle/BaseCharacter.h"
#include "game/battle/InputNormalSkill.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/DailyRewardManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"
#include "game/ui/battle/BattleMenu.h"
#include "game/ui/battle/FighterSkinEntry.h"

namespace game {
namespace {

// Serves both as row index in the booster table and as the argument of GetStatusBooster, so the
// enum's order must match the table's rows.
constexpr int kEnergyBooster = static_cast<int>(BoosterType::MP);

// The energy booster's bonus: row 2 of the booster table, read by position.
float EnergyBoosterAmount() {
    const auto& table = ConfigDataManager::configBooster;
    const auto row = static_cast<std::size_t>(kEnergyBooster);
    // A missing table or row adds nothing, which leaves the starting energy at half.
    if (!table || row >= table->records.size()) return 0.0f;
    return table->records[row].amountPercent;
}

// A preset's timing with another duration and no delay: the health bar and the energy segments
// take parts of their presets only.
engine::TweenSettings Timing(const brume::TweenPreset& preset, float duration) {
    engine::TweenSettings timing = preset.settings();
    timing.duration = duration;
    timing.delay = 0.0f;
    return timing;
}

void ClearCounter(const engine::Ref<BaseCharacter>& fighter) {
    if (BaseCharacter* hit = fighter.get()) hit->SetCounterHits(0);
}

}  // namespace

void BattleInfo::Awake() {
    globalInfo = GlobalInfo::I();
    // The white bar gets a fill amount with the others but stays invisible until a health tween
    // starts.
    if (engine::Image* white = WhiteHP.get()) white->SetAlpha(0.0f);
}

// ---- filling the panel --------------------------------------------------------------------------

void BattleInfo::UpdateUI(BaseCharacter* character, int indexSkin) {
    if (character == nullptr) return;
    // Before SetMP below, which divides by the ultimate's cost and reads the segment limits made
    // from it.
    if (const CharacterPower* power = character->powerInfo()) {
        SetSkillCosts(static_cast<float>(power->NormalMoveCost), static_cast<float>(power->UltimateMoveCost));
    }
    ShowIdentity(*character, indexSkin);
    const float fraction = character->maxHP() > 0
                               ? static_cast<float>(character->HP()) / static_cast<float>(character->maxHP())
                               : 0.0f;
    ShowHealthAtOnce(std::clamp(fraction, 0.0f, 1.0f));
    maxMP = character->maxMP();
    // Changes the fighter's own energy, so it has to precede the SetMP that displays it.
    SetStartingEnergy(*character);
    SetMP(character->MP());
    if (engine::Image* avatar = AvatarImg.get()) {
        GlobalInfo* info = globalInfo.get();
        // A null material also takes off the grey one that an earlier call set for a dead fighter.
        avatar->SetMaterial(character->isDead() && info ? info->GreyMaterial.shared() : nullptr);
    }
    UpdateHP = [this](float hp) { SetHP(hp); };
    UpdateMP = [this](float mp) { SetMP(mp); };
    UpdateTotalHit = [this](BaseCharacter* fighter, int hits) { SetTotalHit(fighter, hits); };
}

void BattleInfo::SetSkillCosts(float normalCost, float ultimateCost) {
    costNormalSkill = normalCost;
    costUltimate = ultimateCost;
    // Rounded before multiplying, to agree with SetMP, which rounds the same cost. A cost of 33.4
    // gives limits 33, 66, 99, each exactly one rounded cost apart.
    const int segment = engine::RoundToInt(costUltimate);
    for (int k = 0; k < kSegments; ++k) mListValueFullEnergy[static_cast<std::size_t>(k)] = segment * (k + 1);
}

void BattleInfo::ShowIdentity(BaseCharacter& character, int indexSkin) {
    const auto& table = ConfigDataManager::configFighter;
    const ConfigFighterRecord* row = table ? table->GetRecord(character.CharacterId()) : nullptr;
    // An unknown fighter leaves the name and avatar as they were; health and energy are still
    // filled in.
    if (row == nullptr) return;
    if (engine::Label* name = FighterName.get()) name->SetText(row->name);
    const SkinItem* skin = SkinEntryOrFirst(*row, indexSkin, "BattleInfo");
    if (engine::Image* avatar = AvatarImg.get(); avatar && skin) avatar->SetSprite(skin->AvatarSkin.shared());
}

void BattleInfo::ShowHealthAtOnce(float fraction) {
    for (const auto* bar : {&CurrentHP, &WhiteHP, &DelayHP}) {
        if (engine::Image* image = bar->get()) image->SetFillAmount(fraction);
    }
    if (engine::Label* percent = PercentValueHp.get()) {
        percent->SetText(engine::FormatFloat(fraction * 100.0f) + "%");
    }
}

// The battle loads fighters with full energy; the fight starts at half of it, or more for the
// player with the energy booster or the timed full-energy reward.
void BattleInfo::SetStartingEnergy(BaseCharacter& character) const {
    // A booster amount of 0.3 gives 0.8, so 100 energy starts at 80. The timed reward is tested
    // last and overrides the booster with 1. The factor multiplies the current energy, so a second
    // call would shrink it again: 100, 50, 25.
    float factor = 0.5f;
    if (!character.IsOpponentSide()) {
        if (DailyRewardManager::I()->GetStatusBooster(kEnergyBooster)) {
            factor = std::clamp(0.5f + EnergyBoosterAmount(), 0.0f, 1.0f);
        }
        if (GameData::I()->IsEnableRewardFullMP()) factor = 1.0f;
    }
    character.SetMP(character.MP() * factor);
}

// ---- health -------------------------------------------------------------------------------------

void BattleInfo::SetHP(float hp) {
    // The bar steps return early when an image or the presets are missing; the end-of-battle event
    // and the percentage below do not depend on them.
    TweenHealthBar(hp);
    TweenDelayBar(hp);
    // At full health the delay bar jumps instead of trailing. This has to follow TweenDelayBar,
    // since it kills the tween just started there.
    if (hp >= 1.0f) {
        if (engine::Image* delay = DelayHP.get()) {
            engine::KillTweens(delay);
            delay->SetFillAmount(hp);
        }
    } else if (hp <= 0.0f) {
        BattleMenu::EventUpdateEndBattle.Invoke();
    }
    if (engine::Label* percent = PercentValueHp.get()) {
        percent->SetText(std::to_string(engine::RoundToInt(hp * 100.0f)) + "%");
    }
}

// The white flash starts with the bar's tween and covers exactly the moving bar.
void BattleInfo::TweenHealthBar(float hp) {
    engine::Image* bar = CurrentHP.get();
    GlobalInfo* info = globalInfo.get();
    if (bar == nullptr || info == nullptr) return;
    const brume::TweenPreset& preset = info->valueHP;
    engine::KillTweens(bar);
    // Duration is passed again through Timing, which drops the preset's delay so that this bar
    // moves at once.
    engine::TweenHandle tween = engine::ApplySettings(engine::TweenFillAmount(*bar, hp, preset.Duration),
                                                      Timing(preset, preset.Duration));
    if (WhiteHP.get() == nullptr) return;
    // The callbacks fetch the images and presets again, because they run later than this call and
    // either may be gone by then.
    tween.OnStart([this] {
        engine::Image* white = WhiteHP.get();
        GlobalInfo* board = globalInfo.get();
        if (white == nullptr || board == nullptr) return;
        white->SetAlpha(1.0f);
        engine::KillTweens(white);
        engine::TweenFade(*white, 0.0f, board->valueHP.FloatEnd).SetEase(board->valueHP.ease);
    });
    tween.OnUpdate([this] {
        engine::Image* white = WhiteHP.get();
        engine::Image* current = CurrentHP.get();
        if (white && current) white->SetFillAmount(current->fillAmount());
    });
}

void BattleInfo::TweenDelayBar(float hp) {
    engine::Image* bar = DelayHP.get();
    GlobalInfo* info = globalInfo.get();
    if (bar == nullptr || info == nullptr) return;
    engine::KillTweens(bar);
    // Uses the preset whole, unlike the health bar, so a delay set there makes this bar lag
    // behind.
    info->valueHP.Apply(engine::TweenFillAmount(*bar, hp, info->valueHP.Duration));
}

// ---- energy -------------------------------------------------------------------------------------

void BattleInfo::SetMP(float mp) {
    // Finds the segment being filled and how full it is. With a cost of 100 and 150 energy, the
    // first limit, 100, is passed and the second, 200, is not: current is 1, value becomes 150 +
    // 100 - 200 = 50, and fill is 0.5.
    const int cost = engine::RoundToInt(costUltimate);
    if (cost <= 0) {
        // An ultimate that costs nothing: every segment is full and every skill is ready.
        FillSegments(kSegments - 1, 1.0f);
        FeedButtons(1.0f, kSegments == 1);
        return;
    }
    int value = engine::RoundToInt(mp);
    // Stays on the last segment when the energy reaches every limit; value then is the whole
    // energy, and the clamp below makes the fill 1.
    int current = kSegments - 1;
    for (int j = 0; j < kSegments; ++j) {
        const int full = mListValueFullEnergy[static_cast<std::size_t>(j)];
        if (value < full) {
            current = j;
            value = value + cost - full;
            break;
        }
    }
    const float fill = std::clamp(static_cast<float>(value) / static_cast<float>(cost), 0.0f, 1.0f);
    FillSegments(current, fill);
    FeedButtons(fill, current == 0);
}

void BattleInfo::FillSegments(int current, float fill) {
    GlobalInfo* info = globalInfo.get();
    if (info == nullptr || CurrentMP.empty()) return;
    // A template with fewer images than segments shows the filling segment on its last image.
    const int shown = std::min(current, static_cast<int>(CurrentMP.size()) - 1);
    const brume::TweenPreset& hpPreset = info->valueHP;
    for (int k = 0; k < static_cast<int>(CurrentMP.size()); ++k) {
        engine::Image* segment = CurrentMP[static_cast<std::size_t>(k)].get();
        if (segment == nullptr) continue;
        engine::KillTweens(segment);
        // Mixes two presets: duration and speed mode come from the health preset, the rest from
        // the energy one. Segments other than the filling one get duration 0 and do not sweep.
        engine::TweenSettings timing = info->valueMP.settings();
        if (k == shown) {
            timing.duration = hpPreset.Duration;
            timing.speedBased = hpPreset.IsSpeedBased;
        } else {
            timing.duration = 0.0f;
            timing.speedBased = false;
        }
        // With three images, current 1 and fill 0.5, the ends are 1, 0.5 and 0.
        const float end = k < shown ? 1.0f : (k == shown ? fill : 0.0f);
        engine::ApplySettings(engine::TweenFillAmount(*segment, end, timing.duration), timing);
    }
}

void BattleInfo::FeedButtons(float fill, bool firstSegment) {
    // Fill is measured in ultimates, so the normal skill's cost is converted to the same unit: 30
    // against 100 gives 0.3. A cost that rounds to 0 counts as free, as in SetMP, and avoids the
    // division.
    const float normalCost =
        costUltimate > 0.0f && engine::RoundToInt(costUltimate) > 0 ? costNormalSkill / costUltimate : 1.0f;
    for (const engine::Ref<InputButtonRigBase>& ref : inputButtons) {
        InputButtonRigBase* button = ref.get();
        if (button == nullptr) continue;
        const bool normal = dynamic_cast<InputNormalSkill*>(button) != nullptr;
        button->UpdateUI(fill, normal ? normalCost : 1.0f, firstSegment);
    }
}

// ---- the combo counter --------------------------------------------------------------------------

void BattleInfo::SetTotalHit(BaseCharacter* baseCharacter, int valueHit) {
    if (engine::Label* text = TotalHitText.get()) {
        // Written into a buffer kept from hit to hit, which the label copies into its own.
        std::array<char, 16> digits{};
        // An int needs at most 11 characters, sign included, so 16 hold any value and the
        // conversion cannot fail.
        char* end = std::to_chars(digits.data(), digits.data() + digits.size(), valueHit).ptr;
        totalHitText.assign("<color=red>")
            .append(digits.data(), end)
            .append("</color> <size=75>")
            .append(valueHit > 1 ? "hits" : "hit")
            .append("</size>");
        text->SetText(totalHitText);
    }
    engine::CanvasGroup* area = AreaTotalHits.get();
    if (area == nullptr || globalInfo.get() == nullptr) return;
    // Alpha tells whether the counter is showing. A hit during the fade-in or fade-out finds it
    // above 0 and pulses instead of starting over.
    if (area->alpha() <= 0.0f) {
        PopInCounter(baseCharacter);
    } else {
        PulseCounter(baseCharacter);
    }
}

// Fades in, then out after the preset's delay; only the fade-out that completes (a later hit kills
// the earlier ones) clears the fighter's run of hits.
void BattleInfo::PopInCounter(BaseCharacter* fighter) {
    engine::CanvasGroup& area = *AreaTotalHits.get();
    const brume::TweenPreset& preset = globalInfo->valueTotalHit;
    const float half = preset.Duration * 0.5f;
    engine::KillTweens(area);
    // Timing drops the delay, so the counter appears at once. The fade-out below starts from the
    // full settings and keeps the delay, which is how long the counter stays readable.
    engine::TweenSettings in = Timing(preset, half);
    in.loops = 1;
    engine::ApplySettings(engine::TweenFade(area, 1.0f, half), in)
        .OnComplete([this, target = engine::Ref<BaseCharacter>(fighter)] {
            engine::CanvasGroup* group = AreaTotalHits.get();
            GlobalInfo* info = globalInfo.get();
            if (group == nullptr || info == nullptr) return;
            engine::TweenSettings out = info->valueTotalHit.settings();
            out.duration = info->valueTotalHit.Duration * 0.5f;
            out.loops = 1;
            engine::ApplySettings(engine::TweenFade(*group, 0.0f, out.duration), out).OnComplete([target] {
                ClearCounter(target);
            });
        });
}

// Already showing: a pulse of the scale, and the fade-out starts again from full.
void BattleInfo::PulseCounter(BaseCharacter* fighter) {
    engine::CanvasGroup& area = *AreaTotalHits.get();
    const brume::TweenPreset& preset = globalInfo->valueTotalHit;
    const float half = preset.Duration * 0.5f;
    area.SetAlpha(1.0f);
    // Also stops an unfinished fade-in, whose completion would otherwise start a second fade-out
    // beside the one below.
    engine::KillTweens(area);
    engine::Transform& scale = area.transform();
    // The scale tween belongs to the transform, not the canvas group, so it needs a kill of its
    // own.
    engine::KillTweens(scale);
    // First half of the pulse goes to V2End.x, the second, started on completion, to V2End.y.
    engine::ApplySettings(engine::TweenScale(scale, preset.V2End.x, half), Timing(preset, half))
        .OnComplete([this] {
            engine::CanvasGroup* group = AreaTotalHits.get();
            GlobalInfo* info = globalInfo.get();
            if (group == nullptr || info == nullptr) return;
            const brume::TweenPreset& p = info->valueTotalHit;
            engine::ApplySettings(engine::TweenScale(group->transform(), p.V2End.y, p.Duration * 0.5f),
                                  Timing(p, p.Duration * 0.5f));
        });
    engine::TweenSettings out = preset.settings();
    out.loops = 1;
    engine::ApplySettings(engine::TweenFade(area, 0.0f, preset.Duration), out)
        .OnComplete([target = engine::Ref<BaseCharacter>(fighter)] { ClearCounter(target); });
}

}  // namespace game

#pragma once
// The statistics panel beside a fighter's model: name, stars, the health, energy and damage bars
// with their counters, the gain of the next upgrade, and the model, which slides out and back in
// while it is re-dressed. Each update also publishes the side's upgrade fractions
// (GlobalInfo::PercentValueHP_P1 / _P2, PercentValueDMG_P1 / _P2) that the next fight reads: the
// player side from the fighter's saved level, the opponent side from GameManager::LevelPowerP2.
//
//   areaP1->UpdateUI(previousRow, row, /*isNPC=*/false, /*isUpgrade=*/false);

#include <vector>

#include "engine/math/Vector.h"
#include "engine/rt/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseUIComp.h"
#include "framework/ui/TweenPreset.h"
#include "game/data/ConfigFighterRecord.h"
#include "game/ui/roster/ChangeFighterItem.h"

namespace game {

// What a panel shows for one fighter: the upgrade step, the published fractions and the values.
struct FighterStats {
    int step = 0;  // the level clamped to the upgrade row
    int nextHP = 0;
    int nextDMG = 0;
    float hpFraction = 0.0f;
    float dmgFraction = 0.0f;
    int hp = 0;
    int mp = 0;
    int dmg = 0;
};

class StatFighterItems : public brume::BaseUIComp {
public:
    engine::Ref<engine::Label> NameFighter;
    engine::Ref<engine::Image> BarHP;
    engine::Ref<engine::Label> StatHPText;
    engine::Ref<engine::Label> ValueUpgradeStatHPText;
    engine::Ref<engine::Image> BarMP;
    engine::Ref<engine::Label> StatMPText;
    engine::Ref<engine::Image> BarDMG;
    engine::Ref<engine::Label> StatDMGText;
    engine::Ref<engine::Label> ValueUpgradeStatDMGText;
    engine::Ref<engine::RectTransform> RectTranFighterAnim;
    engine::Ref<engine::SceneObject> Shadow;
    std::vector<engine::Ref<engine::Image>> StatIconStar;
    engine::Ref<ChangeFighterItem> changeFighter;
    brume::TweenPreset valueAnim;
    brume::TweenPreset valueFighterAnim;  // FloatEnd: the slid-out local x

    ENGINE_REFLECT(NameFighter, BarHP, StatHPText, ValueUpgradeStatHPText, BarMP, StatMPText, BarDMG,
                   StatDMGText, ValueUpgradeStatDMGText, RectTranFighterAnim, Shadow, StatIconStar,
                   changeFighter, valueAnim, valueFighterAnim)

    // Shows `currentConfig`; the counters run from `backupConfig`'s base values (0 without one).
    // `isUpgrade` redraws the numbers only, leaving the model as it is.
    void UpdateUI(const ConfigFighterRecord* backupConfig, const ConfigFighterRecord& currentConfig,
                  bool isNPC, bool isUpgrade);
    void SetData(ChangeFighterItem* changeFighterItem) { changeFighter = changeFighterItem; }
    // Two views over two model slots (parallel lists), `isCurrentIndex` telling which view is on
    // screen (view 1 when true). The skin screen's cross-fade: flips `isCurrentIndex`, dresses the
    // slot of the view now current in the skin and hat given and fades that view in, the other out.
    void UpdateAnimChooseFading(const std::vector<engine::Ref<engine::CanvasGroup>>& rectTranFighterAnim,
                                const std::vector<engine::Ref<ChangeFighterItem>>& changeFighters,
                                bool& isCurrentIndex, const ConfigFighterRecord& currentConfig, int indexSkin,
                                int indexSkinMask);
    // The fusion screen's swap: the view on screen fades out, then the new slot shows
    // `currentConfig` and the old one `backupConfig`, and the new view fades in.
    void UpdateAnimChooseFadingFusion(
        bool& isCurrentIndex, const std::vector<engine::Ref<ChangeFighterItem>>& changeFighters,
        const std::vector<engine::Ref<engine::CanvasGroup>>& rectTranFighterAnim,
        const ConfigFighterRecord& currentConfig, const ConfigFighterRecord& backupConfig, int indexSkin,
        int indexSkinMask);
    void UpdateStar(const ConfigFighterRecord& config);

    // The numbers UpdateUI shows and publishes for a side, without drawing anything.
    static FighterStats ComputeStats(const ConfigFighterRecord& config, bool isNPC);
    // (value - min) x 0.9 / delta + 0.1, clamped to 0..1; a range of zero fills the bar.
    static float BarFill(int value, int min, int delta);

protected:
    void Awake() override;
    void OnDisable() override { isInit = true; }

private:
    void AnimateBars(const ConfigFighterRecord* backupConfig, const FighterStats& stats);
    void SlideModel(const ConfigFighterRecord& currentConfig, bool isNPC);
    void Redress(const ConfigFighterRecord& currentConfig, bool isNPC);

    engine::Vector2 backupPosFighterAnim;
    bool isInit = true;
};

}  // namespace game

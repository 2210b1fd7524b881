/*
 * Draws a fighter card from a stored copy of its config row plus the profile's ownership, level
 * and skin. A setup method stores the row and resets the glow, then UpdateUI or one of the skin
 * methods adds the state that depends on the profile. The glow helper is static and takes an
 * image, so tiles of other types can run the same animation.
 */
#include "game/ui/roster/FighterItems.h"

#include <algorithm>

#include "engine/rt/Rounding.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"

namespace game {
namespace {

// Whether a glow faded to this alpha counts as gone.
constexpr float kGlowHiddenAlpha = 0.02f;

void Show(const engine::Ref<engine::Image>& image, bool shown) {
    if (engine::Image* found = image.get()) found->gameObject().SetActive(shown);
}

}  // namespace

void FighterItems::ResetGlow() {
    engine::Image* glow = GlowFrame.get();
    if (glow == nullptr) return;
    glow->gameObject().SetActive(false);
    glow->SetAlpha(0.0f);
}

void FighterItems::UpdateStars() {
    // Stars fill from the front: with Star at 3 and five icons, indexes 0 to 2 are shown and 3 and
    // 4 hidden.
    for (size_t i = 0; i < IconStar.size(); ++i) Show(IconStar[i], static_cast<int>(i) < mConfig.Star);
}

void FighterItems::ShowName() {
    if (engine::Label* name = NameFighterText.get(); name && mConfig.price_type != CurrencyType::RANDOM_ADS) {
        name->SetText(mConfig.name);
    }
}

void FighterItems::SetData(brume::BaseUIMenu* menu, const ConfigFighterRecord& config) {
    // The row is stored first because ShowName and UpdateStars read mConfig and not the parameter.
    mConfig = config;
    mParentMenu = menu;
    ShowName();
    ResetGlow();
    UpdateStars();
}

void FighterItems::SetDataUnlockFighterPopup(const ConfigFighterRecord& config) {
    mConfig = config;
    ShowName();
    ResetGlow();
    // The offer shows the first skin and the plain base damage, with no look at the equipped skin
    // or the saved level.
    if (engine::Image* avatar = FighterImg.get(); avatar && !mConfig.skinItems.empty()) {
        avatar->SetSprite(mConfig.skinItems.front().AvatarSkin.shared());
    }
    UpdateStars();
    if (engine::Label* damage = DmgText.get()) damage->SetText(std::to_string(mConfig.ConfigDmg));
}

void FighterItems::UpdateUI() {
    GameData& profile = *GameData::I();
    const bool owned = profile.IsUnlockedFighter(mConfig.id);
    if (engine::Image* avatar = FighterImg.get()) {
        const auto skin = static_cast<size_t>(profile.GetCharacterSkin(mConfig.id));
        if (skin < mConfig.skinItems.size()) avatar->SetSprite(mConfig.skinItems[skin].AvatarSkin.shared());
        avatar->SetColor(owned ? engine::Color::white() : kLocked);
    }
    Show(IconAds, mConfig.price_type == CurrencyType::ADS && !owned);
    UpdateStat();
}

void FighterItems::UpdateStat() {
    engine::Label* damage = DmgText.get();
    if (damage == nullptr) return;
    float sum = 0.0f;
    const auto& table = ConfigDataManager::configValueUpgradeLevel;
    if (const auto* upgrade = table ? table->GetRecord(mConfig.id) : nullptr;
        upgrade && !upgrade->UpgradeValueHP.empty()) {
        // The HP list sets the highest usable level and the damage list bounds the sum. Five HP
        // entries cap the level at 4, and three damage entries then limit the sum to three steps.
        const int top = static_cast<int>(upgrade->UpgradeValueHP.size()) - 1;
        const int level = std::clamp(GameData::I()->GetLevelFighter(mConfig.id), 0, top);
        const int steps = std::min(level, static_cast<int>(upgrade->UpgradeValueDMG.size()));
        for (int i = 0; i < steps; ++i) sum += upgrade->UpgradeValueDMG[static_cast<size_t>(i)];
    }
    // The sum is a fraction of base damage: base 100 with steps 0.1 and 0.15 at level 2 gives 100
    // + 0.25 * 100 = 125. Without an upgrade row the sum is 0 and the base value is shown.
    const float value = static_cast<float>(mConfig.ConfigDmg) + sum * static_cast<float>(mConfig.ConfigDmg);
    damage->SetText(std::to_string(engine::RoundToInt(value)));
}

void FighterItems::UpdateAnimGlowSelected(bool status) { AnimateGlow(GlowFrame.get(), status); }

void FighterItems::AnimateGlow(engine::Image* glow, bool status) {
    const brume::TweenPreset& preset = GlobalInfo::I()->valueGlowFrameAvatar;
    if (glow == nullptr) return;
    glow->gameObject().SetActive(true);
    // A quick select and deselect would otherwise leave two fades driving the same alpha.
    engine::KillTweens(*glow);
    engine::TweenHandle fade = engine::TweenFade(*glow, status ? 1.0f : 0.0f, preset.Duration);
    fade.SetEase(preset.ease).SetSpeedBased(preset.IsSpeedBased).SetRelative(preset.IsRelative);
    // A fade-out ends here, with the object still active at its faded alpha; ResetGlow is what
    // switches it off.
    if (!status) return;
    // The callbacks run later, so they hold a Ref and a copy of the preset, and look the image up
    // again before they touch it.
    engine::Ref<engine::Image> target = glow;
    fade.OnComplete([target, preset] {
        engine::Image* image = target.get();
        if (image == nullptr) return;
        engine::KillTweens(*image);
        preset.Apply(engine::TweenFade(*image, preset.FloatEnd, preset.Duration))
            .OnComplete([target, preset] {
                // The glow object is switched off only when the preset ends at 0.02 or less; a
                // preset ending at 0.5 leaves it visible.
                if (engine::Image* faded = target.get(); faded && preset.FloatEnd <= kGlowHiddenAlpha) {
                    faded->gameObject().SetActive(false);
                }
            });
    });
}

void FighterItems::UpdateStatusSkin(const ConfigFighterRecord& config, int index, bool isUpdateGlowFrane) {
    indexSkin = index;
    mConfig = config;
    const auto at = static_cast<size_t>(index);
    // A random-advertisement fighter or an index past the skin list keeps its sprite and name,
    // while the tint below is still updated.
    if (mConfig.price_type != CurrencyType::RANDOM_ADS && at < mConfig.skinItems.size()) {
        if (engine::Image* avatar = FighterImg.get())
            avatar->SetSprite(mConfig.skinItems[at].AvatarSkin.shared());
        if (engine::Label* name = NameFighterText.get()) name->SetText(mConfig.skinItems[at].NameSkin);
    }
    if (isUpdateGlowFrane) ResetGlow();
    if (engine::Image* avatar = FighterImg.get()) {
        avatar->SetColor(GameData::I()->IsUnlockSkin(mConfig.id, index) ? engine::Color::white() : kLocked);
    }
    Show(IconAds, false);
}

void FighterItems::UpdateStatusSkinMask(const ConfigFighterRecord& config, int index,
                                        bool isUpdateGlowFrane) {
    indexSkin = index;
    mConfig = config;
    const auto at = static_cast<size_t>(index);
    // Only the name changes for a mask; the avatar keeps its sprite and just gets the tint of the
    // mask's own unlock state.
    if (engine::Label* name = NameFighterText.get(); name && at < mConfig.skinMaskItems.size()) {
        name->SetText(mConfig.skinMaskItems[at].NameSkinMask);
    }
    if (isUpdateGlowFrane) ResetGlow();
    if (engine::Image* avatar = FighterImg.get()) {
        avatar->SetColor(GameData::I()->IsUnlockSkinMask(mConfig.id, index) ? engine::Color::white()
                                                                            : kLocked);
    }
    Show(IconAds, false);
}

}  // namespace game

/*
 * Shows one row of the random table, holds its weight for the draw and grants it. SetData must run
 * first, as it copies the record that UpdateUI and OnClaim work from. UpdateUI withdraws an owned
 * fighter row, and UpdateAnimGlowSelected runs the glow as a chain of tweens. OnClaim returns the
 * grant so that the popup can show it later.
 */
#include "game/ui/events/RandomItems.h"

#include <string>

#include "engine/rt/Rounding.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GameData.h"
#include "game/data/GlobalInfo.h"

namespace game {
namespace {

// A glow pulsing down to this alpha or less has faded out: it is hidden.
constexpr float kHiddenGlow = 0.02f;

void SetAlpha(engine::Image& image, float alpha) {
    engine::Color color = image.color();
    color.a = alpha;
    image.SetColor(color);
}

}  // namespace

void RandomItems::Awake() {
    mIsSelected = false;
    if (engine::Image* glow = GlowFrame.get()) SetAlpha(*glow, 0.0f);
}

void RandomItems::SetData(brume::BaseUIMenu* menu, const ConfigRandomFreeRecord& config) {
    mConfig = config;
    mParentMenu = engine::Ref<brume::BaseUIMenu>(menu);
    // Percent is a fraction of 1: 0.125 gives 12500. Rounding keeps a product that falls just
    // short of a whole number from losing one.
    mChance = engine::RoundToInt(config.Percent * static_cast<float>(kChanceScale));
    const bool fighter = config.Reward_Type == RewardType::CHARACTER;
    if (engine::Label* amount = AmountText.get()) {
        amount->gameObject().SetActive(!fighter);
        if (!fighter) amount->SetText(std::to_string(config.Amount));
    }
    if (!fighter) return;
    ConfigFighter* table = ConfigDataManager::configFighter.get();
    // If the table has no record for the id, mConfigHero keeps the values it had and the labels
    // below show those.
    if (const ConfigFighterRecord* hero = table != nullptr ? table->GetRecord(config.id) : nullptr)
        mConfigHero = *hero;
    if (engine::Label* name = NameFighterText.get()) name->SetText(mConfigHero.name);
    if (engine::Image* portrait = RewardImg.get())
        portrait->SetSprite(SkinPortrait(config.id, config.NameSkin));
    if (engine::Label* dmg = DmgText.get()) dmg->SetText(std::to_string(mConfigHero.ConfigDmg));
    // With Star at 3, icons 0 to 2 are shown and the rest hidden.
    for (std::size_t k = 0; k < IconStar.size(); ++k) {
        if (engine::Image* star = IconStar[k].get())
            star->gameObject().SetActive(static_cast<std::int32_t>(k) < mConfigHero.Star);
    }
}

void RandomItems::UpdateUI() {
    if (mConfig.Reward_Type != RewardType::CHARACTER) return;
    const bool owned =
        GameData::I()->IsUnlockSkin(mConfig.id, GlobalInfo::GetIndextSkin(mConfig.id, mConfig.NameSkin));
    gameObject().SetActive(!owned);
    // Nothing here restores the weight; only another SetData would.
    if (owned) mChance = -1;
}

void RandomItems::UpdateAnimGlowSelected(bool status) {
    engine::Image* glow = GlowFrame.get();
    const GlobalInfo* info = GlobalInfo::I();
    if (glow == nullptr || info == nullptr) return;
    const brume::TweenPreset& preset = info->valueGlowFrameAvatar;
    // An earlier pulse may have switched the object off when it ended, so it is switched on before
    // the new fade.
    glow->gameObject().SetActive(true);
    engine::KillTweens(engine::TweenTarget(*glow));
    auto fade = engine::TweenFade(*glow, status ? 1.0f : 0.0f, preset.Duration)
                    .SetEase(preset.ease)
                    .SetSpeedBased(preset.IsSpeedBased)
                    .SetRelative(preset.IsRelative);
    if (!status) return;
    const engine::Ref<engine::Image> glowRef(glow);
    // The pulse starts once the glow is fully lit. Both callbacks hold a Ref and a copy of the
    // preset, since the image may be gone by the time they run.
    fade.OnComplete([glowRef, preset] {
        engine::Image* image = glowRef.get();
        if (image == nullptr) return;
        preset.Apply(engine::TweenFade(*image, preset.FloatEnd, preset.Duration))
            .OnComplete([glowRef, preset] {
                if (engine::Image* done = glowRef.get(); done && preset.FloatEnd <= kHiddenGlow)
                    done->gameObject().SetActive(false);
            });
    });
}

BoardGrant RandomItems::OnClaim() {
    GameData* data = GameData::I();
    const bool character = mConfig.Reward_Type == RewardType::CHARACTER;
    // Settled before ClaimReward, because the claim can unlock the fighter and would then change
    // the answer. The first win of a fighter therefore returns an empty skin name, a later one the
    // row's skin.
    const std::string skin = character && data->IsUnlockedFighter(mConfig.Amount) ? mConfig.NameSkin : "";
    const std::string location = mParentMenu ? mParentMenu->UIIdentifier : std::string();
    data->ClaimReward(mConfig.Reward_Type, mConfig.Amount, kReason, location, false, {}, skin);
    return {RewardData(mConfig.Reward_Type, mConfig.Amount), skin};
}

}  // namespace game

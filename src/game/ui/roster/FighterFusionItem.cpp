/*
 * Draws one grid tile from its own copy of a config row, so SetData has to run before UpdateUI,
 * which takes the fighter's id from that copy to look up ownership and skin in the profile.
 */
#include "game/ui/roster/FighterFusionItem.h"

#include "engine/scene/SceneObject.h"
#include "game/data/GameData.h"
#include "game/ui/roster/FighterItems.h"

namespace game {

void FighterFusionItem::SetData(const ConfigFighterRecord& config) {
    mConfig = config;
    if (engine::Image* glow = GlowFrame.get()) {
        glow->gameObject().SetActive(false);
        glow->SetAlpha(0.0f);
    }
}

void FighterFusionItem::UpdateUI() {
    GameData& profile = *GameData::I();
    const bool owned = profile.IsUnlockedFighter(mConfig.id);
    if (engine::Image* lock = LockIcon.get()) lock->gameObject().SetActive(!owned);
    if (engine::Image* avatar = FighterImg.get()) {
        const auto skin = static_cast<size_t>(profile.GetCharacterSkin(mConfig.id));
        // A saved skin index outside the row's list keeps the sprite already shown. A negative
        // index becomes a huge size_t and fails the same test.
        if (skin < mConfig.skinItems.size()) avatar->SetSprite(mConfig.skinItems[skin].AvatarSkin.shared());
        avatar->SetColor(owned ? engine::Color::white() : FighterItems::kLocked);
    }
}

void FighterFusionItem::UpdateAnimGlowSelected(bool status) {
    FighterItems::AnimateGlow(GlowFrame.get(), status);
}

}  // namespace game

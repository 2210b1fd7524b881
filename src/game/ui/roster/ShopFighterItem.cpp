/*
 * Fills a fighter preview: SetData copies the row, looks up the model slot by name, dresses it and
 * writes the texts, and UpdateUI replays the animation with that copy.
 */
#include "game/ui/roster/ShopFighterItem.h"

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/roster/ShopCameraHolder.h"

namespace game {

void ShopFighterItem::SetData(const ConfigFighterRecord& config) {
    mConfig = config;
    if (!mNameChangeFighterItem.empty()) {
        ShopCameraHolder* holder = ShopCameraHolder::I();
        ChangeFighterItem* slot = holder ? holder->GetFighterItem(mNameChangeFighterItem) : nullptr;
        // Stored even when null, so a failed lookup drops an earlier slot; the texts are still
        // filled.
        mChangeFighterItem = slot;
        if (slot == nullptr) {
            engine::Log::Warning("ShopFighterItem: no model slot '" + mNameChangeFighterItem +
                                 "' under the shop camera holder");
        } else {
            const int skin = config.skinItems.size() > 1 ? 1 : 0;
            slot->SetFighters(config, skin, 0, false, true);
        }
    }
    if (engine::Label* name = NameFighterText.get()) name->SetText(config.name);
    // With a Star of 3, icons 0 to 2 show and the rest hide.
    for (std::size_t i = 0; i < IconStar.size(); ++i) {
        if (engine::Image* star = IconStar[i].get())
            star->gameObject().SetActive(static_cast<std::int32_t>(i) < config.Star);
    }
    if (engine::Label* damage = DmgText.get()) damage->SetText(std::to_string(config.ConfigDmg));
}

void ShopFighterItem::UpdateUI() {
    ChangeFighterItem* slot = changeFighterItem();
    // Does nothing before SetData or without a slot.
    if (slot != nullptr && mConfig) slot->PlayAnim(*mConfig);
}

}  // namespace game

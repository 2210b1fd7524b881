/*
 * Returns effects to their pool at most once and recolours them to match a fighter's skin.
 */
#include "game/skills/BaseEffect.h"

#include <cstddef>

#include "engine/scene/SceneObject.h"
#include "game/battle/BaseCharacter.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GlobalInfo.h"
#include "game/ui/roster/ChangeFighterItem.h"

namespace game {

bool BaseEffect::IsHidden() const { return gameObject().isPendingDestroy() || !gameObject().activeSelf(); }

void BaseEffect::HideEffect() {
    if (IsHidden()) return;
    ReturnToPool();
}

// Leaves the effect's colours alone whenever a lookup fails.
void BaseEffect::TintBySkinOf(const BaseCharacter& fighter) {
    if (!ChangeColorFX) return;
    const int id = fighter.CharacterId();
    const int skin = fighter.CharacterIndexSkin();
    if (GlobalInfo::GetIndexSkinUseMask(id, skin)) return;
    const auto& table = ConfigDataManager::configFighter;
    const ConfigFighterRecord* row = table ? table->GetRecord(id) : nullptr;
    // The skin number indexes the row directly, so it is checked at both ends: a row with three
    // skins accepts 0 to 2.
    if (row == nullptr || skin < 0 || static_cast<std::size_t>(skin) >= row->skinItems.size()) return;
    ChangeFighterItem::ChangeColorEffect(&transform(), namePrefab,
                                         row->skinItems[static_cast<std::size_t>(skin)].NameSkin);
}

}  // namespace game

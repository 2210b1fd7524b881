/*
 * Finds a fused fighter's table row through its first ingredient and creates its starting
 * progress.
 */
#include "game/data/FusionFighterInfo.h"

#include "game/data/ConfigDataManager.h"

namespace game {

const ConfigFighterRecord* FusionFighterInfo::GetConfig() const {
    if (listID_Combine.empty() || !ConfigDataManager::configFighter) return nullptr;
    return ConfigDataManager::configFighter->GetRecord(listID_Combine.front());
}

void FusionFighterInfo::SaveCharacter() {
    CharacterSaveInfo character(id, 0, 0, 0);
    character.LevelUp();
    // Overwrites any earlier progress, so calling again discards levels gained.
    mCharacter = character;
}

}  // namespace game

#pragma once
// One fused fighter: its own identifier and progress, and the fighters (with the skin used for each)
// it was made from. It looks like its first combined fighter.

#include <cstdint>
#include <vector>

#include "engine/rt/Reflect.h"
#include "game/data/CharacterSaveInfo.h"

namespace game {

class ConfigFighterRecord;

class FusionFighterInfo {
public:
    std::int32_t id = 0;  // from the profile's fusion counter, not a fighter-table identifier
    std::vector<std::int32_t> listID_Combine;        // combined fighters, in slot order
    std::vector<std::int32_t> listIndexSkin_Combie;  // the skin used for each, same order

    // The fighter-table row of the first combined fighter; null when the list is empty or the table
    // has no such row.
    const ConfigFighterRecord* GetConfig() const;
    CharacterSaveInfo& GetCharacter() { return mCharacter; }
    const CharacterSaveInfo& GetCharacter() const { return mCharacter; }
    // Gives the fused fighter a progress entry of its own, owned at level 1.
    void SaveCharacter();
    void SaveData() { SaveCharacter(); }

    bool operator==(const FusionFighterInfo&) const = default;

    ENGINE_REFLECT(id, mCharacter, listID_Combine, listIndexSkin_Combie)

private:
    CharacterSaveInfo mCharacter;
};

}  // namespace game

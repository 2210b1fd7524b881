/*
 * Resolves a skin index against one fighter row and returns a pointer into that row's own list, so
 * the result stays valid only while the row and its list are left unchanged.
 */
#include "game/ui/battle/FighterSkinEntry.h"

#include <string>

#include "engine/io/Log.h"

namespace game {

const SkinItem* SkinEntryOrFirst(const ConfigFighterRecord& row, int indexSkin, std::string_view screen) {
    const auto& skins = row.skinItems;
    if (indexSkin >= 0 && static_cast<std::size_t>(indexSkin) < skins.size()) {
        return &skins[static_cast<std::size_t>(indexSkin)];
    }
    if (skins.empty()) {
        engine::Log::Warning(std::string(screen) + ": fighter " + std::to_string(row.id) + " lists no skin");
        return nullptr;
    }
    // With three skins listed, index 5 or -1 ends up here and yields skin 0.
    engine::Log::Warning(std::string(screen) + ": fighter " + std::to_string(row.id) + " has no skin " +
                         std::to_string(indexSkin) + " (it lists " + std::to_string(skins.size()) +
                         "); showing skin 0");
    return &skins.front();
}

}  // namespace game

#pragma once
// The content generator: builds the files that repeat for every fighter and every arena from the
// sheets (assets/sheets, see FighterSheet.h and ArenaSheet.h), the fighter table and the arena
// table, deterministically: the same sheets and tables always give the same files, byte for byte.
//
//   auto files = content::BuildContent(assets / "sheets", *fighters, *arenas);
//   content::WriteContent(files, assets);
//
// For every fighter sheet: CharacterInfo/<key>, CharacterPower/<key>, both model templates
// Prefabs/Characters/{Ver_Color,Ver1}/<model> and the controller Animators/Characters/<model>;
// once: Characters/PLAYER, Characters/NPC and every skin material the table names under
// SkinMaterials/. Broken sheets, a table row without a sheet, a sheet no row uses and a part or skin
// the sheets cannot place are errors (engine::ContentError) naming the file and the place.
//
// For every row of the arena table: the arena scene Scenes/Arenas/<nameMap> (see ArenaScenes.h). A
// row without an arena in the sheet, or an arena no row names, is an error.

#include <filesystem>
#include <string>
#include <vector>

#include "game/data/ConfigFighter.h"
#include "game/data/ConfigMap.h"

namespace content {

struct GeneratedFile {
    std::string path;  // below the assets folder, with its extension: "CharacterInfo/kaito.json"
    std::string text;
};

// In path order.
std::vector<GeneratedFile> BuildFighterContent(const std::filesystem::path& sheets,
                                               const game::ConfigFighter& table);

// The screens that repeat a part: UI/Menu/BattleMenu (its two fighter panels) from
// BattleScreen.sheet (see BattleScreen.h) and UI/Menu/TournamentMenu (its bracket's cells) from
// TournamentScreen.sheet (see TournamentScreen.h), in path order.
std::vector<GeneratedFile> BuildScreenContent(const std::filesystem::path& sheets);

// UI/Menu/DiceEventMenu (the ring's four sides and their cell templates) from
// DiceBoardScreen.sheet (see DiceBoardScreen.h).
std::vector<GeneratedFile> BuildDiceBoardContent(const std::filesystem::path& sheets);

// The shop screen, the special pack popup and the shop camera holder from Shop.sheet (see
// ShopScreens.h).
std::vector<GeneratedFile> BuildShopContent(const std::filesystem::path& sheets);
// UI/Menu/BattlePassMenu (its two tracks and their four tier templates) from BattlePassScreen.sheet
// (see BattlePassScreen.h).
std::vector<GeneratedFile> BuildBattlePassContent(const std::filesystem::path& sheets);

// The skin and fusion screens (UI/Menu/SkinMenu, UI/Menu/FusionMenu), their tiles, slots and buy
// rows repeated, from RosterScreens.sheet (see RosterScreens.h).
std::vector<GeneratedFile> BuildRosterScreenContent(const std::filesystem::path& sheets);

std::vector<GeneratedFile> BuildArenaContent(const std::filesystem::path& sheets,
                                             const game::ConfigMap& arenas);

// All of the above, in path order.
std::vector<GeneratedFile> BuildContent(const std::filesystem::path& sheets,
                                        const game::ConfigFighter& fighters, const game::ConfigMap& arenas);

// The folders whose files the generator makes, all of them: nothing else belongs there.
const std::vector<std::string>& GeneratedFolders();

// Writes each file below `assets` (atomically, and only when its text changed); answers how many
// were written. Throws std::runtime_error when a file cannot be written.
int WriteContent(const std::vector<GeneratedFile>& files, const std::filesystem::path& assets);

}  // namespace content

#pragma once
// Turns the sheets of the fifteen configuration tables into their table assets.
//
//   game::ImportTables(game::FolderSheetSource("assets/tables"), "assets/DataTable");
//
// Sheets, by name (a folder source reads "<name>.csv"):
//   <Table>                      the table's rows (every table but the two below)
//   ConfigDiceEvent.table        one data row with the table's own fields (SizeBoard)
//   ConfigDailyTask.ConfigTask_01 ... ConfigDailyTask.ConfigTask_07   the weekday task lists
//   ConfigBattlePass.ConfigNormal, ConfigBattlePass.ConfigSpecial       the two pass tracks
// Each table's key name is fixed here, by what its lookups need.

#include <filesystem>
#include <string>
#include <vector>

#include "game/data/SheetSource.h"

namespace game {

struct TableAsset {
    std::string name;  // "ConfigMap": the asset is "DataTable/ConfigMap", the file "ConfigMap.json"
    std::string text;  // the file's content
};

// Every table asset, in load order; throws SheetImportError at the first sheet or cell that fails.
std::vector<TableAsset> BuildTableAssets(const SheetSource& source);

// Builds every table asset and only then writes them into `outFolder` (each file atomically), so
// a failed import leaves the folder as it was. Throws SheetImportError, also when a file cannot be
// written.
void ImportTables(const SheetSource& source, const std::filesystem::path& outFolder);

}  // namespace game

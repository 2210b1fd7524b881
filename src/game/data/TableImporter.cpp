#include "game/data/TableImporter.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/io/Files.h"
#include "game/data/ConfigAI.h"
#include "game/data/ConfigBattlePass.h"
#include "game/data/ConfigBooster.h"
#include "game/data/ConfigDailyReward.h"
#include "game/data/ConfigDailyTask.h"
#include "game/data/ConfigDiceEvent.h"
#include "game/data/ConfigFighter.h"
#include "game/data/ConfigLevelMapNPC.h"
#include "game/data/ConfigLevelNPC.h"
#include "game/data/ConfigMap.h"
#include "game/data/ConfigProgressDiceEvent.h"
#include "game/data/ConfigRandomFree.h"
#include "game/data/ConfigRewardFighter.h"
#include "game/data/ConfigShopGold.h"
#include "game/data/ConfigValueUpgradeLevel.h"
#include "game/data/ContentJsonWriter.h"
#include "game/data/CsvSheet.h"
#include "game/data/ReadGoogleSheet.h"
#include "game/data/SheetImportError.h"

namespace game {
namespace {

// Whether rows may share a key: most tables look a row up by its key, so a repeated key would hide
// the later row; a few hold several rows per key on purpose.
enum class Keys { Unique, Shared };

// The table's key column, checked in every data row before the rows are filled.
struct KeyColumn {
    const char* name;
    Keys keys;
};

// Every data row (from row 2 to the first row whose first cell is empty) has a key, and with
// Keys::Unique no two have the same one.
void CheckKeys(const CsvSheet& sheet, const KeyColumn& key, const std::string& sourceName) {
    const SheetRow& header = sheet.rows.front();
    const auto named = std::find_if(header.begin(), header.end(), [&](const auto& cell) {
        return cell && detail::WithoutCarriageReturns(*cell) == key.name;
    });
    if (named == header.end()) {
        throw SheetImportError(sourceName + ": row " + std::to_string(sheet.lines.front()) +
                               ": no column names the key '" + key.name + "'");
    }
    const auto column = static_cast<std::size_t>(named - header.begin());
    std::unordered_map<std::string, std::size_t> seen;
    for (std::size_t r = 2; r < sheet.rows.size() && !detail::CellIsEmpty(sheet.rows[r], 0); ++r) {
        const auto problem = [&](const std::string& what) {
            return SheetImportError(sourceName + ": row " + std::to_string(sheet.lines[r]) + ", column " +
                                    std::to_string(column + 1) + " '" + key.name + "': " + what);
        };
        if (detail::CellIsEmpty(sheet.rows[r], column)) throw problem("the key is empty");
        const std::string value = detail::WithoutCarriageReturns(*sheet.rows[r][column]);
        const auto [first, added] = seen.try_emplace(value, sheet.lines[r]);
        if (!added && key.keys == Keys::Unique) {
            throw problem("the key '" + value + "' is already the key of row " +
                          std::to_string(first->second));
        }
    }
}

template <class T>
std::vector<T> ReadSheet(const SheetSource& source, const std::string& sheetName,
                         std::optional<KeyColumn> key = std::nullopt) {
    const std::string sourceName = source.Describe(sheetName);
    const CsvSheet sheet = ReadCsvSheet(source.Fetch(sheetName), sourceName);
    if (key) CheckKeys(sheet, *key, sourceName);
    return ReadGoogleSheet::FillData2<T>(sheet.rows, sourceName, &sheet.lines);
}

// One list field of a table and the sheet its rows come from.
template <class Table, class Row>
struct ListSheet {
    const char* suffix;  // appended to the table's name with '.'; empty for the table's own rows
    std::vector<Row> Table::*field;
};

// The table's own fields, from a sheet with exactly one data row.
template <class Table>
void ReadTableFields(const SheetSource& source, const std::string& sheet, Table& table) {
    std::vector<Table> rows = ReadSheet<Table>(source, sheet);
    if (rows.size() != 1) {
        throw SheetImportError(source.Describe(sheet) + ": needs exactly one data row, has " +
                               std::to_string(rows.size()));
    }
    table = std::move(rows.front());
}

template <class Table, class Row>
TableAsset BuildTable(const SheetSource& source, const std::string& name, KeyColumn key,
                      std::initializer_list<ListSheet<Table, Row>> lists, bool hasTableSheet = false) {
    Table table;
    if (hasTableSheet) ReadTableFields(source, name + ".table", table);
    table.primaryKeyName = key.name;
    for (const auto& list : lists) {
        const std::string sheet = *list.suffix == '\0' ? name : name + "." + list.suffix;
        table.*list.field = ReadSheet<Row>(source, sheet, key);
    }
    return {name, WriteDataAssetText(name, ToContentJson(table))};
}

// A table whose rows all come from the sheet of its own name.
template <class Table>
TableAsset BuildPlainTable(const SheetSource& source, const std::string& name, const char* key,
                           Keys keys = Keys::Unique) {
    using Row = typename decltype(Table::records)::value_type;
    return BuildTable<Table, Row>(source, name, {key, keys}, {{"", &Table::records}});
}

}  // namespace

std::vector<TableAsset> BuildTableAssets(const SheetSource& source) {
    std::vector<TableAsset> assets;
    assets.push_back(BuildPlainTable<ConfigMap>(source, "ConfigMap", "id"));
    assets.push_back(BuildPlainTable<ConfigFighter>(source, "ConfigFighter", "id"));
    assets.push_back(BuildPlainTable<ConfigAI>(source, "ConfigAI", "id"));
    assets.push_back(BuildPlainTable<ConfigDailyReward>(source, "ConfigDailyReward", "id"));
    assets.push_back(BuildTable<ConfigDiceEvent, ConfigDiceEventRecord>(
        source, "ConfigDiceEvent", {"id", Keys::Unique}, {{"", &ConfigDiceEvent::records}}, true));
    assets.push_back(BuildPlainTable<ConfigProgressDiceEvent>(source, "ConfigProgressDiceEvent", "id"));
    assets.push_back(BuildPlainTable<ConfigValueUpgradeLevel>(source, "ConfigValueUpgradeLevel", "id"));
    assets.push_back(BuildPlainTable<ConfigRewardFighter>(source, "ConfigRewardFighter", "id"));
    assets.push_back(BuildPlainTable<ConfigLevelNPC>(source, "ConfigLevelNPC", "LevelMap"));
    assets.push_back(BuildPlainTable<ConfigShopGold>(source, "ConfigShopGold", "NamePack"));
    // Several opponents per story map.
    assets.push_back(BuildPlainTable<ConfigLevelMapNPC>(source, "ConfigLevelMapNPC", "id", Keys::Shared));
    assets.push_back(BuildTable<ConfigDailyTask, ConfigDailyTaskRecord>(
        source, "ConfigDailyTask", {"id", Keys::Unique},
        {{"ConfigTask_01", &ConfigDailyTask::ConfigTask_01},
         {"ConfigTask_02", &ConfigDailyTask::ConfigTask_02},
         {"ConfigTask_03", &ConfigDailyTask::ConfigTask_03},
         {"ConfigTask_04", &ConfigDailyTask::ConfigTask_04},
         {"ConfigTask_05", &ConfigDailyTask::ConfigTask_05},
         {"ConfigTask_06", &ConfigDailyTask::ConfigTask_06},
         {"ConfigTask_07", &ConfigDailyTask::ConfigTask_07}}));
    assets.push_back(BuildTable<ConfigBattlePass, ConfigBattlePassRecord>(
        source, "ConfigBattlePass", {"id", Keys::Unique},
        {{"ConfigNormal", &ConfigBattlePass::ConfigNormal},
         {"ConfigSpecial", &ConfigBattlePass::ConfigSpecial}}));
    assets.push_back(BuildPlainTable<ConfigBooster>(source, "ConfigBooster", "boosterType"));
    // A prize card's fighter: -1 on every card that is not a fighter.
    assets.push_back(BuildPlainTable<ConfigRandomFree>(source, "ConfigRandomFree", "id", Keys::Shared));
    return assets;
}

void ImportTables(const SheetSource& source, const std::filesystem::path& outFolder) {
    const std::vector<TableAsset> assets = BuildTableAssets(source);
    if (!engine::Files::CreateDirectories(outFolder)) {
        throw SheetImportError(outFolder.string() + ": cannot be created");
    }
    for (const auto& asset : assets) {
        const auto file = outFolder / (asset.name + ".json");
        if (!engine::Files::WriteAtomic(file, asset.text))
            throw SheetImportError(file.string() + ": cannot be written");
    }
}

}  // namespace game

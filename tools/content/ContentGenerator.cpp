/*
 * Builds the generated asset files in memory as path and text pairs, then writes those that differ
 * from what is on disk. Each builder reads its sheets, checks them, against the fighter or arena
 * table where one is involved, and hands the parsed data to template functions. BuildContent joins
 * the builders' results, and WriteContent takes the finished list, so a sheet or table error is
 * thrown before any file is touched. Lists are kept in path order so that the output does not
 * depend on table order.
 */
#include "content/ContentGenerator.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "content/ArenaScenes.h"
#include "content/ArenaSheet.h"
#include "content/BattlePassScreen.h"
#include "content/BattleScreen.h"
#include "content/ContentText.h"
#include "content/DiceBoardScreen.h"
#include "content/FighterAssets.h"
#include "content/FighterSheet.h"
#include "content/FighterTemplates.h"
#include "content/RosterScreens.h"
#include "content/ShopScreens.h"
#include "content/SkillGenerator.h"
#include "content/TournamentScreen.h"
#include "engine/io/Files.h"
#include "engine/res/ContentError.h"

namespace content {
namespace {

constexpr const char* kSheetExtension = ".sheet";

// Here Json is a function that appends the extension, not the engine::Json alias that the screen
// sources use under the same name.
std::string Json(const std::string& path) { return path + ".json"; }

// The fighter sheets, in key order.
std::vector<std::string> FighterKeys(const std::filesystem::path& folder) {
    std::vector<std::string> keys;
    // The key is the file name without its extension, so kaito.sheet gives "kaito". Nothing is
    // sorted here; the order is the one ListBySuffix returns.
    for (const auto& file : engine::Files::ListBySuffix(folder, kSheetExtension))
        keys.push_back(file.stem().string());
    return keys;
}

// The table rows of each sheet key (item 0 of level_data), in table order.
std::map<std::string, std::vector<const game::ConfigFighterRecord*>> RowsByKey(
    const game::ConfigFighter& table) {
    // Holds pointers into table.records, so the table must outlive the map and must not be changed
    // while the map is in use.
    std::map<std::string, std::vector<const game::ConfigFighterRecord*>> rows;
    for (const game::ConfigFighterRecord& row : table.records) {
        const std::vector<std::string> data = row.GetLevelData();
        // The emptiness test comes first because data[0] may only be read when there is an item.
        if (data.empty() || data[0].empty()) {
            throw engine::ContentError("DataTable/ConfigFighter.json", "",
                                       "fighter " + std::to_string(row.id) + " names no battle assets");
        }
        // Several rows may use one sheet: if two fighters both name "kaito", that key gets two
        // pointers. An entry is created only when a row is added to it, so no list in the map is
        // empty.
        rows[data[0]].push_back(&row);
    }
    return rows;
}

void AddUnique(std::vector<std::string>& list, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // A linear search keeps the names in the order they were first seen, which a set would
        // lose. Adding B, C to A, B gives A, B, C.
        if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
    }
}

// Merges the part names of all rows that share a sheet, since they share its model too. The rows
// must not be empty, because front() is read below; RowsByKey guarantees that.
ModelParts PartsOf(const std::vector<const game::ConfigFighterRecord*>& rows, const std::string& file) {
    ModelParts parts;
    for (const game::ConfigFighterRecord* row : rows) {
        AddUnique(parts.weapons, row->nameMaterialWeapon);
        AddUnique(parts.winter, row->item_Noel);
        AddUnique(parts.hidden, row->item_Disable);
    }
    // The default material comes from the first skin of the first row in table order. Other rows'
    // skins have no say in it, so reordering the table can change the model.
    const game::ConfigFighterRecord& first = *rows.front();
    if (first.skinItems.empty() || first.skinItems[0].MaterialLink.empty()) {
        throw engine::ContentError(file, "",
                                   "fighter " + std::to_string(first.id) + " has no default skin material");
    }
    // AddMaterials makes a file for each material link in the table, so this path has a generated
    // file behind it.
    parts.defaultMaterial = "SkinMaterials/" + first.skinItems[0].MaterialLink;
    return parts;
}

// Each material the table names, coloured by the first skin that names it.
void AddMaterials(const game::ConfigFighter& table, const SharedSheet& shared,
                  std::vector<GeneratedFile>& out) {
    std::set<std::string> made;
    for (const game::ConfigFighterRecord& row : table.records) {
        for (const game::SkinItem& skin : row.skinItems) {
            // The order of the tests matters: an empty link is skipped without being recorded, and
            // a repeated one is skipped before its colour is looked up. If skins Red and Blue both
            // name material M, M gets Red's colour, and Blue needs no colour on M's account.
            if (skin.MaterialLink.empty() || !made.insert(skin.MaterialLink).second) continue;
            const auto color = shared.skinColors.find(skin.NameSkin);
            if (color == shared.skinColors.end()) {
                throw engine::ContentError(
                    "Fighters.sheet", "/skinColors",
                    "no colour for the skin \"" + skin.NameSkin + "\" (material " + skin.MaterialLink + ")");
            }
            out.push_back({Json("SkinMaterials/" + skin.MaterialLink), MaterialText(color->second)});
        }
    }
}

void SortByPath(std::vector<GeneratedFile>& files) {
    // Equal paths end up next to each other, which the duplicate check in BuildFighterContent
    // depends on. Their order among themselves is unspecified.
    std::sort(files.begin(), files.end(),
              [](const GeneratedFile& a, const GeneratedFile& b) { return a.path < b.path; });
}

}  // namespace

const std::vector<std::string>& GeneratedFolders() {
    // Built on the first call and shared afterwards, so the returned reference stays valid until
    // the program exits. UI/Menu and UI/Popup are not listed, although the screen builders put
    // files there.
    static const std::vector<std::string> folders = {"Animators/Characters",
                                                     "CharacterInfo",
                                                     "CharacterPower",
                                                     "Characters",
                                                     "Prefabs/Characters/Ver1",
                                                     "Prefabs/Characters/Ver_Color",
                                                     "Scenes/Arenas",
                                                     "SkinMaterials",
                                                     "Effects",
                                                     "Skills"};
    return folders;
}

std::vector<GeneratedFile> BuildFighterContent(const std::filesystem::path& sheets,
                                               const game::ConfigFighter& table) {
    // Read first because every fighter sheet is read against it.
    const SharedSheet shared = ReadSharedSheet((sheets / "Fighters.sheet").string(), "Fighters.sheet");
    auto rows = RowsByKey(table);

    std::vector<FighterSheet> fighters;
    for (const std::string& key : FighterKeys(sheets / "fighters")) {
        const std::string file = "fighters/" + key + kSheetExtension;
        // Checked before the sheet is parsed, so an unused sheet is reported as unused even if its
        // contents are broken.
        if (!rows.contains(key))
            throw engine::ContentError(file, "", "no row of the fighter table uses this sheet");
        fighters.push_back(ReadFighterSheet((sheets / file).string(), file, key, shared));
    }
    // The same check in the other direction: each key the table names must have produced a sheet.
    // After both loops the sheets and the keys match one to one.
    for (const auto& [key, keyRows] : rows) {
        const bool found = std::any_of(fighters.begin(), fighters.end(),
                                       [&](const FighterSheet& f) { return f.key == key; });
        if (!found) {
            throw engine::ContentError(
                "fighters/" + key + kSheetExtension, "",
                "missing: fighter " + std::to_string(keyRows.front()->id) + " uses it");
        }
    }

    // Needs the complete list of fighters, so it has to follow the loops above.
    SkillContent skills = ReadSkillContent(sheets, fighters);
    // Ultimates are read second because they take the shared and per-fighter skills that the
    // previous call returned.
    skills.ultimates = ReadUltimateContent(sheets, fighters, skills.shared, skills.fighters);

    std::vector<GeneratedFile> out;
    out.push_back({"Characters/PLAYER.json", LayoutJson(FighterTemplate(shared, false))});
    out.push_back({"Characters/NPC.json", LayoutJson(FighterTemplate(shared, true))});
    for (const FighterSheet& fighter : fighters) {
        const std::string file = "fighters/" + fighter.key + kSheetExtension;
        // at() cannot throw here, since the checks above have shown that every fighter's key has
        // rows.
        const ModelParts parts = PartsOf(rows.at(fighter.key), file);
        out.push_back({Json("CharacterInfo/" + fighter.key), CharacterInfoText(fighter, shared, skills)});
        out.push_back({Json("CharacterPower/" + fighter.key), CharacterPowerText(fighter)});
        // This file and the two prefabs are named after the model, while the info and power files
        // use the key. Two sheets with different keys can therefore still collide on a path. The
        // controller text also takes the whole list of fighters, not just this one.
        out.push_back(
            {Json("Animators/Characters/" + fighter.model), AnimatorControllerText(fighter, fighters)});
        out.push_back({Json("Prefabs/Characters/Ver_Color/" + fighter.model),
                       LayoutJson(ModelTemplate(fighter, shared, parts, false, file))});
        out.push_back({Json("Prefabs/Characters/Ver1/" + fighter.model),
                       LayoutJson(ModelTemplate(fighter, shared, parts, true, file))});
    }
    AddMaterials(table, shared, out);
    AddSkillFiles(skills, out);

    SortByPath(out);
    // Comparing neighbours is enough only because the list has just been sorted. Starting at 1
    // lets each entry look back at the one before it.
    for (size_t i = 1; i < out.size(); ++i) {
        if (out[i].path == out[i - 1].path) {
            throw engine::ContentError(out[i].path, "", "made twice: two fighter sheets name the same model");
        }
    }
    return out;
}

std::vector<GeneratedFile> BuildScreenContent(const std::filesystem::path& sheets) {
    const std::string file = "BattleScreen.sheet";
    const BattleScreenSheet sheet = ReadBattleScreenSheet((sheets / file).string(), file);
    const std::string tournamentFile = "TournamentScreen.sheet";
    const TournamentScreenSheet tournament =
        ReadTournamentScreenSheet((sheets / tournamentFile).string(), tournamentFile);
    // Written in path order by hand, since this builder does not sort; a new entry has to go in
    // its sorted place.
    return {{"UI/Menu/BattleMenu.json", LayoutJson(BattleScreenTemplate(sheet))},
            {"UI/Menu/TournamentMenu.json", LayoutJson(TournamentScreenTemplate(tournament))}};
}

std::vector<GeneratedFile> BuildDiceBoardContent(const std::filesystem::path& sheets) {
    const std::string file = "DiceBoardScreen.sheet";
    const DiceBoardScreenSheet sheet = ReadDiceBoardScreenSheet((sheets / file).string(), file);
    return {{"UI/Menu/DiceEventMenu.json", LayoutJson(DiceBoardScreenTemplate(sheet))}};
}

std::vector<GeneratedFile> BuildShopContent(const std::filesystem::path& sheets) {
    const std::string file = "Shop.sheet";
    // One parsed sheet feeds all three templates, so a change to Shop.sheet can alter three files.
    const ShopSheet sheet = ReadShopSheet((sheets / file).string(), file);
    return {{"Prefabs/ShopCameraHolder.json", LayoutJson(ShopCameraHolderTemplate(sheet))},
            {"UI/Menu/ShopMenu.json", LayoutJson(ShopMenuTemplate(sheet))},
            {"UI/Popup/IAPPackPopup.json", LayoutJson(PackPopupTemplate(sheet))}};
}

std::vector<GeneratedFile> BuildBattlePassContent(const std::filesystem::path& sheets) {
    const std::string file = "BattlePassScreen.sheet";
    const BattlePassScreenSheet sheet = ReadBattlePassScreenSheet((sheets / file).string(), file);
    return {{"UI/Menu/BattlePassMenu.json", LayoutJson(BattlePassScreenTemplate(sheet))}};
}

std::vector<GeneratedFile> BuildRosterScreenContent(const std::filesystem::path& sheets) {
    const std::string file = "RosterScreens.sheet";
    const RosterScreensSheet sheet = ReadRosterScreensSheet((sheets / file).string(), file);
    return {{"UI/Menu/FusionMenu.json", LayoutJson(FusionScreenTemplate(sheet))},
            {"UI/Menu/SkinMenu.json", LayoutJson(SkinScreenTemplate(sheet))}};
}

std::vector<GeneratedFile> BuildArenaContent(const std::filesystem::path& sheets,
                                             const game::ConfigMap& arenas) {
    const std::string file = "Arenas.sheet";
    const ArenasSheet sheet = ReadArenasSheet((sheets / file).string(), file);
    // Collects the arena names already met. It catches duplicates inside the loop and unused
    // arenas after it.
    std::set<std::string> used;
    std::vector<GeneratedFile> out;
    for (const game::ConfigMapItem& row : arenas.records) {
        const auto arena = sheet.arenas.find(row.nameMap);
        if (arena == sheet.arenas.end()) {
            throw engine::ContentError(
                file, "/arenas", "no arena \"" + row.nameMap + "\" for arena " + std::to_string(row.id));
        }
        // Two rows with one name would produce the same scene path. The error names the table,
        // because the sheet is not at fault.
        if (!used.insert(row.nameMap).second) {
            throw engine::ContentError("DataTable/ConfigMap.json", "",
                                       "two arenas are named \"" + row.nameMap + "\"");
        }
        out.push_back(
            {Json("Scenes/Arenas/" + row.nameMap), LayoutJson(ArenaScene(sheet, arena->second, row))});
    }
    // Runs after all rows have been seen; any earlier and an arena named by a later row would be
    // reported as unused.
    for (const auto& [name, arena] : sheet.arenas) {
        if (!used.contains(name))
            throw engine::ContentError(file, "/arenas/" + name, "no row of the arena table names this arena");
    }
    // The scenes were added in table order.
    SortByPath(out);
    return out;
}

std::vector<GeneratedFile> BuildContent(const std::filesystem::path& sheets,
                                        const game::ConfigFighter& fighters, const game::ConfigMap& arenas) {
    std::vector<GeneratedFile> out = BuildFighterContent(sheets, fighters);
    // The builders in the braces all run, from left to right, before the first result is appended,
    // so with several broken sheets the arena error is the one reported. The elements of an
    // initializer list are const, so the loop takes each vector by value and moves the strings out
    // of that copy.
    for (std::vector<GeneratedFile> more :
         {BuildArenaContent(sheets, arenas), BuildScreenContent(sheets), BuildDiceBoardContent(sheets),
          BuildShopContent(sheets), BuildBattlePassContent(sheets), BuildRosterScreenContent(sheets)})
        out.insert(out.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    // Each part arrives in its own order, and joining them interleaves folders such as Prefabs and
    // UI, so the whole list is sorted again.
    SortByPath(out);
    return out;
}

int WriteContent(const std::vector<GeneratedFile>& files, const std::filesystem::path& assets) {
    int written = 0;
    for (const GeneratedFile& file : files) {
        const std::filesystem::path target = assets / file.path;
        // A file whose text already matches is neither rewritten nor counted, so a second run on
        // unchanged input returns 0.
        if (engine::Files::ReadAll(target) == file.text) continue;
        // The folder is created before the write, and a failure of either step throws. Files
        // earlier in the list stay written in that case.
        if (!engine::Files::CreateDirectories(target.parent_path()) ||
            !engine::Files::WriteAtomic(target, file.text)) {
            throw std::runtime_error("cannot write " + target.string());
        }
        ++written;
    }
    return written;
}

}  // namespace content

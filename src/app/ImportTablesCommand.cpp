/*
 * Imports the game's tables from one of two sources and reports the outcome as a line of text and
 * an exit code. A non-empty options.sheets selects the spreadsheet, and then options.from is not
 * read. The settings file is read and checked in full before the service address and timeout are
 * handed to ReadGoogleSheet. A std::exception thrown on either path ends up as one line on err and
 * exit code 1.
 */
#include "app/ImportTablesCommand.h"

#include <map>
#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/scene/Runtime.h"
#include "game/data/ReadGoogleSheet.h"
#include "game/data/SheetImportError.h"
#include "game/data/SheetSource.h"
#include "game/data/TableImporter.h"

namespace duel {
namespace {

// The spreadsheet settings file keeps the document key out of the command line and the shell's
// history:
//   {"service": "https://sheets.example/", "documentKey": "...", "timeoutSeconds": 30,
//    "sheets": {"ConfigMap": "0", "ConfigFighter": "12345", ...}}
struct SpreadsheetSettings {
    std::string service;
    std::string documentKey;
    double timeoutSeconds = 30.0;
    std::map<std::string, std::string> sheetIds;
};

// Throws std::runtime_error with the file's path in the message, so the caller can print it as it
// stands.
SpreadsheetSettings ReadSpreadsheetSettings(const std::filesystem::path& file) {
    const auto text = engine::Files::ReadAll(file);
    if (!text) throw std::runtime_error("cannot read " + file.string());
    std::string error;
    const auto json = engine::ParseJson(*text, &error);
    if (!json || !json->is_object()) throw std::runtime_error(file.string() + ": not a JSON object " + error);
    SpreadsheetSettings settings;
    settings.service = engine::GetText(*json, "service", "");
    settings.documentKey = engine::GetText(*json, "documentKey", "");
    // The fallback is the field's own initial value, so a file without timeoutSeconds keeps 30.
    settings.timeoutSeconds = engine::GetNumber(*json, "timeoutSeconds", settings.timeoutSeconds);
    const auto* sheets = engine::FindMember(*json, "sheets");
    // A missing "sheets", or one that is not an object, leaves sheetIds empty and is reported by
    // the check below.
    if (sheets && sheets->is_object()) {
        for (const auto& [name, id] : sheets->items()) {
            if (!id.is_string())
                throw std::runtime_error(file.string() + ": sheets/" + name + " must be a text");
            settings.sheetIds[name] = id.get<std::string>();
        }
    }
    if (settings.service.empty() || settings.documentKey.empty() || settings.sheetIds.empty()) {
        throw std::runtime_error(file.string() + ": needs \"service\", \"documentKey\" and \"sheets\"");
    }
    return settings;
}

}  // namespace

ImportTablesOptions DefaultImportTablesOptions() {
    const std::filesystem::path root = DUEL_SOURCE_DIR;
    // The values follow the field order from, sheets, out; the empty middle one makes the CSV
    // folder the default source.
    return {root / "assets" / "tables", {}, root / "assets" / "DataTable"};
}

int RunImportTables(const ImportTablesOptions& options, std::ostream& out, std::ostream& err) {
    try {
        // Declared ahead of the import so that it outlives it.
        engine::Runtime runtime;
        if (!options.sheets.empty()) {
            const SpreadsheetSettings settings = ReadSpreadsheetSettings(options.sheets);
            // The address and timeout are static settings, and the sheet source receives only the
            // key and the ids, so both are set before the import starts.
            game::ReadGoogleSheet::SetServiceAddress(settings.service);
            game::ReadGoogleSheet::SetTimeoutSeconds(settings.timeoutSeconds);
            game::ImportTables(game::SpreadsheetSheetSource(settings.documentKey, settings.sheetIds),
                               options.out);
            out << "tables imported from the spreadsheet into " << options.out.string() << "\n";
        } else {
            game::ImportTables(game::FolderSheetSource(options.from), options.out);
            out << "tables imported from " << options.from.string() << " into " << options.out.string()
                << "\n";
        }
        return 0;
    } catch (const std::exception& e) {
        err << "duel import-tables: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace duel

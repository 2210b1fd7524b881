/*
 * Fetches a sheet's text by name, from disk or by download, and starts its own error messages with
 * what Describe returns for that source.
 */
#include "game/data/SheetSource.h"

#include "engine/io/Files.h"
#include "game/data/ReadGoogleSheet.h"
#include "game/data/SheetImportError.h"

namespace game {

std::string FolderSheetSource::Fetch(const std::string& sheetName) const {
    auto text = engine::Files::ReadAll(folder_ / (sheetName + ".csv"));
    if (!text) throw SheetImportError(Describe(sheetName) + ": cannot be read");
    return std::move(*text);
}

std::string FolderSheetSource::Describe(const std::string& sheetName) const {
    return (folder_ / (sheetName + ".csv")).string();
}

std::string SpreadsheetSheetSource::Fetch(const std::string& sheetName) const {
    const auto id = sheetIds_.find(sheetName);
    if (id == sheetIds_.end()) throw SheetImportError(Describe(sheetName) + ": no sheet id given");
    std::string text;
    try {
        // The callback writes to a local by reference, so it must run before LoadWebClient
        // returns; if it never runs, the result is an empty string.
        ReadGoogleSheet::LoadWebClient(documentKey_, id->second,
                                       [&text](const std::string& body) { text = body; });
    } catch (const SheetImportError& error) {
        // Puts the sheet in front of the inner message, as in "sheet X: ..."; other exception
        // types pass through unchanged.
        throw SheetImportError(Describe(sheetName) + ": " + error.what());
    }
    return text;
}

std::string SpreadsheetSheetSource::Describe(const std::string& sheetName) const {
    return "sheet " + sheetName;
}

}  // namespace game

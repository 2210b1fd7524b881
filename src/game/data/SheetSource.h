#pragma once
// Where the table importer reads its sheets: a folder of .csv files (the committed content under
// assets/tables/) or the sheets of an online spreadsheet document.

#include <filesystem>
#include <map>
#include <string>

namespace game {

class SheetSource {
public:
    virtual ~SheetSource() = default;
    // The comma-separated text of the named sheet; throws SheetImportError when it cannot be read.
    virtual std::string Fetch(const std::string& sheetName) const = 0;
    // How error messages name the sheet.
    virtual std::string Describe(const std::string& sheetName) const = 0;
};

// Sheet "X" is the file "X.csv" in the folder.
class FolderSheetSource final : public SheetSource {
public:
    explicit FolderSheetSource(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::string Fetch(const std::string& sheetName) const override;
    std::string Describe(const std::string& sheetName) const override;

private:
    std::filesystem::path folder_;
};

// Sheet "X" is the sheet whose id `sheetIds` gives for "X", in the document `documentKey`, fetched
// from the spreadsheet service set on ReadGoogleSheet. Error messages name the sheet by its name
// only: the key and the ids stay out of every message and log.
class SpreadsheetSheetSource final : public SheetSource {
public:
    SpreadsheetSheetSource(std::string documentKey, std::map<std::string, std::string> sheetIds)
        : documentKey_(std::move(documentKey)), sheetIds_(std::move(sheetIds)) {}

    std::string Fetch(const std::string& sheetName) const override;
    std::string Describe(const std::string& sheetName) const override;

private:
    std::string documentKey_;
    std::map<std::string, std::string> sheetIds_;
};

}  // namespace game

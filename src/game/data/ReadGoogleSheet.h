#pragma once
// The authoring-time importer of spreadsheet rows: downloads one sheet of an online spreadsheet as
// comma-separated text (blocking, with a time-out), splits it into cells and fills row objects by
// matching the sheet's header cells to the row class's declared fields. Nothing in the running game
// calls it; its output is what the table assets hold.
//
// Sheet layout: row 0 holds field names (an empty header skips its column; a name that is no field
// of the row class is skipped with a warning), row 1 is a human-readable second header and is
// ignored, rows 2 onwards hold one row object each, and the first row whose first cell is empty
// ends the data. An empty cell leaves its field at the row class's default. Cell forms: SheetCell.h.
//
// Downloaded sheets are read strictly (CsvSheet.h); SplitCsvGrid and SplitCsvLine keep the lenient
// grid of the sheet as text, for callers that want it.
//
// Every failure throws SheetImportError and the callback does not run. The document key and sheet
// id go into the address URL-encoded and never into a log or an error message.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Log.h"
#include "engine/rt/Reflect.h"
#include "game/data/CsvSheet.h"
#include "game/data/SheetCell.h"
#include "game/data/SheetImportError.h"

namespace game {

// The cells of a sheet indexed [column][row], one column and one row larger than the text needs.
using CsvGrid = std::vector<std::vector<std::optional<std::string>>>;

class ReadGoogleSheet {
public:
    // The spreadsheet service's base address ("https://host"); no default, the tool sets it.
    static void SetServiceAddress(std::string address);
    static const std::string& serviceAddress();
    // The longest a download may take, in seconds.
    static void SetTimeoutSeconds(double seconds);
    static double timeoutSeconds();

    // Downloads a sheet, reads it (CsvSheet.h) and passes its rows on.
    static void GetTable(std::string_view id, std::string_view gridId,
                         const std::function<void(const SheetRows&)>& callBack);
    // Downloads the export of one sheet of a document.
    static void LoadWebClient(std::string_view id, std::string_view gridId,
                              const std::function<void(const std::string&)>& callBack);
    static void LoadWebClient(const std::string& url,
                              const std::function<void(const std::string&)>& callBack);
    // The download itself: blocks the calling thread until the answer or the time-out.
    static void LoadWebClient3(const std::string& url,
                               const std::function<void(const std::string&)>& callBack);

    // The address of a sheet's comma-separated export.
    static std::string ExportAddress(std::string_view id, std::string_view gridId);

    static CsvGrid SplitCsvGrid(std::string_view csvText);
    static std::vector<std::string> SplitCsvLine(std::string_view line);
    // The grid's rows without its spare column and row.
    static SheetRows GridRows(const CsvGrid& grid);

    // Downloads a sheet and fills one T per data row.
    template <class T>
    static void FillData2(std::string_view id, std::string_view gridId,
                          const std::function<void(const std::vector<T>&)>& calBack) {
        std::vector<T> rows;
        LoadWebClient(id, gridId, [&rows](const std::string& text) {
            const CsvSheet sheet = ReadCsvSheet(text, "downloaded sheet");
            rows = FillData2<T>(sheet.rows, "downloaded sheet", &sheet.lines);
        });
        calBack(rows);
    }

    // Fills one T per data row of `sheet`; `sourceName` names the sheet in error messages, which
    // give row r as lines[r] when the lines are given (those of a CsvSheet), else as r + 1.
    template <class T>
    static std::vector<T> FillData2(const SheetRows& sheet, std::string_view sourceName,
                                    const std::vector<size_t>* lines = nullptr);

private:
    template <class T>
    static bool HasField(std::string_view name);
    template <class T>
    static void FillColumn(const SheetRows& sheet, size_t column, const std::string& name,
                           std::vector<T>& rows, std::string_view sourceName,
                           const std::vector<size_t>* lines);
    // `row` is the row as the message shows it (from 1).
    static std::string CellProblem(std::string_view sourceName, size_t row, size_t column,
                                   std::string_view name, std::string_view problem);
};

namespace detail {
inline bool CellIsEmpty(const SheetRow& row, size_t column) {
    return column >= row.size() || !row[column] || row[column]->empty();
}
inline std::string WithoutCarriageReturns(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c != '\r') out += c;
    }
    return out;
}
}  // namespace detail

template <class T>
std::vector<T> ReadGoogleSheet::FillData2(const SheetRows& sheet, std::string_view sourceName,
                                          const std::vector<size_t>* lines) {
    std::vector<T> rows;
    for (size_t r = 2; r < sheet.size() && !detail::CellIsEmpty(sheet[r], 0); ++r) rows.emplace_back();
    if (sheet.empty()) return rows;
    const SheetRow& header = sheet[0];
    for (size_t c = 0; c < header.size(); ++c) {
        if (detail::CellIsEmpty(header, c)) continue;
        const std::string name = detail::WithoutCarriageReturns(*header[c]);
        if (!HasField<T>(name)) {
            engine::Log::Warning(std::string(sourceName) + ": column '" + name + "' names no field; skipped");
            continue;
        }
        FillColumn(sheet, c, name, rows, sourceName, lines);
    }
    return rows;
}

template <class T>
bool ReadGoogleSheet::HasField(std::string_view name) {
    T probe{};
    bool found = false;
    engine::ForEachField(probe, [&](const char* field, auto&) { found = found || name == field; });
    return found;
}

template <class T>
void ReadGoogleSheet::FillColumn(const SheetRows& sheet, size_t column, const std::string& name,
                                 std::vector<T>& rows, std::string_view sourceName,
                                 const std::vector<size_t>* lines) {
    for (size_t k = 0; k < rows.size(); ++k) {
        const SheetRow& line = sheet[k + 2];
        if (detail::CellIsEmpty(line, column)) continue;
        const std::string text = detail::WithoutCarriageReturns(*line[column]);
        if (text.empty()) continue;
        engine::ForEachField(rows[k], [&](const char* field, auto& value) {
            if (name != field) return;
            if (auto problem = ParseSheetCell(text, value)) {
                const size_t shown = lines != nullptr ? (*lines)[k + 2] : k + 3;
                throw SheetImportError(CellProblem(sourceName, shown, column, name, *problem));
            }
        });
    }
}

}  // namespace game

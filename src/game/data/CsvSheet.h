#pragma once
// The strict reading of a sheet's comma-separated text, as the table importer takes it:
//   - lines end at "\n" or "\r\n"; empty lines are skipped and hold no cells;
//   - a cell is the text between commas; a cell that starts with a quote runs to the closing quote,
//     may hold commas, line breaks and doubled quotes (one quote each), and must be followed by a
//     comma or the end of its line;
//   - every row has exactly as many cells as the header (the first row), and there is at least one
//     data row after the two header rows.
// Anything else is a SheetImportError naming the sheet, the row (the line of the text where the
// row starts, from 1) and the column. The rows hold only the cells present, so the memory grows
// with the text, not with its width times its length.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One line of a sheet, cells in column order; a cell that the line does not reach is absent.
using SheetRow = std::vector<std::optional<std::string>>;
// The lines of a sheet in order.
using SheetRows = std::vector<SheetRow>;

struct CsvSheet {
    SheetRows rows;
    std::vector<std::size_t> lines;  // the line where each row starts
};

CsvSheet ReadCsvSheet(std::string_view text, std::string_view sourceName);

}  // namespace game

#include "game/data/CsvSheet.h"

#include <algorithm>
#include <string>

#include "game/data/SheetImportError.h"

namespace game {
namespace {

// Walks the text once, row by row and cell by cell.
class CsvScanner {
public:
    CsvScanner(std::string_view text, std::string_view sourceName) : text_(text), source_(sourceName) {}

    CsvSheet Rows() {
        CsvSheet sheet;
        while (pos_ < text_.size()) {
            if (SkipLineBreak()) continue;  // an empty line
            sheet.lines.push_back(line_);
            sheet.rows.push_back(Row(sheet.lines.back()));
        }
        return sheet;
    }

    [[noreturn]] void Fail(std::size_t row, std::size_t column, const std::string& problem) const {
        throw SheetImportError(std::string(source_) + ": row " + std::to_string(row) + ", column " +
                               std::to_string(column) + ": " + problem);
    }

private:
    // The cells up to the end of the line (or of the text), which is consumed.
    SheetRow Row(std::size_t row) {
        SheetRow cells;
        while (true) {
            cells.emplace_back(Cell(row, cells.size() + 1));
            if (pos_ == text_.size() || SkipLineBreak()) return cells;
            ++pos_;  // the comma; a cell follows, empty when the line ends here
        }
    }

    std::string Cell(std::size_t row, std::size_t column) {
        if (pos_ < text_.size() && text_[pos_] == '"') return QuotedCell(row, column);
        std::size_t last = std::min(text_.find_first_of(",\n", pos_), text_.size());
        if (last > pos_ && text_[last - 1] == '\r' && (last == text_.size() || text_[last] == '\n')) --last;
        std::string cell(text_.substr(pos_, last - pos_));
        pos_ = last;
        return cell;
    }

    std::string QuotedCell(std::size_t row, std::size_t column) {
        std::string cell;
        ++pos_;
        while (true) {
            const std::size_t quote = text_.find('"', pos_);
            if (quote == std::string_view::npos) Fail(row, column, "the quoted cell is never closed");
            const std::string_view part = text_.substr(pos_, quote - pos_);
            line_ += static_cast<std::size_t>(std::count(part.begin(), part.end(), '\n'));
            cell += part;
            pos_ = quote + 1;
            if (pos_ < text_.size() && text_[pos_] == '"') {
                cell += '"';
                ++pos_;
                continue;
            }
            break;
        }
        if (pos_ < text_.size() && text_[pos_] != ',' && !AtLineBreak())
            Fail(row, column, "text follows the closing quote of the cell");
        return cell;
    }

    // "\n", "\r\n", or a "\r" that ends the text.
    bool AtLineBreak() const {
        if (text_[pos_] == '\n') return true;
        return text_[pos_] == '\r' && (pos_ + 1 == text_.size() || text_[pos_ + 1] == '\n');
    }

    // Consumes a line break at the position; false when there is none.
    bool SkipLineBreak() {
        if (!AtLineBreak()) return false;
        pos_ += text_[pos_] == '\r' && pos_ + 1 < text_.size() ? 2 : 1;
        ++line_;
        return true;
    }

    std::string_view text_;
    std::string_view source_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
};

std::string Cells(std::size_t count) { return std::to_string(count) + (count == 1 ? " cell" : " cells"); }

}  // namespace

CsvSheet ReadCsvSheet(std::string_view text, std::string_view sourceName) {
    CsvScanner scanner(text, sourceName);
    CsvSheet sheet = scanner.Rows();
    if (sheet.rows.empty()) scanner.Fail(1, 1, "the sheet is empty");
    const std::size_t width = sheet.rows.front().size();
    for (std::size_t r = 1; r < sheet.rows.size(); ++r) {
        const std::size_t cells = sheet.rows[r].size();
        if (cells == width) continue;
        scanner.Fail(sheet.lines[r], std::min(cells, width) + 1,
                     "the row has " + Cells(cells) + ", the header " + std::to_string(width));
    }
    // Row 0 names the fields and row 1 is the readers' header: data starts at row 2.
    if (sheet.rows.size() < 3) {
        scanner.Fail(sheet.lines.back() + 1, 1, "the sheet has no data rows, only its header");
    }
    return sheet;
}

}  // namespace game

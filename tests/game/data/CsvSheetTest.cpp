/*
 * Checks the path from sheet text to imported tables: reading the text into rows of cells, filling
 * records from those rows, and importing a whole set of sheets. The reader keeps the starting text
 * line of each row beside the cells, and that number is what the error messages report. Failures
 * arrive as SheetImportError, whose full text is compared. Two further concerns are memory, which
 * must follow the cells present, and the import, which must leave its output folder empty when a
 * sheet is bad.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/testkit/TempFolder.h"
#include "game/data/CsvSheet.h"
#include "game/data/ReadGoogleSheet.h"
#include "game/data/SheetImportError.h"
#include "game/data/TableImporter.h"
#include "support/AllocationMeter.h"

namespace game {
namespace {

using Cells = std::vector<std::string>;

// An absent cell gets a marker of its own, so it can't pass for one that is present but empty.
std::vector<Cells> Texts(const CsvSheet& sheet) {
    std::vector<Cells> rows;
    for (const SheetRow& row : sheet.rows) {
        Cells cells;
        for (const auto& cell : row) cells.push_back(cell.value_or("<absent>"));
        rows.push_back(cells);
    }
    return rows;
}

TEST(CsvSheetTest, QuotedCellsSpanLinesAndEmptyLinesHoldNoRow) {
    const CsvSheet sheet = ReadCsvSheet(
        "id,text\r\n"
        "Id,Text\r\n"
        "\r\n"
        "1,\"two\r\nlines, \"\"quoted\"\"\"\r\n"
        "\n"
        "2,\r\n"
        ",\"\"",
        "s.csv");
    EXPECT_EQ(Texts(sheet),
              (std::vector<Cells>{
                  {"id", "text"}, {"Id", "Text"}, {"1", "two\r\nlines, \"quoted\""}, {"2", ""}, {"", ""}}));
    EXPECT_EQ(sheet.lines, (std::vector<std::size_t>{1, 2, 4, 7, 8}));
}

// Each broken sheet stops the read with its row (the line where the row starts) and column.
TEST(CsvSheetTest, ABrokenSheetNamesItsRowAndColumn) {
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"", "row 1, column 1: the sheet is empty"},
        {"\n\r\n\n", "row 1, column 1: the sheet is empty"},
        {"id,name\n", "row 2, column 1: the sheet has no data rows, only its header"},
        {"id,name\nId,Name\n\n", "row 3, column 1: the sheet has no data rows, only its header"},
        {"id,name\nId,Name\n1\n", "row 3, column 2: the row has 1 cell, the header 2"},
        {"id,name\nId,Name\n1,a,\n", "row 3, column 3: the row has 3 cells, the header 2"},
        {"id,name\nId\n1,a\n", "row 2, column 2: the row has 1 cell, the header 2"},
        {"id,name\nId,Name\n1,\"open\n2,b\n", "row 3, column 2: the quoted cell is never closed"},
        {"id,name\nId,Name\n1,\"a\"b\n", "row 3, column 2: text follows the closing quote of the cell"},
        {"id,name\nId,Name\n1,\"two\nlines\"\n\n2\n", "row 6, column 2: the row has 1 cell, the header 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ReadCsvSheet(c.text, "tables/Sample.csv");
            // Reached only if nothing was thrown; without it a sheet wrongly accepted would pass
            // unnoticed.
            ADD_FAILURE() << "the sheet was read";
        } catch (const SheetImportError& error) {
            EXPECT_EQ(std::string(error.what()), "tables/Sample.csv: " + c.error);
        }
    }
}

struct WideRow {
    int id = 0;
    ENGINE_REFLECT(id)
};

// The sheet whose grid of every column by every line took 1.3 GB: one header of 4,000 commas and
// 4,000 empty lines (8 KB). Its rows hold only the cells present.
TEST(CsvSheetTest, AWideSheetOfEmptyLinesCostsTheCellsItHolds) {
    // 4,000 commas separate 4,001 cells.
    const std::string commas(4000, ',');
    const std::string emptyLines(4000, '\n');
    {
        // The block ends this meter before the second measurement begins.
        support::AllocationMeter meter;
        EXPECT_THROW(ReadCsvSheet(commas + emptyLines, "wide.csv"), SheetImportError);
        // 4,001 empty cells of 40 bytes and the row's growth (0.25 MB): under 1 MB.
        EXPECT_LT(meter.peakBytes(), 1u << 20);
    }
    // The same width with data: three rows of 4,001 cells.
    const std::string header = "id" + commas + "\n";
    support::AllocationMeter meter;
    // The header line is given twice to fill both heading rows. The first break in emptyLines ends
    // the data row, and the rest add no rows.
    const CsvSheet sheet = ReadCsvSheet(header + header + "7" + commas + emptyLines, "wide.csv");
    const std::vector<WideRow> rows =
        ReadGoogleSheet::FillData2<WideRow>(sheet.rows, "wide.csv", &sheet.lines);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, 7);
    // Three such rows and the filled row (0.6 MB): under 2 MB.
    EXPECT_LT(meter.peakBytes(), 2u << 20);
    // A meter that counted nothing would report a peak of 0 and satisfy both upper limits.
    EXPECT_GT(meter.allocations(), 0u) << "the meter saw nothing";
}

// The committed sheets with one of them replaced.
class EditedSheets final : public SheetSource {
public:
    EditedSheets(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}
    // Only the named sheet is replaced, so a failure in a case comes from its own text as long as
    // the committed sheets import without error.
    std::string Fetch(const std::string& sheetName) const override {
        return sheetName == name_ ? text_ : committed_.Fetch(sheetName);
    }
    // A fixed relative path keeps the expected messages independent of where the sources lie.
    std::string Describe(const std::string& sheetName) const override {
        return "tables/" + sheetName + ".csv";
    }

private:
    FolderSheetSource committed_{std::filesystem::path(DUEL_SOURCE_DIR) / "assets" / "tables"};
    std::string name_;
    std::string text_;
};

// A key the table cannot look up stops the import, and nothing is written.
TEST(TableImportTest, AnEmptyOrRepeatedKeyStopsTheImportBeforeAnythingIsWritten) {
    const struct {
        std::string sheet;
        std::string text;
        std::string error;
    } cases[] = {
        {"ConfigMap", "idx,nameMap,ViewY\nId,Name,Y\n0,Dojo,1.5\n",
         "tables/ConfigMap.csv: row 1: no column names the key 'id'"},
        {"ConfigMap", "id,nameMap,ViewY\nId,Name,Y\n0,Dojo,1.5\n1,Harbor,1.8\n0,Dojo,2\n",
         "tables/ConfigMap.csv: row 5, column 1 'id': the key '0' is already the key of row 3"},
        {"ConfigRewardFighter", "name,id,NameSkin,LevelStory\nName,Id,Skin,Level\nAnn,,,1\n",
         "tables/ConfigRewardFighter.csv: row 3, column 2 'id': the key is empty"},
        {"ConfigDailyTask.ConfigTask_03", "a,b\nA,B\n1,\"2\n",
         "tables/ConfigDailyTask.ConfigTask_03.csv: row 3, column 2: the quoted cell is never closed"},
        {"ConfigAI", "id,x\nId,X\n1\n",
         "tables/ConfigAI.csv: row 3, column 2: the row has 1 cell, the header 2"},
    };
    // One folder serves all cases, so a file left by any of them would also fail those that
    // follow.
    engine::testkit::TempFolder out;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        try {
            ImportTables(EditedSheets(c.sheet, c.text), out.path());
            ADD_FAILURE() << "the tables were imported";
        } catch (const SheetImportError& error) {
            EXPECT_EQ(std::string(error.what()), c.error);
        }
        // Sheets that read well must not be written either, so every sheet has to be checked
        // before the first table is stored.
        EXPECT_TRUE(std::filesystem::is_empty(out.path()));
    }
}

}  // namespace
}  // namespace game

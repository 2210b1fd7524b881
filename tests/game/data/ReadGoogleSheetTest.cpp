/*
 * Checks the path from CSV text to typed rows: SplitCsvLine cuts a line into fields, SplitCsvGrid
 * arranges them by column, GridRows turns the grid into rows, and FillData2 fills a reflected
 * struct by matching header names to field names. Missing or empty cells are tolerated and keep
 * defaults. A cell that is present but can't be read throws SheetImportError, which names the
 * sheet, row and column.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "game/data/ReadGoogleSheet.h"
#include "game/data/RewardData.h"
#include "game/data/SharedEnums.h"

namespace game {
namespace {

using Fields = std::vector<std::string>;

// Some edges are uneven and the importer has to live with them: a trailing comma adds no field,
// yet a trailing carriage return adds an empty one. A quote that is never closed stays in the
// text, and text right after a closing quote begins a new field.
TEST(ReadGoogleSheetTest, SplitsLinesIntoFields) {
    const struct {
        std::string line;
        Fields expected;
    } cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"a,,b", {"a", "", "b"}},
        {",a", {"", "a"}},
        {"a,", {"a"}},
        {"", {}},
        {"\"x, \"\"y\"\"\",z", {"x, \"\"y\"\"", "z"}},  // doubled quotes are undone by the grid
        {"\"\",a", {"", "a"}},
        {"a,b\r", {"a", "b", ""}},
        {"\"open,b", {"\"open", "b"}},
        {"\"a\"b,c", {"a", "b", "c"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadGoogleSheet::SplitCsvLine(c.line), c.expected) << c.line;
}

TEST(ReadGoogleSheetTest, GridHasASpareColumnAndRowAndShortLinesLeaveCellsAbsent) {
    // The grid is indexed by column and then row, so grid[1][2] is the second field of the third
    // line, "e".
    const CsvGrid grid = ReadGoogleSheet::SplitCsvGrid("a,b,c\n\"q \"\"x\"\"\"\nd,e");
    ASSERT_EQ(grid.size(), 4u);     // three columns + 1
    ASSERT_EQ(grid[0].size(), 4u);  // three lines + 1
    EXPECT_EQ(grid[0][1], "q \"x\"");
    // The second line has one field only. Its other cells are absent, which is not the same as
    // holding an empty text.
    EXPECT_FALSE(grid[1][1].has_value());
    EXPECT_EQ(grid[1][2], "e");
    EXPECT_FALSE(grid[2][2].has_value());

    // GridRows drops the spare column and row again and pads short lines to the full width of
    // three.
    const SheetRows rows = ReadGoogleSheet::GridRows(grid);
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& row : rows) EXPECT_EQ(row.size(), 3u);
    EXPECT_EQ(rows[2][0], "d");
}

// One field for each cell form the importer reads. Defaults such as -1 and 0.5 differ from zero,
// so a test can see whether an empty cell left them alone.
struct SampleRow {
    int id = -1;
    std::string name;
    float rate = 0.5f;
    bool active = false;
    CurrencyType currency = CurrencyType::Invalid;
    RewardData reward;
    std::vector<RewardData> rewards;
    std::vector<float> steps;
    std::vector<std::string> parts;
    engine::Vector3 offset;
    ENGINE_REFLECT(id, name, rate, active, currency, reward, rewards, steps, parts, offset)
};

SheetRows Rows(std::string_view csv) { return ReadGoogleSheet::GridRows(ReadGoogleSheet::SplitCsvGrid(csv)); }

TEST(ReadGoogleSheetTest, FillsRowsByHeaderNamesAndCellForms) {
    const auto rows = ReadGoogleSheet::FillData2<SampleRow>(
        Rows("id,name,,rate,active,currency,reward,rewards,steps,parts,offset,comment\r\n"
             "Id,Name,skip,Rate,Active,Currency,Reward,Rewards,Steps,Parts,Offset,Note\r\n"
             "1,Ann,zzz,0.25,TRUE,DIAMOND,CHARACTER:8,GOLD:100;DICE:2,0.1;0.2,Hand L; ;Hand R,\"(1, 2.5, "
             "-3)\",hi\r\n"
             "2,,,,,3,,,,,,\r\n"
             ",ignored\r\n"
             "3,After the end\r\n"),
        "sample.csv");
    // The first line gives field names and the second is a caption line that is not read as data.
    // Data ends at the first row whose first cell is empty, here ",ignored", so the row with id 3
    // is never reached. The column without a header, holding "zzz", is skipped.
    ASSERT_EQ(rows.size(), 2u);
    const SampleRow& first = rows[0];
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(first.name, "Ann");
    EXPECT_EQ(first.rate, 0.25f);
    EXPECT_TRUE(first.active);
    EXPECT_EQ(first.currency, CurrencyType::DIAMOND);
    EXPECT_EQ(first.reward, RewardData(RewardType::CHARACTER, 8));
    EXPECT_EQ(first.rewards, (std::vector<RewardData>{{RewardType::GOLD, 100}, {RewardType::DICE, 2}}));
    EXPECT_EQ(first.steps, (std::vector<float>{0.1f, 0.2f}));
    // Spaces inside the items are removed and the blank item between the semicolons is dropped, so
    // "Hand L; ;Hand R" gives two parts.
    EXPECT_EQ(first.parts, (std::vector<std::string>{"HandL", "HandR"}));
    EXPECT_EQ(first.offset, engine::Vector3(1.0f, 2.5f, -3.0f));
    // Empty cells keep the row class's defaults; an enumeration also reads by number.
    const SampleRow& second = rows[1];
    EXPECT_EQ(second.name, "");
    EXPECT_EQ(second.rate, 0.5f);
    EXPECT_EQ(second.currency, CurrencyType::REAL_MONEY);
    EXPECT_EQ(second.reward, RewardData());
    // A column that matches no field is only warned about, so sheets may carry notes.
    EXPECT_TRUE(
        engine::Log::Contains(engine::LogLevel::Warning, "sample.csv: column 'comment' names no field"));
}

TEST(ReadGoogleSheetTest, NoDataRowsGiveAnEmptyList) {
    // The first data row has an empty id, which ends the data before "1,y" is read. The sheets
    // below have no data row at all.
    EXPECT_TRUE(ReadGoogleSheet::FillData2<SampleRow>(Rows("id,name\nId,Name\n,x\n1,y"), "s").empty());
    EXPECT_TRUE(ReadGoogleSheet::FillData2<SampleRow>(Rows(""), "s").empty());
    EXPECT_TRUE(ReadGoogleSheet::FillData2<SampleRow>(Rows("id"), "s").empty());
}

TEST(ReadGoogleSheetTest, AMalformedCellNamesTheSheetRowAndColumn) {
    // Each cell fails in its own way. Enumeration names are case-sensitive, so "Gold" is refused;
    // "nan" is not accepted as a number; and items in a list are counted from 1. An empty item is
    // an error in a list of numbers, although a list of texts drops it.
    const struct {
        std::string cell;
        std::string column;
        std::string problem;
    } cases[] = {
        {"12a", "id", "'12a' is not a 32-bit integer"},
        {"1,5", "rate", "'1,5' is not a number"},
        {"nan", "rate", "'nan' is not a number"},
        {"yes", "active", "'yes' is not true or false"},
        {"Gold", "currency", "'Gold' is not a member of its enumeration"},
        {"GOLD:1:2", "reward", "has 3 parts; the record has 2 fields"},
        {"GOLD:x", "reward", "field '_Amount'"},
        {"GOLD:1;COINS:2", "rewards", "item 2: field '_Type'"},
        {"0.1;;0.3", "steps", "item 2"},
        {"(1, 2)", "offset", "is not a vector of 3 numbers"},
    };
    for (const auto& c : cases) {
        // The bad cell is in the fourth line, after two header lines and a good row, and in the
        // second column, hence "row 4, column 2" counted from 1. The quotes keep "1,5" and "(1,
        // 2)" in one cell. The empty cell in the row before must pass without an error.
        const std::string csv = "name," + c.column + "\nName,Value\nfirst,\nsecond,\"" + c.cell + "\"\n";
        try {
            ReadGoogleSheet::FillData2<SampleRow>(Rows(csv), "tables/Sample.csv");
            // Reached only when nothing was thrown. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << c.cell << " was accepted";
        } catch (const SheetImportError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("tables/Sample.csv: row 4, column 2 '" + c.column + "'"),
                      std::string::npos)
                << message;
            EXPECT_NE(message.find(c.problem), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace game

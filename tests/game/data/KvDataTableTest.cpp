/*
 * Checks KvDataTable, which finds rows by the value of one reflected field whose name is held in
 * primaryKeyName. Single lookups scan in row order and work on unsorted rows, while BinarySearch
 * and GetRecords are tested on rows sorted by the key. A key that is not there is an ordinary
 * answer, null, -1 or an empty list; a wrong field name, key type or search range throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/battle/HitEnums.h"
#include "game/data/KvDataTable.h"

namespace game {
namespace {

// One field for each kind of key tested: number, text and enumeration. The key is found by name
// through ENGINE_REFLECT, so a field missing from that list could not serve as one.
struct Row {
    int id = 0;
    std::string label;
    HitDataIndexName hit = HitDataIndexName::NONE;
    ENGINE_REFLECT(id, label, hit)
};

KvDataTable<Row> Table(std::initializer_list<Row> rows, std::string key = "id") {
    KvDataTable<Row> table;
    table.records = rows;
    table.primaryKeyName = std::move(key);
    return table;
}

TEST(KvDataTableTest, GetRecordAnswersTheFirstRowWithTheKey) {
    // The rows are unsorted on purpose, and key 8 stands at rows 1 and 3; the lower row wins.
    const auto table = Table({{3, "a"}, {8, "first"}, {5, "b"}, {8, "second"}});
    ASSERT_NE(table.GetRecord(8), nullptr);
    EXPECT_EQ(table.GetRecord(8)->label, "first");
    EXPECT_EQ(table.GetRecordIndex(8), 1);
    EXPECT_EQ(table.GetRecord(3)->label, "a");
}

TEST(KvDataTableTest, MissingKeyAnswersNullAndMinusOne) {
    const auto table = Table({{1, "a"}, {2, "b"}});
    EXPECT_EQ(table.GetRecord(7), nullptr);
    EXPECT_EQ(table.GetRecordIndex(7), -1);
    const auto empty = Table({});
    EXPECT_EQ(empty.GetRecord(0), nullptr);
    EXPECT_EQ(empty.GetRecordIndex(0), -1);
    EXPECT_TRUE(empty.GetRecords(0).empty());
}

TEST(KvDataTableTest, KeysByTextAndByEnumeration) {
    const auto byLabel = Table({{1, "x"}, {2, "y"}}, "label");
    EXPECT_EQ(byLabel.GetRecord(std::string("y"))->id, 2);
    // A plain C string works as a key for a text field as well as a std::string does.
    EXPECT_EQ(byLabel.GetRecord("x")->id, 1);

    const auto byHit =
        Table({{1, "", HitDataIndexName::ATK_COMBO_1}, {2, "", HitDataIndexName::ULTI_MOVE_BIG}}, "hit");
    EXPECT_EQ(byHit.GetRecord(HitDataIndexName::ULTI_MOVE_BIG)->id, 2);
    EXPECT_EQ(byHit.GetRecord(HitDataIndexName::NORMAL_MOVE), nullptr);
}

TEST(KvDataTableTest, WrongKeyNameOrValueTypeIsAnError) {
    const auto table = Table({{1, "a"}}, "ident");
    EXPECT_THROW(table.GetRecord(1), std::invalid_argument);
    // The key field is resolved before any row is read, so an empty table fails the same way.
    EXPECT_THROW(Table({}, "ident").GetRecord(1), std::invalid_argument);

    const auto byId = Table({{1, "a"}});
    // Key values are not converted: text "1" does not match the number 1, and an enumeration does
    // not pass for an int.
    EXPECT_THROW(byId.GetRecord("1"), std::invalid_argument);
    EXPECT_THROW(byId.GetRecord(HitDataIndexName::ATK_COMBO_1), std::invalid_argument);
}

TEST(KvDataTableTest, SearchRangesAreChecked) {
    const auto table = Table({{1, "a"}, {2, "b"}, {3, "c"}});
    EXPECT_THROW(table.NormalSearch(-1, 1, 1), std::out_of_range);
    EXPECT_THROW(table.NormalSearch(0, -1, 1), std::out_of_range);
    // Rows 2 and 3 are asked for, but the last row is 2. A range running past the end throws
    // invalid_argument, whereas negative numbers throw out_of_range.
    EXPECT_THROW(table.NormalSearch(2, 2, 1), std::invalid_argument);
    // The scan covers `length` rows from `index`.
    EXPECT_EQ(table.NormalSearch(1, 2, 3), 2);
    // Row 1 alone is scanned and holds key 2, so key 3 is missed; in the next check key 1 sits in
    // row 0, before the range. Hits are given as table rows, not as offsets from index.
    EXPECT_EQ(table.NormalSearch(1, 1, 3), -1);
    EXPECT_EQ(table.NormalSearch(1, 2, 1), -1);
}

TEST(KvDataTableTest, BinarySearchAndGetRecordsOnSortedRows) {
    const auto table = Table({{1, "a"}, {4, "b"}, {4, "c"}, {4, "d"}, {9, "e"}});
    // Halving rows 0 to 4 lands on row 2 first, which already holds a 4, so the hit is the middle
    // one of three equal keys and not the first.
    const int hit = table.BinarySearch(0, table.rowCount(), 4);
    EXPECT_EQ(hit, 2);
    // Rows below the hit come first, nearest first, then the hit and the rows above it.
    std::string labels;
    for (const Row* row : table.GetRecords(4)) labels += row->label;
    EXPECT_EQ(labels, "bcd");
    // A miss gives the complement of the row where the key would go in: 5 belongs before the 9 at
    // row 4, giving ~4, or -5. The result is always negative, even for row 0, where ~0 is -1.
    EXPECT_EQ(table.BinarySearch(0, table.rowCount(), 5), ~4);
    EXPECT_EQ(table.BinarySearch(0, table.rowCount(), 0), ~0);
    EXPECT_EQ(table.BinarySearch(0, table.rowCount(), 10), ~5);
}

}  // namespace
}  // namespace game

// The list-up table: cell order per compare kind, the sorted order of rows and
// the CSV export.
#include "listup/ListUpTable.h"

#include "common/FileBytes.h"
#include "support/MessageIds.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ListUpTableTest {

// Reduces a comparison result to -1, 0 or 1, so the tests depend on its sign and not its size.
int Sign(int v)
{
    return (v > 0) - (v < 0);
}

// Reads one column in the given row order, so that a sorted result can be compared by cell text.
// Rows with equal cells look alike here; their order is tested through the row numbers.
std::vector<std::string> Column(const TListUpTable& table, const std::vector<size_t>& order, size_t column)
{
    std::vector<std::string> cells;
    for (size_t row : order)
        cells.push_back(table.Cell(row, column));
    return cells;
}

TEST(ListUpTable, CellOrderPerKind)
{
    const std::string thirtyDigits = "123456789012345678901234567890";
    // order is the expected sign of a against b. The thirty-digit numbers are too long for 64
    // bits, so a comparison that converts to an integer would fail. Text that does not read as a
    // number sorts before the numbers, in Signed even before a negative one. A fraction counts as
    // a decimal: 1.5 is above 1.25 although 5 is below 25.
    struct Case {
        TCompareKind kind;
        std::string a, b;
        int order;
    } cases[] = {
        {TCompareKind::Unsigned, "4294967294", "12345", 1},
        {TCompareKind::Unsigned, "18446744073709551616", "18446744073709551615", 1},  // past 64 bits
        {TCompareKind::Unsigned, thirtyDigits, "9" + thirtyDigits.substr(1), -1},
        {TCompareKind::Unsigned, thirtyDigits + "0", thirtyDigits, 1},
        {TCompareKind::Unsigned, "007", "7", 0},
        {TCompareKind::Unsigned, "1,234,567", "999999", 1},
        {TCompareKind::Unsigned, " 42 ", "5", 1},
        {TCompareKind::Unsigned, "", "0", -1},          // empty before every number
        {TCompareKind::Unsigned, "-1", "0", -1},        // no number here: before the numbers
        {TCompareKind::Unsigned, "abc", "", 1},         // two non-numbers compare as text
        {TCompareKind::Unsigned, "12abc", "3", -1},
        {TCompareKind::Unsigned, "1,", "1", -1},
        {TCompareKind::Signed, "-5", "3", -1},
        {TCompareKind::Signed, "-5", "-40", 1},
        {TCompareKind::Signed, "-" + thirtyDigits, "-1", -1},
        {TCompareKind::Signed, "-0", "0", 0},
        {TCompareKind::Signed, "+7", "7", 0},
        {TCompareKind::Signed, "-2147483649", "-2147483648", -1},
        {TCompareKind::Signed, "", "-" + thirtyDigits, -1},
        {TCompareKind::Signed, "--1", "-1", -1},
        {TCompareKind::Signed, "1.5", "1.25", 1},
        {TCompareKind::Signed, "-1.5", "-1.25", -1},
        {TCompareKind::Signed, "2.50", "2.5", 0},
        {TCompareKind::Signed, "3.", "3", -1},  // a point without digits is no number
        {TCompareKind::Text, "alpha", "Beta", -1},
        {TCompareKind::Text, "ABC", "abc", 0},
        {TCompareKind::Text, "ab", "abc", -1},
        {TCompareKind::Text, "", "a", -1},
        {TCompareKind::Date, "2024/05/01 10:00", "2024/5/1 9:59", 1},
        {TCompareKind::Date, "2023/12/31", "2024/01/01", -1},
        {TCompareKind::Date, "2024-01-05", "2024/1/5", 0},
        {TCompareKind::Date, "2024/01/05", "2024/01/05 00:00", -1},
        {TCompareKind::Date, "", "2024/01/01", -1},
        {TCompareKind::Date, "----/--/--", "1999/01/01", -1},
        {TCompareKind::Date, "2024/01", "1999/01/01", -1},  // two parts are no date
        {TCompareKind::Date, "99999999999999999999/1/1", "2024/1/1", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sign(CompareListUpCells(c.kind, c.a, c.b)), c.order)
            << "kind " << int(c.kind) << ": " << c.a << " against " << c.b;
        // The swapped pair must give the opposite sign; a sort needs this symmetry to have a
        // defined result.
        EXPECT_EQ(Sign(CompareListUpCells(c.kind, c.b, c.a)), -c.order)
            << "kind " << int(c.kind) << ": " << c.b << " against " << c.a;
    }
}

TEST(ListUpTable, SortedOrderOfATableOfValues)
{
    TListUpTable table({{10, TCompareKind::Unsigned}, {11, TCompareKind::Signed}, {12, TCompareKind::Text}});
    table.AddRow({"12345", "-1", "b"});
    table.AddRow({"4294967294", "", "a"});
    table.AddRow({"", "-300", "c"});
    table.AddRow({"123456789012345678901234567890", "25", "a"});
    table.AddRow({"x7", "0", "B"});
    table.AddRow({"12345", "-1"});  // short row: third cell empty

    EXPECT_EQ(Column(table, table.SortedOrder(0, true), 0),
              (std::vector<std::string>{"", "x7", "12345", "12345", "4294967294", "123456789012345678901234567890"}));
    // Rows 0 and 5 both hold 12345 and keep that order when descending, so the result is not the
    // ascending one reversed, which would put 5 first.
    EXPECT_EQ(table.SortedOrder(0, false), (std::vector<size_t>{3, 1, 0, 5, 4, 2}));  // ties keep the table's order
    EXPECT_EQ(Column(table, table.SortedOrder(1, true), 1),
              (std::vector<std::string>{"", "-300", "-1", "-1", "0", "25"}));
    // Case is ignored, so b in row 0 ties with B in row 4, and the empty third cell of row 5
    // leads.
    EXPECT_EQ(table.SortedOrder(2, true), (std::vector<size_t>{5, 1, 3, 0, 4, 2}));
    // The table has three columns; sorting by one it lacks gives the rows as they were added.
    EXPECT_EQ(table.SortedOrder(7, true), (std::vector<size_t>{0, 1, 2, 3, 4, 5}));
}

TEST(ListUpTable, RowsWiderThanTheColumnsAreRefused)
{
    TListUpTable table({{10}, {11}});
    EXPECT_THROW(table.AddRow({"a", "b", "c"}), std::invalid_argument);
    // The refused row must not be stored in part, and reading a cell that does not exist gives
    // empty text.
    EXPECT_EQ(table.RowCount(), 0u);
    EXPECT_EQ(table.Cell(3, 0), "");
}

TEST(ListUpTable, CsvOfTheShownOrder)
{
    // Supplies the heading texts for the column numbers 10 to 12; the comma in the second one
    // forces quotes in the heading line.
    TMessageIds ids({{10, "Date"}, {11, "Count, total"}, {12, "Text"}});
    TListUpTable table({{10, TCompareKind::Date}, {11, TCompareKind::Unsigned}, {12}});
    table.AddRow({"2024/05/01", "4294967294", "plain"});
    table.AddRow({"2023/01/02", "12345", "say \"hi\""});
    table.AddRow({"2025/12/31", "", "two\nlines"});

    EXPECT_EQ(BuildListUpCsv(table),
              "Date,\"Count, total\",Text\r\n"
              "2024/05/01,4294967294,plain\r\n"
              "2023/01/02,12345,\"say \"\"hi\"\"\"\r\n"
              "2025/12/31,,\"two\nlines\"\r\n");
    // The options are a leading title, no heading line and a bare line feed as row end. By
    // descending count the empty cell goes last, which here equals the table order.
    EXPECT_EQ(BuildListUpCsv(table, table.SortedOrder(1, false), {"Title\n", false, "\n"}),
              "Title\n"
              "2024/05/01,4294967294,plain\n"
              "2023/01/02,12345,\"say \"\"hi\"\"\"\n"
              "2025/12/31,,\"two\nlines\"\n");

    TTempDir dir;
    const auto path = dir / "list.csv";
    ASSERT_EQ(WriteListUpCsv(path.string(), table, table.SortedOrder(0, true)), TWriteResult::Written);
    // Read back as bytes, so a changed line end or an added byte order mark would show.
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadFileBytes(path, bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
              "Date,\"Count, total\",Text\r\n"
              "2023/01/02,12345,\"say \"\"hi\"\"\"\r\n"
              "2024/05/01,4294967294,plain\r\n"
              "2025/12/31,,\"two\nlines\"\r\n");
    // A folder that does not exist: nothing written, nothing left behind.
    EXPECT_NE(WriteListUpCsv((dir / "missing" / "list.csv").string(), table), TWriteResult::Written);
    // One entry means list.csv alone: neither write left another file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

}  // namespace ListUpTableTest

/*
 * Compares the complete text that BuildErrorLogText makes from labels, a table and a row order
 * with a literal string, and checks the widths from ErrorLogColumnWidths. Parts gives both text
 * tests the same labels, while Rule and kLegend supply the repeated pieces of the expected text.
 */
#include "listup/errorlog/ErrorLogListUp.h"
#include "listup/errorlog/ErrorLogText.h"

#include <gtest/gtest.h>

namespace ErrorLogTextTest {

// withPath puts the File Path line ahead of the other two; the info lines come out in the order
// pushed here.
TErrorLogTextParts Parts(bool withPath)
{
    TErrorLogTextParts p;
    p.open = "[";
    p.close = "]";
    p.infoTitle = "Information";
    if (withPath)
        p.info.push_back({"File Path", "/tmp/a.hst"});
    p.info.push_back({"Receive Date", "2026/12/17 09:05"});
    p.info.push_back({"Serial No.", "AB123 (KX-7529)"});
    p.listTitle = "Error Log List";
    p.columns = {"No.", "Date", "Time", "Code", "Info", "Error"};
    p.legendTitle = "Legend";
    p.legendSeparator = " : ";
    return p;
}

std::string Rule(size_t length)
{
    return std::string(length, '-') + "\n";
}

// "No." keeps its own caption in the heading row, so only five of the six columns have a letter.
const char* const kLegend = "\nLegend\n(A) : Date\n(B) : Time\n(C) : Code\n(D) : Info\n(E) : Error\n";

TEST(ErrorLogText, EmptyListAfterReceive)
{
    TListUpTable table(ErrorLogColumns());
    // Without rows each lettered column takes the minimum width 3, so the rule is 5 + 5 * (3 + 3)
    // = 35 dashes.
    const std::string expected = std::string("\xEF\xBB\xBF") +
                                 "*************\n* Error Log *\n*************\n\n"
                                 "[Information]\n"
                                 "Receive Date      : 2026/12/17 09:05\n"
                                 "Serial No.        : AB123 (KX-7529)\n"
                                 "\n\n[Error Log List]\n" +
                                 Rule(35) + " No. | (A) | (B) | (C) | (D) | (E)\n" + Rule(35) +
                                 kLegend;
    EXPECT_EQ(BuildErrorLogText(Parts(false), table, {}), expected);
}

TEST(ErrorLogText, RowsAfterOpenInTheShownOrder)
{
    TListUpTable table(ErrorLogColumns());
    table.AddRow({"1", "2026/12/01", "10:00", "0x01", "-", "E001:短い"});
    table.AddRow({"12", "2026/12/02", "11:30", "0x0002", "ab", "E002:Longer error"});
    // Only the heading is padded to the column widths; apart from the right-aligned number, row
    // cells keep their own length, as "ab" and "-" show.
    const std::string expected = std::string("\xEF\xBB\xBF") +
                                 "*************\n* Error Log *\n*************\n\n"
                                 "[Information]\n"
                                 "File Path         : /tmp/a.hst\n"
                                 "Receive Date      : 2026/12/17 09:05\n"
                                 "Serial No.        : AB123 (KX-7529)\n"
                                 "\n\n[Error Log List]\n" +
                                 // 5 + (10+3) + (5+3) + (6+3) + (3+3) + (17+3)
                                 Rule(61) + " No. | (A)" + std::string(7, ' ') + " | (B)   | (C)    | (D) | (E)" +
                                 std::string(14, ' ') + "\n" + Rule(61) +
                                 "  12 | 2026/12/02 | 11:30 | 0x0002 | ab | E002:Longer error\n"
                                 "   1 | 2026/12/01 | 10:00 | 0x01 | - | E001:短い\n" +
                                 kLegend;
    // The order holds table row indexes, so {1, 0} puts the row added second first.
    EXPECT_EQ(BuildErrorLogText(Parts(true), table, {1, 0}), expected);
}

TEST(ErrorLogText, WidthsCountCharactersAndKeepAMinimum)
{
    TListUpTable table(ErrorLogColumns());
    table.AddRow({"1", "2026/12/01", "-", "", "ab", "E001:障害名"});
    // "E001:障害名" counts as 8 characters although it takes 14 bytes in UTF-8; "-", "" and "ab" are
    // raised to 3.
    EXPECT_EQ(ErrorLogColumnWidths(table), (std::vector<size_t>{10, 3, 3, 3, 8}));
}

}  // namespace ErrorLogTextTest

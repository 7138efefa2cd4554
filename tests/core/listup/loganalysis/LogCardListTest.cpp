/*
 * Checks how a card's list is sorted. ListViewColumnClick steps a ListSortState, sorts the rows
 * and returns the status text, while SortLogList sorts by a state given directly. State 0 is
 * ascending, 1 descending and 2 the natural order. The rule from LogCardTable decides whether a
 * column compares as number or text and which key gives the natural order, so the cases pick a
 * card for its rule.
 */
#include "listup/loganalysis/LogCardList.h"
#include "listup/loganalysis/LogCards.h"
#include "support/MessageIds.h"

#include <gtest/gtest.h>

namespace LogCardListTest {

// Rows get Data 1, 2, 3 in the order given and an empty caption. The strings fill the columns from
// 1 on, since column 0 is the caption.
TLogCardList ListOf(const std::vector<std::vector<std::string>>& rows, size_t columns = 6)
{
    TLogCardList list(columns);
    for (size_t c = 0; c < columns; ++c)
        list.Columns[c].Caption = "C" + std::to_string(c);
    int64_t data = 1;
    for (const auto& r : rows)
        list.Rows.push_back({"", r, data++});
    return list;
}

std::vector<std::string> Column(const TLogCardList& list, size_t column)
{
    std::vector<std::string> cells;
    for (size_t r = 0; r < list.Rows.size(); ++r)
        cells.push_back(list.Cell(r, column));
    return cells;
}

const TLogSortRule& RuleOf(LogCard card)
{
    return LogCardTable()[card].Sort;
}

TEST(LogCardListTest, ClicksOnOneColumnStepAscendingDescendingNatural)
{
    TMessageIds ids;
    TLogCardList list = ListOf({{"2", "b"}, {"10", "a"}, {"1", "c"}});
    ListSortState state;
    // The natural order of FVU goes by the number in column 1: the third click gives 1, 2, 10, not
    // the 2, 10, 1 in which the rows were added.
    const TLogSortRule& rule = RuleOf(FVU);
    EXPECT_EQ(ListViewColumnClick(list, 1, list, rule, state), "C1#118");
    EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"1", "2", "10"}));
    EXPECT_EQ(ListViewColumnClick(list, 1, list, rule, state), "C1#119");
    EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"10", "2", "1"}));
    EXPECT_EQ(ListViewColumnClick(list, 1, list, rule, state), "#117");
    EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"1", "2", "10"}));
    EXPECT_EQ(ListViewColumnClick(list, 1, list, rule, state), "C1#118");
    EXPECT_EQ(state.State, 0);
}

TEST(LogCardListTest, AnotherColumnStartsAscending)
{
    TMessageIds ids;
    TLogCardList list = ListOf({{"1", "x", "b"}, {"2", "y", "a"}});
    ListSortState state;
    const TLogSortRule& rule = RuleOf(OBD);
    ListViewColumnClick(list, 3, list, rule, state);
    ListViewColumnClick(list, 3, list, rule, state);
    EXPECT_EQ(state.State, 1);
    // Column 3 was left descending. Neither the move to column 2 nor the return to column 3
    // carries that over.
    EXPECT_EQ(ListViewColumnClick(list, 2, list, rule, state), "C2#118");
    EXPECT_EQ(Column(list, 2), (std::vector<std::string>{"x", "y"}));
    ListViewColumnClick(list, 3, list, rule, state);
    EXPECT_EQ(state.State, 0);
    EXPECT_EQ(Column(list, 3), (std::vector<std::string>{"a", "b"}));
}

TEST(LogCardListTest, CellOrderByColumnKind)
{
    struct Case {
        LogCard Card;
        int Column;
        std::vector<std::string> Cells;
        std::vector<std::string> Ascending;
    };
    // Text ignores ASCII case, so abc and ABC tie and must keep their order. 4294967296 is 2^32,
    // more than 32 bits hold. Cells without a number come before -3, in the order given. PUS
    // column 6 compares the leading number, 3 before 25, but column 8 compares text, so 10 times
    // precedes 9 times.
    const Case cases[] = {
        {FVU, 1, {"10", "9"}, {"9", "10"}},                        // number
        {FVU, 2, {"9", "10"}, {"10", "9"}},                        // text
        {FVU, 2, {"abc", "ABC"}, {"abc", "ABC"}},                  // equal: order kept
        {FVU, 2, {"ａ", "Ａ"}, {"Ａ", "ａ"}},                        // full-width letters are not folded
        {UCS, 2, {"4294967296", "2147483648", "7"}, {"7", "2147483648", "4294967296"}},
        {UCS, 2, {"12", "", "x", "-3"}, {"", "x", "-3", "12"}},    // no number first, never throws
        {PUS, 6, {"25 sheets", "3 sheets", ""}, {"", "3 sheets", "25 sheets"}},
        {PUS, 8, {"9 times", "10 times"}, {"10 times", "9 times"}},
    };
    for (const Case& c : cases) {
        std::vector<std::vector<std::string>> rows;
        for (const std::string& cell : c.Cells) {
            std::vector<std::string> row(12);
            row[static_cast<size_t>(c.Column) - 1] = cell;
            rows.push_back(row);
        }
        TLogCardList list = ListOf(rows, 12);
        // The three values are state 0, the column and the previous column.
        SortLogList(list, RuleOf(c.Card), ListSortState{0, c.Column, c.Column});
        EXPECT_EQ(Column(list, static_cast<size_t>(c.Column)), c.Ascending) << c.Card << " column " << c.Column;
    }
}

TEST(LogCardListTest, NaturalOrderFollowsTheCardsKey)
{
    // Ink switching: the order the builder added the rows, whatever column 1 holds.
    TLogCardList icl = ListOf({{"5"}, {"2"}, {"9"}});
    SortLogList(icl, RuleOf(ICV), ListSortState{0, 1, 1});
    EXPECT_EQ(Column(icl, 1), (std::vector<std::string>{"2", "5", "9"}));
    // Data still holds 1, 2, 3 from the adding order, which brings back 5, 2, 9 after the sort
    // above.
    SortLogList(icl, RuleOf(ICV), ListSortState{2, 1, 1});
    EXPECT_EQ(Column(icl, 1), (std::vector<std::string>{"5", "2", "9"}));

    // Printer usage: by the caption; an extra row (empty column 1) stays below its day.
    TLogCardList pus(11);
    // Data is 0 in all three rows, so the order below can only come from the captions.
    pus.Rows = {{"3", {"", "x"}, 0}, {"1", {"1", "a"}, 0}, {"2", {"", "b"}, 0}};
    SortLogList(pus, RuleOf(PUS), ListSortState{2, 4, 4});
    EXPECT_EQ(Column(pus, 0), (std::vector<std::string>{"1", "2", "3"}));
    // Column 1 goes by the caption too: by its cells alone the row holding 1 would lead a
    // descending list, but it ends last.
    SortLogList(pus, RuleOf(PUS), ListSortState{1, 1, 1});
    EXPECT_EQ(Column(pus, 0), (std::vector<std::string>{"3", "2", "1"}));
}

TEST(LogCardListTest, DummyColumnStepsStateButKeepsOrder)
{
    TMessageIds ids;
    TLogCardList list = ListOf({{"2"}, {"1"}});
    ListSortState state;
    // A new list already has column 0 as its previous column: the click steps on.
    EXPECT_EQ(ListViewColumnClick(list, 0, list, RuleOf(FVU), state), "C0#119");
    EXPECT_EQ(state.State, 1);
    EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"2", "1"}));
}

}  // namespace LogCardListTest

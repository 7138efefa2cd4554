/*
 * Feeds 15-byte records under parameter 733 to the WTF card: five entries of year, month and day,
 * the year being a signed offset from 2000. Reading stops at the first entry whose year byte is 0.
 * The list is then brought to ascending date order, so the number column still tells the record
 * position after the rows have moved. The sort state outlives a list-up, which the last test
 * relies on by running ListUp twice on one page.
 */
#include "LogCardPage.h"

namespace ListUpWasteTankFullLogTest {

TParamRecordList Log(const TLogBytes& record)
{
    return {{733, record}};
}

// Three dates stored newest first: 2024-03-01, 2023-05-02, 2022-01-09.
const TLogBytes kNewestFirst = {24, 3, 1, 23, 5, 2, 22, 1, 9, 0, 0, 0, 0, 0, 0};

// The table's SortSlot, not the card index, picks the label; the same slot indexes SortStates.
std::string& StatusLabel(TLogCardPage& f)
{
    return f.page.StatusLabels[static_cast<size_t>(LogCardTable()[WTF].SortSlot)];
}

TEST(ListUpWasteTankFullLog, RefusedRecordsLeaveTheCardAsCleared)
{
    // In the last record, dates after an unset first entry do not save it from result 3.
    ExpectRefused(WTF, "LA_WtfCntLabel", {
        {"missing", {{734, kNewestFirst}}, 1},
        {"14 bytes", Log(TLogBytes(14, 1)), 2},
        {"16 bytes", Log(TLogBytes(16, 1)), 2},
        {"entry 0 unset", Log({0, 3, 1, 23, 5, 2, 22, 1, 9, 21, 1, 1, 20, 1, 1}), 3},
    });
}

TEST(ListUpWasteTankFullLog, ListsUpToTheFirstUnsetEntryInDateOrder)
{
    struct Case {
        const char* what;
        TLogBytes record;
        std::vector<std::string> numbers, dates;
    };
    // With entry 2 unset, the date in entry 3 is not reached and two rows remain. In the signed
    // case byte 128 reads as -128, so entry 2 sorts before 1999 and 2127 and the numbers run 2, 3,
    // 1.
    const Case cases[] = {
        {"entry 2 unset, entry 3 set", {20, 1, 2, 21, 3, 4, 0, 5, 6, 22, 7, 8, 0, 0, 0}, {"1", "2"},
         {"2020/01/02", "2021/03/04"}},
        {"all five", {20, 1, 2, 21, 3, 4, 22, 5, 6, 23, 7, 8, 24, 9, 10}, {"1", "2", "3", "4", "5"},
         {"2020/01/02", "2021/03/04", "2022/05/06", "2023/07/08", "2024/09/10"}},
        {"newest first", kNewestFirst, {"3", "2", "1"}, {"2022/01/09", "2023/05/02", "2024/03/01"}},
        // The year byte is signed: 128 is 1872, 255 is 1999.
        {"signed years", {127, 1, 1, 128, 1, 1, 255, 1, 1, 0, 0, 0, 0, 0, 0}, {"2", "3", "1"},
         {"1872/01/01", "1999/01/01", "2127/01/01"}},
        // No calendar date: the stored numbers.
        {"month 13", {24, 13, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {"1"}, {"2024/13/05"}},
    };
    for (const Case& c : cases) {
        TLogCardPage f;
        ASSERT_EQ(f.ListUp(WTF, Log(c.record)), 0) << c.what;
        EXPECT_EQ(f.Column(WTF, 1), c.numbers) << c.what;
        EXPECT_EQ(f.Column(WTF, 2), c.dates) << c.what;
        EXPECT_EQ(f.Count("LA_WtfCntLabel"), std::to_string(c.numbers.size()) + "#315") << c.what;
        // A fresh page is not yet sorted by date, so the list-up clicks and the label gets the
        // column caption (243) and the ascending mark (118).
        EXPECT_EQ(StatusLabel(f), "#243#118") << c.what;
    }
}

TEST(ListUpWasteTankFullLog, DataValuesFollowTheOrderRowsWereAdded)
{
    TLogCardPage f;
    ASSERT_EQ(f.ListUp(WTF, Log(kNewestFirst)), 0);
    // The values were given as 1, 2, 3 in record order, and the sort carries them along with their
    // rows.
    EXPECT_EQ(f.Data(WTF), (std::vector<int64_t>{3, 2, 1}));
}

TEST(ListUpWasteTankFullLog, ALocaleWithoutLeadingZerosGetsThem)
{
    TLogCardPage f;
    f.page.ShortDate = [](int y, int m, int d) {
        return std::to_string(m) + "/" + std::to_string(d) + "/" + std::to_string(y);
    };
    // The formatter returns 3/5/2024; month and day are padded to two digits afterwards.
    ASSERT_EQ(f.ListUp(WTF, Log({24, 3, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})), 0);
    EXPECT_EQ(f.Column(WTF, 2), std::vector<std::string>{"03/05/2024"});
}

// The card's sort is brought to the date column, ascending, by as many clicks
// as the user's last sort needs; a list already sorted so is not re-sorted.
TEST(ListUpWasteTankFullLog, TheSortEndsAscendingByDate)
{
    struct Case {
        const char* what;
        std::vector<int> clicks;  // the user's clicks before the second list-up
        std::vector<std::string> numbers;
        std::string status;
    };
    const Case cases[] = {
        {"no click: the second list keeps its record order", {}, {"1", "2", "3"}, "kept"},
        {"date descending: two clicks", {2}, {"3", "2", "1"}, "#243#118"},
        {"by number: one click", {1}, {"3", "2", "1"}, "#243#118"},
        {"natural order: one click", {2, 2}, {"3", "2", "1"}, "#243#118"},
    };
    for (const Case& c : cases) {
        TLogCardPage f;
        ASSERT_EQ(f.ListUp(WTF, Log(kNewestFirst)), 0) << c.what;
        // The first list-up left column 2 ascending, so one click on it gives descending and two
        // give natural order.
        for (int column : c.clicks)
            f.page.ListViewColumnClick(WTF, column);
        // A click overwrites this marker, so it shows whether the second list-up clicked at all.
        StatusLabel(f) = "kept";
        ASSERT_EQ(f.ListUp(WTF, Log(kNewestFirst)), 0) << c.what;
        EXPECT_EQ(f.Column(WTF, 1), c.numbers) << c.what;
        EXPECT_EQ(StatusLabel(f), c.status) << c.what;
        const ListSortState& state = f.page.SortStates[static_cast<size_t>(LogCardTable()[WTF].SortSlot)];
        EXPECT_EQ(state.Column, 2) << c.what;
        EXPECT_EQ(state.State, 0) << c.what;
    }
}

}  // namespace ListUpWasteTankFullLogTest

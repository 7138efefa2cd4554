#include "LogCardPage.h"

namespace ListUpSoakCleaningLogTest {

TParamRecordList Log(const TLogBytes& record)
{
    return {{773, record}};
}

struct TSlot {
    int s;
    uint8_t month, day, timeSlot, runTime;
};

TLogBytes Record(uint8_t year, uint8_t newest, const std::vector<TSlot>& slots)
{
    TLogBytes record = UnsetSoakCleaningRecord(year, newest);
    for (const TSlot& t : slots)
        SetSoakCleaningSlot(record, t.s, t.month, t.day, t.timeSlot, t.runTime);
    return record;
}

// Slots from..to used: slot s on 2 February + s, time slot s, run time 10 + s.
std::vector<TSlot> February(int from, int to)
{
    std::vector<TSlot> slots;
    for (int s = from; s <= to; ++s)
        slots.push_back({s, 2, static_cast<uint8_t>(s + 1), static_cast<uint8_t>(s), static_cast<uint8_t>(10 + s)});
    return slots;
}

TEST(ListUpSoakCleaningLog, RefusedRecordsLeaveTheCardAsCleared)
{
    ExpectRefused(SKC, "LA_SkcCntLabel", {
        {"missing", {{774, Record(24, 0, February(0, 0))}}, 1},
        {"43 bytes", Log(TLogBytes(43, 1)), 2},
        {"45 bytes", Log(TLogBytes(45, 1)), 2},
        {"empty, whatever the year byte", Log(UnsetSoakCleaningRecord(77, 0)), 3},
    });
}

TEST(ListUpSoakCleaningLog, OrdersTheSlotsAndWorksTheYearsBack)
{
    struct Case {
        const char* what;
        TLogBytes record;
        std::vector<std::string> dates;   // oldest first
        std::vector<std::string> slots;   // time slot cells
    };
    TLogBytes headerByte2 = UnsetSoakCleaningRecord(24, 0);
    headerByte2[2] = 1;
    const Case cases[] = {
        {"header byte 2 set, all slots unset", headerByte2, {"2024/01/01"}, {"T0"}},
        {"newest 4, slot 9 unset: slots 5 to 8 not listed", Record(24, 4, February(0, 8)),
         {"2024/02/01", "2024/02/02", "2024/02/03", "2024/02/04", "2024/02/05"}, {"T0", "T1", "T2", "T3", "T4"}},
        {"newest 3, slot 9 set: from slot 4 on", Record(24, 3, February(0, 9)),
         {"2023/02/05", "2023/02/06", "2023/02/07", "2023/02/08", "2023/02/09", "2023/02/10", "2024/02/01",
          "2024/02/02", "2024/02/03", "2024/02/04"},
         {"T4", "T5", "T6", "T7", "T8", "T9", "T0", "T1", "T2", "T3"}},
        {"newest 9", Record(24, 9, February(0, 9)),
         {"2024/02/01", "2024/02/02", "2024/02/03", "2024/02/04", "2024/02/05", "2024/02/06", "2024/02/07",
          "2024/02/08", "2024/02/09", "2024/02/10"},
         {"T0", "T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8", "T9"}},
        // An index past the ring with slot 9 unset: the ten slots as stored, slot 9 the newest.
        {"newest 12, slot 9 unset", Record(24, 12, February(0, 8)),
         {"2023/02/01", "2023/02/02", "2023/02/03", "2023/02/04", "2023/02/05", "2023/02/06", "2023/02/07",
          "2023/02/08", "2023/02/09", "2024/01/01"},
         {"T0", "T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8", "T0"}},
        {"across the year", Record(24, 2, {{0, 11, 20, 5, 1}, {1, 12, 15, 3, 1}, {2, 1, 2, 1, 1}}),
         {"2023/11/20", "2023/12/15", "2024/01/02"}, {"T5", "T3", "T1"}},
        {"same day, the later one in a smaller time slot", Record(24, 1, {{0, 5, 5, 3, 1}, {1, 5, 5, 2, 1}}),
         {"2023/05/05", "2024/05/05"}, {"T3", "T2"}},
        {"equal month, day and time slot", Record(24, 1, {{0, 5, 5, 3, 1}, {1, 5, 5, 3, 1}}),
         {"2024/05/05", "2024/05/05"}, {"T3", "T3"}},
        {"header year 0 with a drop", Record(0, 1, {{0, 12, 1, 1, 1}, {1, 1, 1, 1, 1}}),
         {"1999/12/01", "2000/01/01"}, {"T1", "T1"}},
        // The time slot is signed: 200 is -56, and it is compared so.
        {"time slot 200", Record(24, 1, {{0, 5, 5, 3, 1}, {1, 5, 5, 200, 1}}), {"2023/05/05", "2024/05/05"},
         {"T3", "T-56"}},
    };
    for (const Case& c : cases) {
        TLogCardPage f;
        TMessageIds texts({{345, "T%d"}});
        ASSERT_EQ(f.ListUp(SKC, Log(c.record)), 0) << c.what;
        std::vector<std::string> numbers;
        for (size_t n = 1; n <= c.dates.size(); ++n)
            numbers.push_back(std::to_string(n));
        EXPECT_EQ(f.Column(SKC, 0), numbers) << c.what;
        EXPECT_EQ(f.Column(SKC, 1), numbers) << c.what;
        EXPECT_EQ(f.Column(SKC, 2), c.dates) << c.what;
        EXPECT_EQ(f.Column(SKC, 3), c.slots) << c.what;
        EXPECT_EQ(f.Count("LA_SkcCntLabel"), std::to_string(c.dates.size()) + "#316") << c.what;
    }
}

TEST(ListUpSoakCleaningLog, RunTimeAndTheTimeSlotText)
{
    struct Case {
        const char* what;
        std::string slotText;
        std::vector<std::string> cells;
    };
    const Case cases[] = {
        {"a format", "Slot %d", {"1", "2024/05/05", "Slot -56", "200#346"}},
        // The text is never a printf format: a text that asks for another value stays as it is.
        {"a text asking for a text", "Slot %s%s", {"1", "2024/05/05", "Slot %s%s", "200#346"}},
        {"an empty text", "", {"1", "2024/05/05", "", "200#346"}},
    };
    for (const Case& c : cases) {
        TLogCardPage f;
        TMessageIds texts({{345, c.slotText}});
        ASSERT_EQ(f.ListUp(SKC, Log(Record(24, 0, {{0, 5, 5, 200, 200}}))), 0) << c.what;
        EXPECT_EQ(f.Cells(SKC), TCardCells{c.cells}) << c.what;
    }
}

TEST(ListUpSoakCleaningLog, TheUsersSortStays)
{
    TLogCardPage f;
    const TLogBytes record = Record(24, 9, February(0, 9));
    ASSERT_EQ(f.ListUp(SKC, Log(record)), 0);
    f.page.ListViewColumnClick(SKC, 2);
    f.page.ListViewColumnClick(SKC, 2);  // dates descending
    std::string& status = f.page.StatusLabels[static_cast<size_t>(LogCardTable()[SKC].SortSlot)];
    status = "kept";
    ASSERT_EQ(f.ListUp(SKC, Log(record)), 0);
    EXPECT_EQ(f.Column(SKC, 1), (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    EXPECT_EQ(status, "kept");
}

}  // namespace ListUpSoakCleaningLogTest

// Calendar days and day arithmetic; the day numbers are Python's
// datetime.date(y, m, d) - date(1970, 1, 1).
#include "functions/CalendarDate.h"
#include "functions/CivilDate.h"

#include <gtest/gtest.h>

namespace CivilDateTest {

TEST(CivilDate, DayNumbersOfAnIndependentCalendar)
{
    struct Case {
        int y, m, d;
        int64_t days;
    } cases[] = {
        {1970, 1, 1, 0},         {2000, 2, 29, 11016},     {1900, 3, 1, -25508}, {1872, 1, 1, -35794},
        {2127, 12, 31, 57707},   {1, 1, 1, -719162},       {9999, 12, 31, 2932896}, {1600, 2, 29, -135081},
    };
    for (const Case& c : cases) {
        const std::optional<TCivilDate> date = TCivilDate::Make(c.y, c.m, c.d);
        ASSERT_TRUE(date) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(date->DayNumber(), c.days) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(TCivilDate::FromDayNumber(c.days), *date) << c.days;
    }
}

TEST(CivilDate, OnlyCalendarDaysAreMade)
{
    EXPECT_FALSE(TCivilDate::Make(2023, 2, 29));
    EXPECT_FALSE(TCivilDate::Make(1900, 2, 29));
    EXPECT_FALSE(TCivilDate::Make(2024, 13, 1));
    EXPECT_FALSE(TCivilDate::Make(2024, 0, 1));
    EXPECT_FALSE(TCivilDate::Make(2024, 4, 31));
    EXPECT_FALSE(TCivilDate::Make(2024, 1, -1));
    EXPECT_TRUE(TCivilDate::Make(2024, 2, 29));
    EXPECT_TRUE(TCivilDate::Make(0, 2, 29));  // year 0 is a leap year of the proleptic calendar
}

// Every day from 1599 to 2401 follows the one before it by the calendar's own
// rule (the next day of the month, else the 1st of the next month or year).
TEST(CivilDate, ConsecutiveDayNumbersWalkTheCalendar)
{
    TCivilDate prev = TCivilDate::FromDayNumber(TCivilDate{1599, 1, 1}.DayNumber());
    ASSERT_EQ(prev, (TCivilDate{1599, 1, 1}));
    for (int64_t n = prev.DayNumber() + 1; n <= TCivilDate{2401, 12, 31}.DayNumber(); ++n) {
        const TCivilDate next = TCivilDate::FromDayNumber(n);
        TCivilDate expected = prev;
        if (++expected.Day > DaysInMonth(expected.Year, expected.Month)) {
            expected.Day = 1;
            if (++expected.Month > 12) {
                expected.Month = 1;
                ++expected.Year;
            }
        }
        ASSERT_EQ(next, expected) << n;
        ASSERT_EQ(next.DayNumber(), n);
        prev = next;
    }
    EXPECT_EQ((TCivilDate{2024, 3, 1}.AddDays(-1)), (TCivilDate{2024, 2, 29}));
    EXPECT_EQ((TCivilDate{2024, 12, 31}.AddDays(2)), (TCivilDate{2025, 1, 2}));
}

}  // namespace CivilDateTest

/*
 * Checks the text helpers for dates and digit groups: padding, formatting, strict parsing and
 * thousands separators.
 */
#include "listup/DateText.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace DateTextTest {

TEST(DateText, NormalizeDateText)
{
    struct TCase { const char* in; const char* out; };
    // Slash, dash and dot come back as they went in; one-digit parts gain a zero, as in 5.1.2024
    // to 05.01.2024.
    const TCase cases[] = {
        {"2024/1/5", "2024/01/05"}, {"1-5-2024", "01-05-2024"}, {"2024-1/5", "2024--1/5"},
        {"2024/15", "2024//15"},    {"2024/10/123", "2024/10/123"}, {"5.1.2024", "05.01.2024"},
        {"20240105", "20240105"},   {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormalizeDateText(c.in), c.out) << c.in;
}

TEST(DateText, FormatAndParseDateTime)
{
    TSystemTime t;
    t.year = 2024;
    t.month = 1;
    t.day = 5;
    t.hour = 9;
    t.minute = 5;
    // Set to 59 to show that the formatter drops the seconds and does not round the minute up.
    t.second = 59;
    EXPECT_EQ(FormatDateTimeText(t), "2024/01/05 09:05");

    TSystemTime p = ParseDateTimeText("2024/1/5 9:5");
    EXPECT_EQ(p.year, 2024);
    EXPECT_EQ(p.month, 1);
    EXPECT_EQ(p.day, 5);
    EXPECT_EQ(p.hour, 9);
    EXPECT_EQ(p.minute, 5);
    EXPECT_EQ(p.second, 0);
    // 2024/01/05 was a Friday, so 0 shows that the weekday is not worked out from the date.
    EXPECT_EQ(p.dayOfWeek, 0);
    EXPECT_EQ(p.milliseconds, 0);
    EXPECT_EQ(ParseDateTimeText("2024/01/05 12:30:45").second, 45);

    // Hour and minute are required, and a blank inside the seconds is refused too.
    for (const char* bad : {"2024/01/05", "2024/01/05 12:", "2024/01/05 x:30", "", "2024/01/05 12:30:4 5"})
        EXPECT_THROW(ParseDateTimeText(bad), std::invalid_argument) << bad;
}

TEST(DateText, InsertThousandsSeparators)
{
    struct TCase { const char* in; const char* out; };
    const TCase cases[] = {{"", ""}, {"1", "1"}, {"999", "999"}, {"1000", "1,000"},
                           {"123456", "123,456"}, {"1234567", "1,234,567"}};
    for (const auto& c : cases)
        EXPECT_EQ(InsertThousandsSeparators(c.in), c.out) << c.in;
}

}  // namespace DateTextTest

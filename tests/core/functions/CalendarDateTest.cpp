// The checks of the clock entry and of the erase-count entry.
#include "functions/CalendarDate.h"
#include "functions/FunctionMessages.h"
#include "support/MessageIds.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

namespace CalendarDateTest {

TEST(CalendarDate, DatesAndTheirBoxes)
{
    struct Case {
        int y, m, d;
        const char* box;  // nullptr: accepted
    } cases[] = {
        {2000, 2, 29, nullptr},          {2024, 2, 29, nullptr},          {1900, 2, 29, kSetDateError},
        {2023, 2, 29, kSetDateError},    {2023, 2, 28, nullptr},          {2024, 4, 31, kSetDateError},
        {2024, 12, 31, nullptr},         {2024, 13, 1, kSelectMonthError}, {2024, 0, 1, kSelectMonthError},
        {-1, 1, 1, kSelectYearError},    {70000, 1, 1, kSelectYearError}, {2024, 1, 0, kSetDateError},
        {2024, 1, -5, kSetDateError},    {0, 1, 1, nullptr},
    };
    for (const Case& c : cases) {
        TScriptedPrompt prompt;
        EXPECT_EQ(CheckCalendarDate(c.y, c.m, c.d), c.box ? -1 : 0) << c.y << "-" << c.m << "-" << c.d;
        if (c.box) {
            ASSERT_EQ(prompt.Boxes().size(), 1u);
            EXPECT_EQ(prompt.Boxes()[0].text, c.box);
            EXPECT_EQ(prompt.Boxes()[0].caption, "error");
            EXPECT_EQ(prompt.Boxes()[0].flags, unsigned(MB_OK | MB_ICONERROR));
        } else {
            EXPECT_TRUE(prompt.Boxes().empty());
        }
    }
}

TEST(CalendarDate, EntryTextsBecomeTheClockRecord)
{
    TScriptedPrompt prompt;
    TSystemTime t;
    t.second = 33;
    ASSERT_EQ(ReadRtcDateEntry({"2024", "3", "15", "09", "05"}, t), 0);
    EXPECT_EQ(t.year, 2024);
    EXPECT_EQ(t.month, 3);
    EXPECT_EQ(t.day, 15);
    EXPECT_EQ(t.dayOfWeek, 0);
    EXPECT_EQ(t.hour, 9);
    EXPECT_EQ(t.minute, 5);
    EXPECT_EQ(t.second, 33);

    // Impossible or unreadable entries leave the record as it was.
    const TRtcDateTexts bad[] = {
        {"20x4", "3", "15", "0", "0"}, {"2024", "3", "15", "24", "0"}, {"2024", "3", "15", "0", "60"},
        {"2024", "3", "15", "-1", "0"}, {"2024", "3", "15", "", "0"},  {"2024", "2", "30", "0", "0"},
    };
    for (const TRtcDateTexts& texts : bad) {
        const TSystemTime before = t;
        prompt.Clear();
        EXPECT_EQ(ReadRtcDateEntry(texts, t), -1) << texts.Year << " " << texts.Hour << ":" << texts.Minute;
        EXPECT_EQ(prompt.Boxes().size(), 1u);
        EXPECT_EQ(t.hour, before.hour);
        EXPECT_EQ(t.day, before.day);
    }
}

TEST(CalendarDate, EraseBlockCount)
{
    TMessageIds texts;
    struct Case {
        const char* entry;
        int result;
        std::string box;
    } cases[] = {
        {"0", 0, ""},         {"71", 0, ""},
        {"-1", -1, TMessageIds::Text(MSGBOX_BLOCKNUM_ENTRY_WRONG)},
        {"72", -1, TMessageIds::Text(MSGBOX_BLOCKNUM_ENTRY_WRONG)},
        {"", -1, TMessageIds::Text(MSGBOX_BLOCKNUM_NO_ENTRY)},
        {"7a", -1, "'7a' is not a valid number."},
    };
    for (const Case& c : cases) {
        TScriptedPrompt prompt;
        int32_t count = 99;
        EXPECT_EQ(ReadEraseBlockCount(c.entry, count), c.result) << c.entry;
        if (c.result == 0) {
            EXPECT_EQ(count, std::stoi(c.entry));
            EXPECT_TRUE(prompt.Boxes().empty());
        } else {
            EXPECT_EQ(count, 99);
            ASSERT_EQ(prompt.Boxes().size(), 1u);
            EXPECT_EQ(prompt.Boxes()[0].text, c.box);
            EXPECT_EQ(prompt.Boxes()[0].caption, TMessageIds::Text(MAIN_BUTTON_BTCD_ERSE_CAP));
        }
    }
}

TEST(CalendarDate, SilentCheckTakesTheCallersYearRange)
{
    struct Case {
        int y, m, d, minYear, maxYear;
        bool ok;
    } cases[] = {
        {2024, 2, 29, 2000, 2099, true},  {2023, 2, 29, 2000, 2099, false}, {2000, 2, 29, 2000, 2099, true},
        {2100, 2, 29, 0, 9999, false},    {1999, 12, 31, 2000, 2099, false}, {2099, 12, 31, 2000, 2099, true},
        {2100, 1, 1, 2000, 2099, false},  {2024, 0, 1, 2000, 2099, false},   {2024, 13, 1, 2000, 2099, false},
        {2024, 6, 31, 2000, 2099, false}, {2024, 6, 30, 2000, 2099, true},   {2024, 1, 0, 2000, 2099, false},
        {-1, 1, 1, -5, 5, true},          {2024, 1, 1, 2025, 2020, false},
    };
    for (const Case& c : cases) {
        TScriptedPrompt prompt;
        EXPECT_EQ(IsCalendarDate(c.y, c.m, c.d, c.minYear, c.maxYear), c.ok)
            << c.y << "-" << c.m << "-" << c.d << " in " << c.minYear << ".." << c.maxYear;
        EXPECT_TRUE(prompt.Boxes().empty());
    }
}

}  // namespace CalendarDateTest

/*
 * Turns dates into YYYY-MM-DD text and back, and holds them to the days a sample can be made on.
 * ReadSampleDay and SampleDayRefusal parse through the same helper and then test in the same
 * order: form, calendar day, range. The refusal names the first test that fails, so a rule changed
 * in one of the two has to change in the other.
 */
#include "SampleDay.h"

#include "common/SystemTime.h"

#include <cctype>
#include <cstdio>

TCivilDate SampleToday()
{
    const TSystemTime now = GetLocalSystemTime();
    return {now.year, now.month, now.day};
}

bool IsSampleDay(const TCivilDate& day)
{
    const int64_t n = day.DayNumber();
    return n >= kFirstSampleDay.DayNumber() && n <= kLastSampleDay.DayNumber();
}

namespace SampleDay {

// The year, month and day of a text YYYY-MM-DD (digits where the form has
// them), any numbers; false for a text of another form.
bool ReadDayNumbers(const std::string& text, int& year, int& month, int& day)
{
    // The length is tested first, so that positions 4 and 7 exist when they are read.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (i != 4 && i != 7 && !std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    // Only runs of four and two digits get here, so stoi can neither throw nor overflow.
    year = std::stoi(text.substr(0, 4));
    month = std::stoi(text.substr(5, 2));
    day = std::stoi(text.substr(8, 2));
    return true;
}

constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

}  // namespace SampleDay

std::optional<TCivilDate> ReadSampleDay(const std::string& text)
{
    int year = 0, month = 0, day = 0;
    if (!SampleDay::ReadDayNumbers(text, year, month, day))
        return std::nullopt;
    const std::optional<TCivilDate> date = TCivilDate::Make(year, month, day);
    if (!date || !IsSampleDay(*date))
        return std::nullopt;
    return date;
}

std::string SampleDayRefusal(const std::string& text)
{
    int year = 0, month = 0, day = 0;
    if (!SampleDay::ReadDayNumbers(text, year, month, day))
        return "a date is written YYYY-MM-DD";
    // Tested before the calendar day because month - 1 indexes kMonthNames below: 2026-13-01 ends
    // here, while 2027-02-29 passes and gives "2027 has no 29 February".
    if (month < 1 || month > 12)
        return "a year has no month " + std::to_string(month);
    const std::optional<TCivilDate> date = TCivilDate::Make(year, month, day);
    if (!date)
        return std::to_string(year) + " has no " + std::to_string(day) + " " + SampleDay::kMonthNames[month - 1];
    if (!IsSampleDay(*date))
        return "dates from " + SampleDayText(kFirstSampleDay) + " to " + SampleDayText(kLastSampleDay);
    return {};
}

std::string SampleDayText(const TCivilDate& day)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(day.Year), static_cast<int>(day.Month),
                  static_cast<int>(day.Day));
    return text;
}

// A day of the proleptic Gregorian calendar with day arithmetic, for the
// dates that printer logs store as year, month and day. Only calendar days
// (CalendarDate.h's rule) are made; adding days walks month ends, leap days
// and year changes as the calendar has them.
#pragma once

#include <cstdint>
#include <optional>

struct TCivilDate {
    int32_t Year = 1970;
    int32_t Month = 1;
    int32_t Day = 1;

    // The date when year, month and day form a calendar day (any year that
    // fits), else none.
    static std::optional<TCivilDate> Make(int32_t year, int32_t month, int32_t day);
    // Days from 1970-01-01 (negative before it), and back.
    int64_t DayNumber() const;
    static TCivilDate FromDayNumber(int64_t days);
    TCivilDate AddDays(int64_t days) const { return FromDayNumber(DayNumber() + days); }

    bool operator==(const TCivilDate&) const = default;
};

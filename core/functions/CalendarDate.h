// The checks of the printer clock entry and of the boot-block erase count:
// what the date-and-time dialog and the erase-count dialog accept. Each check
// that refuses has shown its error box; the dialog then stays open.
#pragma once

#include "common/SystemTime.h"

#include <cstdint>
#include <string>

// The days of a month (1 to 12) of the proleptic Gregorian calendar: leap
// years are those divisible by 4, except centuries not divisible by 400.
int DaysInMonth(int32_t year, int32_t month);
// 0 when the date exists; -1 after the box "Select year error!" (year below 0
// or beyond the 16-bit field), "Select month error!" (month outside 1 to 12)
// or "Set date error!" (day outside 1 to the days of that month).
int CheckCalendarDate(int32_t year, int32_t month, int32_t day);
// The same test without a box, for dates read from files and printer data:
// true when the year lies in minYear to maxYear (both included), the month in
// 1 to 12 and the day in 1 to the days of that month (leap years counted).
bool IsCalendarDate(int32_t year, int32_t month, int32_t day, int32_t minYear, int32_t maxYear);
// 0 for hour 0 to 23 and minute 0 to 59; -1 after the box "Set time error!".
int CheckClockTime(int32_t hour, int32_t minute);

// The texts typed or chosen in the date-and-time dialog.
struct TRtcDateTexts {
    std::string Year, Month, Day, Hour, Minute;
};
// The dialog's OK before its confirmation: every text a number, the date and
// the time possible. 0 with year, month, day, hour and minute in out (weekday
// 0; seconds and milliseconds untouched); -1 after a box, out untouched.
int ReadRtcDateEntry(const TRtcDateTexts& texts, TSystemTime& out);

// The highest erase block count the boot area takes.
constexpr int kMaxEraseBlockCount = 71;
// The erase-count dialog's OK: 0 with the count; -1 after a box (caption
// message 80): an empty entry (1863), a text that is no number, or a count
// outside 0 to 71 (1864).
int ReadEraseBlockCount(const std::string& text, int32_t& count);

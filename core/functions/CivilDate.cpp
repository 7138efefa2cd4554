/*
 * Converts between calendar dates and a running day count, so that adding days becomes plain
 * integer addition. Both directions shift to a count from 0000-03-01, split it into eras and a
 * remainder that is never negative, and move January and February into the year before.
 */
#include "functions/CivilDate.h"

#include "functions/CalendarDate.h"

#include <limits>

namespace {

// Whole 400-year eras hold 146097 days; years run from March so that the
// leap day ends the year.
constexpr int64_t kEraDays = 146097;
constexpr int64_t kDaysTo1970 = 719468;  // 0000-03-01 to 1970-01-01

int64_t FloorDiv(int64_t a, int64_t b)
{
    // Rounds down for a positive b, where plain division rounds toward zero: -1 by 400 gives -400
    // / 400 = -1, not 0.
    return a >= 0 ? a / b : (a - b + 1) / b;
}

}  // namespace

std::optional<TCivilDate> TCivilDate::Make(int32_t year, int32_t month, int32_t day)
{
    if (!IsCalendarDate(year, month, day, std::numeric_limits<int32_t>::min() / 2,
                        std::numeric_limits<int32_t>::max() / 2))
        return std::nullopt;
    return TCivilDate{year, month, day};
}

int64_t TCivilDate::DayNumber() const
{
    const int64_t y = static_cast<int64_t>(Year) - (Month <= 2 ? 1 : 0);
    const int64_t era = FloorDiv(y, 400);
    const int64_t yearOfEra = y - era * 400;
    const int64_t monthFromMarch = Month > 2 ? Month - 3 : Month + 9;
    // March to July hold 153 days, and so do August to December; the formula gives each month's
    // first day, such as (153 + 2) / 5 = 31 for April.
    const int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + Day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * kEraDays + dayOfEra - kDaysTo1970;
}

TCivilDate TCivilDate::FromDayNumber(int64_t days)
{
    const int64_t z = days + kDaysTo1970;
    const int64_t era = FloorDiv(z, kEraDays);
    const int64_t dayOfEra = z - era * kEraDays;
    // Takes out the leap days before dividing. The era's last day, 146096, gives 146096 - 100 + 4
    // - 1 = 145999, so year 399; without the last term it would be 400.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    TCivilDate date;
    date.Day = static_cast<int32_t>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    date.Month = static_cast<int32_t>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    date.Year = static_cast<int32_t>(yearOfEra + era * 400 + (date.Month <= 2 ? 1 : 0));
    return date;
}

/*
 * Parses typed date, time and block-count texts and refuses bad ones with an error box.
 * ReadRtcDateEntry parses and checks the date, then the time, and fills the caller's structure
 * last. DaysInMonth holds the month lengths for both the check with a box and the silent one.
 */
#include "functions/CalendarDate.h"

#include "functions/FunctionMessages.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "param/IntText.h"
#include "ui/UserPrompt.h"

namespace {

int Refuse(const char* text)
{
    ShowMessageBox(text, kErrorCaption, MB_OK | MB_ICONERROR);
    return -1;
}

bool ReadNumber(const std::string& text, int32_t& value, const std::string& caption)
{
    if (TryStrToInt(text, value))
        return true;
    ShowMessageBox(FormatText(kNotANumberError, {text}), caption, MB_OK | MB_ICONERROR);
    return false;
}

}  // namespace

int DaysInMonth(int32_t year, int32_t month)
{
    // A month outside 1 to 12 would fall to the default and give 31, so callers test the month
    // before they call.
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        // 2000 is divisible by 400 and gives 29; 1900 is divisible by 100 but not by 400 and gives
        // 28.
        return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
    default:
        return 31;
    }
}

int CheckCalendarDate(int32_t year, int32_t month, int32_t day)
{
    if (year < 0 || year > 0xFFFF)
        return Refuse(kSelectYearError);
    if (month < 1 || month > 12)
        return Refuse(kSelectMonthError);
    if (day < 1 || day > DaysInMonth(year, month))
        return Refuse(kSetDateError);
    return 0;
}

bool IsCalendarDate(int32_t year, int32_t month, int32_t day, int32_t minYear, int32_t maxYear)
{
    return year >= minYear && year <= maxYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

int CheckClockTime(int32_t hour, int32_t minute)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return Refuse(kSetTimeError);
    return 0;
}

int ReadRtcDateEntry(const TRtcDateTexts& texts, TSystemTime& out)
{
    int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0;
    if (!ReadNumber(texts.Year, year, kErrorCaption) || !ReadNumber(texts.Month, month, kErrorCaption) ||
        !ReadNumber(texts.Day, day, kErrorCaption))
        return -1;
    // The date is judged before the hour and minute texts are parsed, so an entry wrong in both
    // shows only the date's box.
    if (CheckCalendarDate(year, month, day) != 0)
        return -1;
    if (!ReadNumber(texts.Hour, hour, kErrorCaption) || !ReadNumber(texts.Minute, minute, kErrorCaption))
        return -1;
    if (CheckClockTime(hour, minute) != 0)
        return -1;
    // The checks above keep the year within 65535 and the rest far smaller, so these casts lose
    // nothing.
    out.year = static_cast<uint16_t>(year);
    out.month = static_cast<uint16_t>(month);
    out.dayOfWeek = 0;
    out.day = static_cast<uint16_t>(day);
    out.hour = static_cast<uint16_t>(hour);
    out.minute = static_cast<uint16_t>(minute);
    return 0;
}

int ReadEraseBlockCount(const std::string& text, int32_t& count)
{
    const std::string caption = GetMessageText(MAIN_BUTTON_BTCD_ERSE_CAP);
    // Tested before parsing so that an empty entry gets its own message, not the one for a text
    // that is no number.
    if (text.empty()) {
        ShowMessageBox(GetMessageText(MSGBOX_BLOCKNUM_NO_ENTRY), caption, MB_OK | MB_ICONERROR);
        return -1;
    }
    int32_t value = 0;
    if (!ReadNumber(text, value, caption))
        return -1;
    if (value < 0 || value > kMaxEraseBlockCount) {
        ShowMessageBox(GetMessageText(MSGBOX_BLOCKNUM_ENTRY_WRONG), caption, MB_OK | MB_ICONERROR);
        return -1;
    }
    count = value;
    return 0;
}

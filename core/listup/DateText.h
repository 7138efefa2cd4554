// Date and number texts of the list-ups and the temperature logs.
#pragma once

#include "common/SystemTime.h"

#include <locale>
#include <string>

// Pads one-character parts of a date of three parts to two ("2024/1/5" ->
// "2024/01/05"). The separator is "-" when the text holds one, else "/", else
// "."; a text with none of them comes back unchanged.
std::string NormalizeDateText(const std::string& date);
// The PC's short date, "yyyy/mm/dd".
std::string FormatShortDateText(int year, int month, int day);
// "yyyy/mm/dd hh:mm" of a local time.
std::string FormatDateTimeText(const TSystemTime& time);
// "year/month/day hour:minute[:second]" to a time; a part that is empty or not a
// decimal number throws std::invalid_argument.
TSystemTime ParseDateTimeText(const std::string& text);
// The separator between groups of three characters from the right
// ("1234567" -> "1,234,567" with ",").
std::string InsertThousandsSeparators(const std::string& digits, const std::string& separator = ",");
// The thousands separator of a locale's number format (UTF-8); "," when the
// locale groups no digits.
std::string CountSeparatorOf(const std::locale& locale);
// The separator of the system's number format: the locale the environment
// names (LC_ALL, LC_NUMERIC, LANG), read once a run; "," when that locale is
// not installed.
std::string SystemCountSeparator();

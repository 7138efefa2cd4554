// Rules of the temperature-logging setup: which settings a logging kind uses,
// the hours entry and the number of plots of a run.
#pragma once

#include <cstdint>
#include <string>

// Settings value names of one logging kind (0 head, 1 head 3-12, 2 air knife,
// 3 UV lamp, 4 heater); nullptr names for a kind outside 0..4.
struct TLoggingKindNames {
    const char* Folder = nullptr;
    const char* Hours = nullptr;
    const char* Interval = nullptr;
};
TLoggingKindNames LoggingKindNames(std::uint32_t kind);

// True when the text reads as a whole number from 1 to 24 (leading blanks allowed).
bool LoggingHoursValid(const std::string& text);

// The intervals offered, in seconds, in list order.
extern const char* const LoggingIntervals[10];

// Values of a run as the logging dialogs take them.
struct TLoggingRun {
    std::uint16_t Hours = 0;
    std::uint16_t Interval = 0;
    std::uint16_t Plots = 0;
};
// From the stored texts; an interval that does not read as a positive number
// counts as the first entry of the list (3 s).
TLoggingRun LoggingRunOf(const std::string& hoursText, const std::string& intervalText);

// The sample printer's own date (SamplePrinter.h): the day its clock reads
// and its history ends on (SampleHistory.h). printer-sim --sample takes the
// day it is run on, or the day of --date YYYY-MM-DD, which makes the same
// folder byte for byte on any day.
#pragma once

#include "functions/CivilDate.h"

#include <optional>
#include <string>

// The days a sample can be made on: its history, which goes two years and
// more back, begins after the years that the printer's unset log entries
// carry (2013, 2018 and 2020), and every year its logs store fits in two
// digits after 2000.
constexpr TCivilDate kFirstSampleDay{2024, 1, 1};
constexpr TCivilDate kLastSampleDay{2099, 12, 31};

// The day of the samples that come out the same on every run: the tests', the
// screenshots' and those of the README's quotes (--date 2026-01-15).
constexpr TCivilDate kFixedSampleDay{2026, 1, 15};

// The PC's local date.
TCivilDate SampleToday();

// Whether the day is one a sample can be made on (kFirstSampleDay to kLastSampleDay).
bool IsSampleDay(const TCivilDate& day);

// The day of a text YYYY-MM-DD (four digits, two, two: a calendar day a sample
// can be made on); none for any other text.
std::optional<TCivilDate> ReadSampleDay(const std::string& text);

// Why ReadSampleDay takes no day from the text, in the words the refusal of
// --date gives after the text: "a date is written YYYY-MM-DD", "2027 has no
// 29 February", "dates from 2024-01-01 to 2099-12-31"; "" for a day it takes.
std::string SampleDayRefusal(const std::string& text);

// The day as YYYY-MM-DD.
std::string SampleDayText(const TCivilDate& day);

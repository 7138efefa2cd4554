// The life lines of the menu-setup lists: each a label (with its leading
// blanks) and the remaining life of a wearing part in percent
// ("       %3d%"), or a count. The figures take the counters unsigned and
// never wrap (RemainingLife), so a part past its life shows its true
// negative figure and no counter shows more than 100 %. A table of lines is
// written in order through the list's TBiMenuWriter.
#pragma once

#include "listup/setup/BiMenuWriter.h"

#include <cstdint>
#include <span>

enum class TLifeValue : uint8_t {
    Head,     // the head's life (HeadRemainingLife): Extra pairs of counters from Record, Limit the divisor
    Counter,  // the record's unsigned value against Limit
    Motor,    // Counter, then " (Now : <record> / Total : <record Extra>)", grouped
    Field,    // Counter of the 4-byte field at byte Extra of the record
    Count,    // the record's decimal right-aligned in ten places, then the count unit
    HeadRecord,  // the head's life over the 8-byte counters that the one record holds, Limit the divisor
    CountField,  // the 4-byte field at byte Extra as a signed count, as Count
};

struct TLifeLine {
    TBiText Label;
    TLifeValue Value;
    int Record;
    int Size = 4;
    uint64_t Limit = 0;
    int Extra = 0;
    // The value of a missing record; a Motor line keeps its counts after
    // an empty one and drops them after any other.
    const char* Missing = "";
};

void WriteLifeLines(const TBiMenuWriter& writer, std::span<const TLifeLine> lines);

// Lines the one-head bilingual lists share: the head's life over the
// counter pairs 11004 + 1000 i and 11005 + 1000 i, one pair per two of
// headCount (the heads, or the ink slots in family 47), divided by 180; the
// wiping and cleaning counts.
TLifeLine HeadLifeLine(int headCount);
extern const TLifeLine WipingCleaningCountLines[2];
// The value text of one line.
std::string LifeLineValue(const TBiMenuWriter& writer, const TLifeLine& line);

// The lines that the builders of series 20/21 and series 22 share: head
// voltages, the BiD and UniD groups over a row formatter of their own, head
// and sub-tank temperatures, the over-current check switches, the servo gain
// groups and the print settings. Labels are 23 characters; per-head records
// lie 500 IDs apart.
#pragma once

#include "listup/adjust/AdjustBuilderFrame.h"

#include <span>
#include <string>

// A series row formatter (AdjustRowFormat.h): records, row, columns, value size, first record ID.
using TSeriesRowFormat = bool (*)(const TRecordView& records, std::string& row, int n, int size, int baseId);

// The records of head k's voltage and temperature (k from 1) and of the sub-tank heater.
constexpr int SeriesHeadVoltRecord(int head)
{
    return 9 + head;
}
constexpr int SeriesHeadTempRecord(int head)
{
    return 37 + head;
}
constexpr int kSeriesSubTankHeaterRecord = 37;

// "Head Voltage k" for k = 1 .. count: record 9 + k, 2 bytes, unsigned decimal and "V"; a missing
// record writes no line.
void AppendSeriesHeadVoltLines(const TAdjustBuilderFrame& frame, int count);

// Five lines per group, "<prefix>-#k- = " and the row of first ID + k (2-byte values).
struct TSeriesBiDGroup {
    const char* Prefix;  // 16 characters
    int FirstId;         // the record of line k, head 0, is FirstId + k
};
void AppendSeriesBiDGroups(const TAdjustBuilderFrame& frame, std::span<const TSeriesBiDGroup> groups, int heads,
                           TSeriesRowFormat format);

// The head-pair column heads (22 blanks, then " [1-2]" ... " [1-6]" joined) and the four UniD rows
// from 1000, 1050, 1100 and 1150 (4-byte values).
void AppendSeriesUniDLines(const TAdjustBuilderFrame& frame, int heads, TSeriesRowFormat format);

// "Band Step" (record 29) and "Side Margin" (27): micrometres in millimetres, the label alone when
// missing; the 4 bytes read unsigned, or signed when `signedLengths`.
void AppendSeriesLengthLines(const TAdjustBuilderFrame& frame, bool signedLengths);

// "Head Temp k" for k = 1 .. count (record 37 + k) and "SubTank Heater" (37): a signed byte in
// degrees Celsius, shown in Fahrenheit when record 30051 is present and not 0; no line for a
// missing record or a 0 byte. Then the CR2 and PF2 check switches.
void AppendSeriesTempSwitchLines(const TAdjustBuilderFrame& frame, int count);

// The nine servo gain groups (gp, gi, glpf, scale, wc) and the five print settings.
void AppendSeriesServoPrintLines(const TAdjustBuilderFrame& frame);

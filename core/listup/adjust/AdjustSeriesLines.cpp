/*
 * Turns adjustment records into finished text lines and hands each one to the frame through
 * AddAdjustLine, so the order of calls and table entries is the order of the printed lines. The
 * tables in the namespace hold labels and record IDs; the Append functions walk them and read
 * values through the frame. Nothing is kept between calls, and rows over several heads are filled
 * by the formatter the caller passes in. A missing record drops its voltage or temperature line,
 * while switches, lengths and the shot count still get a line with a fallback word or an empty
 * value.
 */
#include "listup/adjust/AdjustSeriesLines.h"

#include "listup/adjust/AdjustRowFormat.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>

namespace AdjustSeriesLines {

// Five pairs cover six heads; AppendSeriesUniDLines stops at the end of this table when there are
// more.
constexpr const char* kHeadPairHeads[] = {" [1-2]", " [1-3]", " [1-4]", " [1-5]", " [1-6]"};

struct TUniDRow {
    const char* Label;
    int FirstId;
};
constexpr TUniDRow kUniDRows[] = {
    {"UniD-Qlty 1pass      = ", 1000},
    {"UniD-Qlty 2pass      = ", 1050},
    {"UniD-Spd  1pass      = ", 1100},
    {"UniD-Spd  2pass      = ", 1150},
};

struct TServoGroup {
    const char* Prefix;  // 15 characters
    int WcId;            // wc; gp, gi, glpf and scale follow it
};
constexpr TServoGroup kServoGroups[] = {
    {"Servo Qlty-Cw  ", 84},  {"Servo Qlty-Ccw ", 89},  {"Servo Spd-Cw   ", 103},
    {"Servo Spd-Ccw  ", 108}, {"Np    Qlty-Cw  ", 355}, {"Np    Qlty-Ccw ", 360},
    {"Np    Spd-Cw   ", 365}, {"Np    Spd-Ccw  ", 370}, {"Idle           ", 350},
};

// The entries stand in print order, not record order: wc has offset 0 but is printed last. For the
// group at 84, gp is read from 85, gi from 86, glpf from 87, scale from 88 and wc from 84.
struct TGainLine {
    const char* Name;  // 6 characters
    int Offset;        // from wc
    int Size;
    bool Hex;
};
constexpr TGainLine kGainLines[] = {
    {"gp    ", 1, 2, true}, {"gi    ", 2, 2, true}, {"glpf  ", 3, 2, false},
    {"scale ", 4, 2, false}, {"wc    ", 0, 4, false},
};

// Choice lines: the first word when the record's number is 1, else the second (also when missing).
struct TSwitchLine {
    const char* Label;
    int Id;
    int Size;
    const char* IfOne;
    const char* Otherwise;
};
constexpr TSwitchLine kCheckSwitches[] = {
    {"CR2 Ovc. Check       = ", 95, 1, "Set", "Reset"},
    {"PF2 Ovc. Check       = ", 96, 1, "Set", "Reset"},
};
constexpr TSwitchLine kPrintSwitchesBeforeShot[] = {
    {"Return Flush         = ", 131, 1, "Set", "Reset"},
    {"UniD Print           = ", 132, 1, "Ccw", "Cw"},
    {"Adjust Feed          = ", 133, 4, "On", "Off"},
};
// Kept apart from the other print switches because the flush shot line, a number and not a choice,
// is printed between them.
constexpr TSwitchLine kSerialPrintSwitch = {"SerialNo. Print      = ", 137, 1, "On", "Off"};

void AppendSwitchLine(const TAdjustBuilderFrame& frame, const TSwitchLine& line)
{
    // An empty optional never equals one that holds 1, so a missing record needs no test of its
    // own and takes the second word.
    const bool one = frame.Records().DecodeNumber(line.Id, line.Size) == std::optional<int32_t>(1);
    frame.AddAdjustLine(std::string(line.Label) + (one ? line.IfOne : line.Otherwise));
}

// A temperature line for a present, non-zero byte.
void AppendTemperatureLine(const TAdjustBuilderFrame& frame, const std::string& label, int id, bool fahrenheit)
{
    TBytes bytes;
    // The fetch has to come first: bytes[0] is read only once it has succeeded.
    if (!frame.Records().FetchParam(id, 1, bytes) || bytes[0] == 0)
        return;
    // The byte is signed, so 0xF6 is -10 and not 246. In Fahrenheit that gives (-180 + 320) / 10 =
    // 14; 36 gives 968 / 10 = 96.
    const int celsius = static_cast<int8_t>(bytes[0]);
    // t x 1.8 + 32 truncated toward zero, in whole numbers.
    frame.AddAdjustLine(label + (fahrenheit ? FormatFixed("%dF", (celsius * 18 + 320) / 10)
                                            : FormatFixed("%dC", celsius)));
}

}  // namespace AdjustSeriesLines

void AppendSeriesHeadVoltLines(const TAdjustBuilderFrame& frame, int count)
{
    for (int k = 1; k <= count; ++k)
        if (const std::optional<int32_t> v = frame.Records().DecodeNumber(SeriesHeadVoltRecord(k), 2))
            frame.AddAdjustLine(SeriesLabel("Head Voltage " + std::to_string(k)) + std::to_string(*v) + "V");
}

void AppendSeriesBiDGroups(const TAdjustBuilderFrame& frame, std::span<const TSeriesBiDGroup> groups, int heads,
                           TSeriesRowFormat format)
{
    for (const TSeriesBiDGroup& group : groups) {
        for (int k = 1; k <= 5; ++k) {
            std::string row;
            // k starts at 1, so the first line of a group begins at record FirstId + 1, not at
            // FirstId.
            format(frame.Records(), row, heads, 2, group.FirstId + k);
            frame.AddAdjustLine(std::string(group.Prefix) + "-#" + std::to_string(k) + "- = " + row);
        }
    }
}

void AppendSeriesUniDLines(const TAdjustBuilderFrame& frame, int heads, TSeriesRowFormat format)
{
    using AdjustSeriesLines::kHeadPairHeads;
    using AdjustSeriesLines::TUniDRow;
    using AdjustSeriesLines::kUniDRows;
    std::string headLine(22, ' ');
    // One column fewer than there are heads: 4 heads give " [1-2] [1-3] [1-4]", and a single head
    // leaves only the blanks.
    for (int i = 0; i + 1 < heads && i < static_cast<int>(std::size(kHeadPairHeads)); ++i)
        headLine += kHeadPairHeads[i];
    frame.AddAdjustLine(headLine);
    for (const TUniDRow& line : kUniDRows) {
        std::string row;
        format(frame.Records(), row, heads, 4, line.FirstId);
        frame.AddAdjustLine(line.Label + row);
    }
}

void AppendSeriesLengthLines(const TAdjustBuilderFrame& frame, bool signedLengths)
{
    for (const auto& [label, id] : {std::pair{"Band Step            = ", 29}, std::pair{"Side Margin          = ", 27}}) {
        // The decoded value is a signed 32-bit number. Going through uint32_t before widening
        // keeps large unsigned lengths positive: four 0xFF bytes become 4294967295, or -1 when
        // signedLengths is set.
        const std::optional<int32_t> v = frame.Records().DecodeNumber(id, 4);
        std::string text;
        if (v)
            text = ThousandthsMmText(signedLengths ? int64_t{*v} : int64_t{static_cast<uint32_t>(*v)});
        frame.AddAdjustLine(label + text);
    }
}

void AppendSeriesTempSwitchLines(const TAdjustBuilderFrame& frame, int count)
{
    using AdjustSeriesLines::AppendTemperatureLine;
    using AdjustSeriesLines::TSwitchLine;
    using AdjustSeriesLines::kCheckSwitches;
    using AdjustSeriesLines::AppendSwitchLine;
    TBytes unit;
    const bool fahrenheit = frame.Records().FetchParam(30051, 1, unit) && unit[0] != 0;
    for (int k = 1; k <= count; ++k)
        AppendTemperatureLine(frame, SeriesLabel("Head Temp " + std::to_string(k)), SeriesHeadTempRecord(k), fahrenheit);
    AppendTemperatureLine(frame, "SubTank Heater       = ", kSeriesSubTankHeaterRecord, fahrenheit);
    for (const TSwitchLine& line : kCheckSwitches)
        AppendSwitchLine(frame, line);
}

void AppendSeriesServoPrintLines(const TAdjustBuilderFrame& frame)
{
    using AdjustSeriesLines::TServoGroup;
    using AdjustSeriesLines::kServoGroups;
    using AdjustSeriesLines::TGainLine;
    using AdjustSeriesLines::kGainLines;
    using AdjustSeriesLines::TSwitchLine;
    using AdjustSeriesLines::kPrintSwitchesBeforeShot;
    using AdjustSeriesLines::AppendSwitchLine;
    using AdjustSeriesLines::kSerialPrintSwitch;
    for (const TServoGroup& group : kServoGroups)
        for (const TGainLine& gain : kGainLines)
            frame.AddAdjustLine(std::string(group.Prefix) + gain.Name + "= " +
                                frame.GainText(group.WcId + gain.Offset, gain.Size, gain.Hex));
    for (const TSwitchLine& line : kPrintSwitchesBeforeShot)
        AppendSwitchLine(frame, line);
    const std::optional<int32_t> shots = frame.Records().DecodeNumber(134, 2);
    // A missing count leaves "Shot" right after the label; the line is not dropped.
    frame.AddAdjustLine(std::string("Print Flush Shot     = ") + (shots ? std::to_string(*shots) : std::string()) +
                        "Shot");
    AppendSwitchLine(frame, kSerialPrintSwitch);
}

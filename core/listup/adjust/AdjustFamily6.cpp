// The adjustment listing of model codes 6, 12, 37, 38, 42, 44, 45, 49, 52, 58,
// 59, 63, 80 and 82 to 84, two heads H1 and H2: rear and edge VR, the two head
// ranks (and the eccentricity of code 59); the UniD, BiD and Ccw tables of the
// speed 320 and a second speed (460, "240" when record 81 holds 3) in three
// drive modes and three rows; then margins, modes and the servo gains. The
// offset codes 6, 12 and 80 carry offset bytes in the UniD and BiD tables.
#include "listup/adjust/AdjustBuilderFrame.h"
#include "listup/adjust/AdjustFamilies.h"
#include "listup/adjust/AdjustRowFormat.h"

#include <algorithm>
#include <array>
#include <vector>

namespace AdjustFamily6 {

using TCodes = std::vector<int>;

bool In(int code, const TCodes& codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

const TCodes kOffsetCodes = {6, 12, 80};
// Codes that list every mode line whatever their firmware.
const TCodes kAllModeCodes = {6, 12, 59, 80};
// The code with an eccentricity line and no top or bottom margin.
constexpr int kEccentricityCode = 59;

// One group of a row: its speed and drive mode and the row -#1- bases of its tables (head H1;
// head H2 lies kHead2Step above). The UniD line's Adj1 record lies kAdj1Step above its base and
// its offset byte kUniDOffsetStep above.
struct TGroup {
    bool Second;  // the second speed: "460", or "240" when the record-81 value is 3
    const char* Mode;
    int UniDBase;
    int BiDBase;
    int CcwBase;
};
constexpr std::array<TGroup, 6> kGroups = {{
    {false, "VSD1", 1100, 1130, 1115},
    {false, "VSD3", 1000, 1030, 1015},
    {false, "VSD4", 1050, 1080, 1065},
    {true, "VSD1", 1700, 1730, 1715},
    {true, "VSD3", 1500, 1530, 1515},
    {true, "VSD4", 1550, 1580, 1565},
}};
constexpr int kHead2Step = 4000;
constexpr int kAdj1Step = 12;
constexpr int kUniDOffsetStep = 27;

// A table line: row -#Row + 1- of group kGroups[Group].
struct TLineRef {
    int Row;
    int Group;
};
// Row by row, each row's six groups: the UniD and BiD tables, and the Ccw table of the offset codes.
constexpr std::array<TLineRef, 18> kRowOrder = {{
    {0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5},
    {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5},
    {2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5},
}};
// The speed 320 of rows -#1- to -#3-, then the second speed's: the Ccw table of the other codes.
constexpr std::array<TLineRef, 18> kSpeedOrder = {{
    {0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2},
    {0, 3}, {0, 4}, {0, 5}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5},
}};

struct TModeLine {
    const TChoiceSetting* Setting;
    int Firmware;  // listed from this firmware number on (or for kAllModeCodes)
};
const TModeLine kModeLines[] = {
    {&kNozzleCheckModeSetting, 204},
    {&kPeriodicCleanSetting, 205},
    {&kCleaningTypeSetting, 207},
};

// The servo rows; the rows of the second speed read records 248 to 259 under either label.
struct TServoLine {
    bool Second;
    const char* Direction;
    int Base;
};
constexpr std::array<TServoLine, 4> kServoLines = {{
    {false, "Cw", 200},
    {false, "Ccw", 206},
    {true, "Cw", 248},
    {true, "Ccw", 254},
}};

class TFamily6Listing {
public:
    explicit TFamily6Listing(const TAdjustBuilderFrame& frame)
        : frame_(frame),
          code_(frame.Model().ModelCode),
          columns_(frame.Model().LetteredColumns()),
          offsets_(In(code_, kOffsetCodes)),
          second_(frame.Record81Value() == 3 ? "240" : "460"),
          firmware_(frame.FirmwareNumber())
    {
    }

    void Run() const
    {
        frame_.AppendVrGainLines();
        frame_.AppendHeadRankLines();
        if (code_ == kEccentricityCode)
            Add("Eccentricity Ofst/Adj = " + frame_.EccentricityText());
        AppendUniDTable();
        AppendBiDTable();
        AppendCcwTable();
        AppendSettingLines();
        AppendServoLines();
    }

private:
    void Add(const std::string& text) const { frame_.AddAdjustLine(text); }

    const char* Speed(bool second) const { return second ? second_ : "320"; }

    void AppendUniDTable() const
    {
        frame_.AppendColumnHeadLine(kColumnHeadIndent, 2, offsets_ ? " Adj1  [Ofs]" : " Adj1");
        for (const TLineRef& line : kRowOrder) {
            const TGroup& group = kGroups[static_cast<size_t>(line.Group)];
            const int h1 = group.UniDBase + line.Row;
            std::string row;
            FormatUniDRowOmitCol2(frame_.Records(), row, columns_, 4, h1 + kAdj1Step, 1, 4, h1);
            if (offsets_)
                row += frame_.SignedByteText(h1 + kUniDOffsetStep, "%4d");
            Add(FormatFixed("UniD %s %s H1 -#%d- = ", Speed(group.Second), group.Mode, line.Row + 1) + row);
            FormatUniDRowOmitCol2(frame_.Records(), row, columns_, 0, 0, 0, 4, h1 + kHead2Step);
            if (offsets_)
                row += "   --";
            Add(FormatFixed("UniD %s %s H2 -#%d- = ", Speed(group.Second), group.Mode, line.Row + 1) + row);
        }
    }

    void AppendBiDTable() const
    {
        if (offsets_)
            Add(kBiDOffsetHeadLine);
        for (const TLineRef& line : kRowOrder) {
            const TGroup& group = kGroups[static_cast<size_t>(line.Group)];
            frame_.AppendBiDPairLine(FormatFixed("BiD  %s %s    -#%d- = ", Speed(group.Second), group.Mode, line.Row + 1),
                                     group.BiDBase + line.Row, offsets_);
        }
    }

    void AppendCcwTable() const
    {
        frame_.AppendColumnHeadLine(kColumnHeadIndent, 2, "");
        for (const TLineRef& line : offsets_ ? kRowOrder : kSpeedOrder) {
            const TGroup& group = kGroups[static_cast<size_t>(line.Group)];
            for (int head = 0; head < 2; ++head) {
                std::string row;
                FormatCcwRowOmitCol2(frame_.Records(), row, columns_, 4, group.CcwBase + line.Row + head * kHead2Step);
                Add(FormatFixed("Ccw  %s %s H%d -#%d- = ", Speed(group.Second), group.Mode, head + 1, line.Row + 1) + row);
            }
        }
    }

    void AppendSettingLines() const
    {
        const bool topAndBottom = code_ != kEccentricityCode;
        frame_.AppendMarginLines(25000, 24, {.Top = topAndBottom, .Bottom = topAndBottom});
        frame_.AppendCompanyCodeLine();
        for (const TModeLine& mode : kModeLines)
            if (In(code_, kAllModeCodes) || firmware_ >= mode.Firmware)
                frame_.AppendChoiceLine(*mode.Setting);
    }

    void AppendServoLines() const
    {
        std::vector<TAdjustBuilderFrame::TServoRow> rows;
        for (const TServoLine& line : kServoLines)
            rows.push_back({FormatFixed("Servo %s %-12s= ", Speed(line.Second), line.Direction), line.Base});
        frame_.AppendServoTable(rows);
    }

    const TAdjustBuilderFrame& frame_;
    int code_;
    int columns_;
    bool offsets_;
    const char* second_;
    int firmware_;  // read before the first line, whichever lines then ask for it
};

}  // namespace AdjustFamily6

bool ListUpFamily6(TAdjustParamCore& page, int modelCode, int serialRecordId, int serialRecordSize, int)
{
    return ListUpInFrame(page, modelCode, serialRecordId, serialRecordSize,
                         [](const TAdjustBuilderFrame& frame) { AdjustFamily6::TFamily6Listing(frame).Run(); });
}

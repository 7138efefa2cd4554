// The adjustment listing of model codes 6, 12, 37, 38, 42, 44, 45, 49, 52, 58,
// 59, 63, 80 and 82 to 84, two heads H1 and H2: rear and edge VR, the two head
// ranks (and the eccentricity of code 59); the UniD, BiD and Ccw tables of the
// speed 320 and a second speed (460, "240" when record 81 holds 3) in three
// drive modes and three rows; then margins, modes and the servo gains. The
// offset codes 6, 12 and 80 carry offset bytes in the UniD and BiD tables.
#include "listup/adjust/AdjustBuilderFrame.h"
#include "listup/adjust/AdjustFamilies.h"
#include "listup/adjust/AdjustRowFormat.h"
#include "listup/adjust/AdjustTwoHeadScheme.h"

#include <array>
#include <vector>

namespace AdjustFamily6 {

using TCodes = std::vector<int>;

const TCodes kOffsetCodes = {6, 12, 80};
// Codes that list every mode line whatever their firmware.
const TCodes kAllModeCodes = {6, 12, 59, 80};
// The code with an eccentricity line and no top or bottom margin.
constexpr int kEccentricityCode = 59;

// The mode groups in the order every table lists them within a row, with their names: the second
// speed is "460", or "240" when the record-81 value is 3. The records of a group are the two-head
// scheme's (TModeGroupScheme); rows -#1- to -#3- add 0 to 2 to every ID.
struct TGroup {
    int Base;
    const char* Name;
    const char* Name240;
};
constexpr std::array<TGroup, 6> kGroups = {{
    {1100, "320 VSD1", "320 VSD1"},
    {1000, "320 VSD3", "320 VSD3"},
    {1050, "320 VSD4", "320 VSD4"},
    {1700, "460 VSD1", "240 VSD1"},
    {1500, "460 VSD3", "240 VSD3"},
    {1550, "460 VSD4", "240 VSD4"},
}};
const std::vector<TModeGroupScheme::TRow> kRows = {{0, " -#1- = "}, {1, " -#2- = "}, {2, " -#3- = "}};
constexpr int kOmittedColumn = 2;
// The groups of one speed: the Ccw table of the codes without offsets lists the rows of the
// speed 320, then those of the second speed.
constexpr size_t kSpeedGroups = 3;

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
          offsets_(IsCodeOf(code_, kOffsetCodes)),
          record240_(frame.Record81Value() == 3),
          firmware_(frame.FirmwareNumber())
    {
    }

    void Run() const
    {
        frame_.AppendVrGainLines();
        frame_.AppendHeadRankLines();
        if (code_ == kEccentricityCode)
            Add("Eccentricity Ofst/Adj = " + frame_.EccentricityText());
        AppendModeGroupTables(frame_, Scheme());
        AppendSettingLines();
        AppendServoLines();
    }

private:
    void Add(const std::string& text) const { frame_.AddAdjustLine(text); }

    const char* Speed(bool second) const { return second ? (record240_ ? "240" : "460") : "320"; }

    // The UniD, BiD and Ccw tables in the two-head scheme; the offset codes carry the offset bytes
    // in the UniD and BiD lines, the others list no BiD head line.
    TModeGroupScheme Scheme() const
    {
        TModeGroupScheme scheme{{}, kRows, kOmittedColumn, offsets_};
        scheme.BiDHeadLine = false;
        scheme.UniDOffsets = offsets_;
        scheme.CcwGroupRun = offsets_ ? 0 : kSpeedGroups;
        for (const TGroup& group : kGroups)
            scheme.Groups.push_back({group.Base, record240_ ? group.Name240 : group.Name});
        return scheme;
    }

    void AppendSettingLines() const
    {
        const bool topAndBottom = code_ != kEccentricityCode;
        frame_.AppendMarginLines(25000, 24, {.Top = topAndBottom, .Bottom = topAndBottom});
        frame_.AppendCompanyCodeLine();
        for (const TModeLine& mode : kModeLines)
            if (IsCodeOf(code_, kAllModeCodes) || firmware_ >= mode.Firmware)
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
    bool offsets_;
    bool record240_;  // the second speed is 240
    int firmware_;  // read before the first line, whichever lines then ask for it
};

}  // namespace AdjustFamily6

bool ListUpFamily6(TAdjustListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int)
{
    return ListUpInFrame(page, modelCode, serialRecordId, serialRecordSize,
                         [](const TAdjustBuilderFrame& frame) { AdjustFamily6::TFamily6Listing(frame).Run(); });
}

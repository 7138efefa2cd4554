// The adjustment listing of model codes 1, 3, 4, 5, 7, 8, 10, 11 and 87: rear
// and edge VR, the carriage return position (codes 1 and 10), the head ranks;
// the UniD and BiD tables over up to six mode groups; margins, maintenance
// settings, head-voltage offsets and PF acceleration by code; then the servo
// gains of three speeds (codes 4 and 5 end before them). Codes 1 and 10 list
// alike, and so do 7 and 8.
#include "listup/adjust/AdjustBuilderFrame.h"
#include "listup/adjust/AdjustFamilies.h"
#include "listup/adjust/AdjustRowFormat.h"

#include <array>
#include <string>
#include <vector>

namespace AdjustFamily1 {

// The mode groups (one print speed and drive mode) in the order every table lists them. Row
// -#r- of a group reads from its base + r - 1.
constexpr std::array<int, 6> kGroupBases = {1100, 1600, 1000, 1700, 1450, 1500};
// A code's names of the groups in its labels ("320 VSD1"); nullptr where it lists no line.
using TGroupNames = std::array<const char*, 6>;

// The record offsets of an H1 UniD line from its base: its Adj1 value and its offset byte.
constexpr int kUniDTailStep = 16;
constexpr int kUniDByteStep = 36;

// The row formatter of a code's UniD lines.
enum class TUniDKind { Step4OmitCol1WithByte, TwoGroup, TwoGroupStep4, Step4ByCount, Step4OmitCol1, GapCol5, GapCol4 };

struct TUniDTable {
    TUniDKind Kind;
    int SecondHeadStep;  // the H2 line's base above the H1 line's; 0: the lines name no head
    const char* Indent;  // of the column-head line
    int OmittedColumn;   // of the column-head line; -1: none
    const char* Trailer;
};

const char* const kIndent23 = "                       ";
const char* const kIndent24 = "                        ";
const char* const kOneHeadOffsetLine = "                              [Ofs]";

struct TBiDTable {
    const char* HeadLine;  // nullptr: none
    bool Offsets;          // a value and an offset per head (head count); else one value
    int ValueStep;         // the row -#1- value and offset records above the group base
    int OffsetStep;
};

struct TVoltLine {
    const char* Label;
    int RecordId;  // 8 bytes, the last one used
};
constexpr int kVoltRecordSize = 8;
constexpr TVoltLine kVoltVhN1RT = {"Head VOLT Ofs VhN1RT  = ", 939};
constexpr TVoltLine kVoltVSD1 = {"Head VOLT Ofs VSD1    = ", 942};
constexpr TVoltLine kVoltVSD2 = {"Head VOLT Ofs VSD2    = ", 943};
constexpr TVoltLine kVoltVSD3 = {"Head VOLT Ofs VSD3    = ", 944};

using TServoSpeed = TAdjustBuilderFrame::TServoSpeed;
constexpr TServoSpeed kServo320 = {320, 200};
constexpr TServoSpeed kServo360 = {360, 224};
constexpr TServoSpeed kServo380 = {380, 284};
constexpr TServoSpeed kServo400 = {400, 272};
constexpr TServoSpeed kServo460 = {460, 248};

// Everything that differs between the codes: one row per code set.
struct TCodeLayout {
    std::vector<int> Codes;
    TGroupNames Groups;
    int Rows;
    TUniDTable UniD;
    TBiDTable BiD;
    bool CrReturnLine;
    bool MaintenanceLines;  // nozzle check, periodic clean, cleaning type
    bool NozzleOffsetLine;  // from kNozzleOffsetFirmware
    std::vector<TVoltLine> VoltLines;
    bool PfAccelerationLine;
    std::vector<TServoSpeed> Servo;  // none: the listing ends before the servo table
};

const TBiDTable kBiDTwoHeads = {kBiDOffsetHeadLine, true, 40, 32};
const TBiDTable kBiDOneHead = {kOneHeadOffsetLine, true, 40, 32};

const TCodeLayout kLayouts[] = {
    {{11},
     {"320 VSD1", "380 VSD2", "320 VSD3", "380 VSD1", "460 VSD2", "380 VSD3"},
     4,
     {TUniDKind::Step4OmitCol1WithByte, 2000, kIndent23, 1, " Adj1  [Ofs]"},
     kBiDTwoHeads,
     false, true, true, {}, false,
     {kServo320, kServo380, kServo460}},
    {{1, 10},
     {"320 VSD1", "320 VSD2", "320 VSD3", "360 VSD1", "400 VSD2", "360 VSD3"},
     3,
     {TUniDKind::TwoGroup, 0, kIndent23, 1, ""},
     {kOneHeadOffsetLine, true, 30, 24},
     true, true, false, {}, false,
     {kServo320, kServo360, kServo400}},
    {{3},
     {"320 VSD1", "320 VSD2", "320 VSD3", "360 VSD1", "460 VSD2", "360 VSD3"},
     4,
     {TUniDKind::TwoGroupStep4, 0, kIndent23, 1, ""},
     kBiDOneHead,
     false, true, false, {}, false,
     {kServo320, kServo360, kServo460}},
    {{7, 8},
     {"320 VSD1", "320 VSD2", "320 VSD3", "360 VSD1", "460 VSD2", "360 VSD3"},
     4,
     {TUniDKind::Step4ByCount, 4000, kIndent23, -1, " Adj1  [Ofs]"},
     kBiDTwoHeads,
     false, true, false, {}, false,
     {kServo320, kServo360, kServo460}},
    {{87},
     {"320 VSD1", "320 VSD2", nullptr, "360 VSD1", "460 VSD2", nullptr},
     4,
     {TUniDKind::Step4OmitCol1, 4000, kIndent23, -1, " Adj1"},
     kBiDTwoHeads,
     false, true, false, {kVoltVhN1RT, kVoltVSD1, kVoltVSD2}, true,
     {kServo320, kServo360, kServo460}},
    {{4},
     {"320 VSD1", nullptr, nullptr, "460 VSD1", nullptr, nullptr},
     4,
     {TUniDKind::GapCol5, 0, kIndent24, -1, ""},
     {nullptr, false, 40, 0},
     false, false, false, {kVoltVhN1RT, kVoltVSD1}, true,
     {}},
    {{5},
     {"320 VSD1", nullptr, "320 VSD3", "460 VSD1", nullptr, nullptr},
     4,
     {TUniDKind::GapCol4, 0, kIndent24, -1, ""},
     {nullptr, false, 40, 0},
     false, false, false, {kVoltVhN1RT, kVoltVSD1, kVoltVSD3}, true,
     {}},
};

const TCodeLayout* LayoutOf(int code)
{
    for (const TCodeLayout& layout : kLayouts)
        if (IsCodeOf(code, layout.Codes))
            return &layout;
    return nullptr;
}

constexpr int kNozzleOffsetFirmware = 103;
// Record 97: its byte 3 is the UniD layout value of the Step4ByCount lines (4 or 8 place a gap).
constexpr int kLayoutRecord = 97;

// "UniD 320 VSD1 H1 -#1- = ", "BiD  320 VSD1    -#1- = ".
std::string LineLabel(const char* kind, const char* group, const char* head, int row)
{
    return FormatFixed("%s %s %s -#%d- = ", kind, group, head, row + 1);
}

class TFamily1Listing {
public:
    TFamily1Listing(const TAdjustBuilderFrame& frame, const TCodeLayout* layout)
        : frame_(frame),
          layout_(layout),
          firmware_(frame.FirmwareNumber()),
          columns_(frame.Model().LetteredColumns()),
          uniDLayout_(UniDLayoutValue(frame.Records()))
    {
    }

    void Run() const
    {
        frame_.AppendVrGainLines();
        if (layout_ && layout_->CrReturnLine) {
            const std::optional<int32_t> v = frame_.Records().DecodeNumber(79, 4);
            Add("CR Return Pos         = " + (v ? TenthsMmText(*v) : std::string()));
        }
        frame_.AppendHeadRankLines();
        if (layout_) {
            AppendUniDTable(*layout_);
            AppendBiDTable(*layout_);
        }
        AppendSettingLines();
        // Codes 4 and 5 end here; a code of no block gets the servo head line alone.
        if (!layout_)
            frame_.AppendServoTable({});
        else if (!layout_->Servo.empty())
            frame_.AppendServoTable(TAdjustBuilderFrame::ServoSpeedRows(layout_->Servo));
    }

private:
    void Add(const std::string& text) const { frame_.AddAdjustLine(text); }
    const TRecordView& Records() const { return frame_.Records(); }

    static int UniDLayoutValue(const TRecordView& records)
    {
        TBytes bytes;
        return records.FetchParam(kLayoutRecord, 4, bytes) ? bytes[3] : 0;
    }

    // Calls line(group name, group's row base, row) for every row and listed group, row by row.
    template <typename TLine>
    static void ForEachGroupRow(const TCodeLayout& layout, TLine line)
    {
        for (int r = 0; r < layout.Rows; ++r)
            for (size_t g = 0; g < kGroupBases.size(); ++g)
                if (layout.Groups[g])
                    line(layout.Groups[g], kGroupBases[g] + r, r);
    }

    // The row text of a UniD line from base; an H1 line (first) of the head tables carries the
    // Adj1 value and the offset byte of the H1 base.
    std::string UniDRow(TUniDKind kind, int base, int h1Base, bool first) const
    {
        const int tailId = first ? h1Base + kUniDTailStep : 0;
        const int byteId = first ? h1Base + kUniDByteStep : 0;
        const uint8_t flag = first ? 1 : 0;
        std::string row;
        switch (kind) {
        case TUniDKind::Step4OmitCol1WithByte:
            FormatUniDRowStep4OmitCol1WithByte(Records(), row, columns_, byteId, flag, tailId, flag, base);
            break;
        case TUniDKind::TwoGroup:
            FormatUniDTwoGroupRow(Records(), row, columns_, base);
            break;
        case TUniDKind::TwoGroupStep4:
            FormatUniDTwoGroupRowStep4(Records(), row, columns_, base);
            break;
        case TUniDKind::Step4ByCount:
            FormatUniDRowStep4ByCount(Records(), row, uniDLayout_, byteId, flag, tailId, flag, base, columns_);
            break;
        case TUniDKind::Step4OmitCol1:
            FormatUniDRowStep4OmitCol1(Records(), row, columns_, first ? 4 : 0, tailId, flag, 4, base);
            break;
        case TUniDKind::GapCol5:
            FormatUniDRowStep4GapCol5(Records(), row, columns_, 4, base);
            break;
        case TUniDKind::GapCol4:
            FormatUniDRowStep4GapCol4(Records(), row, columns_, 4, base);
            break;
        }
        return row;
    }

    void AppendUniDTable(const TCodeLayout& layout) const
    {
        const TUniDTable& table = layout.UniD;
        frame_.AppendColumnHeadLine(table.Indent, table.OmittedColumn, table.Trailer);
        ForEachGroupRow(layout, [&](const char* group, int base, int r) {
            if (table.SecondHeadStep == 0) {
                Add(LineLabel("UniD", group, "  ", r) + UniDRow(table.Kind, base, base, false));
                return;
            }
            Add(LineLabel("UniD", group, "H1", r) + UniDRow(table.Kind, base, base, true));
            Add(LineLabel("UniD", group, "H2", r) + UniDRow(table.Kind, base + table.SecondHeadStep, base, false));
        });
    }

    void AppendBiDTable(const TCodeLayout& layout) const
    {
        const TBiDTable& table = layout.BiD;
        if (table.HeadLine)
            Add(table.HeadLine);
        ForEachGroupRow(layout, [&](const char* group, int base, int r) {
            std::string row;
            if (table.Offsets)
                FormatBiDRowWithOffsets(Records(), row, frame_.Model().HeadCount, base + table.OffsetStep,
                                        base + table.ValueStep);
            else
                FormatBiDRow(Records(), row, 1, 4, base + table.ValueStep);
            Add(LineLabel("BiD ", group, "  ", r) + row);
        });
    }

    void AppendSettingLines() const
    {
        frame_.AppendMarginLines(25000);
        frame_.AppendCompanyCodeLine();
        if (!layout_)
            return;
        if (layout_->MaintenanceLines) {
            frame_.AppendMaintenanceChoiceLines();
        }
        if (layout_->NozzleOffsetLine && firmware_ >= kNozzleOffsetFirmware)
            frame_.AppendChoiceLine("Nozzle Offset         = ", 631, 4, {"Type A", "Type B"});
        for (const TVoltLine& volt : layout_->VoltLines)
            frame_.AppendHeadVoltOffsetLine(volt.Label, volt.RecordId, kVoltRecordSize);
        if (layout_->PfAccelerationLine)
            frame_.AppendChoiceLine(kPFAccelerationSetting);
    }

    const TAdjustBuilderFrame& frame_;
    const TCodeLayout* layout_;
    int firmware_;  // read before the first line, whichever lines then ask for it
    int columns_;
    int uniDLayout_;
};

}  // namespace AdjustFamily1

bool ListUpFamily1(TAdjustListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int)
{
    return ListUpInFrame(page, modelCode, serialRecordId, serialRecordSize, [](const TAdjustBuilderFrame& frame) {
        AdjustFamily1::TFamily1Listing(frame, AdjustFamily1::LayoutOf(frame.Model().ModelCode)).Run();
    });
}

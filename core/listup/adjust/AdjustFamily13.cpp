// The adjustment listing of model codes 13, 14, 47, 48, 51, 53, 65, 66 and 88:
// rear and edge VR, one head rank, the UniD and BiD tables of up to six mode
// groups, margins, LED pointer, company code, periodic clean, the UV system
// or the blower duties, and the servo gains. Codes 47 and 48 up to main
// firmware 1.01 have the A/B layout (24-character labels, rows -#1- and -#2-
// as lines A and B per head group); every other case the Low/High layout
// (25-character labels, rows "Low (#1)" and "High(#2)" per column).
#include "listup/adjust/AdjustBuilderFrame.h"
#include "listup/adjust/AdjustFamilies.h"
#include "listup/adjust/AdjustRowFormat.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace AdjustFamily13 {

// The mode groups in the order every table lists them: three of the speed 320, then three of
// the second speed. Row -#1- (Low) starts at the base, row -#2- (High) at base + 1; a row's B
// line at start + 3, its BiD value at start + 20.
constexpr std::array<int, 6> kGroupBases = {1100, 1000, 1050, 1650, 1200, 1250};
constexpr int kBLineStep = 3;
constexpr int kBiDStep = 20;

// What the three code groups differ in.
struct TCodeGroup {
    std::vector<int> Codes;
    std::array<const char*, 3> Modes;  // the drive modes of the three groups of a speed
    const char* SecondSpeed;           // nullptr: the speed 320 alone; "": 240 or 400 by record 81
    int Rows;
    int OmittedColumn;    // of the Low/High rows
    int BlankHeadGroup;   // of the A lines of the A/B layout
    bool VrLines;
    int TopMarginOffset;
    bool BottomMargin;
    bool LedPointerLines;
    bool UvSystemLine;
    bool BlowerLines;     // with the nozzle check mode
};

const TCodeGroup kCodeGroups[] = {
    {{47, 51, 53, 88}, {"VSD1", "VSD3", "VSD4"}, "", 2, 2, 1, true, 25000, true, false, false, false},
    {{65}, {"VSD2", "VSD3", "VSD4"}, "240", 2, 0, -1, true, 25000, true, false, false, true},
    {{13, 14, 48, 66}, {"VSD2", "VSD3", "VSD4"}, nullptr, 1, 4, 2, false, 0, false, true, true, false},
};

// The codes of the A/B layout, up to this firmware number.
const std::vector<int> kABLayoutCodes = {47, 48};
constexpr int kABLayoutLastFirmware = 101;
// The codes whose top margin needs a firmware number; the others always list it.
struct TFirmwareGate {
    int Code;
    int Firmware;
};
constexpr TFirmwareGate kTopMarginGates[] = {{48, 106}, {66, 102}};

// Record 81 holding this names the second speed 240 (else 400) and lists its servo gains.
constexpr int kSpeed240Selector = 3;
using TServoSpeed = TAdjustBuilderFrame::TServoSpeed;
constexpr TServoSpeed kServo320 = {320, 200};
constexpr TServoSpeed kServo240 = {240, 212};
constexpr TServoSpeed kServo400 = {400, 272};

const TCodeGroup& CodeGroupOf(int code)
{
    for (const TCodeGroup& group : kCodeGroups)
        if (IsCodeOf(code, group.Codes))
            return group;
    return kCodeGroups[2];
}

class TFamily13Listing {
public:
    explicit TFamily13Listing(const TAdjustBuilderFrame& frame)
        : frame_(frame),
          code_(frame.Model().ModelCode),
          group_(CodeGroupOf(code_)),
          firmware_(frame.FirmwareNumber()),
          selector_(frame.Record81Value()),
          ab_(IsCodeOf(code_, kABLayoutCodes) && firmware_ <= kABLayoutLastFirmware),
          width_(ab_ ? 24 : 25)
    {
    }

    void Run() const
    {
        if (group_.VrLines)
            frame_.AppendVrGainLines(83, 86, width_);
        frame_.AppendHeadRankLine(Label("Head Rank"), 0);
        if (ab_)
            AppendABTables();
        else
            AppendLowHighTables();
        AppendSettingLines();
        AppendServoTable();
    }

private:
    void Add(const std::string& text) const { frame_.AddAdjustLine(text); }
    const TRecordView& Records() const { return frame_.Records(); }
    std::string Label(const std::string& name) const { return AdjustLabel(name, width_); }

    // The groups of the code group: six, or the three of the speed 320.
    size_t Groups() const { return group_.SecondSpeed ? kGroupBases.size() : 3; }
    std::string Speed(size_t g) const
    {
        if (g < 3)
            return "320";
        if (*group_.SecondSpeed)
            return group_.SecondSpeed;
        return selector_ == kSpeed240Selector ? "240" : "400";
    }
    const char* Mode(size_t g) const { return group_.Modes[g % 3]; }

    // Per head group k the record start + 1000k: "  --   " in the A lines' blank head group, else
    // the UniD value; a missing record drops its cell.
    void AppendABTables() const
    {
        const int heads = std::min(frame_.Model().HeadChannelCount / 2, static_cast<int>(kNumberedColumnLabels.size()));
        Add(ColumnHeadText(kNumberedColumnLabels, heads, "", "   "));
        const auto value = [](int32_t v, int) { return UniDValue(v); };
        for (size_t g = 0; g < Groups(); ++g)
            for (int r = 0; r < group_.Rows; ++r)
                for (const char side : {'A', 'B'}) {
                    const int start = kGroupBases[g] + r + (side == 'B' ? kBLineStep : 0);
                    const std::vector<int> blank =
                        side == 'A' ? std::vector<int>{group_.BlankHeadGroup} : std::vector<int>{};
                    Add(FormatFixed("UniD %s %s %c  -#%d- = ", Speed(g).c_str(), Mode(g), side, r + 1) +
                        frame_.AlignmentCells(AdjustColumnIds(start, heads), blank, value, "   "));
                }
        for (size_t g = 0; g < Groups(); ++g)
            for (int r = 0; r < group_.Rows; ++r)
                AppendBiDLine(FormatFixed("BiD  %s %s    -#%d- = ", Speed(g).c_str(), Mode(g), r + 1),
                              kGroupBases[g] + r);
    }

    // One line per column layout row that is whole; rows Low (#1) then High(#2), each over the groups.
    void AppendLowHighTables() const
    {
        static constexpr std::array<const char*, 2> kRowNames = {"Low (#1)", "High(#2)"};
        const int columns = frame_.Model().LetteredColumns();
        frame_.AppendColumnHeadLine(std::string(25, ' '), group_.OmittedColumn, "");
        const auto label = [&](const char* kind, int r, size_t g) {
            return FormatFixed("%s %s %s %s = ", kind, kRowNames[static_cast<size_t>(r)], Speed(g).c_str(), Mode(g));
        };
        for (int r = 0; r < group_.Rows; ++r)
            for (size_t g = 0; g < Groups(); ++g) {
                std::string row;
                if (FormatUniDLowHighRow(Records(), row, columns, 4, kGroupBases[g] + r, group_.OmittedColumn))
                    Add(label("UniD", r, g) + row);
            }
        for (int r = 0; r < group_.Rows; ++r)
            for (size_t g = 0; g < Groups(); ++g)
                AppendBiDLine(label("BiD ", r, g), kGroupBases[g] + r);
    }

    void AppendBiDLine(const std::string& label, int start) const
    {
        std::string row;
        FormatBiDRow(Records(), row, 1, 4, start + kBiDStep);
        Add(label + row);
    }

    bool TopMargin() const
    {
        for (const TFirmwareGate& gate : kTopMarginGates)
            if (gate.Code == code_)
                return firmware_ >= gate.Firmware;
        return true;
    }

    void AppendSettingLines() const
    {
        frame_.AppendMarginLines(group_.TopMarginOffset, width_, {.Top = TopMargin(), .Bottom = group_.BottomMargin});
        if (group_.LedPointerLines) {
            frame_.AppendLedPointerLine(Label("LED Pointer(X)"), 291);
            frame_.AppendLedPointerLine(Label("LED Pointer(Y)"), 292);
        }
        frame_.AppendCompanyCodeLine(width_);
        frame_.AppendChoiceLine(kPeriodicCleanSetting, width_);
        if (group_.UvSystemLine)
            frame_.AppendChoiceLine(AdjustLabel("UV system", 25), 30566, 1, {"Off", "On"});
        if (group_.BlowerLines) {
            frame_.AppendChoiceLine(kNozzleCheckModeSetting, 25);
            const std::optional<int32_t> heat = Records().DecodeNumber(149, 4);
            Add(AdjustLabel("Blower Heat Duty", 25) + (heat ? FormatFixed("%d%%", *heat) : std::string()));
            const std::optional<int32_t> fan = Records().DecodeNumber(148, 1);
            Add(AdjustLabel("Blower Fan  Duty", 25) + (fan ? FormatFixed("%d%%", *fan) : std::string()));
        }
    }

    void AppendServoTable() const
    {
        std::vector<TServoSpeed> speeds = {kServo320};
        if (group_.SecondSpeed)
            speeds.push_back(selector_ == kSpeed240Selector ? kServo240 : kServo400);
        frame_.AppendServoTable(TAdjustBuilderFrame::ServoSpeedRows(speeds, width_),
                                ab_ ? TServoTableStyle::Standard : TServoTableStyle::Narrow);
    }

    const TAdjustBuilderFrame& frame_;
    int code_;
    const TCodeGroup& group_;
    int firmware_;  // read before the first line, whichever lines then ask for it
    int selector_;
    bool ab_;
    int width_;
};

}  // namespace AdjustFamily13

bool ListUpFamily13(TAdjustListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int)
{
    return ListUpInFrame(page, modelCode, serialRecordId, serialRecordSize,
                         [](const TAdjustBuilderFrame& frame) { AdjustFamily13::TFamily13Listing(frame).Run(); });
}

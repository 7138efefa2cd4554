// The adjustment listing of model codes 2, 32, 33, 40, 43, 50, 54 to 57 and 67:
// rear and edge VR, the head rank, the UniD table (value columns [1] to [n])
// and the BiD table of the speed 320 and of a second speed (400 or 460, "240"
// when record 81 holds 3), then margins, modes and two servo gain sets.
#include "listup/adjust/AdjustBuilderFrame.h"
#include "listup/adjust/AdjustFamilies.h"
#include "listup/adjust/AdjustRowFormat.h"

#include <vector>

namespace AdjustFamily2 {

using TCodes = std::vector<int>;

// The codes with row -#3-, the codes of the 400 kind and of the 460 kind of the second section.
const TCodes kThreeRowCodes = {2, 40, 43, 50, 56, 57};
const TCodes k400KindCodes = {32, 54, 67};
const TCodes k460KindCodes = {2, 33, 40, 43, 50, 55, 56, 57};
// The code whose BiD lines carry an offset byte (value ID + 10), under a "[Ofs]" head.
constexpr int kOffsetCode = 2;

struct TDriveMode {
    const char* Name;
    int Base;  // row -#r-: A line base + r - 1, B line base + 3 + r - 1, BiD value base + 20 + r - 1
};
struct TSection {
    const char* Speed;  // "240" instead when the record-81 value is 3 (second sections only)
    bool Second;
    bool ThirdRow;      // row -#3- for the three-row codes
    bool Offsets;       // the BiD offset byte, for the offset code
    std::vector<TDriveMode> Modes;
};
const TSection k320 = {"320", false, true, true, {{"VSD1", 1100}, {"VSD3", 1000}, {"VSD4", 1050}}};
const TSection k400 = {"400", true, false, false, {{"VSD1", 1650}, {"VSD3", 1200}, {"VSD4", 1250}}};
const TSection k460 = {"460", true, true, true, {{"VSD1", 1700}, {"VSD3", 1500}, {"VSD4", 1550}}};
constexpr int kBRowStep = 3;
constexpr int kBiDStep = 20;
constexpr int kOffsetStep = 10;

struct TServoSet {
    int Speed;
    int CwBase;
};
constexpr TServoSet kServo320 = {320, 200};
constexpr TServoSet kServo240 = {240, 212};
constexpr TServoSet kServo400 = {400, 272};
constexpr TServoSet kServo460 = {460, 248};

constexpr int kPeriodicCleanFirmware = 204;
constexpr int kUniDReflectFirmware = 208;

class TFamily2Listing {
public:
    explicit TFamily2Listing(const TAdjustBuilderFrame& frame)
        : frame_(frame), code_(frame.Model().ModelCode), record81_(frame.Record81Value())
    {
    }

    void Run() const
    {
        frame_.AppendVrGainLines();
        frame_.AppendHeadRankLines();
        AppendUniDTable();
        AppendBiDTable();
        AppendSettingLines();
        AppendServoLines();
    }

private:
    void Add(const std::string& text) const { frame_.AddAdjustLine(text); }

    std::vector<const TSection*> Sections() const
    {
        std::vector<const TSection*> sections = {&k320};
        if (IsCodeOf(code_, k400KindCodes))
            sections.push_back(&k400);
        else if (IsCodeOf(code_, k460KindCodes))
            sections.push_back(&k460);
        return sections;
    }
    int Rows(const TSection& section) const
    {
        return section.ThirdRow && IsCodeOf(code_, kThreeRowCodes) ? 3 : 2;
    }
    std::string Speed(const TSection& section) const
    {
        return section.Second && record81_ == 3 ? "240" : section.Speed;
    }

    void AppendUniDTable() const
    {
        const int columns = AdjustColumns(frame_.Model().HeadChannelCount / 2);
        frame_.AppendNumberedHeadLine(columns, "", "   ");
        const auto value = [](int32_t v, int) { return UniDValue(v); };
        for (const TSection* section : Sections())
            for (const TDriveMode& mode : section->Modes)
                for (int r = 0; r < Rows(*section); ++r)
                    for (const char side : {'A', 'B'}) {
                        const int base = mode.Base + r + (side == 'B' ? kBRowStep : 0);
                        Add(FormatFixed("UniD %s %s %c  -#%d- = ", Speed(*section).c_str(), mode.Name, side, r + 1) +
                            frame_.AlignmentCells(AdjustColumnIds(base, columns), side == 'A' ? TCodes{1} : TCodes{},
                                                  value, "   "));
                    }
    }

    void AppendBiDTable() const
    {
        const bool offsets = code_ == kOffsetCode;
        if (offsets)
            Add(std::string(29, ' ') + "[Ofs]");
        for (const TSection* section : Sections())
            for (const TDriveMode& mode : section->Modes)
                for (int r = 0; r < Rows(*section); ++r) {
                    const int valueId = mode.Base + kBiDStep + r;
                    std::string row;
                    FormatBiDRow(frame_.Records(), row, 1, 4, valueId);
                    if (offsets && section->Offsets)
                        row += frame_.SignedByteText(valueId + kOffsetStep, " %4d");
                    Add(FormatFixed("BiD  %s %s    -#%d- = ", Speed(*section).c_str(), mode.Name, r + 1) + row);
                }
    }

    void AppendSettingLines() const
    {
        frame_.AppendMarginLines(25000);
        frame_.AppendCompanyCodeLine();
        const int fw = frame_.FirmwareNumber();
        if (code_ == 2)
            frame_.AppendChoiceLine(kNozzleCheckModeSetting);
        if (code_ == 2 || code_ == 50 || fw >= kPeriodicCleanFirmware)
            frame_.AppendChoiceLine(kPeriodicCleanSetting);
        if (code_ == 2)
            frame_.AppendChoiceLine(kCleaningTypeSetting);
        if (code_ != 2 && code_ != 50 && fw >= kUniDReflectFirmware)
            frame_.AppendChoiceLine("UniD Reflect          = ", 122, 4, {"Old", "New"});
    }

    void AppendServoLines() const
    {
        frame_.AppendServoGainLines(kServo320.Speed, kServo320.CwBase);
        const TServoSet* second = nullptr;
        if (record81_ == 3)
            second = &kServo240;
        else if (IsCodeOf(code_, k400KindCodes))
            second = &kServo400;
        else if (IsCodeOf(code_, k460KindCodes))
            second = &kServo460;
        if (second)
            frame_.AppendServoGainLines(second->Speed, second->CwBase);
    }

    const TAdjustBuilderFrame& frame_;
    int code_;
    int record81_;
};

}  // namespace AdjustFamily2

bool ListUpFamily2(TAdjustListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int)
{
    return ListUpInFrame(page, modelCode, serialRecordId, serialRecordSize,
                         [](const TAdjustBuilderFrame& frame) { AdjustFamily2::TFamily2Listing(frame).Run(); });
}

// The adjustment listing of model code 15, two heads H1 and H2: head ranks,
// the paper-gap block, the UniD table over the nozzle rows of the head kind
// and the BiD table of the speeds 320 and 400 in drive modes VSD2 and VSD3;
// margins, LED pointer, PF and (from main firmware 1.10) CR adjustment,
// periodic cleaning, (from 1.08) the ink circulation type, servo gains.
#include "listup/adjust/AdjustFamilies.h"

#include "common/FixedPointText.h"
#include "listup/adjust/AdjustBuilderFrame.h"
#include "listup/adjust/AdjustRowFormat.h"
#include "listup/adjust/AdjustTwoHeadScheme.h"

#include <optional>
#include <string>

namespace AdjustFamily15 {

// The groups and their records: the two-head scheme's (TModeGroupScheme), one row each.
using TGroup = TModeGroupScheme::TGroup;
constexpr int kHead2Step = TModeGroupScheme::kSecondHeadStep;
constexpr int kTailStep = TModeGroupScheme::kUniDTailStep;
constexpr int kBiDStep = TModeGroupScheme::kBiDStep;

constexpr int kCrFirmware = 110;
constexpr int kInkCirculationFirmware = 108;

// The paper-gap values are hundredths of a millimetre.
std::string HundredthsMmText(int64_t hundredths)
{
    return ThousandthsMmText(hundredths * 10);
}

// "<tenths> / <millimetres>mm" of two 2-byte records, the millimetres divided by mmDivisor; a
// missing record leaves its part out.
std::string TenthsSlashMmText(const TRecordView& records, int tenthsId, int mmId, int mmDivisor)
{
    const std::optional<int32_t> tenths = records.DecodeNumber(tenthsId, 2);
    const std::optional<int32_t> mm = records.DecodeNumber(mmId, 2);
    return (tenths ? FixedPointText(*tenths < 0, MagnitudeOf(*tenths), 1) : std::string()) +
           (mm ? " / " + std::to_string(*mm / mmDivisor) + "mm" : std::string());
}

class TFamily15Listing {
public:
    explicit TFamily15Listing(const TAdjustBuilderFrame& frame) : frame_(frame), records_(frame.Records()) {}

    void Run() const
    {
        frame_.AppendHeadRankLines();
        AppendPaperGapLines();
        AppendUniDTable();
        AppendBiDTable();
        AppendSettingLines();
        AppendTwoHeadServoTable(frame_);
    }

private:
    void Add(const std::string& text) const { frame_.AddAdjustLine(text); }

    void AppendPaperGapLines() const
    {
        const std::optional<int32_t> height = records_.DecodeNumber(951, 4);
        const std::optional<int32_t> tilt = records_.DecodeNumber(952, 4);
        const std::optional<int32_t> right = records_.DecodeNumber(953, 4);
        const std::optional<int32_t> left = records_.DecodeNumber(954, 4);
        Add("Adjust PG (Height)    = " + (height ? HundredthsMmText(*height) : std::string()));
        // The tilt is the difference of the two heights: without either there is none.
        Add("Adjust PG (Tilt)      = " +
            (tilt && height ? HundredthsMmText(int64_t{*tilt} - *height) : std::string()));
        Add("Adjust PG (Correct R) = " + (right ? SignedHundredthsMmText(*right) : std::string()));
        Add("Adjust PG (Correct L) = " + (left ? SignedHundredthsMmText(*left) : std::string()));
    }

    void AppendUniDTable() const
    {
        const int columns = frame_.NozzleRowColumns();
        frame_.AppendColumnHeadLine(kColumnHeadIndent, -1, " Adj1", columns);
        std::string row;
        for (const TGroup& group : kVsd2And3Groups) {
            FormatUniDRowAllCols(records_, row, columns, 4, group.Base + kTailStep, 1, 4, group.Base);
            Add(std::string("UniD ") + group.Name + " H1 -#1- = " + row);
            FormatUniDRowAllCols(records_, row, columns, 0, 0, 0, 4, group.Base + kHead2Step);
            Add(std::string("UniD ") + group.Name + " H2 -#1- = " + row);
        }
    }

    void AppendBiDTable() const
    {
        frame_.AppendBiDPairHeadLine();
        for (const TGroup& group : kVsd2And3Groups)
            frame_.AppendBiDPairLine(std::string("BiD  ") + group.Name + "    -#1- = ", group.Base + kBiDStep);
    }

    void AppendSettingLines() const
    {
        frame_.AppendMarginLines(0, 24, {.Top = true, .Bottom = false});
        frame_.AppendCompanyCodeLine();
        frame_.AppendLedPointerLine("LED Pointer(X)        = ", 291);
        frame_.AppendLedPointerLine("LED Pointer(Y)        = ", 292);
        Add("Adjust PF (Init.)     = " + TenthsSlashMmText(records_, 193, 192, 1));
        if (frame_.FirmwareNumber() >= kCrFirmware)
            Add("Adjust CR             = " + TenthsSlashMmText(records_, 993, 992, 10));
        frame_.AppendChoiceLine(kPeriodicCleanSetting);
        if (frame_.FirmwareNumber() >= kInkCirculationFirmware)
            frame_.AppendChoiceLine("Ink Circulation Type  = ", 989, 4, {"TypeA", "TypeB", "TypeC"});
    }

    const TAdjustBuilderFrame& frame_;
    const TRecordView& records_;
};

}  // namespace AdjustFamily15

bool ListUpFamily15(TAdjustListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int)
{
    return ListUpInFrame(page, modelCode, serialRecordId, serialRecordSize,
                         [](const TAdjustBuilderFrame& frame) { AdjustFamily15::TFamily15Listing(frame).Run(); });
}

// The adjustment listing of model code 16, two heads H1 and H2: rear and edge
// VR, head ranks; the UniD table over the nozzle rows of the head kind, with
// the adjustment and offset of H1, and the BiD table with its offsets, of the
// speeds 320 and 400 in drive modes VSD2 and VSD3 and three rows; margins,
// periodic cleaning, (from main firmware 1.01) the ink circulation type, PF
// acceleration, servo gains.
#include "listup/adjust/AdjustFamilies.h"

#include "listup/adjust/AdjustBuilderFrame.h"
#include "listup/adjust/AdjustRowFormat.h"
#include "listup/adjust/AdjustTwoHeadScheme.h"

#include <string>

namespace AdjustFamily16 {

// The groups and their records: the two-head scheme's (TModeGroupScheme) in the order of each
// row; row -#r- adds r - 1 to every ID.
using TGroup = TModeGroupScheme::TGroup;
constexpr int kRows = 3;
constexpr int kTailStep = TModeGroupScheme::kUniDTailStep;
constexpr int kUniDOffsetStep = TModeGroupScheme::kUniDOffsetStep;
constexpr int kHead2Step = TModeGroupScheme::kSecondHeadStep;
constexpr int kBiDValueStep = TModeGroupScheme::kBiDStep;
constexpr int kBiDOffsetStep = TModeGroupScheme::kBiDOffsetStep;

constexpr int kInkCirculationFirmware = 101;

const char* const kBiDHeadLine = "                        [H1]   [H2]   [Ofs1]   [Ofs2]";

class TFamily16Listing {
public:
    explicit TFamily16Listing(const TAdjustBuilderFrame& frame) : frame_(frame), records_(frame.Records()) {}

    void Run() const
    {
        frame_.AppendVrGainLines();
        frame_.AppendHeadRankLines();
        AppendUniDTable();
        AppendBiDTable();
        AppendSettingLines();
        AppendTwoHeadServoTable(frame_);
    }

private:
    void Add(const std::string& text) const { frame_.AddAdjustLine(text); }

    static std::string Label(const char* kind, const TGroup& group, const char* head, int row)
    {
        return FormatFixed("%s %s %s -#%d- = ", kind, group.Name, head, row + 1);
    }

    void AppendUniDTable() const
    {
        const int columns = frame_.NozzleRowColumns();
        frame_.AppendColumnHeadLine(kColumnHeadIndent, -1, " Adj1    [Ofs]", columns);
        std::string cells;
        for (int r = 0; r < kRows; ++r)
            for (const TGroup& group : kVsd2And3Groups) {
                const int h1 = group.Base + r;
                FormatUniDRowAllColsWithByte(records_, cells, columns, h1 + kUniDOffsetStep, 1, h1 + kTailStep, 1, h1);
                Add(Label("UniD", group, "H1", r) + cells);
                FormatUniDRowAllColsWithByte(records_, cells, columns, 0, 0, 0, 0, h1 + kHead2Step);
                Add(Label("UniD", group, "H2", r) + cells);
            }
    }

    void AppendBiDTable() const
    {
        Add(kBiDHeadLine);
        std::string cells;
        for (int r = 0; r < kRows; ++r)
            for (const TGroup& group : kVsd2And3Groups) {
                FormatBiDRowWithOffsets(records_, cells, frame_.Model().HeadCount, group.Base + kBiDOffsetStep + r,
                                        group.Base + kBiDValueStep + r);
                Add(Label("BiD ", group, "  ", r) + cells);
            }
    }

    void AppendSettingLines() const
    {
        frame_.AppendMarginLines(0);
        frame_.AppendCompanyCodeLine();
        frame_.AppendChoiceLine(kPeriodicCleanSetting);
        if (frame_.FirmwareNumber() >= kInkCirculationFirmware)
            frame_.AppendValueChoiceLine("Ink Circulation Type  = ", 989, 4, {{1, "TypeB"}, {2, "TypeC"}});
        frame_.AppendChoiceLine(kPFAccelerationSetting);
    }

    const TAdjustBuilderFrame& frame_;
    const TRecordView& records_;
};

}  // namespace AdjustFamily16

bool ListUpFamily16(TAdjustListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int)
{
    return ListUpInFrame(page, modelCode, serialRecordId, serialRecordSize,
                         [](const TAdjustBuilderFrame& frame) { AdjustFamily16::TFamily16Listing(frame).Run(); });
}

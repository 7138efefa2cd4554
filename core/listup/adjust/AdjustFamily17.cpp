// The adjustment listing of model codes 17 and 89, two heads H1 and H2: rear
// and edge VR, head ranks; the UniD table of 320 VSD1 laid out by the colour
// count of the printer, and its BiD table with offsets, in three rows;
// margins, nozzle check, periodic cleaning, the head voltage offsets of the
// main firmware, the flushing position and the servo gains of 320 and 460.
#include "listup/adjust/AdjustFamilies.h"

#include "listup/adjust/AdjustBuilderFrame.h"
#include "listup/adjust/AdjustRowFormat.h"

#include <optional>
#include <string>
#include <vector>

namespace AdjustFamily17 {

// The colour configuration; its last byte is the number of colours.
constexpr int kColorRecord = 97;

// Row -#r- adds r - 1 to every ID: UniD H1 at 1100 (tail 1116, offset byte 1136), H2 4000
// above; BiD values at 1140 and offsets at 1132, the second head 1000 above.
constexpr int kRows = 3;
constexpr int kUniDBase = 1100;
constexpr int kTailStep = 16;
constexpr int kUniDOffsetStep = 36;
constexpr int kHead2Step = 4000;
constexpr int kBiDValueBase = 1140;
constexpr int kBiDOffsetBase = 1132;

// Head voltage offsets: VhN1RT on main firmware 1.00 alone, VhN2RT from 1.01 on, VSD1 always.
constexpr int kVhN1RTFirmware = 100;
constexpr int kVhN2RTFirmware = 101;
constexpr int kHeadVoltSize = 8;

const std::vector<TAdjustBuilderFrame::TServoSpeed> kServoSpeeds = {{320, 200}, {460, 248}};

class TFamily17Listing {
public:
    explicit TFamily17Listing(const TAdjustBuilderFrame& frame) : frame_(frame), records_(frame.Records()) {}

    void Run() const
    {
        frame_.AppendVrGainLines();
        frame_.AppendHeadRankLines();
        AppendUniDTable();
        AppendBiDTable();
        frame_.AppendMarginLines(25000);
        frame_.AppendCompanyCodeLine();
        frame_.AppendChoiceLine(kNozzleCheckModeSetting);
        frame_.AppendChoiceLine(kPeriodicCleanSetting);
        AppendHeadVoltLines();
        const std::optional<int32_t> flushing = records_.DecodeNumber(870, 4);
        frame_.AddAdjustLine("Flushing Pos          = " + (flushing ? TenthsMmText(*flushing) : std::string()));
        frame_.AppendServoTable(TAdjustBuilderFrame::ServoSpeedRows(kServoSpeeds));
    }

private:
    void Add(const std::string& text) const { frame_.AddAdjustLine(text); }

    // The last byte of the colour record; 0 without it.
    int ColorCount() const
    {
        TBytes bytes;
        return records_.FetchParam(kColorRecord, 4, bytes) ? bytes.back() : 0;
    }

    void AppendUniDTable() const
    {
        const int layout = ColorCount();
        const int columns = frame_.Model().LetteredColumns();
        frame_.AppendColumnHeadLine(kColumnHeadIndent, -1, " Adj1  [Ofs]");
        std::string cells;
        for (int r = 0; r < kRows; ++r) {
            const int h1 = kUniDBase + r;
            FormatUniDRowStep4ByCount(records_, cells, layout, h1 + kUniDOffsetStep, 1, h1 + kTailStep, 1, h1, columns);
            Add(FormatFixed("UniD 320 VSD1 H1 -#%d- = ", r + 1) + cells);
            FormatUniDRowStep4ByCount(records_, cells, layout, 0, 0, 0, 0, h1 + kHead2Step, columns);
            Add(FormatFixed("UniD 320 VSD1 H2 -#%d- = ", r + 1) + cells);
        }
    }

    void AppendBiDTable() const
    {
        Add(kBiDOffsetHeadLine);
        std::string cells;
        for (int r = 0; r < kRows; ++r) {
            FormatBiDRowWithOffsets(records_, cells, frame_.Model().HeadCount, kBiDOffsetBase + r, kBiDValueBase + r);
            Add(FormatFixed("BiD  320 VSD1    -#%d- = ", r + 1) + cells);
        }
    }

    void AppendHeadVoltLines() const
    {
        const int firmware = frame_.FirmwareNumber();
        if (firmware == kVhN1RTFirmware)
            frame_.AppendHeadVoltOffsetLine("Head VOLT Ofs VhN1RT  = ", 939, kHeadVoltSize);
        if (firmware >= kVhN2RTFirmware)
            frame_.AppendHeadVoltOffsetLine("Head VOLT Ofs VhN2RT  = ", 940, kHeadVoltSize);
        frame_.AppendHeadVoltOffsetLine("Head VOLT Ofs VSD1    = ", 942, kHeadVoltSize);
    }

    const TAdjustBuilderFrame& frame_;
    const TRecordView& records_;
};

}  // namespace AdjustFamily17

bool ListUpFamily17(TAdjustListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int)
{
    return ListUpInFrame(page, modelCode, serialRecordId, serialRecordSize,
                         [](const TAdjustBuilderFrame& frame) { AdjustFamily17::TFamily17Listing(frame).Run(); });
}

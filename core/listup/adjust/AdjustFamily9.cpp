// The adjustment listing of model code 9, with 25-character labels: rear and
// edge VR, head ranks; the UniD and BiD tables of the settings Low (#1) and
// High (#2) at the speeds 320, 360 and 400; margins, the contour cutter and
// its calibration, the colour sensor; periodic cleaning, nozzle check, head
// voltage offsets, PF acceleration and six servo gain sets.
#include "listup/adjust/AdjustFamilies.h"

#include "listup/adjust/AdjustBuilderFrame.h"
#include "listup/adjust/AdjustRowFormat.h"

#include "common/BigEndian.h"
#include "common/FixedPointText.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace AdjustFamily9 {

// The labels of this listing are 25 characters wide.
constexpr int kLabelWidth = 25;

// The UniD base and BiD value of each speed and drive mode of setting Low; High lies one above.
struct TMode {
    const char* Name;
    int UniDBase;
    int BiDId;
};
const TMode kModes[] = {
    {"320 VSD1", 1100, 1120}, {"320 VSD2", 1600, 1620}, {"320 VSD3", 1000, 1020},
    {"360 VSD1", 1700, 1720}, {"400 VSD2", 1450, 1470}, {"360 VSD3", 1500, 1570},
};
struct TSetting {
    const char* Name;
    int Offset;
};
const TSetting kSettings[] = {{"Low (#1)", 0}, {"High(#2)", 1}};

const std::string kColumnHeadPrefix(25, ' ');
constexpr int kOmittedColumn = 1;

// Contour cutter calibration: eight big-endian 16-bit words; per side the byte offsets of its
// ratio (percent), force (hundredths of a newton) and current (mA).
constexpr int kCalibrationRecord = 860;
constexpr int kCalibrationSize = 16;
struct TCalibrationSide {
    const char* Label;
    int Ratio;
    int Force;
    int Current;
};
const TCalibrationSide kCalibrationSides[] = {
    {"Contour Cutter Calib.L = ", 0, 4, 8},
    {"Contour Cutter Calib.H = ", 2, 6, 10},
};
// Contour cutter positions are in steps of 1/192 mm.
constexpr int kCutterStepsPerMm = 192;

constexpr int kColorSensorRecord = 165;
constexpr int kColorSensorSize = 6;

const std::vector<TAdjustBuilderFrame::TServoSpeed> kServoSpeeds = {{320, 200}, {360, 224}, {400, 272}};

class TFamily9Listing {
public:
    explicit TFamily9Listing(const TAdjustBuilderFrame& frame) : frame_(frame), records_(frame.Records()) {}

    void Run() const
    {
        frame_.AppendVrGainLines(83, 86, kLabelWidth);
        std::array<const char*, 8> rankLabels;
        rankLabels.fill("Head Rank              = ");
        frame_.AppendHeadRankLines(rankLabels, true);
        AppendTables();
        frame_.AppendMarginLines(25000, kLabelWidth);
        AppendCutterLines();
        AppendColorSensorLines();
        frame_.AppendCompanyCodeLine(kLabelWidth);
        frame_.AppendChoiceLine(kPeriodicCleanSetting, kLabelWidth);
        frame_.AppendChoiceLine(kNozzleCheckModeSetting, kLabelWidth);
        frame_.AppendHeadVoltOffsetLine("Head VOLT Ofs VhN1RT   = ", 939, 2);
        frame_.AppendHeadVoltOffsetLine("Head VOLT Ofs VSD1     = ", 942, 2);
        frame_.AppendHeadVoltOffsetLine("Head VOLT Ofs VSD2     = ", 943, 2);
        frame_.AppendHeadVoltOffsetLine("Head VOLT Ofs VSD3     = ", 944, 2);
        frame_.AppendChoiceLine(kPFAccelerationSetting, kLabelWidth);
        frame_.AppendServoTable(TAdjustBuilderFrame::ServoSpeedRows(kServoSpeeds, kLabelWidth),
                                TServoTableStyle::SpeedDirection);
    }

private:
    void Add(const std::string& text) const { frame_.AddAdjustLine(text); }

    // The value of a 4-byte record; the label alone when it is missing.
    void AddValueLine(const std::string& label, int recordId, std::string (*text)(int32_t)) const
    {
        const std::optional<int32_t> v = records_.DecodeNumber(recordId, 4);
        Add(label + (v ? text(*v) : std::string()));
    }

    void AppendTables() const
    {
        frame_.AppendColumnHeadLine(kColumnHeadPrefix, kOmittedColumn, "");
        std::string row;
        for (const TSetting& setting : kSettings)
            for (const TMode& mode : kModes) {
                FormatUniDTwoGroupRow(records_, row, frame_.Model().LetteredColumns(), mode.UniDBase + setting.Offset);
                Add(FormatFixed("UniD %s %s = ", setting.Name, mode.Name) + row);
            }
        for (const TSetting& setting : kSettings)
            for (const TMode& mode : kModes) {
                FormatBiDRow(records_, row, 1, 4, mode.BiDId + setting.Offset);
                Add(FormatFixed("BiD  %s %s = ", setting.Name, mode.Name) + row);
            }
    }

    void AppendCutterLines() const
    {
        TBytes calibration;
        const bool found = records_.FetchParam(kCalibrationRecord, kCalibrationSize, calibration);
        const auto word = [&](int offset) { return static_cast<int>(ReadBe16(&calibration[static_cast<size_t>(offset)])); };
        for (const TCalibrationSide& side : kCalibrationSides) {
            if (!found) {
                Add(side.Label);
                continue;
            }
            const int force = word(side.Force);
            Add(side.Label + FormatFixed("%3d%% / %d.%02dN / %3dmA", word(side.Ratio), force / 100, force % 100,
                                         word(side.Current)));
        }
        AddValueLine("Contour Cutter(X)      = ", 168, CutterText);
        AddValueLine("Contour Cutter(Y)      = ", 169, CutterText);
        AddValueLine("Ccut Length(Y)         = ", 176,
                     [](int32_t v) { return FixedPointText(v < 0, MagnitudeOf(v), 1, " / 500mm"); });
    }

    // Millimetres with one decimal and a sign on both sides of zero; the decimal is that of
    // V x 10 / 192 (so -5 shows "-0.0").
    static std::string CutterText(int32_t v)
    {
        const int64_t whole = int64_t{v} / kCutterStepsPerMm;
        const int64_t tenth = int64_t{v} * 10 / kCutterStepsPerMm % 10;
        return FormatFixed("%s%lld.%lld", v > 0 ? "+" : v < 0 ? "-" : "", static_cast<long long>(whole < 0 ? -whole : whole),
                           static_cast<long long>(tenth < 0 ? -tenth : tenth));
    }

    void AppendColorSensorLines() const
    {
        TBytes sensor;
        const bool found = records_.FetchParam(kColorSensorRecord, kColorSensorSize, sensor);
        for (const auto& [label, first] : {std::pair{"Color Sensor DPM(R/G/B)= ", 0}, std::pair{"Color Sensor ADV(R/G/B)= ", 3}})
            Add(std::string(label) +
                (found ? FormatFixed("%3d / %3d / %3d", sensor[first], sensor[first + 1], sensor[first + 2]) : ""));
        AddValueLine("Color Sensor(X)        = ", 166, [](int32_t v) { return SignedThousandthsMmText(v); });
        AddValueLine("Color Sensor(Y)        = ", 167, [](int32_t v) { return SignedThousandthsMmText(v); });
    }

    const TAdjustBuilderFrame& frame_;
    const TRecordView& records_;
};

}  // namespace AdjustFamily9

bool ListUpFamily9(TAdjustListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int)
{
    return ListUpInFrame(page, modelCode, serialRecordId, serialRecordSize,
                         [](const TAdjustBuilderFrame& frame) { AdjustFamily9::TFamily9Listing(frame).Run(); });
}

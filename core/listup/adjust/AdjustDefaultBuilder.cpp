#include "listup/adjust/AdjustDefaultBuilder.h"

#include "listup/adjust/AdjustFamilies.h"
#include "listup/adjust/AdjustRowFormat.h"
#include "pages/ParamFileOpen.h"

#include <iterator>
#include <vector>

TDefaultFrameValues DefaultFrameValues(const TAdjustBuilderFrame& frame)
{
    const TAdjustModelNumbers& model = frame.Model();
    const TRecordView& records = frame.Records();
    TDefaultFrameValues values;
    values.SerialText = records.TextOrEmpty(model.SerialRecordId, model.SerialRecordSize);
    if (records.Has(REC_MAIN_FW_VERSION, 6)) {
        const int fw = frame.FirmwareNumber();
        const char tag = values.SerialText.size() > 3 ? values.SerialText[3] : '\0';
        const bool fastTag = tag == 'K' || tag == 'R' || tag == 'G';
        if ((model.ModelCode == 19 && fastTag && fw >= 114) || model.ModelCode == 61 ||
            (model.ModelCode == 20 && fw >= 105) || model.ModelCode == 62)
            values.FastSpeedFlag = 1;
    }
    values.FirmwareNumber = frame.FirmwareNumber();
    values.SpeedMode = records.DecodeNumber(80, 4).value_or(2);
    return values;
}

bool ListUpDefault(TAdjustListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int)
{
    const std::optional<TAdjustBuilderFrame> frame =
        TAdjustBuilderFrame::Begin(page, modelCode, serialRecordId, serialRecordSize);
    if (!frame)
        return false;
    return AppendDefaultGroups(*frame, DefaultFrameValues(*frame));
}

namespace AdjustDefaultBuilder {

using TCodes = std::vector<int>;

// ---- Machine type, PG, VR -------------------------------------------------------------------

const TCodes kMachineTypeCodes = {24};
const TCodes kPgCodes = {24, 25, 26};
const TCodes kVrCodes = {61, 62};

const char* const kMachineTypes[] = {
    "Type1 (Heater: Without / Wiper: Stepping)",
    "Type2 (Heater: With / Wiper: Stepping)",
    "Type3 (Heater: Without / Wiper: Solenoid)",
    "Type4 (Heater: With / Wiper: Solenoid)",
};

// ---- Head voltages ----------------------------------------------------------------------------

struct TVoltLine {
    const char* Label;  // a fast row's label says "400"; speed mode 3 shows "460"
    int BaseId;
    bool Fast = false;  // listed only with the fast rows
};

struct TVoltLayout {
    TCodes Codes;                        // empty: every code the layouts before it leave
    int FixedColumns;                    // 0: half the model's column count
    std::span<const char* const> Heads;  // the column heads
    std::vector<TVoltLine> Lines;
};

// Model code 21 has no head voltages; the first layout that names a code wins.
const TCodes kNoVoltCodes = {21};
const TVoltLayout kVoltLayouts[] = {
    {{18, 22, 23, 34, 35, 39}, 0, kNumberedHeads,
     {{"Volt. 240  CW -VH3L-  = ", 1508}, {"Volt. 240 CCW -VH3L-  = ", 1512},
      {"Volt. 320  CW -VH3L-  = ", 1509}, {"Volt. 320 CCW -VH3L-  = ", 1513},
      {"Volt. 240  CW -VH3S-  = ", 1510}, {"Volt. 240 CCW -VH3S-  = ", 1514},
      {"Volt. 320  CW -VH3S-  = ", 1511}, {"Volt. 320 CCW -VH3S-  = ", 1515}}},
    {{24, 25, 26}, 2, kVoltLayoutBHeads,
     {{"Volt. 240  CW -VH3L-  = ", 1500}, {"Volt. 240 CCW -VH3L-  = ", 1504},
      {"Volt. 320  CW -VH3L-  = ", 1501}, {"Volt. 320 CCW -VH3L-  = ", 1505},
      {"Volt. 240  CW -VH3S-  = ", 1502}, {"Volt. 240 CCW -VH3S-  = ", 1506},
      {"Volt. 320  CW -VH3S-  = ", 1503}, {"Volt. 320 CCW -VH3S-  = ", 1507}}},
    {{27, 28}, 4, kNumberedHeads,
     {{"Volt. 240  CW -VHM-   = ", 1500}, {"Volt. 240 CCW -VHM-   = ", 1504},
      {"Volt. 320  CW -VHM-   = ", 1501}, {"Volt. 320 CCW -VHM-   = ", 1505}}},
    {{30, 31}, 2, kNumberedHeads, {{"Volt. 320 -VHL-       = ", 1501}, {"Volt. 320 -VHM-       = ", 1505}}},
    {{}, 0, kNumberedHeads,
     {{"Volt. 240  CW -VH3L-  = ", 1500}, {"Volt. 240 CCW -VH3L-  = ", 1504},
      {"Volt. 320  CW -VH3L-  = ", 1501}, {"Volt. 320 CCW -VH3L-  = ", 1505},
      {"Volt. 400  CW -VH3L-  = ", 1508, true}, {"Volt. 400 CCW -VH3L-  = ", 1510, true},
      {"Volt. 240  CW -VH3S-  = ", 1502}, {"Volt. 240 CCW -VH3S-  = ", 1506},
      {"Volt. 320  CW -VH3S-  = ", 1503}, {"Volt. 320 CCW -VH3S-  = ", 1507},
      {"Volt. 400  CW -VH3S-  = ", 1509, true}, {"Volt. 400 CCW -VH3S-  = ", 1511, true}}},
};

// ---- Alignment --------------------------------------------------------------------------------

// Head row A lines show a reference column as "--"; head row B lines show every column.
enum class TRow { A, B };

// Model code 21: head rows A and B at 300 and 400, six columns of both heads.
const TCodes kSixColumnCodes = {21};
struct TSixColumnLine {
    const char* Label;
    int BaseId;
    TRow Row;
};
const std::vector<TSixColumnLine> kSixColumnUniD = {
    {"UniD Head A 300 -#1-  = ", 1000, TRow::A}, {"UniD Head B 300 -#1-  = ", 1016, TRow::B},
    {"UniD Head A 300 -#2-  = ", 1001, TRow::A}, {"UniD Head B 300 -#2-  = ", 1017, TRow::B},
    {"UniD Head A 400 -#1-  = ", 1032, TRow::A}, {"UniD Head B 400 -#1-  = ", 1048, TRow::B},
    {"UniD Head A 400 -#2-  = ", 1033, TRow::A}, {"UniD Head B 400 -#2-  = ", 1049, TRow::B},
};
const std::vector<TSixColumnLine> kSixColumnBiD = {
    {"Bi-D Head A 300 -#1-  = ", 1004, TRow::A}, {"Bi-D Head B 300 -#1-  = ", 1020, TRow::B},
    {"Bi-D Head A 300 -#2-  = ", 1005, TRow::A}, {"Bi-D Head B 300 -#2-  = ", 1021, TRow::B},
    {"Bi-D Head A 400 -#1-  = ", 1036, TRow::A}, {"Bi-D Head B 400 -#1-  = ", 1052, TRow::B},
    {"Bi-D Head A 400 -#2-  = ", 1037, TRow::A}, {"Bi-D Head B 400 -#2-  = ", 1053, TRow::B},
};
// Column i's nominal offset in the six-column grid.
constexpr int32_t kSixColumnPitch = -81640;

// Model codes 27 and 28: uni- and counter-direction lines with an adjustment cell.
const TCodes kAdjCellCodes = {27, 28};
struct TAdjCellLine {
    const char* Label;
    int BaseId;
    int AdjustId;  // 0: a head row B line, which ends in "--"
};
const std::vector<TAdjCellLine> kAdjCellLines = {
    {"UniD Head A 240  -#1- = ", 1054, 1141}, {"UniD Head B 240  -#1- = ", 1057, 0},
    {"UniD Head A 240  -#2- = ", 1055, 1142}, {"UniD Head B 240  -#2- = ", 1058, 0},
    {"UniD Head A 320  -#1- = ", 1000, 1135}, {"UniD Head B 320  -#1- = ", 1045, 0},
    {"UniD Head A 320  -#2- = ", 1001, 1136}, {"UniD Head B 320  -#2- = ", 1046, 0},
    {"Ccw  Head A 240  -#1- = ", 1048, 1144}, {"Ccw  Head B 240  -#1- = ", 1051, 0},
    {"Ccw  Head A 240  -#2- = ", 1049, 1145}, {"Ccw  Head B 240  -#2- = ", 1052, 0},
    {"Ccw  Head A 320  -#1- = ", 1060, 1138}, {"Ccw  Head B 320  -#1- = ", 1063, 0},
    {"Ccw  Head A 320  -#2- = ", 1061, 1139}, {"Ccw  Head B 320  -#2- = ", 1064, 0},
};
// Head row A's reference columns in these lines.
const TCodes kAdjCellReferenceColumns = {1, 5};

struct TBiDLine {
    const char* Label;  // a fast line's label says "400"; speed mode 3 shows "460"
    int BaseId;
};
const std::vector<TBiDLine> kAdjCellBiD = {
    {"Bi-D        240  -#1- = ", 1036}, {"Bi-D        240  -#2- = ", 1037},
    {"Bi-D        320  -#1- = ", 1009}, {"Bi-D        320  -#2- = ", 1010},
};

// Model codes 30 and 31: heads 1 and 2 at 320 over lettered column pairs.
const TCodes kTwoHeadCodes = {30, 31};
struct TTwoHeadLine {
    const char* Label;
    int HeadBase;  // the pair of column 2p reads HeadBase + 1000p, of 2p + 1 that plus 45
    int AdjustId;  // 0: a head-2 line, which ends in "--"
};
const std::vector<TTwoHeadLine> kTwoHeadLines = {
    {"UniD Head 1 320  -#1- = ", 1000, 1135}, {"UniD Head 2 320  -#1- = ", 5000, 0},
    {"UniD Head 1 320  -#2- = ", 1001, 1136}, {"UniD Head 2 320  -#2- = ", 5001, 0},
    {"UniD Head 1 320  -#3- = ", 1002, 1137}, {"UniD Head 2 320  -#3- = ", 5002, 0},
};
constexpr int kTwoHeadPairStep = 45;
const std::vector<TBiDLine> kTwoHeadBiD = {
    {"Bi-D        320  -#1- = ", 1009}, {"Bi-D        320  -#2- = ", 1010}, {"Bi-D        320  -#3- = ", 1011},
};

// Every other code: head rows A and B at 240, 320 and 400 (or 460), plain and "B".
enum class TWhen {
    Always,
    RowOne,  // row -#2- lines: not for the models with one row
    Fast,    // the 400 lines: the fast models and the fast-speed flag
};
const TCodes kRowOneCodes = {24, 25, 26};
const TCodes kFastCodes = {29, 36};
struct TGeneralLine {
    const char* Label;
    int BaseId;
    TRow Row;
    TWhen When;
};
const std::vector<TGeneralLine> kGeneralUniD = {
    {"UniD Head A 240  -#1- = ", 1054, TRow::A, TWhen::Always},
    {"UniD Head B 240  -#1- = ", 1057, TRow::B, TWhen::Always},
    {"UniD Head A 240  -#2- = ", 1055, TRow::A, TWhen::RowOne},
    {"UniD Head B 240  -#2- = ", 1058, TRow::B, TWhen::RowOne},
    {"UniD Head A 320  -#1- = ", 1000, TRow::A, TWhen::Always},
    {"UniD Head B 320  -#1- = ", 1045, TRow::B, TWhen::Always},
    {"UniD Head A 320  -#2- = ", 1001, TRow::A, TWhen::RowOne},
    {"UniD Head B 320  -#2- = ", 1046, TRow::B, TWhen::RowOne},
    {"UniD Head A 400  -#1- = ", 1114, TRow::A, TWhen::Fast},
    {"UniD Head B 400  -#1- = ", 1117, TRow::B, TWhen::Fast},
    {"UniD Head A 400  -#2- = ", 1115, TRow::A, TWhen::Fast},
    {"UniD Head B 400  -#2- = ", 1118, TRow::B, TWhen::Fast},
    {"UniD Head A 240B -#1- = ", 1078, TRow::A, TWhen::Always},
    {"UniD Head B 240B -#1- = ", 1081, TRow::B, TWhen::Always},
    {"UniD Head A 240B -#2- = ", 1079, TRow::A, TWhen::RowOne},
    {"UniD Head B 240B -#2- = ", 1082, TRow::B, TWhen::RowOne},
    {"UniD Head A 320B -#1- = ", 1096, TRow::A, TWhen::Always},
    {"UniD Head B 320B -#1- = ", 1099, TRow::B, TWhen::Always},
    {"UniD Head A 320B -#2- = ", 1097, TRow::A, TWhen::RowOne},
    {"UniD Head B 320B -#2- = ", 1100, TRow::B, TWhen::RowOne},
    {"UniD Head A 400B -#1- = ", 1120, TRow::A, TWhen::Fast},
    {"UniD Head B 400B -#1- = ", 1123, TRow::B, TWhen::Fast},
    {"UniD Head A 400B -#2- = ", 1121, TRow::A, TWhen::Fast},
    {"UniD Head B 400B -#2- = ", 1124, TRow::B, TWhen::Fast},
};
// Head row A's reference column in these lines.
constexpr int kGeneralReferenceColumn = 1;
const std::vector<std::pair<TBiDLine, TWhen>> kGeneralBiD = {
    {{"Bi-D        240  -#1- = ", 1036}, TWhen::Always}, {{"Bi-D        240  -#2- = ", 1037}, TWhen::RowOne},
    {{"Bi-D        320  -#1- = ", 1009}, TWhen::Always}, {{"Bi-D        320  -#2- = ", 1010}, TWhen::RowOne},
    {{"Bi-D        400  -#1- = ", 1126}, TWhen::Fast},   {{"Bi-D        400  -#2- = ", 1127}, TWhen::Fast},
    {{"Bi-D        240B -#1- = ", 1093}, TWhen::Always}, {{"Bi-D        240B -#2- = ", 1094}, TWhen::RowOne},
    {{"Bi-D        320B -#1- = ", 1090}, TWhen::Always}, {{"Bi-D        320B -#2- = ", 1091}, TWhen::RowOne},
    {{"Bi-D        400B -#1- = ", 1129}, TWhen::Fast},   {{"Bi-D        400B -#2- = ", 1130}, TWhen::Fast},
};

// Model code 23, after its block: bi-directional 240S and 320S.
const TCodes kSLineCodes = {23};
const std::vector<TBiDLine> kSLines = {
    {"Bi-D        240S -#1- = ", 1114}, {"Bi-D        240S -#2- = ", 1115},
    {"Bi-D        320S -#1- = ", 1116}, {"Bi-D        320S -#2- = ", 1117},
};

// ---- Margins, machine settings, servo, speed mode ---------------------------------------------

struct TMarginLine {
    const char* Label;
    int RecordId;
};
const TMarginLine kSideMargin = {"Side Margin           = ", 22};
const TMarginLine kTopMargin = {"Top Margin            = ", 19};
const TMarginLine kBottomMargin = {"Bottom Margin         = ", 20};
const TMarginLine kRearSensor = {"Rear Sensor           = ", 18};
// The first row that names the code gives its margin lines.
const std::pair<TCodes, std::vector<TMarginLine>> kMargins[] = {
    {{23}, {kSideMargin, kTopMargin, kBottomMargin, kRearSensor}},
    {{30, 31}, {kTopMargin, kSideMargin, kRearSensor}},
    {{61, 62}, {kSideMargin}},
};

const TCodes kNoCompanyCodeCodes = {20, 62};
const TCodes kNoCapSequenceCodes = {21, 27, 28, 30, 31};
const TCodes kLocalAreaVoltageCodes = {25, 26};
const std::pair<TCodes, int> kCrMotorRecords[] = {{{25, 26}, 87}, {{30, 31}, 90}};
const TCodes kSpeedModeCodes = {61, 62};
constexpr int kSecondCrMotorRecord = 83;

struct TServoGroup {
    int Speed;
    int CwBase;
};
// The first row that names the code gives its servo groups; the last row has no codes.
const std::pair<TCodes, std::vector<TServoGroup>> kServoGroups[] = {
    {{21}, {{300, 212}, {400, 224}}},
    {{30, 31}, {{320, 200}}},
    {{}, {{240, 212}, {320, 200}}},
};
// The fast group (not for model code 21); the 460 label only for these codes in speed mode 3.
constexpr int kFastServoBase = 272;
const TCodes kFastServo460Codes = {62};

// ---- The listing ------------------------------------------------------------------------------

const std::string kDashCell = FormatFixed("%4s  ", "--");

std::string ValueCell(int32_t v)
{
    return FormatFixed("%4d  ", v);
}

class TDefaultListing {
public:
    TDefaultListing(const TAdjustBuilderFrame& frame, const TDefaultFrameValues& values)
        : frame_(frame), values_(values), code_(frame.Model().ModelCode)
    {
    }

    void Run() const
    {
        AppendMachineLines();
        frame_.AppendHeadRankLines();
        AppendHeadVoltLines();
        AppendAlignmentLines();
        AppendSettingLines();
        AppendServoLines();
        AppendSpeedModeLines();
    }

private:
    const TRecordView& Records() const { return frame_.Records(); }
    void Add(const std::string& text) const { frame_.AddAdjustLine(text); }

    bool Fast() const { return IsCodeOf(code_, kFastCodes) || values_.FastSpeedFlag == 1; }
    bool Holds(TWhen when) const
    {
        switch (when) {
        case TWhen::RowOne:
            return !IsCodeOf(code_, kRowOneCodes);
        case TWhen::Fast:
            return Fast();
        case TWhen::Always:
            break;
        }
        return true;
    }
    // A fast line's label: "400" reads "460" in speed mode 3.
    std::string SpeedLabel(std::string label) const
    {
        const size_t at = label.find("400");
        if (values_.SpeedMode == 3 && at != std::string::npos)
            label.replace(at, 3, "460");
        return label;
    }

    void AppendMachineLines() const
    {
        if (IsCodeOf(code_, kMachineTypeCodes)) {
            std::string text;
            if (const std::optional<int32_t> v = Records().ReadBigEndianInt(54, 4))
                text = *v >= 0 && *v < static_cast<int32_t>(std::size(kMachineTypes)) ? kMachineTypes[*v] : "Unknown";
            Add("Machine Type          = " + text);
            Add(kSeparatorLine);
        }
        if (IsCodeOf(code_, kPgCodes)) {
            const std::optional<int32_t> v = Records().ReadBigEndianInt(272, 4);
            Add("PG Adjust             = " + (v ? TenthsMmText(*v) : std::string()));
        }
        if (IsCodeOf(code_, kVrCodes))
            frame_.AppendVrGainLines(81, 82);
    }

    void AppendHeadVoltLines() const
    {
        if (IsCodeOf(code_, kNoVoltCodes))
            return;
        const TVoltLayout* layout = &kVoltLayouts[std::size(kVoltLayouts) - 1];
        for (const TVoltLayout& l : kVoltLayouts)
            if (IsCodeOf(code_, l.Codes)) {
                layout = &l;
                break;
            }
        const int columns = layout->FixedColumns ? layout->FixedColumns : AdjustColumns(frame_.Model().HeadChannelCount / 2);
        Add(ColumnHeadText(layout->Heads, columns));
        for (const TVoltLine& line : layout->Lines) {
            if (line.Fast && !Fast())
                continue;
            std::string row;
            FormatHeadVoltRow(Records(), row, columns, 4, line.BaseId);
            Add(SpeedLabel(line.Label) + row);
        }
    }

    std::string AlignmentCells(const std::vector<int>& ids, const TCodes& referenceColumns,
                               const std::function<int32_t(int32_t, int)>& convert) const
    {
        return frame_.AlignmentCells(ids, referenceColumns, convert);
    }
    static int32_t Plain(int32_t v, int) { return UniDValue(v); }
    // The adjustment cell: the plain value of its record, nothing when it is missing.
    std::string AdjustCell(int adjustId) const
    {
        if (adjustId == 0)
            return kDashCell;
        const std::optional<int32_t> v = Records().ReadBigEndianInt(adjustId, 4);
        return v ? ValueCell(UniDValue(*v)) : std::string();
    }
    void AppendBiDLine(const std::string& label, int columns, int baseId) const
    {
        std::string row;
        FormatBiDRow(Records(), row, columns, 4, baseId);
        Add(label + row);
    }

    void AppendAlignmentLines() const
    {
        if (IsCodeOf(code_, kSixColumnCodes))
            AppendSixColumnBlock();
        else if (IsCodeOf(code_, kAdjCellCodes))
            AppendAdjCellBlock();
        else if (IsCodeOf(code_, kTwoHeadCodes))
            AppendTwoHeadBlock();
        else
            AppendGeneralBlock();
        if (IsCodeOf(code_, kSLineCodes))
            for (const TBiDLine& line : kSLines)
                AppendBiDLine(line.Label, 1, line.BaseId);
    }

    void AppendSixColumnBlock() const
    {
        const int columns = AdjustColumns(int64_t{frame_.Model().HeadChannelCount} * frame_.Model().HeadCount / 2);
        const auto offset = [](int32_t v, int column) {
            return BiDValue(v) - BiDValue(static_cast<int32_t>(kSixColumnPitch * column));
        };
        frame_.AppendNumberedHeadLine(columns);
        for (const TSixColumnLine& line : kSixColumnUniD)
            Add(line.Label + AlignmentCells(AdjustColumnIds(line.BaseId, columns),
                                            line.Row == TRow::A ? TCodes{0} : TCodes{}, offset));
        frame_.AppendNumberedHeadLine(columns);
        for (const TSixColumnLine& line : kSixColumnBiD)
            AppendBiDLine(line.Label, columns, line.BaseId);
    }

    void AppendAdjCellBlock() const
    {
        const int columns = AdjustColumns(frame_.Model().HeadChannelCount);
        frame_.AppendNumberedHeadLine(columns, " Adj1");
        for (const TAdjCellLine& line : kAdjCellLines)
            Add(line.Label +
                AlignmentCells(AdjustColumnIds(line.BaseId, columns),
                               line.AdjustId ? kAdjCellReferenceColumns : TCodes{}, Plain) +
                AdjustCell(line.AdjustId));
        frame_.AppendNumberedHeadLine(2);
        for (const TBiDLine& line : kAdjCellBiD)
            AppendBiDLine(line.Label, 2, line.BaseId);
    }

    void AppendTwoHeadBlock() const
    {
        const int columns = AdjustColumns(frame_.Model().HeadChannelCount);
        Add(ColumnHeadText(kColumnLabels, columns, " Adj1"));
        for (const TTwoHeadLine& line : kTwoHeadLines) {
            std::vector<int> ids;
            for (int p = 0; p < columns / 2; ++p) {
                ids.push_back(line.HeadBase + 1000 * p);
                ids.push_back(line.HeadBase + kTwoHeadPairStep + 1000 * p);
            }
            Add(line.Label + AlignmentCells(ids, line.AdjustId ? TCodes{0} : TCodes{}, Plain) +
                AdjustCell(line.AdjustId));
        }
        frame_.AppendNumberedHeadLine(2);
        for (const TBiDLine& line : kTwoHeadBiD)
            AppendBiDLine(line.Label, 2, line.BaseId);
    }

    void AppendGeneralBlock() const
    {
        const int columns = AdjustColumns(frame_.Model().HeadChannelCount / 2);
        frame_.AppendNumberedHeadLine(columns);
        for (const TGeneralLine& line : kGeneralUniD)
            if (Holds(line.When))
                Add(SpeedLabel(line.Label) +
                    AlignmentCells(AdjustColumnIds(line.BaseId, columns),
                                   line.Row == TRow::A ? TCodes{kGeneralReferenceColumn} : TCodes{}, Plain));
        for (const auto& [line, when] : kGeneralBiD)
            if (Holds(when))
                AppendBiDLine(SpeedLabel(line.Label), 1, line.BaseId);
    }

    void AppendCrMotorLine(int recordId) const
    {
        const std::optional<int32_t> v = Records().DecodeNumber(recordId, 4);
        Add(std::string("CR Motor              = ") + (v ? (*v == 0 ? "Level1" : "Level2") : ""));
    }

    void AppendSettingLines() const
    {
        for (const auto& [codes, lines] : kMargins)
            if (IsCodeOf(code_, codes)) {
                for (const TMarginLine& line : lines)
                    frame_.AppendMarginLine(line.Label, line.RecordId, 0);
                break;
            }
        if (!IsCodeOf(code_, kNoCompanyCodeCodes))
            frame_.AppendCompanyCodeLine();
        if (!IsCodeOf(code_, kNoCapSequenceCodes))
            frame_.AppendChoiceLine("Cap Sequence          = ", 79, 4, {"TypeA", "TypeB"});
        if (IsCodeOf(code_, kLocalAreaVoltageCodes))
            frame_.AppendChoiceLine("Local Area Voltage    = ", 80, 4, {"100V/200V", "110V/220V", "120V/240V"});
        for (const auto& [codes, recordId] : kCrMotorRecords)
            if (IsCodeOf(code_, codes))
                AppendCrMotorLine(recordId);
    }

    void AppendServoLines() const
    {
        for (const auto& [codes, groups] : kServoGroups) {
            if (!codes.empty() && !IsCodeOf(code_, codes))
                continue;
            for (const TServoGroup& group : groups)
                frame_.AppendServoGainLines(group.Speed, group.CwBase);
            if (!IsCodeOf(code_, kSixColumnCodes) && Fast())
                frame_.AppendServoGainLines(IsCodeOf(code_, kFastServo460Codes) && values_.SpeedMode == 3 ? 460 : 400,
                                            kFastServoBase);
            return;
        }
    }

    void AppendSpeedModeLines() const
    {
        if (!IsCodeOf(code_, kSpeedModeCodes))
            return;
        static const char* const kSpeedModes[] = {"High", "Normal", "SuperHigh"};
        const int mode = values_.SpeedMode;
        Add(std::string("Speed Mode            = ") + (mode >= 1 && mode <= 3 ? kSpeedModes[mode - 1] : "unknown"));
        AppendCrMotorLine(kSecondCrMotorRecord);
    }

    const TAdjustBuilderFrame& frame_;
    const TDefaultFrameValues& values_;
    int code_;
};

}  // namespace AdjustDefaultBuilder

bool AppendDefaultGroups(const TAdjustBuilderFrame& frame, const TDefaultFrameValues& values)
{
    AdjustDefaultBuilder::TDefaultListing(frame, values).Run();
    return true;
}

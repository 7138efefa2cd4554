#include "listup/adjust/AdjustBuilderFrame.h"

#include "common/FixedPointText.h"
#include "listup/GenericModelCode.h"
#include "listup/adjust/AdjustRowFormat.h"
#include "models/PrinterInfoRecord.h"
#include "param/ZufParamData.h"
#include "settings/ModelData.h"
#include "settings/ZufIniFile.h"

#include <algorithm>
#include <utility>

namespace AdjustBuilderFrame {

int64_t Magnitude(int64_t v)
{
    return v < 0 ? -v : v;
}

const char* const kServoHeadLine = "                          gp      gi     glpf   scale     wc";
const char* const kNarrowServoHeadLine = "      Spd Dir              gp      gi    glpf  scale  wc";
const char* const kSpeedDirectionServoHeadLine = "      Spd Dir              gp      gi      glpf   scale      wc";

}  // namespace AdjustBuilderFrame

bool IsCodeOf(int code, std::span<const int> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

std::string ThousandthsMmText(int64_t thousandths)
{
    const int64_t m = AdjustBuilderFrame::Magnitude(thousandths);
    return FormatFixed("%s%lld.%02lldmm", thousandths < 0 ? "-" : "", static_cast<long long>(m / 1000),
                       static_cast<long long>((m % 1000) / 10));
}

std::string TenthsMmText(int64_t tenths)
{
    return FixedPointText(tenths < 0, MagnitudeOf(tenths), 1, "mm");
}

std::string ColumnHeadText(std::span<const char* const> heads, int columns, const std::string& tail,
                           const char* gap)
{
    std::string text = kColumnHeadIndent;
    for (int c = 0; c < columns && c < static_cast<int>(heads.size()); ++c)
        text += std::string(heads[static_cast<size_t>(c)]) + gap;
    return text + tail;
}

std::string AdjustLabel(const std::string& name, int width)
{
    std::string label = name;
    if (static_cast<int>(label.size()) < width - 2)
        label.resize(static_cast<size_t>(width - 2), ' ');
    return label + "= ";
}

std::string SeriesLabel(const std::string& text)
{
    return AdjustLabel(text, 23);
}

int AdjustColumns(int64_t n)
{
    return static_cast<int>(std::clamp<int64_t>(n, 0, 64));
}

std::vector<int> AdjustColumnIds(int baseId, int columns)
{
    std::vector<int> ids;
    for (int i = 0; i < columns; ++i)
        ids.push_back(baseId + 1000 * i);
    return ids;
}

std::string SignedHundredthsMmText(int64_t hundredths)
{
    const int64_t m = AdjustBuilderFrame::Magnitude(hundredths);
    return FormatFixed("%s%lld.%02lldmm", hundredths > 0 ? "+" : hundredths < 0 ? "-" : "",
                       static_cast<long long>(m / 100), static_cast<long long>(m % 100));
}

std::string SignedThousandthsMmText(int64_t thousandths)
{
    return (thousandths > 0 ? "+" : "") + ThousandthsMmText(thousandths);
}

TAdjustBuilderFrame::TAdjustBuilderFrame(TAdjustListFrame& page, const TAdjustModelNumbers& model)
    : page_(&page), model_(model), records_(page.TakeSnapshot())
{
}

int TAdjustBuilderFrame::FirmwareNumber() const
{
    if (!firmwareNumber_)
        firmwareNumber_ = records_.ReadFirmwareNumber();
    return *firmwareNumber_;
}

std::optional<TAdjustBuilderFrame> TAdjustBuilderFrame::Begin(TAdjustListFrame& page, int modelCode,
                                                              int serialRecordId, int serialRecordSize)
{
    if (serialRecordId == 0 || serialRecordSize == 0)
        return std::nullopt;
    const TModelData* listed = page.ListedModel();
    if (!listed)
        return std::nullopt;
    TAdjustModelNumbers model = AdjustModelNumbersOf(*listed);
    if (!IsGenericModelCode(page.Settings().CurrentModel.ModelNumber)) {
        // The caller's code and serial record stand for a current model that is not generic.
        model.ModelCode = modelCode;
        model.SerialRecordId = serialRecordId;
        model.SerialRecordSize = serialRecordSize;
    }
    return TAdjustBuilderFrame(page, model);
}

std::optional<TAdjustBuilderFrame> TAdjustBuilderFrame::BeginListed(TAdjustListFrame& page)
{
    const TModelData* listed = page.ListedModel();
    if (!listed)
        return std::nullopt;
    return TAdjustBuilderFrame(page, AdjustModelNumbersOf(*listed));
}

void TAdjustBuilderFrame::AddAdjustLine(const std::string& text) const
{
    page_->Memo.Add(text);
}

int TAdjustBuilderFrame::Record81Value() const
{
    return records_.DecodeNumber(81, 4).value_or(2);
}

void TAdjustBuilderFrame::AppendVrGainLines(int vrRecordId, int gainRecordId, int labelWidth) const
{
    AppendVrGainLines({vrRecordId, 0, 0}, {vrRecordId, 16, 1}, gainRecordId, true, labelWidth);
}

void TAdjustBuilderFrame::AppendVrGainLines(const TVrSource& rear, const TVrSource& edge, int gainRecordId,
                                            bool bothOrNeither, int labelWidth) const
{
    const std::optional<int32_t> gain = records_.DecodeNumber(gainRecordId, 4);
    const std::optional<int32_t> rearVr = records_.DecodeNumber(rear.RecordId, 4);
    const std::optional<int32_t> edgeVr = records_.DecodeNumber(edge.RecordId, 4);
    if (bothOrNeither && (!rearVr || !edgeVr || !gain))
        return;
    const auto line = [&](const std::string& label, const TVrSource& source, const std::optional<int32_t>& vr) {
        std::string text = label;
        if (vr)
            text += FormatFixed("%3d", static_cast<int>((static_cast<uint32_t>(*vr) >> source.Shift) & 0xFF));
        text += "     GAIN =   ";
        if (gain)
            text += (static_cast<uint32_t>(*gain) >> source.GainBit) & 1 ? "H" : "L";
        AddAdjustLine(text);
    };
    line(AdjustLabel("Rear VR", labelWidth), rear, rearVr);
    line(AdjustLabel("Edge VR", labelWidth), edge, edgeVr);
}

void TAdjustBuilderFrame::AppendHeadRankLines() const
{
    std::array<const char*, 8> labels = kHeadRankLabels;
    if (model_.HeadCount == 2) {
        labels.fill(kHeadRank2Label);
        labels[0] = kHeadRank1Label;
    }
    AppendHeadRankLines(labels, true);
}

void TAdjustBuilderFrame::AppendHeadRankLines(const std::array<const char*, 8>& labels, bool lineForMissing) const
{
    for (int i = 0; i < 8; ++i) {
        if (!(model_.HeadMask & (1 << i)))
            continue;
        if (lineForMissing || records_.Has(model_.HeadRankId + i, model_.HeadRankSize))
            AppendHeadRankLine(labels[static_cast<size_t>(i)], i);
    }
}

void TAdjustBuilderFrame::AppendHeadRankLine(const std::string& label, int slot) const
{
    const std::string text = records_.TextOrEmpty(model_.HeadRankId + slot, model_.HeadRankSize);
    AddAdjustLine(label + text + AppendDefaultHeadRankMark(text));
}

void TAdjustBuilderFrame::AppendCompanyCodeLine(int labelWidth) const
{
    AddAdjustLine(AdjustLabel("Company Code", labelWidth) + "under construction");
}

void TAdjustBuilderFrame::AppendMaintUnitLine() const
{
    const std::optional<int32_t> v = records_.ReadBigEndianInt(159, 4);
    AddAdjustLine(std::string("Maint. Unit Adjust    = ") + (v ? SignedHundredthsMmText(*v) : std::string()));
}

void TAdjustBuilderFrame::AppendMarginLine(const std::string& label, int recordId, int offset) const
{
    const std::optional<int32_t> v = records_.DecodeNumber(recordId, 4);
    AddAdjustLine(label + (v ? ThousandthsMmText(int64_t{*v} + offset) : std::string()));
}

void TAdjustBuilderFrame::AppendMarginLines(const TMarginRecords& records, int labelWidth, TMarginLines lines) const
{
    if (lines.Top)
        AppendMarginLine(AdjustLabel("Top Margin", labelWidth), records.Top.RecordId, records.Top.Offset);
    if (lines.Bottom)
        AppendMarginLine(AdjustLabel("Bottom Margin", labelWidth), records.Bottom.RecordId, records.Bottom.Offset);
    AppendMarginLine(AdjustLabel("Side Margin", labelWidth), records.Side.RecordId, records.Side.Offset);
}

void TAdjustBuilderFrame::AppendMarginLines(int topOffset, int labelWidth, TMarginLines lines) const
{
    AppendMarginLines(StandardMarginRecords(topOffset), labelWidth, lines);
}

void TAdjustBuilderFrame::AppendLedPointerLine(const std::string& label, int recordId) const
{
    const std::optional<int32_t> v = records_.ReadBigEndianInt(recordId, 4);
    AddAdjustLine(label + (v ? ThousandthsMmText(*v) : std::string()));
}

void TAdjustBuilderFrame::AppendChoiceLine(const std::string& label, int recordId, int size,
                                           const std::vector<std::string>& texts) const
{
    const std::optional<int32_t> v = records_.DecodeNumber(recordId, size);
    if (!v) {
        AddAdjustLine(label);
        return;
    }
    const bool known = *v >= 0 && static_cast<size_t>(*v) < texts.size();
    AddAdjustLine(label + (known ? texts[static_cast<size_t>(*v)] : std::string("unknown")));
}

void TAdjustBuilderFrame::AppendChoiceLine(const TChoiceSetting& setting, int labelWidth) const
{
    AppendChoiceLine(AdjustLabel(setting.Name, labelWidth), setting.RecordId, setting.Size, setting.Texts);
}

void TAdjustBuilderFrame::AppendMaintenanceChoiceLines() const
{
    for (const TChoiceSetting* setting : {&kNozzleCheckModeSetting, &kPeriodicCleanSetting, &kCleaningTypeSetting})
        AppendChoiceLine(*setting);
}

void TAdjustBuilderFrame::AppendValueChoiceLine(const std::string& label, int recordId, int size,
                                                const std::vector<std::pair<int32_t, std::string>>& texts) const
{
    const std::optional<int32_t> v = records_.DecodeNumber(recordId, size);
    if (!v) {
        AddAdjustLine(label);
        return;
    }
    const auto known = std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t.first == *v; });
    AddAdjustLine(label + (known != texts.end() ? known->second : std::string("unknown")));
}

void TAdjustBuilderFrame::AppendColumnHeadLine(const std::string& prefix, int omittedColumn,
                                               const std::string& tail) const
{
    AppendColumnHeadLine(prefix, omittedColumn, tail, model_.LetteredColumns());
}

void TAdjustBuilderFrame::AppendColumnHeadLine(const std::string& prefix, int omittedColumn,
                                               const std::string& tail, int columns) const
{
    std::string text = prefix;
    for (int i = 0; i < columns && i < static_cast<int>(kColumnLabels.size()); ++i)
        if (i != omittedColumn)
            text += std::string(kColumnLabels[static_cast<size_t>(i)]) + "   ";
    AddAdjustLine(text + tail);
}

int TAdjustBuilderFrame::NozzleRowColumns() const
{
    int nozzlesPerRow = 0;
    int rows = 0;
    TPrinterInfoRecord().GetHeadNozzleLayout(model_.HeadKind, nozzlesPerRow, rows);
    return rows;
}

void TAdjustBuilderFrame::AppendNumberedHeadLine(int columns, const std::string& tail, const char* gap) const
{
    AddAdjustLine(ColumnHeadText(kNumberedHeads, columns, tail, gap));
}

std::string TAdjustBuilderFrame::AlignmentCells(const std::vector<int>& ids, const std::vector<int>& referenceColumns,
                                                const std::function<int32_t(int32_t, int)>& convert,
                                                const std::string& separator) const
{
    std::string row;
    for (int c = 0; c < static_cast<int>(ids.size()); ++c) {
        const std::optional<int32_t> v = records_.ReadBigEndianInt(ids[static_cast<size_t>(c)], 4);
        if (!v)
            continue;
        const bool reference = std::find(referenceColumns.begin(), referenceColumns.end(), c) != referenceColumns.end();
        row += (reference ? FormatFixed("%4s", "--") : FormatFixed("%4d", convert(*v, c))) + separator;
    }
    return row;
}

void TAdjustBuilderFrame::AppendHeadVoltOffsetLine(const std::string& label, int recordId, int size) const
{
    TBytes bytes;
    if (!records_.FetchParam(recordId, size, bytes) || bytes.empty()) {
        AddAdjustLine(label);
        return;
    }
    const int b = static_cast<int8_t>(bytes.back());
    const int m = b < 0 ? -b : b;
    AddAdjustLine(label + FormatFixed("%s%d.%dV", b > 0 ? "+" : b < 0 ? "-" : " ", m / 10, m % 10));
}

std::string TAdjustBuilderFrame::SignedByteText(int recordId, const char* format) const
{
    TBytes byte;
    if (!records_.FetchParam(recordId, 1, byte))
        return std::string();
    return FormatFixed(format, static_cast<int>(static_cast<int8_t>(byte[0])));
}

void TAdjustBuilderFrame::AppendBiDPairLine(const std::string& label, int baseId, bool withOffsets) const
{
    std::string h1, h2;
    FormatBiDRow(records_, h1, 1, 4, baseId);
    FormatBiDRow(records_, h2, 1, 4, baseId + 1000);
    std::string line = label + h1 + " " + h2;
    if (withOffsets)
        line += SignedByteText(baseId - 6, " %4d") + "  " + SignedByteText(baseId + 994, " %4d");
    AddAdjustLine(line);
}

void TAdjustBuilderFrame::AppendBiDPairHeadLine() const
{
    AppendBiDHeadLine(2);
}

void TAdjustBuilderFrame::AppendBiDHeadLine(int heads) const
{
    std::string text = kColumnHeadIndent;
    for (int h = 1; h <= heads; ++h)
        text += (h > 1 ? "   [H" : " [H") + std::to_string(h) + "]";
    AddAdjustLine(text);
}

void TAdjustBuilderFrame::AppendServoTable(const std::vector<TServoRow>& rows, TServoTableStyle style) const
{
    using AdjustBuilderFrame::kNarrowServoHeadLine;
    using AdjustBuilderFrame::kSpeedDirectionServoHeadLine;
    using AdjustBuilderFrame::kServoHeadLine;
    const bool narrow = style == TServoTableStyle::Narrow;
    AddAdjustLine(narrow                                        ? kNarrowServoHeadLine
                  : style == TServoTableStyle::SpeedDirection ? kSpeedDirectionServoHeadLine
                                                              : kServoHeadLine);
    for (const TServoRow& row : rows) {
        const int b = row.GroupBase;
        const unsigned gp = static_cast<unsigned>(records_.DecodeIntOrZero(b + 1, 2));
        const unsigned gi = static_cast<unsigned>(records_.DecodeIntOrZero(b + 2, 2));
        const int glpf = records_.DecodeIntOrZero(b + 4, 2);
        const int scale = records_.DecodeIntOrZero(b + 5, 2);
        const int wc = records_.DecodeIntOrZero(b, 4);
        AddAdjustLine(row.Label + (narrow ? FormatFixed("0x%04x  0x%04x  %4d  %5d  %2d", gp, gi, glpf, scale, wc)
                                          : FormatFixed("0x%04x  0x%04x    %4d    %4d    %4d", gp, gi, glpf, scale, wc)));
    }
}

std::vector<TAdjustBuilderFrame::TServoRow> TAdjustBuilderFrame::ServoSpeedRows(const std::vector<TServoSpeed>& speeds,
                                                                              int labelWidth)
{
    std::vector<TServoRow> rows;
    for (const TServoSpeed& s : speeds) {
        rows.push_back({AdjustLabel("Servo " + std::to_string(s.Speed) + " Cw", labelWidth), s.CwBase});
        rows.push_back({AdjustLabel("Servo " + std::to_string(s.Speed) + " Ccw", labelWidth), s.CwBase + 6});
    }
    return rows;
}

void TAdjustBuilderFrame::AppendServoGainLines(int speed, int cwBase) const
{
    struct TGain {
        const char* Name;  // padded to seven characters
        int Offset;
        int Size;
        bool Hex;
    };
    static constexpr TGain kGains[] = {
        {"gp     ", 1, 2, true}, {"gi     ", 2, 2, true}, {"glpf   ", 4, 2, false},
        {"scale  ", 5, 2, false}, {"wc     ", 0, 4, false},
    };
    static constexpr std::pair<const char*, int> kDirections[] = {{"Cw   ", 0}, {"Ccw  ", 6}};
    for (const auto& [direction, offset] : kDirections) {
        for (const TGain& gain : kGains) {
            AddAdjustLine(FormatFixed("Servo %3d %s%s= ", speed, direction, gain.Name) +
                          GainText(cwBase + offset + gain.Offset, gain.Size, gain.Hex));
        }
    }
}

std::string TAdjustBuilderFrame::GainText(int id, int size, bool hex) const
{
    if (hex)
        return "0x" + records_.ReadHexText(id, size).value_or(std::string());
    const std::optional<int32_t> v = records_.DecodeNumber(id, size);
    return v ? std::to_string(static_cast<uint32_t>(*v)) : std::string();
}

std::string TAdjustBuilderFrame::EccentricityText() const
{
    const std::optional<int32_t> offset = records_.ReadBigEndianInt(289, 8, 0);
    const std::optional<int32_t> adjust = records_.ReadBigEndianInt(289, 8, 4);
    if (!offset || !adjust)
        return std::string();
    const int64_t m = AdjustBuilderFrame::Magnitude(*offset);
    return FormatFixed("%s%lld.%lldmm / ", *offset < 0 ? "-" : "", static_cast<long long>(m / 100),
                       static_cast<long long>((m % 100) / 10)) +
           ThousandthsMmText(*adjust);
}

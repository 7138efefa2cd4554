// The listing of series 22: two columns per print head (at most 12 columns,
// 6 heads), after a check that the data belongs to the selected model.
#include "listup/adjust/AdjustFamilies.h"

#include "listup/GenericModelCode.h"
#include "listup/adjust/AdjustRowFormat.h"
#include "listup/adjust/AdjustSeriesLines.h"
#include "models/MachineTypeRecord.h"
#include "services/ServiceMessages.h"
#include "settings/ZufIniFile.h"
#include "ui/UserPrompt.h"

#include <algorithm>
#include <utility>

namespace AdjustSeries22Builder {

constexpr int kMaxColumns = 12;

constexpr TSeriesBiDGroup kBiDGroups[] = {
    {"BiD-Qlty 1passL ", 504}, {"BiD-Qlty 2passL ", 554}, {"BiD-Spd  1passL ", 604}, {"BiD-Spd  2passL ", 654},
    {"BiD-Qlty 1passR ", 524}, {"BiD-Qlty 2passR ", 574}, {"BiD-Spd  1passR ", 624}, {"BiD-Spd  2passR ", 674},
};

constexpr std::pair<const char*, int> kHeadPitchRows[] = {
    {"HeadPitch Qlty 1pass = ", 97},
    {"HeadPitch Qlty 2pass = ", 113},
    {"HeadPitch Spd  1pass = ", 119},
    {"HeadPitch Spd  2pass = ", 125},
};

// (selected model's serial tag, first three characters of the data's serial) that also pass.
constexpr std::pair<const char*, const char*> kAcceptedTagPairs[] = {
    {"XL3", "QE3"},
    {"XKC", "QNC"},
    {"XKC", "QWF"},
};

// True when the data may be listed for the selected model. With a generic model selected the
// data's model was taken from its serial number, so there is nothing to compare; a missing serial
// record is not checked either.
bool DataFitsSelectedModel(const TAdjustBuilderFrame& frame)
{
    const TZUFIniFile& settings = frame.Page().Settings();
    if (IsGenericModelCode(settings.CurrentModel.ModelNumber))
        return true;
    const TAdjustModelNumbers& model = frame.Model();
    const std::optional<std::string> serial = frame.Records().ReadText(model.SerialRecordId, model.SerialRecordSize);
    if (!serial)
        return true;
    const TMachineTypeRecord machines;
    if (machines.GetNameBySerial(*serial, 1) == settings.CurrentModelName)
        return true;
    const std::string tag = machines.GetSerialTagByName(settings.CurrentModelName);
    const std::string serialTag = serial->substr(0, 3);
    return std::any_of(std::begin(kAcceptedTagPairs), std::end(kAcceptedTagPairs),
                       [&](const auto& pair) { return tag == pair.first && serialTag == pair.second; });
}

}  // namespace AdjustSeries22Builder

bool ListUpSeries22(TAdjustListFrame& page)
{
    using AdjustSeries22Builder::DataFitsSelectedModel;
    using AdjustSeries22Builder::kMaxColumns;
    using AdjustSeries22Builder::kBiDGroups;
    using AdjustSeries22Builder::kHeadPitchRows;
    const std::optional<TAdjustBuilderFrame> frame = TAdjustBuilderFrame::BeginListed(page);
    if (!frame)
        return false;
    if (!DataFitsSelectedModel(*frame)) {
        ShowMessageById(TTL_PRINTER_TYPE_CONF, MSGBOX_MACHINE_TYPE_DISAG, MB_OK | MB_ICONWARNING);
        return false;
    }
    const int columns = std::clamp(frame->Model().HeadChannelCount, 0, kMaxColumns);
    const int heads = columns / 2;
    AppendSeriesHeadVoltLines(*frame, columns);
    frame->AddAdjustLine(ColumnHeadText(kNumberedHeads, heads));
    AppendSeriesBiDGroups(*frame, kBiDGroups, heads, FormatBiDRowStride500Div40);
    frame->AddAdjustLine(ColumnHeadText(kNumberedHeads, heads, "", "   "));
    for (const auto& [label, firstId] : kHeadPitchRows) {
        std::string row;
        FormatHeadPitchRow(frame->Records(), row, heads, 2, firstId);
        frame->AddAdjustLine(label + row);
    }
    AppendSeriesUniDLines(*frame, heads, FormatUniDRowHeadOffsets);
    AppendSeriesLengthLines(*frame, true);
    AppendSeriesTempSwitchLines(*frame, columns);
    AppendSeriesServoPrintLines(*frame);
    return true;
}

#include "listup/adjust/AdjustDefaultBuilder.h"

#include "listup/adjust/AdjustFamilies.h"
#include "pages/ParamFileOpen.h"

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

bool ListUpDefault(TAdjustParamCore& page, int modelCode, int serialRecordId, int serialRecordSize, int)
{
    const std::optional<TAdjustBuilderFrame> frame =
        TAdjustBuilderFrame::Begin(page, modelCode, serialRecordId, serialRecordSize);
    if (!frame)
        return false;
    return AppendDefaultGroups(*frame, DefaultFrameValues(*frame));
}

#include "monitor/SlotColumnLayout.h"

#include "models/PrinterInfoRecord.h"
#include "monitor/MonitorCodeTables.h"
#include "settings/ModelData.h"

#include <algorithm>

TSlotColumnLayout ArrangeSlotColumns(const TSlotColumnParams& params, int modelNumber, int slotCount,
                                     const TSlotLayout& codes)
{
    TSlotColumnLayout out;
    const bool unknown = modelNumber == kModelNumberUnknown;
    const int count = std::clamp(slotCount, 0, kSlotColumns);
    out.OriginRight = params.AllOriginRight || std::ranges::find(params.OriginRightModels, modelNumber) !=
                                                   params.OriginRightModels.end();

    std::array<int, kSlotColumns> shownIndex{};
    int running = 0;
    for (int i = 0; i < kSlotColumns; ++i) {
        out.Shown[i] = unknown ? i < count : codes[i] != 0;
        out.Left[i] = -1;
        if (out.Shown[i]) {
            out.Left[i] = params.Start + out.ShownCount * params.Pitch;
            shownIndex[out.ShownCount++] = i;
        }
        if (unknown)
            out.Number[i] = std::to_string(i + 1);
        else if (codes[i] != 0)
            out.Number[i] = std::to_string(++running);
    }
    if (out.OriginRight)
        for (int k = 0; k < out.ShownCount / 2; ++k)
            std::swap(out.Left[shownIndex[k]], out.Left[shownIndex[out.ShownCount - 1 - k]]);

    out.RowWidth = params.Pitch * out.ShownCount - params.Gap;
    out.ClientWidth = out.RowWidth + params.Margin;
    return out;
}

TSlotLayout ModelSlotCodes(const TModelData* model)
{
    TSlotLayout codes{};
    if (!model || model->InkSlotColors.size() < codes.size())
        return codes;
    if (!ParseSlotLayoutCode(codes, model->InkSlotColors))
        codes.fill(0);
    return codes;
}

bool MachineTypeHidesSlots(int modelNumber, long long machineType)
{
    return (modelNumber == 27 && machineType == 3) || (modelNumber == 28 && machineType == 2);
}

TSlotLayout ShownSlotCodes(const TModelData* model, long long machineType)
{
    if (model && MachineTypeHidesSlots(model->ModelNumber, machineType))
        return TSlotLayout{};
    return ModelSlotCodes(model);
}

void ApplyPrinterInkLayout(TSlotLayout& codes, int modelNumber, int32_t inkSetCode, int inkType,
                           const std::string& serial)
{
    std::string layout;
    GetInkSlotLayout(modelNumber, inkSetCode, inkType, serial, layout);
    if (layout.empty())
        return;
    TSlotLayout read{};
    if (layout.size() >= read.size() && ParseSlotLayoutCode(read, layout))
        codes = read;
    else
        codes.fill(0);
}

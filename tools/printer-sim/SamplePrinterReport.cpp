#include "SamplePrinterReport.h"

#include "ListUpRecords.h"
#include "SampleHeaterSettings.h"
#include "SampleStatusReport.h"
#include "SysRptBuilder.h"

#include "monitor/MonitorCodeTables.h"
#include "monitor/SlotColumnLayout.h"
#include "settings/ModelData.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int32_t kNoLayoutInkSet = 0x6008;

int ShownSlots(const TSlotLayout& codes)
{
    return static_cast<int>(std::count_if(codes.begin(), codes.end(), [](int32_t c) { return c != 0; }));
}

// The ink set of the model's layouts that the monitors show as the model's own
// slots, else the first with as many slots as the model has, else the first
// with the most; kNoLayoutInkSet for a model without layouts.
int32_t InkSetCode(const TModelData& model, const std::string& serial)
{
    const TSlotLayout own = ModelSlotCodes(&model);
    const int count = std::atoi(model.InkSlotCount.c_str());
    int32_t chosen = kNoLayoutInkSet;
    int rank = -1;
    for (int32_t code : GetInkSetCodes(model.ModelNumber)) {
        TSlotLayout codes = own;
        ApplyPrinterInkLayout(codes, model.ModelNumber, code, 0, serial);
        const int shown = ShownSlots(codes);
        const int r = codes == own ? 200 : shown == count ? 100 : shown;
        if (r > rank) {
            rank = r;
            chosen = code;
        }
    }
    return chosen;
}

// The ink colour code of the smart chips (GetInkColor) of a slot code's colour, 0 for none.
int32_t ChipColour(int32_t slotCode)
{
    const char* name = HeadColorTable(slotCode).name;
    if (slotCode == 0 || name[0] == '\0')
        return 0;
    for (int code = 1; code <= 255; ++code) {
        ink_color_data colour{};
        GetInkColor(static_cast<uint8_t>(code), colour);
        if (colour.code == code && std::strcmp(colour.name, name) == 0)
            return code;
    }
    return 0;
}

}  // namespace

std::vector<uint8_t> SamplePrinterReport(const TModelData& model, const TRecordView& records, const std::string& serial,
                                         const TSampleFirmware& firmware)
{
    const sysrpt_binary_data& r = SysRptLayout();
    TSysRptBuilder report(SampleStatusReport(SampleHeaterSettings(model.ModelNumber, records)));
    report.SetBytes(r.main_firmware_version, ZeroFilledText(firmware.Main, 8));
    const std::vector<uint8_t> second =
        firmware.Shown().empty() ? std::vector<uint8_t>(8, 0xFF) : ZeroFilledText(firmware.Shown(), 8);
    report.SetBytes(r.second_firmware_version, second);
    report.SetBytes(r.second_firmware_version_block3, second);

    const int32_t inkSet = InkSetCode(model, serial);
    report.Set(r.ink_set_code, static_cast<uint32_t>(inkSet));
    TSlotLayout slots = ModelSlotCodes(&model);
    ApplyPrinterInkLayout(slots, model.ModelNumber, inkSet, 0, serial);
    for (size_t k = 0; k < slots.size(); ++k) {
        const chip_info_record& chip = r.chip_info[k + 1];
        const int32_t colour = ChipColour(slots[k]);
        if (colour != 0)
            report.Set(chip.ink_color_code, static_cast<uint32_t>(colour));
        else
            report.SetBytes(chip, std::vector<uint8_t>(sizeof(chip_info_record), 0xFF));
    }
    return report.Bytes();
}

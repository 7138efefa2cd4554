#include "monitor/SensorMonitorRules.h"

#include "monitor/InkSysMonitorRules.h"
#include "monitor/MonitorCodeTables.h"
#include "monitor/SysRptBinaryData.h"

#include <algorithm>

namespace SensorMonitorRules {

constexpr uint32_t kGrey = kInkLampGrey;
constexpr uint32_t kDark = 0x101010;
constexpr uint32_t kBlue = 0x0385E4;
constexpr uint32_t kYellow = 0xFFFF80;

constexpr int kOriginRight[] = {2, 3, 4, 5, 6, 7, 8, 11, 12, 15, 16, 17, 80, 86, 87, 89};
constexpr int kAllFourBars[] = {41, 46, 69};
constexpr int kCoverOnly[] = {2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 47, 48, 51, 65, 66, 80, 86, 87, 88, 89};

template <size_t N>
bool Listed(const int (&models)[N], int modelNumber)
{
    return std::find(std::begin(models), std::end(models), modelNumber) != std::end(models);
}

TSensorBarView Bar(int32_t value, const char* zero, const char* one)
{
    if (value == 0)
        return {zero, kDark, kGrey};
    if (value == 1)
        return {one, kGrey, kBlue};
    return {"Unknown", kDark, kYellow};
}

constexpr uint32_t Rgb(uint32_t bgr) { return (bgr & 0xFF) << 16 | (bgr & 0xFF00) | (bgr >> 16 & 0xFF); }

}  // namespace SensorMonitorRules

TSensorBars SensorBarsOf(int modelNumber)
{
    if (SensorMonitorRules::Listed(SensorMonitorRules::kAllFourBars, modelNumber))
        return TSensorBars::AllFour;
    if (SensorMonitorRules::Listed(SensorMonitorRules::kCoverOnly, modelNumber))
        return TSensorBars::CoverOnly;
    return TSensorBars::CoverAndMaintenance;
}

std::span<const int> SensorOriginRightModels() { return SensorMonitorRules::kOriginRight; }

TSensorLampRows SensorLampRowsOf(int inkSupplyType)
{
    TSensorLampRows rows;
    rows.CtrgCaption = CartridgeCaptionMessage(inkSupplyType);
    rows.NearCaption = NearEndCaptionMessage(inkSupplyType);
    rows.NearShown = inkSupplyType != 5;
    rows.CardShown = inkSupplyType == 5;
    return rows;
}

TSensorBarLayout SensorBarLayoutOf(TSensorBars bars)
{
    // Captions and bars are 30 high, 50 apart, the first 20 below the columns.
    constexpr int kColumnTop = 20, kRowHeight = 30, kRowPitch = 50, kGap = 20;
    TSensorBarLayout layout;
    layout.Shown = {true, bars != TSensorBars::CoverOnly, bars != TSensorBars::CoverOnly,
                    bars == TSensorBars::AllFour};
    int last = 0;
    for (int row = 0; row < SensorBarRows; ++row) {
        layout.Top[size_t(row)] = kColumnTop + kSensorColumnHeight + kGap + kRowPitch * row;
        if (layout.Shown[size_t(row)])
            last = layout.Top[size_t(row)];
    }
    layout.ButtonTop = last + kRowHeight + kGap;
    layout.ClientHeight = layout.ButtonTop + kRowHeight + kGap;
    return layout;
}

TSensorView SensorViewOf(const sysrpt_binary_data& record, const TSlotLayout& slotCodes)
{
    TSensorView view;
    for (size_t i = 0; i < kSensorSlots; ++i) {
        TSensorSlotView& slot = view.Slots[i];
        const slot_color_data& colour = HeadColorTable(slotCodes[i]);
        slot.ChipName = colour.name;
        slot.ChipText = SensorMonitorRules::Rgb(colour.text_color);
        slot.ChipBack = SensorMonitorRules::Rgb(colour.back_color);
        slot.Ctrg = CartridgeLampRgb(record.cartridge_flag[i]);
        slot.Near = NearEndLampRgb(record.ink_near_end_flag[i]);
        slot.Card = CardLampRgb(record.sc_card_error_slots, int(i));
        // A chip read lights like a cartridge: 1 green, 0 red.
        slot.Read = CartridgeLampRgb(record.chip_info[i + 1].chip_read_flag);
    }
    view.Bars[CoverBar] = SensorMonitorRules::Bar(record.cover_open_flag, "Close", "Open");
    view.Bars[MainteLBar] = SensorMonitorRules::Bar(record.maintenance_cover_l_open_flag, "Close", "Open");
    view.Bars[MainteRBar] = SensorMonitorRules::Bar(record.maintenance_cover_r_open_flag, "Close", "Open");
    view.Bars[PfOriginBar] = SensorMonitorRules::Bar(record.pf_origin_sensor_flag, "Off", "On");
    return view;
}

TSensorBarView SensorBlankBar() { return {"-", SensorMonitorRules::kDark, SensorMonitorRules::kGrey}; }

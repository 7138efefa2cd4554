#include "monitor/InkSysMonitorRules.h"

#include "monitor/StateMonitorRules.h"
#include "monitor/SysRptBinaryData.h"

#include <algorithm>

namespace InkSysMonitorRules {

constexpr int kOriginRight[] = {2, 3, 4, 5, 6, 7, 11, 12, 15, 16, 17, 80, 86, 87, 89};

// The paired monitor's layouts by ink-set code (low byte: colours, next byte: ink type).
const struct {
    int32_t code;
    const char* layout;
} kPairedLayouts[] = {
    {0x1004, "112233440000"}, {0x2004, "112233440000"}, {0x3004, "112233440000"}, {0x5004, "112233440000"},
    {0x6004, "112233440000"}, {0x7004, "112233440000"}, {0x3007, "3827114E0000"}, {0x6007, "36251F4A0000"},
    {0x7007, "36251F4A0000"}, {0x1008, "36251D4A0000"}, {0x2008, "36251D4A0000"}, {0x5008, "36251D4A0000"},
    {0x6008, "3625174A0000"},
};

}  // namespace InkSysMonitorRules

const std::span<const int> kInkSysOriginRightModels = InkSysMonitorRules::kOriginRight;

TSlotColumnParams InkSysColumnParams()
{
    TSlotColumnParams p;
    p.Start = 110;
    p.Pitch = 50;
    p.Gap = 10;
    p.Margin = 120;
    p.OriginRightModels = kInkSysOriginRightModels;
    return p;
}

TSlotColumnParams PairedInkSysColumnParams()
{
    TSlotColumnParams p = InkSysColumnParams();
    p.OriginRightModels = {};
    p.AllOriginRight = true;
    return p;
}

bool ValveUnshown(int modelNumber)
{
    return modelNumber == 20 || modelNumber == 62;
}

TValveView ValveViewOf(int32_t closedFlag)
{
    if (closedFlag == 0)
        return {kInkLampGreen, "open", true};
    if (closedFlag == 1)
        return {kInkLampWhite, "close", false};
    return {};
}

uint32_t CartridgeLampRgb(int32_t flag)
{
    return flag == 1 ? kInkLampGreen : flag == 0 ? kInkLampRed : kInkLampGrey;
}

uint32_t NearEndLampRgb(int32_t flag)
{
    return flag == 0 ? kInkLampGreen : flag == 1 ? kInkLampRed : kInkLampGrey;
}

uint32_t CardLampRgb(uint32_t cardBits, int unit)
{
    return (cardBits >> unit) & 1u ? kInkLampRed : kInkLampGreen;
}

TInkSysView InkSysViewOf(const sysrpt_binary_data& record, int modelNumber)
{
    TInkSysView view;
    const bool valveKept = ValveUnshown(modelNumber);
    for (int n = 0; n < kSlotColumns; ++n) {
        TInkUnitView& u = view.Units[size_t(n)];
        u.SubL = FlagLampRgb(record.sub_tank_low_flag[size_t(n)]);
        u.SubH = FlagLampRgb(record.sub_tank_high_flag[size_t(n)]);
        u.ValveKept = valveKept;
        // A kept valve only shows "-" as its caption.
        u.Valve = valveKept ? TValveView{} : ValveViewOf(record.valve_closed_flag[size_t(n)]);
        u.Cartridge = CartridgeLampRgb(record.cartridge_flag[size_t(n)]);
        u.NearEnd = NearEndLampRgb(record.ink_near_end_flag[size_t(n)]);
        u.Card = CardLampRgb(record.sc_card_error_slots, n);
    }
    for (size_t h = 0; h < view.HeadC.size(); ++h) {
        view.HeadC[h] = HeadValueText(record.head_temperature[h]);
        view.HeadF[h] = HeadFahrenheitText(record.head_temperature[h]);
    }
    const auto known = [](int32_t v) { return v == 0 || v == 1; };
    view.SubTankRow = known(record.sub_tank_low_flag[0]);
    view.ValveRow = known(record.valve_closed_flag[0]);
    return view;
}

std::string PairedInkSetLayout(int32_t inkSetCode)
{
    for (const auto& row : InkSysMonitorRules::kPairedLayouts)
        if (row.code == inkSetCode)
            return row.layout;
    return "000000000000";
}

TInkRowsLayout StackInkRows(const TInkRowsShown& shown, bool paired)
{
    TInkRowsLayout out;
    int y = kInkNumPanelHeight;
    for (int row = 0; row < InkRows; ++row) {
        if (!shown.Rows[size_t(row)])
            continue;
        out.PanelTop[size_t(row)] = y;
        if (row == InkSubRow && paired) {
            // The sub-tank captions stand beside the pair panels.
            out.CaptionTop[size_t(row)] = kInkPairPanelTop + 12;
            out.SubLCaptionTop = out.CaptionTop[size_t(row)] + 20;
        } else {
            out.CaptionTop[size_t(row)] = y + 15;
            if (row == InkSubRow)
                out.SubLCaptionTop = out.CaptionTop[size_t(row)] + 25;
        }
        y += row == InkSubRow ? kInkSubPanelHeight : kInkRowPanelHeight;
    }
    out.UnitHeight = y + 5;
    y = kInkUnitTop + out.UnitHeight + 10;
    for (size_t h = 0; h < shown.HeadLines.size(); ++h) {
        if (!shown.HeadLines[h])
            continue;
        out.HeadTop[h] = y;
        y += kInkHeadLineHeight + 10;
    }
    out.ButtonTop = y;
    out.ClientHeight = y + kInkButtonHeight + 10;
    return out;
}

TInkRowsShown InkRowsFor(int inkSupplyType, int headCount, bool paired, bool subTankRow, bool valveRow)
{
    TInkRowsShown s;
    s.Rows[InkSubRow] = subTankRow;
    s.Rows[InkValveRow] = valveRow;
    s.Rows[InkCtrgRow] = true;
    s.Rows[InkNearRow] = inkSupplyType != 5;
    s.Rows[InkCardRow] = inkSupplyType == 5;
    const int lines = headCount == 2 ? 2 : headCount == 4 && !paired ? 4 : 1;
    for (int h = 0; h < lines; ++h)
        s.HeadLines[size_t(h)] = true;
    return s;
}

int HeadLineOneMessage(const TInkRowsShown& shown)
{
    return shown.HeadLines[1] ? ISMON_LABEL_HD1_TEMP_CAP : ISMON_LABEL_HD_TEMP_CAP;
}

int CartridgeCaptionMessage(int inkSupplyType)
{
    return inkSupplyType == 5 ? ISMON_LABEL_INKBAG_CAP : ISMON_LABEL_CTRGE_CAP;
}

int NearEndCaptionMessage(int inkSupplyType)
{
    return inkSupplyType == 3 ? ISMON_LABEL_SC_CARD_CAP : ISMON_LABEL_NEAR_E_CAP;
}

int HeadLineWidth(int rowWidth)
{
    return std::max(rowWidth, 0);
}

int HeadBasePanelLeft(int rowWidth)
{
    return HeadLineWidth(rowWidth) / 2 - kInkBasePanelWidth / 2;
}

std::array<int, kInkPairs> PairPanelLefts(const TSlotColumnLayout& columns)
{
    std::array<int, kInkPairs> lefts{};
    for (size_t j = 0; j < lefts.size(); ++j) {
        int left = -1;
        for (size_t i : {2 * j, 2 * j + 1})
            if (columns.Shown[i] && (left < 0 || columns.Left[i] < left))
                left = columns.Left[i];
        lefts[j] = left;
    }
    return lefts;
}

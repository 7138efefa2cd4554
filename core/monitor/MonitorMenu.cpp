#include "monitor/MonitorMenu.h"

#include "common/IntegerText.h"
#include "settings/ModelData.h"

const std::array<TMonitorDialog, kMonitorDialogCount> kMonitorCloseOrder = {
    TMonitorDialog::InkSys, TMonitorDialog::CSmart, TMonitorDialog::Heater,
    TMonitorDialog::HeaterTmpShift, TMonitorDialog::HeaterTmpShiftLogging, TMonitorDialog::OqInkSys,
    TMonitorDialog::SthInkSys, TMonitorDialog::InkCredit, TMonitorDialog::HdTmpShift,
    TMonitorDialog::HdVoltTemp, TMonitorDialog::AkTmpShift, TMonitorDialog::HdTmpShiftLogging1,
    TMonitorDialog::HdTmpShiftLogging2, TMonitorDialog::AkTmpShiftLogging, TMonitorDialog::AkLRTmpDiffLogging,
    TMonitorDialog::UvTmpShift, TMonitorDialog::UvTmpShiftLogging, TMonitorDialog::Sensor,
};

const std::array<TMonitorMenuEntry, kMonitorMenuEntries> kMonitorMenu = {{
    {"InkSysMonMenuPanel", "InkSysMonLabel", 928, 0, 2},
    {"CSChipMonMenuPanel", "CSChipMonLabel", 929, 1, 3},
    {"HeaterMonMenuPanel", "HeaterMonLabel", 931, 2, 4},
    {"HtTmpShiftMonMenuPanel", "HtTmpShiftMonLabel", 932, 12, 5},
    {"HtTmpShiftLogMenuPanel", "HtTmpShiftLogLabel", 933, 13, 6},
    {"HdVoltTempMonMenuPanel", "HdVoltTempMonLabel", 935, 3, 7},
    {"HdTmpShiftMonMenuPanel", "HdTmpShiftMonLabel", 934, 4, 8},
    {"HdTmpShiftLogMenuPanel", "HdTmpShiftLogLabel", 936, 5, 9},
    {"AkTmpShiftMonMenuPanel", "AkTmpShiftMonLabel", 937, 6, 10},
    {"AkTmpShiftLogMenuPanel", "AkTmpShiftLogLabel", 938, 7, 11},
    {"AkLRTmpDifLogMenuPanel", "AkLRTmpDifLogLabel", 939, 8, 12},
    {"UvTmpShiftMonMenuPanel", "UvTmpShiftMonLabel", 940, 10, 14},
    {"UvTmpShiftLogMenuPanel", "UvTmpShiftLogLabel", 941, 11, 15},
    {"SensorMonMenuPanel", "SensorMonLabel", -1, 9, 13},
}};

const TModelData* FindModelData(const std::map<std::string, TModelData>& map, const std::string& name)
{
    const auto it = map.find(name);
    return it == map.end() ? nullptr : &it->second;
}

int DecimalOrZero(const std::string& text)
{
    int64_t value = 0;
    return TryReadInteger(text, 32, value) ? static_cast<int>(value) : 0;
}

void ArrangeMonitorMenu(TMonitorMenuLayout& layout)
{
    int y = kMenuTop;
    for (int i = 0; i < kMonitorMenuEntries; ++i) {
        if (!layout.Visible[static_cast<size_t>(i)])
            continue;
        layout.Top[static_cast<size_t>(i)] = y;
        y += kMenuEntryHeight + kMenuEntryGap;
    }
    layout.ClientHeight = y + kFwVerPanelHeight + kSerialPanelHeight + 10;
}

TMonitorMenuLayout ComputeMonitorMenu(const TModelData* monitorModel, int seriesCode)
{
    TMonitorMenuLayout layout;
    layout.ChipLabelMessage = seriesCode == 21 ? 930 : 929;
    if (monitorModel) {
        TMonitorFlags flags{};
        if (TGuiControlRecord().GetMonitorFlags(static_cast<uint8_t>(monitorModel->ModelNumber), flags) != 0)
            flags.fill(0);
        for (size_t i = 0; i < kMonitorMenu.size(); ++i)
            layout.Visible[i] = flags[static_cast<size_t>(kMonitorMenu[i].Flag)] == 1;
        layout.ChipLabelVisible = DecimalOrZero(monitorModel->MonitorKind) != 0;
    }
    ArrangeMonitorMenu(layout);
    return layout;
}

void SetHeaterEntries(TMonitorMenuLayout& layout, bool present)
{
    for (int i : kHeaterMenuEntries)
        layout.Visible[static_cast<size_t>(i)] = present;
    ArrangeMonitorMenu(layout);
}

bool MonitorDialogForTag(int tag, int seriesCode, int modelCode, int headCount, TMonitorDialog& out)
{
    using D = TMonitorDialog;
    switch (tag) {
    case 0:
        out = seriesCode >= 20 && seriesCode <= 22        ? D::OqInkSys
              : seriesCode == 6 && modelCode == 8          ? D::SthInkSys
                                                           : D::InkSys;
        return true;
    case 1: out = seriesCode == 21 ? D::InkCredit : D::CSmart; return true;
    case 2: out = D::Heater; return true;
    case 3: out = D::HdVoltTemp; return true;
    case 4: out = D::HdTmpShift; return true;
    case 5: out = headCount > 2 ? D::HdTmpShiftLogging2 : D::HdTmpShiftLogging1; return true;
    case 6: out = D::AkTmpShift; return true;
    case 7: out = D::AkTmpShiftLogging; return true;
    case 8: out = D::AkLRTmpDiffLogging; return true;
    case 9: out = D::Sensor; return true;
    case 10: out = D::UvTmpShift; return true;
    case 11: out = D::UvTmpShiftLogging; return true;
    case 12: out = D::HeaterTmpShift; return true;
    case 13: out = D::HeaterTmpShiftLogging; return true;
    default: return false;
    }
}

bool IsTimedMonitor(TMonitorDialog dialog)
{
    switch (dialog) {
    case TMonitorDialog::HdTmpShiftLogging1:
    case TMonitorDialog::HdTmpShiftLogging2:
    case TMonitorDialog::AkTmpShiftLogging:
    case TMonitorDialog::AkLRTmpDiffLogging:
    case TMonitorDialog::UvTmpShiftLogging:
    case TMonitorDialog::HeaterTmpShiftLogging:
        return false;
    default:
        return true;
    }
}

const char* CaptionLabelOf(TMonitorDialog dialog)
{
    switch (dialog) {
    case TMonitorDialog::InkSys:
    case TMonitorDialog::OqInkSys:
    case TMonitorDialog::SthInkSys:
        return "InkSysMonLabel";
    case TMonitorDialog::CSmart:
    case TMonitorDialog::InkCredit:
        return "CSChipMonLabel";
    case TMonitorDialog::Heater:
        return "HeaterMonLabel";
    case TMonitorDialog::Sensor:
        return "SensorMonLabel";
    default:
        return nullptr;
    }
}

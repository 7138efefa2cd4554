// Ink-system monitor: per ink unit of the monitored model its number and ink
// colour, the sub-tank's high and low sensors, the two-way valve, the
// cartridge or ink bag, the near-end sensor or S/C card, and below the units
// the head temperatures in Celsius and Fahrenheit. Opened live from the
// launcher or, from the monitoring-information page, as a snapshot of the
// page's record. The slot colours follow the printer's ink set for the
// models that have one.
#pragma once

#include "monitors/InkSysMonitorBase.h"

class TInkSysMonitorDlg final : public TInkSysMonitorBase {
    Q_OBJECT
public:
    explicit TInkSysMonitorDlg(TLiveMonitorHost& host);

    // Paints one record for the model number (ShowStatus of the form).
    void ShowStatus(int modelNumber, const sysrpt_binary_data& record);
    void SetInkSysMonitorDlgTexts();

    // The unit valves' lamps.
    std::array<TPanel*, kUnits>& TwoWayShapes = ValveMarks;

protected:
    void SetTexts() override { SetInkSysMonitorDlgTexts(); }
    TSlotColumnParams ColumnParams() const override { return InkSysColumnParams(); }
    void UpdateSlotCodes(int modelNumber, const sysrpt_binary_data& record) override;
};

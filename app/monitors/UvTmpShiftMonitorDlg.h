// UV LED temperature monitor: the lamp's temperature and a chart of its
// latest 100 readings (-20 to 120 degrees).
#pragma once

#include "monitor/ReadingHistory.h"
#include "monitors/LiveMonitorDlg.h"

#include <cstdint>

class QLabel;
class QPushButton;
class TTempChartPanel;
class TTrendChart;

class TUvTmpShiftMonitorDlg final : public TLiveMonitorDlg {
    Q_OBJECT
public:
    explicit TUvTmpShiftMonitorDlg(TLiveMonitorHost& host);

    // Each call adds a reading to the history: the same record shown twice is pushed twice.
    void ShowUvTemperature(const sysrpt_binary_data& record);
    void SetUvTmpShiftMonitorDlgTexts();

    TTempChartPanel* Uv_Temp_Panel = nullptr;
    // The panel's chart, taken from Uv_Temp_Panel in the constructor, as UV_Temp_ValLabel is its
    // label.
    TTrendChart* UV_Temp_Chart = nullptr;
    QLabel* UV_Temp_ValLabel = nullptr;
    // Holds readings as the record gives them, not chart values; UvTempPlot converts them when the
    // chart is drawn.
    TReadingHistory<int32_t> UvTempHistory;
    QPushButton* CancelButton = nullptr;

protected:
    void SetTexts() override { SetUvTmpShiftMonitorDlgTexts(); }
    void ResetAndLayout() override;
    void Display(const sysrpt_binary_data& record) override { ShowUvTemperature(record); }
    void FormResize() override;
};

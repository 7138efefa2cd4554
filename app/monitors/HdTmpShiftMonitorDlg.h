// Head temperature monitor: one panel per head of the monitored model, two
// to a row, each with the head's temperature and a chart of its latest 100
// readings (0 to 50 degrees). Model 106 shows the head-unit temperatures.
#pragma once

#include "monitor/ReadingHistory.h"
#include "monitors/LiveMonitorDlg.h"

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;
class TTempChartPanel;
class TTrendChart;

class THdTmpShiftMonitorDlg final : public TLiveMonitorDlg {
    Q_OBJECT
public:
    static constexpr int kHeads = 12;
    explicit THdTmpShiftMonitorDlg(TLiveMonitorHost& host);

    void ShowHeadTemperatures(const sysrpt_binary_data& record);
    void SetHdTmpShiftMonitorDlgTexts();

    std::array<TTempChartPanel*, kHeads> TempPanels{};
    std::array<TTrendChart*, kHeads> TempCharts{};
    std::array<QLabel*, kHeads> TempValueLabels{};
    std::array<TReadingHistory<uint8_t>, kHeads> HeadTempHistory{};
    QPushButton* CancelButton = nullptr;

protected:
    void SetTexts() override { SetHdTmpShiftMonitorDlgTexts(); }
    void ResetAndLayout() override;
    void Display(const sysrpt_binary_data& record) override;
    void FormResize() override;
};

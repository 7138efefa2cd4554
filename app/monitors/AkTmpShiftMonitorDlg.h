// Air-knife temperature monitor: knife 1 above knife 2, each with its
// temperature and a chart of its latest 100 readings (0 to 250 degrees).
#pragma once

#include "monitor/ReadingHistory.h"
#include "monitors/LiveMonitorDlg.h"

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;
class TTempChartPanel;
class TTrendChart;

class TAkTmpShiftMonitorDlg final : public TLiveMonitorDlg {
    Q_OBJECT
public:
    // Sizes the arrays below and bounds the loops over the record's readings, so it must not
    // exceed the number of knives the record holds.
    static constexpr int kKnives = 2;
    explicit TAkTmpShiftMonitorDlg(TLiveMonitorHost& host);

    void ShowAirknifeTemperatures(const sysrpt_binary_data& record);
    void SetAkTmpShiftMonitorDlgTexts();

    // In these arrays index 0 is knife 1. The panels are children of the dialog, so Qt deletes
    // them.
    std::array<TTempChartPanel*, kKnives> TempPanels{};
    std::array<TTrendChart*, kKnives> TempCharts{};
    std::array<QLabel*, kKnives> TempValueLabels{};
    // Kept between records and plotted whole; emptied by ResetAndLayout.
    std::array<TReadingHistory<uint16_t>, kKnives> AirknifeTempHistory{};
    QPushButton* CancelButton = nullptr;

protected:
    void SetTexts() override { SetAkTmpShiftMonitorDlgTexts(); }
    void ResetAndLayout() override;
    void Display(const sysrpt_binary_data& record) override { ShowAirknifeTemperatures(record); }
    void FormResize() override;
};

// Head temperature logging for a model with one or two heads: one window of
// samples, one log file (Head_N_Tmp_Log.txt) and one chart per head, the
// charts in top-aligned panels one above the other.
#pragma once

#include "monitors/HeadTempLoggingDlg.h"

#include <array>

class THdTmpShiftLogging1Dlg final : public THeadTempLoggingDlg {
    Q_OBJECT
public:
    static constexpr int kHeadPlaces = 2;

    explicit THdTmpShiftLogging1Dlg(TLiveMonitorHost& host);

    void SetHdTmpShiftLogging1DlgTexts();

    // HD1_TempShiftPanel / HD1_GroupBox / HD1_Temp_Log_Chart and head 2's.
    std::array<TLogChartPanel, kHeadPlaces> HeadPanels;
    std::array<TTrendChart*, kHeadPlaces> TempCharts{};

protected:
    void SetTexts() override { SetHdTmpShiftLogging1DlgTexts(); }
    std::vector<TTrendChart*> Charts() const override { return {TempCharts.begin(), TempCharts.end()}; }
    int ShowLayout() override;
    std::optional<int> LayOutCharts(int top, int height) override;
};

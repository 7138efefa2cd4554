// Head temperature logging for a model with three to twelve heads: one window
// of samples, one log file (Head_N_Tmp_Log.txt) and one chart per head, the
// head panels in two columns (odd heads left, even right) of 120 px rows.
// With an odd head count the last head's panel takes the left column of an
// extra row, and the form is sized for (count + 1) / 2 rows.
#pragma once

#include "monitors/HeadTempLoggingDlg.h"

#include <array>

class THdTmpShiftLogging2Dlg final : public THeadTempLoggingDlg {
    Q_OBJECT
public:
    static constexpr int kHeadPlaces = 12;

    explicit THdTmpShiftLogging2Dlg(TLiveMonitorHost& host);

    void SetHdTmpShiftLogging2DlgTexts();

    // HDn_Temp_Log_Panel / HDn_GroupBox / HDn_Temp_Log_Chart, heads 1 to 12.
    std::array<TLogChartPanel, kHeadPlaces> HeadPanels;
    std::array<TPanel*, kHeadPlaces> TempPanels{};
    std::array<TTrendChart*, kHeadPlaces> TempCharts{};

protected:
    void SetTexts() override { SetHdTmpShiftLogging2DlgTexts(); }
    std::vector<TTrendChart*> Charts() const override { return {TempCharts.begin(), TempCharts.end()}; }
    int ShowLayout() override;
    std::optional<int> LayOutCharts(int top, int height) override;
};

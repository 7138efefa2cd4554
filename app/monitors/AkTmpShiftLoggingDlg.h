// Air-knife temperature logging: the temperatures of both air knives sampled
// from the launcher's live record, one window of samples and one log file
// (Airknife_1_Tmp_Log.txt, Airknife_2_Tmp_Log.txt) per knife in the air-knife
// logging folder, rewritten whole at each tick, one chart per knife.
#pragma once

#include "monitors/TempLoggingDlg.h"

#include <array>

class TAkTmpShiftLoggingDlg final : public TTempLoggingDlg {
    Q_OBJECT
public:
    explicit TAkTmpShiftLoggingDlg(TLiveMonitorHost& host);

    void SetAkTmpShiftLoggingDlgTexts();

    // AK1_TempShiftPanel / AK1_GroupBox / AK1_Temp_Log_Chart and knife 2's.
    std::array<TLogChartPanel, 2> KnifePanels;
    std::array<TTrendChart*, 2> TempCharts{};

protected:
    void SetTexts() override { SetAkTmpShiftLoggingDlgTexts(); }
    TLoggingSettingTexts LoggingSettings() override;
    std::vector<TTrendChart*> Charts() const override { return {TempCharts.begin(), TempCharts.end()}; }
    std::vector<int64_t> Samples(const sysrpt_binary_data& live) override;
    int ShowLayout() override;
    std::optional<int> LayOutCharts(int top, int height) override;
};

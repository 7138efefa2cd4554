// UV LED temperature logging: the lamp's temperature sampled from the
// launcher's live record into one window of samples, rewritten whole to
// UvLed_Tmp_Log.txt in the UV logging folder at each tick and drawn on one
// chart (TTempLoggingDlg runs the cycle).
#pragma once

#include "monitors/TempLoggingDlg.h"

class TUvTmpShiftLoggingDlg final : public TTempLoggingDlg {
    Q_OBJECT
public:
    explicit TUvTmpShiftLoggingDlg(TLiveMonitorHost& host);

    void SetUvTmpShiftLoggingDlgTexts();

    TLogChartPanel UV_TempShift;  // UV_TempShiftPanel, UV_Temp_Log_GrpBox
    TTrendChart* UV_Temp_Log_Chart = nullptr;

protected:
    void SetTexts() override { SetUvTmpShiftLoggingDlgTexts(); }
    TLoggingSettingTexts LoggingSettings() override;
    std::vector<TTrendChart*> Charts() const override { return {UV_Temp_Log_Chart}; }
    std::vector<int64_t> Samples(const sysrpt_binary_data& live) override;
    int ShowLayout() override;
    std::optional<int> LayOutCharts(int top, int height) override;
};

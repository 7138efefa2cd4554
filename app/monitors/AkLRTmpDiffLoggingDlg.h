// Air-knife left-right difference logging: after Start it watches both air
// knives every 3 s (readings, their difference and a chart of the latest 60
// of each); once either knife reaches 189 degrees it waits four more ticks
// and then logs 60 pairs with an OK/NG judgement of each difference into one
// text file named after the printer's serial number, ending with the run's
// overall judgement. Its captions are the form's own in every language.
#pragma once

#include "monitor/AirknifeDiffJudge.h"
#include "monitor/ReadingHistory.h"
#include "monitors/TempLoggingDlg.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;

class TAkLRTmpDiffLoggingDlg final : public TTempLoggingDlg {
    Q_OBJECT
public:
    explicit TAkLRTmpDiffLoggingDlg(TLiveMonitorHost& host);

    const TAirknifeDiffJudge& Judge() const { return judge_; }
    // The readings charted, knife 1 and knife 2 (no data as 0).
    using TDisplayBuffer = TReadingHistory<int32_t, kAirknifeDiffPlots>;
    const std::array<TDisplayBuffer, 2>& DisplayBuffers() const { return display_; }
    // The log file of the linked printer in the air-knife logging folder.
    std::filesystem::path LogPath();

    TPanel* AK_LR_TempShiftPanel = nullptr;
    QGroupBox* AK_LR_GroupBox = nullptr;
    QLabel* Label2 = nullptr;
    TTrendChart* AK_LR_Temp_Log_Chart = nullptr;
    TPanel* AK_LR_TempPanel = nullptr;
    QLineEdit* Akf1_Heater_Edit = nullptr;
    QLineEdit* Akf2_Heater_Edit = nullptr;
    QLineEdit* Akf_DiffTmp_Edit = nullptr;
    TPanel* AK_LR_IgktPanel = nullptr;
    TPanel* LogStartShape = nullptr;
    QLabel* LogSt_Label = nullptr;
    TPanel* Judge_Shape = nullptr;
    QLabel* Judge_Label = nullptr;

protected:
    void SetTexts() override {}
    TLoggingSettingTexts LoggingSettings() override;
    TLoggingPlan LoggingPlan(const TLoggingSettingTexts& settings) override;
    QString DurationText(const TLoggingPlan& plan) const override;
    std::vector<TTrendChart*> Charts() const override { return {AK_LR_Temp_Log_Chart}; }
    int SeriesCount() override { return 2; }
    std::vector<int64_t> Samples(const sysrpt_binary_data& live) override;
    int ShowLayout() override;
    std::optional<int> LayOutCharts(int top, int height) override;
    void RunStarted() override;
    void Display(const sysrpt_binary_data& record) override;

private:
    void ClearLamps();

    TAirknifeDiffJudge judge_;
    std::array<TDisplayBuffer, 2> display_{};
};

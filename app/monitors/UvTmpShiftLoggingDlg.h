// UV LED temperature logging: the lamp's temperature sampled from the
// launcher's live record at the chosen interval into one window of samples,
// rewritten whole to UvLed_Tmp_Log.txt in the UV logging folder at each tick
// and drawn on one chart. Made once, hidden; the launcher shows it modelessly
// and starts no timer for it: only Start does.
#pragma once

#include "monitor/TempLoggingCycle.h"
#include "monitors/LiveMonitorDlg.h"

#include <functional>

class QAction;
class QGroupBox;
class QLabel;
class QMenuBar;
class QPushButton;
class TPanel;
class TTrendChart;

class TUvTmpShiftLoggingDlg final : public TLiveMonitorDlg {
    Q_OBJECT
public:
    explicit TUvTmpShiftLoggingDlg(TLiveMonitorHost& host);

    void SetUvTmpShiftLoggingDlgTexts();
    void StartButtonClick();
    void StopButtonClick();
    void CloseButtonClick();
    void LoggingSetupMenuClick();
    void StopLogging();
    // Reads the UV logging settings again (Show, and the setup dialog's OK):
    // plot count, the chart's bottom axis and the three labels. A running
    // run keeps its own plot count.
    void PrepareLogging();

    // The local time of the start date and the last update (tests fix it).
    std::function<TSystemTime()> Clock = GetLocalSystemTime;
    // Opens the logging setup dialog in the given mode (the wiring sets it).
    std::function<void(unsigned mode)> OnLoggingSetup;

    // The launcher starts no timer for a logging dialog: only Start does.
    void StartTimer() override {}

    const TTempLoggingCycle& Cycle() const { return cycle_; }
    std::string BoxTitle;

    QMenuBar* MainMenu1 = nullptr;
    QAction* LoggingSetupMenu = nullptr;
    TPanel* LogDetailPanel = nullptr;
    QLabel* CntLabel = nullptr;
    QLabel* DateLabel = nullptr;
    QLabel* TimeLabel = nullptr;
    QLabel* ItvlLabel = nullptr;
    TPanel* LoggingLinePanel = nullptr;
    TPanel* UV_TempShiftPanel = nullptr;
    QGroupBox* UV_Temp_Log_GrpBox = nullptr;
    TTrendChart* UV_Temp_Log_Chart = nullptr;
    QPushButton* StartButton = nullptr;
    QPushButton* StopButton = nullptr;
    QPushButton* CancelButton = nullptr;

protected:
    void SetTexts() override { SetUvTmpShiftLoggingDlgTexts(); }
    void ResetAndLayout() override;
    void Display(const sysrpt_binary_data& record) override;
    void FormResize() override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    int MenuHeight() const;
    void SetIdleControls();

    TTempLoggingCycle cycle_;
};

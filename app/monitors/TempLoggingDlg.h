// The frame every temperature logging dialog shares: the setup menu, the
// detail strip (plot counter, start date, time, interval), the blinking
// logging line, Start / Stop / Close with their confirmations, the run of a
// TTempLoggingCycle ticked by Timer1, the warning at a run's first failed log
// write and the end box. Made once, hidden; the launcher shows it modelessly
// and starts no timer for it: only Start does. Closing it in any way but the
// Close button (title bar, Esc, the launcher) stops a run without asking.
//
// A dialog derives from this class, builds its charts in its constructor,
// sets its design caption, calls Finish() at the end and supplies:
//   LoggingSettings  its folder, hours and interval texts of the settings;
//   Charts           all its charts, in series order (series i draws on
//                    chart i); SeriesCount says how many are in use;
//   Samples          one reading per series in use from the live record;
//   ShowLayout       at each showing: shows/hides its panels and gives the
//                    client height below the menu (the width is 800);
//   LayOutCharts     at each resize: places its panels in the chart area and
//                    gives the height they take (the buttons go under it);
//   SetTexts         its text setter (ApplyLoggingTexts does the usual rows).
// A dialog with a run of its own may also supply LoggingPlan (a fixed plan),
// DurationText (its time label) and RunStarted (what it readies at Start).
// A dialog with a tick of its own overrides Display and uses Blink,
// TickCycle, EndRun, ShowCounter, ShowBox, RunCycle and StopLogging from here.
#pragma once

#include "monitor/TempLoggingCycle.h"
#include "monitors/LiveMonitorDlg.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QMenuBar;
class QPushButton;
class TPanel;
class TTrendChart;

// What tells one logging dialog apart from the others.
struct TTempLoggingKind {
    const TLogFormat* Format;  // its log files
    unsigned SetupMode;        // the logging setup dialog's mode of this dialog
    int BoxTitleId;            // message of its boxes' title (fetched again at each tick)
    unsigned SeriesBgr;        // line colour of its charts, 0xBBGGRR
};

// The three logging settings of a dialog, as stored.
struct TLoggingSettingTexts {
    std::string Folder;
    std::string Hours;
    std::string Interval;
};

// One series' chart as the dialogs build it: a panel holding a group box
// holding the chart.
struct TLogChartPanel {
    TPanel* Panel = nullptr;
    QGroupBox* Box = nullptr;
    TTrendChart* Chart = nullptr;
};

class TTempLoggingDlg : public TLiveMonitorDlg {
    Q_OBJECT
public:
    TTempLoggingDlg(const QString& name, TLiveMonitorHost& host, const TTempLoggingKind& kind);

    void StartButtonClick();
    void StopButtonClick();
    // The Close button: asks while logging, then closes.
    void CloseButtonClick();
    void LoggingSetupMenuClick();
    // Ends a run: timer off, buffers released, controls idle. Charts, labels
    // and files stay. A second call changes nothing.
    void StopLogging();
    // Reads the settings again (each showing, and the setup dialog's OK):
    // plot count, the bottom axes of the charts in use and the three labels.
    // A running run keeps its own plot count, axes and counter text; the
    // change applies at the next Start.
    void PrepareLogging();

    // The local time of the start date and the last update (tests fix it).
    std::function<TSystemTime()> Clock = GetLocalSystemTime;
    // Opens the logging setup dialog in the given mode (the wiring sets it).
    std::function<void(unsigned mode)> OnLoggingSetup;

    // The launcher starts no timer for a logging dialog: only Start does.
    void StartTimer() override {}

    const TTempLoggingCycle& Cycle() const { return cycle_; }
    unsigned SetupMode() const { return kind_.SetupMode; }
    std::string BoxTitle;

    QMenuBar* MainMenu1 = nullptr;
    QAction* LoggingSetupMenu = nullptr;
    TPanel* LogDetailPanel = nullptr;
    QLabel* CntLabel = nullptr;
    QLabel* DateLabel = nullptr;
    QLabel* TimeLabel = nullptr;
    QLabel* ItvlLabel = nullptr;
    TPanel* LoggingLinePanel = nullptr;
    QPushButton* StartButton = nullptr;
    QPushButton* StopButton = nullptr;
    QPushButton* CancelButton = nullptr;

protected:
    virtual TLoggingSettingTexts LoggingSettings() = 0;
    virtual std::vector<TTrendChart*> Charts() const = 0;
    // The series in use now (at Start, at each tick and for the axes).
    virtual int SeriesCount() { return int(Charts().size()); }
    virtual std::vector<int64_t> Samples(const sysrpt_binary_data& live) = 0;
    virtual int ShowLayout() = 0;
    // The chart area starts at top and is height high; nullopt keeps the
    // buttons where they are.
    virtual std::optional<int> LayOutCharts(int top, int height) = 0;

    // The plan of a run from the settings (each showing, the setup dialog's
    // OK and Start): by default their hours and interval.
    virtual TLoggingPlan LoggingPlan(const TLoggingSettingTexts& settings);
    // The time label of a plan: by default "%dh" with its hours.
    virtual QString DurationText(const TLoggingPlan& plan) const;
    // After Start has begun a run (cycle, timer and buttons running).
    virtual void RunStarted() {}

    // One tick of the run: the box title fetched again, the samples into the
    // cycle and its logs, and the warning at the run's first failed write.
    TTempLoggingCycle::TTick TickCycle(const std::vector<int64_t>& samples);
    // Ends a run that has reached its plot count: StopLogging, then the end box.
    void EndRun();
    // The counter label of the running run.
    void ShowCounter();

    // The usual text rows: caption, then menu, Start, Stop and Close from
    // firstControlId on.
    void ApplyLoggingTexts(int captionId, int firstControlId);
    // A chart panel on the form with axes from yMin to yMax.
    TLogChartPanel MakeChartPanel(const QString& panelName, const QString& boxName, const QString& boxCaption,
                                  const QString& chartName, double yMin, double yMax);
    // Puts the panel at the rectangle; the group box and chart fill it.
    static void PlaceChartPanel(const TLogChartPanel& panel, int left, int top, int width, int height);
    // The charts of the series in use (the first SeriesCount, at most all).
    std::vector<TTrendChart*> ChartsInUse();
    // Toggles the logging line between grey and red.
    void Blink();
    // A box titled BoxTitle.
    int ShowBox(const std::string& text, unsigned flags);
    TTempLoggingCycle& RunCycle() { return cycle_; }
    int MenuHeight() const;

    void ResetAndLayout() override;
    void Display(const sysrpt_binary_data& record) override;
    void FormResize() override;
    void closeEvent(QCloseEvent* event) override;
    void FormClosing(int result) override;

private:
    void SetIdleControls();

    TTempLoggingKind kind_;
    TTempLoggingCycle cycle_;
};

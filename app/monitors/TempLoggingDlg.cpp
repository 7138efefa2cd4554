/*
 * Runs a temperature log from the settings to the end box, with the parts that differ per dialog
 * supplied by virtual methods. Start reads the settings into the cycle, checks them, asks, and
 * then starts the cycle and Timer1; each record that reaches Display during the run goes through
 * Samples into the cycle, and the charts are redrawn when a plot was written. A run ends in
 * StopLogging, whether by the Stop button, the full plot count or closing. The enabled state of
 * the Start button and the activity of Timer1 both serve as signs of a running log, so they must
 * change together with the cycle.
 */
#include "monitors/TempLoggingDlg.h"

#include "common/AccessibleControl.h"
#include "common/Panel.h"
#include "common/TextTable.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "monitor/SysRptBinaryData.h"
#include "monitors/MonitorControls.h"
#include "monitors/TrendChart.h"
#include "ui/UserPrompt.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>

namespace TempLoggingDlg {
// Message numbers for GetMessageText, shared by all dialogs of this frame; only the box title
// differs per kind.
enum : int {
    kLoggingFinished = 1791,
    kNoFolderChosen = 1792,
    kFolderMissing = 1793,
    kStartConfirm = 1794,
    kStopConfirm = 1795,
    kCloseConfirm = 1796,
    kBadLoggingSettings = 2032,
    kLogNotWritten = 2033,
};

constexpr int kClientWidth = 800;
constexpr int kDetailHeight = 30, kLineHeight = 4;

// Windows colour values (0xBBGGRR).
QColor WinColour(unsigned bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }
// Blue is the high byte: 0x2626FF gives red 0xFF, green 0x26 and blue 0x26.
const unsigned kLineGrey = 0x707070, kLineRed = 0x2626FF;

// A label of the detail strip: a title (bold, right-aligned) or a value, in
// the strip's light 11-pixel text.
QLabel* DetailLabel(QWidget* parent, const char* name, const char* text, int left, int width, bool title = false)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(name);
    label->setGeometry(left, 0, width, kDetailHeight);
    label->setAlignment((title ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    // Starts from the label's own font, so only size and weight change and the family stays the
    // inherited one.
    QFont font = label->font();
    font.setPixelSize(11);
    font.setBold(title);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, WinColour(0xF0F0F0));
    label->setPalette(palette);
    return label;
}

QPushButton* Button(QWidget* parent, const char* name, const char* text, int width)
{
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setObjectName(name);
    button->resize(width, 30);
    return button;
}
}  // namespace TempLoggingDlg

// The cycle gets a lambda instead of a copy of Clock, so a clock assigned after construction is
// used too. Charts, LoggingSettings and the other pure virtual methods cannot be called from here,
// since the derived part does not exist yet; they are first needed in ResetAndLayout.
TTempLoggingDlg::TTempLoggingDlg(const QString& name, TLiveMonitorHost& host, const TTempLoggingKind& kind)
    : TLiveMonitorDlg(name, host), kind_(kind), cycle_(*kind.Format, [this] { return Clock(); })
{
    using TempLoggingDlg::Button, TempLoggingDlg::DetailLabel, TempLoggingDlg::WinColour, TempLoggingDlg::kLineGrey;
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    LoggingSetupMenu = MainMenu1->addAction(QString::fromUtf8("ロギング設定(&S)"));
    LoggingSetupMenu->setObjectName("LoggingSetupMenu");
    connect(LoggingSetupMenu, &QAction::triggered, this, &TTempLoggingDlg::LoggingSetupMenuClick);

    LogDetailPanel = new TPanel("LogDetailPanel", this, WinColour(0x212225));
    // Each value is read with the title before it.
    QLabel* title = DetailLabel(LogDetailPanel, "Cnt_TtlLabel", "Plot counter : ", 0, 100, true);
    CntLabel = DetailLabel(LogDetailPanel, "CntLabel", "-", 100, 120);
    TAccessibleControl::SetValueCaptions(CntLabel, {title});
    title = DetailLabel(LogDetailPanel, "Date_TtlLabel", "Start date : ", 220, 80, true);
    DateLabel = DetailLabel(LogDetailPanel, "DateLabel", "-", 300, 150);
    TAccessibleControl::SetValueCaptions(DateLabel, {title});
    title = DetailLabel(LogDetailPanel, "Time_TtlLabel", "Time : ", 450, 50, true);
    TimeLabel = DetailLabel(LogDetailPanel, "TimeLabel", "-", 500, 100);
    TAccessibleControl::SetValueCaptions(TimeLabel, {title});
    title = DetailLabel(LogDetailPanel, "Intv_TtlLabel", "Interval : ", 600, 100, true);
    ItvlLabel = DetailLabel(LogDetailPanel, "ItvlLabel", "-", 700, 100);
    TAccessibleControl::SetValueCaptions(ItvlLabel, {title});
    LoggingLinePanel = new TPanel("LoggingLinePanel", this, WinColour(kLineGrey));

    StartButton = Button(this, "StartButton", "ロギング開始", 100);
    StopButton = Button(this, "StopButton", "ロギング終了", 100);
    CancelButton = Button(this, "CancelButton", "閉じる", 80);
    connect(StartButton, &QPushButton::clicked, this, &TTempLoggingDlg::StartButtonClick);
    connect(StopButton, &QPushButton::clicked, this, &TTempLoggingDlg::StopButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &TTempLoggingDlg::CloseButtonClick);
    Timer1.stop();
    // Holds only until StartButtonClick sets the interval of the plan.
    Timer1.setInterval(9000);
    SetIdleControls();
    BoxTitle = GetMessageText(kind_.BoxTitleId);
}

// The control messages must be numbered consecutively: with firstControlId 100 the menu takes 100,
// Start 101, Stop 102 and Close 103. The row with the empty name is the dialog's own caption.
void TTempLoggingDlg::ApplyLoggingTexts(int captionId, int firstControlId)
{
    ApplyTextRows(this, {
                            {"", captionId, 0},
                            {"LoggingSetupMenu", firstControlId, 3},
                            {"StartButton", firstControlId + 1, 3},
                            {"StopButton", firstControlId + 2, 3},
                            {"CancelButton", firstControlId + 3, 3},
                        });
}

TLogChartPanel TTempLoggingDlg::MakeChartPanel(const QString& panelName, const QString& boxName,
                                               const QString& boxCaption, const QString& chartName, double yMin,
                                               double yMax)
{
    TLogChartPanel p;
    p.Panel = new TPanel(panelName, this);
    p.Box = new QGroupBox(boxCaption, p.Panel);
    p.Box->setObjectName(boxName);
    p.Chart = TTrendChart::Make(chartName, p.Box, 1, yMin, yMax);
    p.Chart->SetSeriesColour(0, TempLoggingDlg::WinColour(kind_.SeriesBgr));
    p.Chart->SetValueTitle("[C]");
    return p;
}

void TTempLoggingDlg::PlaceChartPanel(const TLogChartPanel& p, int left, int top, int width, int height)
{
    p.Panel->setGeometry(left, top, width, height);
    p.Box->setGeometry(10, 5, std::max(0, width - 20), std::max(0, height - 5));
    // Leaves 8 px at the sides and bottom of the group box and 18 px at its top for the title. A
    // 400 by 200 panel gets a box of 380 by 195 and a chart of 364 by 169. The lower bound of 0
    // keeps a very small window from producing negative sizes.
    p.Chart->Widget()->setGeometry(8, 18, std::max(0, width - 36), std::max(0, height - 31));
}

int TTempLoggingDlg::MenuHeight() const { return MainMenu1->sizeHint().height(); }

std::vector<TTrendChart*> TTempLoggingDlg::ChartsInUse()
{
    std::vector<TTrendChart*> charts = Charts();
    // Clamped so that the resize can only shorten the list: a count above the number of charts
    // would otherwise append null pointers, and a negative one would turn into a huge size.
    charts.resize(size_t(std::clamp(SeriesCount(), 0, int(charts.size()))));
    return charts;
}

void TTempLoggingDlg::Blink()
{
    using TempLoggingDlg::WinColour, TempLoggingDlg::kLineGrey, TempLoggingDlg::kLineRed;
    // The panel's current colour is the only state of the blinking, so setting it to grey in
    // SetIdleControls also resets the rhythm.
    LoggingLinePanel->SetColour(WinColour(LoggingLinePanel->Colour() == WinColour(kLineGrey) ? kLineRed : kLineGrey));
}

int TTempLoggingDlg::ShowBox(const std::string& text, unsigned flags) { return ShowMessageBox(text, BoxTitle, flags); }

void TTempLoggingDlg::SetIdleControls()
{
    LoggingSetupMenu->setEnabled(true);
    StartButton->setEnabled(true);
    StopButton->setEnabled(false);
    LoggingLinePanel->SetColour(TempLoggingDlg::WinColour(TempLoggingDlg::kLineGrey));
}

void TTempLoggingDlg::PrepareLogging()
{
    const TLoggingSettingTexts settings = LoggingSettings();
    // Also called while a run is going, when the setup dialog is confirmed; the test below then
    // protects the axes and the counter.
    cycle_.Prepare(LoggingPlan(settings));
    const TLoggingPlan& plan = cycle_.Plan();
    if (!cycle_.Logging()) {
        // Plots are counted from 0 on the bottom axis, so 1200 plots end at 1199.
        for (TTrendChart* chart : ChartsInUse())
            chart->SetBottomMax(plan.PlotCount - 1);
        ShowValueText(CntLabel, QString("0 / %1plot").arg(plan.PlotCount));
    }
    // Unlike the counter, these two labels are rewritten during a run as well.
    ShowValueText(TimeLabel, DurationText(plan));
    ShowValueText(ItvlLabel, QString("%1sec").arg(plan.Interval));
}

void TTempLoggingDlg::ResetAndLayout()
{
    // Goes through all charts, not only those in use, so that a chart brought into use later does
    // not show an old curve.
    for (TTrendChart* chart : Charts())
        for (int i = 0; i < chart->SeriesCount(); ++i)
            chart->ClearSeries(i);
    // ShowLayout has to run before the sizing, because it decides which panels show and so how
    // high the client area is. Its height excludes the menu, which is added here.
    const int clientHeight = ShowLayout();
    SetClientSize(TempLoggingDlg::kClientWidth, clientHeight + MenuHeight());
    PrepareLogging();
    ShowValueText(DateLabel, "-");
    SetIdleControls();
}

void TTempLoggingDlg::FormResize()
{
    using TempLoggingDlg::kDetailHeight, TempLoggingDlg::kLineHeight;
    const int top = MenuHeight();
    const int w = width();
    MainMenu1->setGeometry(0, 0, w, top);
    LogDetailPanel->setGeometry(0, top, w, kDetailHeight);
    LoggingLinePanel->setGeometry(0, top + kDetailHeight, w, kLineHeight);
    const int chartTop = top + kDetailHeight + kLineHeight;
    // Room is kept for the button row with 10 px above and below it. With a menu of 22, a height
    // of 600 and buttons of 30, the charts start at 56 and get 494; if they take it all, the
    // buttons stand at 560 and end at 590.
    const int area = std::max(0, height() - chartTop - CancelButton->height() - 20);
    const std::optional<int> taken = LayOutCharts(chartTop, area);
    // Without a height from the dialog, the Close button's present row is used for all three
    // buttons.
    const int buttonTop = taken ? chartTop + *taken + 10 : CancelButton->y();
    StartButton->move(10, buttonTop);
    StopButton->move(120, buttonTop);
    CancelButton->move(w - CancelButton->width() - 10, buttonTop);
}

void TTempLoggingDlg::StartButtonClick()
{
    const TLoggingSettingTexts settings = LoggingSettings();
    // The settings are read again the same way; the labels keep what they show.
    cycle_.Prepare(LoggingPlan(settings));
    // Every refusal returns before the timer, the buttons or the date label are touched, so the
    // dialog stays idle and Start can be pressed again.
    switch (cycle_.CheckStart(settings.Folder)) {
    case TLoggingStart::NoFolder:
        ShowBox(GetMessageText(TempLoggingDlg::kNoFolderChosen), MB_OK | MB_ICONWARNING);
        return;
    case TLoggingStart::FolderMissing:
        ShowBox(GetMessageText(TempLoggingDlg::kFolderMissing), MB_OK | MB_ICONWARNING);
        return;
    case TLoggingStart::BadSettings:
        ShowBox(GetMessageText(TempLoggingDlg::kBadLoggingSettings), MB_OK | MB_ICONWARNING);
        return;
    case TLoggingStart::Ready:
        break;
    }
    // Asked only after the checks have passed, so nobody confirms a run that cannot begin.
    if (ShowBox(GetMessageText(TempLoggingDlg::kStartConfirm), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    // The series count is handed over once, at Start; Display therefore has to cope with a count
    // that differs later.
    cycle_.Start(SeriesCount(), settings.Folder);
    // The plan holds seconds and the timer wants milliseconds: 5 becomes 5000.
    Timer1.setInterval(cycle_.Plan().Interval * 1000);
    Timer1.start();
    LoggingSetupMenu->setEnabled(false);
    // CloseButtonClick reads this disabled state as a sign that a run is going.
    StartButton->setEnabled(false);
    StopButton->setEnabled(true);
    // Must follow cycle_.Start, which begins the run whose date is shown.
    ShowValueText(DateLabel, QString::fromStdString(cycle_.StartDateText()));
    RunStarted();
}

TLoggingPlan TTempLoggingDlg::LoggingPlan(const TLoggingSettingTexts& settings)
{
    // The folder is not part of the plan; it goes to CheckStart and Start separately.
    return ReadLoggingPlan(settings.Hours, settings.Interval);
}

QString TTempLoggingDlg::DurationText(const TLoggingPlan& plan) const { return QString("%1h").arg(plan.Hours); }

TTempLoggingCycle::TTick TTempLoggingDlg::TickCycle(const std::vector<int64_t>& samples)
{
    // Fetched before the tick, so the warning below and the end box already carry the current
    // title.
    BoxTitle = GetMessageText(kind_.BoxTitleId);
    const TTempLoggingCycle::TTick tick = cycle_.Tick(samples);
    // The tick is returned as usual after the warning; a failed write does not by itself end the
    // run here.
    if (!tick.FailedFile.empty())
        ShowBox(FormatText(GetMessageText(TempLoggingDlg::kLogNotWritten), {tick.FailedFile}), MB_OK | MB_ICONWARNING);
    return tick;
}

void TTempLoggingDlg::EndRun()
{
    // The run is stopped before the box opens, so the timer does not go on ticking while the box
    // waits for an answer.
    StopLogging();
    ShowBox(GetMessageText(TempLoggingDlg::kLoggingFinished), MB_OK | MB_ICONINFORMATION);
}

void TTempLoggingDlg::ShowCounter()
{
    ShowValueText(CntLabel, QString("%1 / %2plot").arg(cycle_.PlotCounter()).arg(cycle_.PlotCount()));
}

void TTempLoggingDlg::Display(const sysrpt_binary_data& record)
{
    // Records that arrive without a run leave the charts, logs and blinking line untouched.
    if (!cycle_.Logging())
        return;
    Blink();
    const TTempLoggingCycle::TTick tick = TickCycle(Samples(record));
    // The line has already blinked by now, so it shows a live run even on ticks that add no plot.
    if (!tick.Written)
        return;
    const std::vector<TTrendChart*> charts = ChartsInUse();
    const std::vector<std::vector<int32_t>>& buffers = cycle_.Buffers();
    // ChartsInUse asks for the series count anew, while the buffers belong to the run; the smaller
    // number keeps both indexes in range.
    for (size_t i = 0; i < std::min(charts.size(), buffers.size()); ++i) {
        charts[i]->SetSeriesColour(0, TempLoggingDlg::WinColour(kind_.SeriesBgr));
        charts[i]->Plot(0, std::vector<double>(buffers[i].begin(), buffers[i].end()));
    }
    // Comes after the drawing, since EndRun releases the buffers the curves are taken from.
    if (tick.Finished) {
        EndRun();
        return;
    }
    ShowCounter();
}

void TTempLoggingDlg::StopButtonClick()
{
    // The run goes on unless the answer is OK.
    if (ShowBox(GetMessageText(TempLoggingDlg::kStopConfirm), MB_OKCANCEL | MB_ICONQUESTION) == IDOK)
        StopLogging();
}

void TTempLoggingDlg::StopLogging()
{
    // The timer goes first, then the cycle, and last the controls, which then offer Start again.
    Timer1.stop();
    cycle_.Stop();
    SetIdleControls();
}

void TTempLoggingDlg::CloseButtonClick()
{
    // When idle the first test fails and no box appears. After OK the run is not stopped here but
    // by closeEvent, which close() triggers.
    if (!StartButton->isEnabled() &&
        ShowBox(GetMessageText(TempLoggingDlg::kCloseConfirm), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    close();
}

void TTempLoggingDlg::LoggingSetupMenuClick()
{
    // The handler is optional; calling an empty std::function would throw.
    if (OnLoggingSetup)
        OnLoggingSetup(kind_.SetupMode);
}

void TTempLoggingDlg::closeEvent(QCloseEvent* event)
{
    // Stopped before the base class handles the event. The title bar and Esc do not pass the Close
    // button's question, so the run must be ended here.
    if (Timer1.isActive())
        StopLogging();
    TLiveMonitorDlg::closeEvent(event);
}

void TTempLoggingDlg::FormClosing(int result)
{
    // Covers closings that reach this method first. If closeEvent has already stopped the run, the
    // timer is inactive and nothing is repeated.
    if (Timer1.isActive())
        StopLogging();
    TLiveMonitorDlg::FormClosing(result);
}

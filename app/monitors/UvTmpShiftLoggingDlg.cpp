#include "monitors/UvTmpShiftLoggingDlg.h"

#include "common/Panel.h"
#include "common/TextTable.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "monitor/SysRptBinaryData.h"
#include "monitors/LiveMonitorHost.h"
#include "monitors/TrendChart.h"
#include "settings/ZufIniFile.h"
#include "ui/UserPrompt.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>

namespace {
enum : int {
    kUvLoggingTitle = 941,
    kLoggingFinished = 1791,
    kNoFolderChosen = 1792,
    kFolderMissing = 1793,
    kStartConfirm = 1794,
    kStopConfirm = 1795,
    kCloseConfirm = 1796,
    kBadLoggingSettings = 2032,
    kLogNotWritten = 2033,
};
// The logging setup dialog's mode of the UV lamp.
constexpr unsigned kUvLoggingMode = 3;

constexpr int kClientWidth = 800, kClientHeight = 280;
constexpr int kDetailHeight = 30, kLineHeight = 4;

// Windows colour values (0xBBGGRR).
QColor WinColour(unsigned bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }
const unsigned kLineGrey = 0x707070, kLineRed = 0x2626FF;

const std::vector<TTextRow> kUvTmpShiftLoggingDlgTexts = {
    {"", kUvLoggingTitle, 0},
    {"LoggingSetupMenu", 1046, 3},
    {"StartButton", 1047, 3},
    {"StopButton", 1048, 3},
    {"CancelButton", 1049, 3},
};

QLabel* DetailLabel(QWidget* parent, const char* name, const char* text, int left, int width)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(name);
    label->setGeometry(left, 7, width, 16);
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
}  // namespace

TUvTmpShiftLoggingDlg::TUvTmpShiftLoggingDlg(TLiveMonitorHost& host)
    : TLiveMonitorDlg("UvTmpShiftLoggingDlg", host), cycle_(kUvLogFormat, [this] { return Clock(); })
{
    setWindowTitle(QString::fromUtf8("UV LED温度遷移ロギング"));
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    LoggingSetupMenu = MainMenu1->addAction(QString::fromUtf8("ロギング設定(&S)"));
    LoggingSetupMenu->setObjectName("LoggingSetupMenu");
    connect(LoggingSetupMenu, &QAction::triggered, this, &TUvTmpShiftLoggingDlg::LoggingSetupMenuClick);

    LogDetailPanel = new TPanel("LogDetailPanel", this, WinColour(0x212225));
    DetailLabel(LogDetailPanel, "Cnt_TtlLabel", "Plot counter : ", 10, 85);
    CntLabel = DetailLabel(LogDetailPanel, "CntLabel", "-", 95, 120);
    DetailLabel(LogDetailPanel, "Date_TtlLabel", "Start date : ", 225, 70);
    DateLabel = DetailLabel(LogDetailPanel, "DateLabel", "-", 295, 150);
    DetailLabel(LogDetailPanel, "Time_TtlLabel", "Time : ", 455, 40);
    TimeLabel = DetailLabel(LogDetailPanel, "TimeLabel", "-", 495, 60);
    DetailLabel(LogDetailPanel, "Intv_TtlLabel", "Interval : ", 565, 60);
    ItvlLabel = DetailLabel(LogDetailPanel, "ItvlLabel", "-", 625, 80);
    LoggingLinePanel = new TPanel("LoggingLinePanel", this, WinColour(kLineGrey));

    UV_TempShiftPanel = new TPanel("UV_TempShiftPanel", this);
    UV_Temp_Log_GrpBox = new QGroupBox(" UV LED ", UV_TempShiftPanel);
    UV_Temp_Log_GrpBox->setObjectName("UV_Temp_Log_GrpBox");
    UV_Temp_Log_Chart = new TTrendChart("UV_Temp_Log_Chart", UV_Temp_Log_GrpBox, 1, -20, 120);
    UV_Temp_Log_Chart->SetSeriesColour(0, WinColour(0x808000));

    StartButton = Button(this, "StartButton", "ロギング開始", 100);
    StopButton = Button(this, "StopButton", "ロギング終了", 100);
    CancelButton = Button(this, "CancelButton", "閉じる", 80);
    connect(StartButton, &QPushButton::clicked, this, &TUvTmpShiftLoggingDlg::StartButtonClick);
    connect(StopButton, &QPushButton::clicked, this, &TUvTmpShiftLoggingDlg::StopButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &TUvTmpShiftLoggingDlg::CloseButtonClick);
    Timer1.stop();
    Timer1.setInterval(9000);
    SetIdleControls();
    resize(kClientWidth, kClientHeight + MenuHeight());
    Finish();
    BoxTitle = GetMessageText(kUvLoggingTitle);
}

void TUvTmpShiftLoggingDlg::SetUvTmpShiftLoggingDlgTexts() { ApplyTextRows(this, kUvTmpShiftLoggingDlgTexts); }

int TUvTmpShiftLoggingDlg::MenuHeight() const { return MainMenu1->sizeHint().height(); }

void TUvTmpShiftLoggingDlg::SetIdleControls()
{
    LoggingSetupMenu->setEnabled(true);
    StartButton->setEnabled(true);
    StopButton->setEnabled(false);
    LoggingLinePanel->SetColour(WinColour(kLineGrey));
}

void TUvTmpShiftLoggingDlg::PrepareLogging()
{
    const TZUFIniFile& ini = Host().Settings();
    cycle_.Prepare(ReadLoggingPlan(ini.UTLTime, ini.UTLInterval));
    const TLoggingPlan& plan = cycle_.Plan();
    if (!cycle_.Logging()) {
        UV_Temp_Log_Chart->SetBottomMax(plan.PlotCount - 1);
        CntLabel->setText(QString("0 / %1plot").arg(plan.PlotCount));
    }
    TimeLabel->setText(QString("%1h").arg(plan.Hours));
    ItvlLabel->setText(QString("%1sec").arg(plan.Interval));
}

void TUvTmpShiftLoggingDlg::ResetAndLayout()
{
    UV_Temp_Log_Chart->ClearSeries(0);
    SetClientSize(kClientWidth, kClientHeight + MenuHeight());
    PrepareLogging();
    DateLabel->setText("-");
    SetIdleControls();
}

void TUvTmpShiftLoggingDlg::FormResize()
{
    const int top = MenuHeight();
    const int w = width();
    const int panelHeight =
        std::max(0, height() - top - kDetailHeight - kLineHeight - CancelButton->height() - 20);
    MainMenu1->setGeometry(0, 0, w, top);
    LogDetailPanel->setGeometry(0, top, w, kDetailHeight);
    LoggingLinePanel->setGeometry(0, top + kDetailHeight, w, kLineHeight);
    UV_TempShiftPanel->setGeometry(0, top + kDetailHeight + kLineHeight, w, panelHeight);
    UV_Temp_Log_GrpBox->setGeometry(10, 5, std::max(0, w - 20), std::max(0, panelHeight - 5));
    UV_Temp_Log_Chart->setGeometry(8, 18, std::max(0, w - 36), std::max(0, panelHeight - 31));
    const int buttonTop = top + kDetailHeight + kLineHeight + panelHeight + 10;
    StartButton->move(10, buttonTop);
    StopButton->move(120, buttonTop);
    CancelButton->move(w - CancelButton->width() - 10, buttonTop);
}

void TUvTmpShiftLoggingDlg::StartButtonClick()
{
    const TZUFIniFile& ini = Host().Settings();
    // The settings are read again the same way; the labels keep what they show.
    cycle_.Prepare(ReadLoggingPlan(ini.UTLTime, ini.UTLInterval));
    switch (cycle_.CheckStart(ini.UTLFldPass)) {
    case TLoggingStart::NoFolder:
        ShowMessageBox(GetMessageText(kNoFolderChosen), BoxTitle, MB_OK | MB_ICONWARNING);
        return;
    case TLoggingStart::FolderMissing:
        ShowMessageBox(GetMessageText(kFolderMissing), BoxTitle, MB_OK | MB_ICONWARNING);
        return;
    case TLoggingStart::BadSettings:
        ShowMessageBox(GetMessageText(kBadLoggingSettings), BoxTitle, MB_OK | MB_ICONWARNING);
        return;
    case TLoggingStart::Ready:
        break;
    }
    if (ShowMessageBox(GetMessageText(kStartConfirm), BoxTitle, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    cycle_.Start(1, ini.UTLFldPass);
    Timer1.setInterval(cycle_.Plan().Interval * 1000);
    Timer1.start();
    LoggingSetupMenu->setEnabled(false);
    StartButton->setEnabled(false);
    StopButton->setEnabled(true);
    DateLabel->setText(QString::fromStdString(cycle_.StartDateText()));
}

void TUvTmpShiftLoggingDlg::Display(const sysrpt_binary_data& record)
{
    if (!cycle_.Logging())
        return;
    BoxTitle = GetMessageText(kUvLoggingTitle);
    LoggingLinePanel->SetColour(WinColour(LoggingLinePanel->Colour() == WinColour(kLineGrey) ? kLineRed : kLineGrey));
    const TTempLoggingCycle::TTick tick = cycle_.Tick({record.uv_led_temperature});
    if (!tick.FailedFile.empty())
        ShowMessageBox(FormatText(GetMessageText(kLogNotWritten), {tick.FailedFile}), BoxTitle,
                       MB_OK | MB_ICONWARNING);
    if (!tick.Written)
        return;
    if (!cycle_.Buffers().empty()) {
        const std::vector<int32_t>& buffer = cycle_.Buffers().front();
        UV_Temp_Log_Chart->SetSeriesColour(0, WinColour(0x808000));
        UV_Temp_Log_Chart->Plot(0, std::vector<double>(buffer.begin(), buffer.end()));
    }
    if (tick.Finished) {
        StopLogging();
        ShowMessageBox(GetMessageText(kLoggingFinished), BoxTitle, MB_OK | MB_ICONINFORMATION);
        return;
    }
    CntLabel->setText(QString("%1 / %2plot").arg(cycle_.PlotCounter()).arg(cycle_.PlotCount()));
}

void TUvTmpShiftLoggingDlg::StopButtonClick()
{
    if (ShowMessageBox(GetMessageText(kStopConfirm), BoxTitle, MB_OKCANCEL | MB_ICONQUESTION) == IDOK)
        StopLogging();
}

void TUvTmpShiftLoggingDlg::StopLogging()
{
    Timer1.stop();
    cycle_.Stop();
    SetIdleControls();
}

void TUvTmpShiftLoggingDlg::CloseButtonClick()
{
    if (!StartButton->isEnabled() &&
        ShowMessageBox(GetMessageText(kCloseConfirm), BoxTitle, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    close();
}

void TUvTmpShiftLoggingDlg::LoggingSetupMenuClick()
{
    if (OnLoggingSetup)
        OnLoggingSetup(kUvLoggingMode);
}

void TUvTmpShiftLoggingDlg::closeEvent(QCloseEvent* event)
{
    if (Timer1.isActive())
        StopLogging();
    TLiveMonitorDlg::closeEvent(event);
}

void TUvTmpShiftLoggingDlg::done(int result)
{
    if (Timer1.isActive())
        StopLogging();
    TLiveMonitorDlg::done(result);
}

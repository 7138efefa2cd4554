/*
 * Runs the monitoring launcher: it builds its controls at the first show, works out which monitor
 * entries to offer, and passes the poll's requests on to the main window. Each show sets the
 * texts, recomputes the menu and queues the first poll step; timer ticks then continue the
 * polling. The poll calls back through the TSysRptPollHost methods to fetch reports, switch the
 * timer and update the firmware line and heater entries. Poll steps and saves go through RunWork,
 * so that a close asked for meanwhile waits. The menu layout is shared state: whoever changes it
 * must hide unregistered entries and apply it again.
 */
#include "monitors/PrinterMonitoringDlg.h"

#include "common/CaptionRoom.h"
#include "common/AccessibleControl.h"
#include "common/ClickLabel.h"
#include "common/Panel.h"
#include "common/TextTable.h"
#include "lang/MessageText.h"
#include "monitor/MonitorMessages.h"
#include "transport/TransferRoutine.h"
#include "monitors/MonitorWindow.h"
#include "monitors/PrinterMonitoringHost.h"
#include "settings/ZufIniFile.h"
#include "ui/UserPrompt.h"
#include "ui/WorkScope.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

namespace PrinterMonitoringDlg {

constexpr int kClientWidth = 400;
constexpr int kGetJob = 22;
// The sensor entry keeps this caption in every language.
const char* const kSensorCaption = "工程用センサモニタリング";

// Each row names a control by its object name, so renaming a control in BuildForm means renaming
// it here too. The rows with -1 carry no message id; the texts of those labels are set in code.
const std::vector<TTextRow> kPrinterMonitoringDlgTexts = {
    {"", SMMENU_DIALOG_CAP, FontCharset},
    {"Menu_File", 924},
    {"Menu_MonInfoSave", 925},
    {"Menu_Exit", 926},
    {"Menu_Restart", 927},
    {"InkSysMonLabel", 928, FontCharset},
    {"HeaterMonLabel", 931, FontCharset},
    {"HtTmpShiftMonLabel", 932, FontCharset},
    {"HtTmpShiftLogLabel", 933, FontCharset},
    {"HdTmpShiftMonLabel", 934, FontCharset},
    {"HdVoltTempMonLabel", 935, FontCharset},
    {"HdTmpShiftLogLabel", 936, FontCharset},
    {"AkTmpShiftMonLabel", 937, FontCharset},
    {"AkTmpShiftLogLabel", 938, FontCharset},
    {"AkLRTmpDifLogLabel", 939, FontCharset},
    {"UvTmpShiftMonLabel", 940, FontCharset},
    {"UvTmpShiftLogLabel", 941, FontCharset},
    {"MonInfoSaveButton", 942, FontCharset},
    {"CancelButton", 943, FontCharset},
    {"CSChipMonLabel", -1, FontCharset},
    {"SensorMonLabel", -1, FontCharset},
    {"SralNoTtlLabel", -1, FontCharset},
    {"FwVerTtlLabel", -1, FontCharset},
    {"SralNoLabel", -1, FontCharset},
    {"FwVerLabel", -1, FontCharset},
};

QLabel* MakeLabel(const QString& name, const QString& text, QWidget* parent, int x, int y, int w)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(x, y, w, 18);
    return label;
}

// Base name of an entry ("InkSysMon" of "InkSysMonMenuPanel").
QString EntryBase(const TMonitorMenuEntry& entry)
{
    // The name must end in "MenuPanel", as the suffix is cut by length and not compared. sizeof
    // also counts the terminating null, hence the minus one: 18 characters less 9 leave
    // "InkSysMon".
    QString panel = entry.Panel;
    return panel.left(panel.size() - int(sizeof("MenuPanel") - 1));
}

}  // namespace PrinterMonitoringDlg

TPrinterMonitoringDlg::TPrinterMonitoringDlg(TDialogOwner* owner, TPrinterMonitoringHost& host)
    : TWykDialog("PrinterMonitoringDlg", owner, false), host_(host)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint);
    // Only the interval is set here; SetTimer starts and stops the timer when the poll asks for
    // it.
    SysRptGetTimer.setInterval(3000);
    connect(&SysRptGetTimer, &QTimer::timeout, this, &TPrinterMonitoringDlg::SysRptGetTimerTimer);
}

TPrinterMonitoringDlg::~TPrinterMonitoringDlg() = default;

// Runs once, from setVisible. It gives the serial, firmware and menu panels a size at most; their
// places come from ApplyMenu, which has to follow.
void TPrinterMonitoringDlg::BuildForm()
{
    using PrinterMonitoringDlg::EntryBase, PrinterMonitoringDlg::MakeLabel, PrinterMonitoringDlg::kClientWidth,
          PrinterMonitoringDlg::kSensorCaption;
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    QMenu* file = MainMenu1->addMenu(QString());
    file->setObjectName("Menu_File");
    QAction* save = file->addAction(QString(), this, &TPrinterMonitoringDlg::MonInfoSaveButtonClick);
    save->setObjectName("Menu_MonInfoSave");
    file->addSeparator()->setObjectName("N1");
    QAction* exit = file->addAction(QString(), this, &TPrinterMonitoringDlg::CancelButtonClick);
    exit->setObjectName("Menu_Exit");
    Menu_Restart = MainMenu1->addAction(QString(), this, &TPrinterMonitoringDlg::Menu_RestartClick);
    Menu_Restart->setObjectName("Menu_Restart");
    // Stays hidden until the poll calls ShowRestart.
    Menu_Restart->setVisible(false);

    // Placed below the menu bar by ApplyMenu, once the menu has its texts.
    SerialPanel = new TPanel("SerialPanel", this);
    SerialPanel->resize(kClientWidth, kSerialPanelHeight);
    QLabel* serial = MakeLabel("SralNoTtlLabel", "Serial No.", SerialPanel, 15, 6, 110);
    MakeLabel("Label1", ":", SerialPanel, 125, 6, 10);
    SralNoLabel = MakeLabel("SralNoLabel", "-", SerialPanel, 140, 6, 250);
    TAccessibleControl::SetValueCaptions(SralNoLabel, {serial});  // read as its caption and its value

    FwVerPanel = new TPanel("FwVerPanel", this);
    FwVerPanel->resize(kClientWidth, kFwVerPanelHeight);
    QLabel* firmware = MakeLabel("FwVerTtlLabel", "Firmware Ver.", FwVerPanel, 15, 6, 110);
    MakeLabel("Label2", ":", FwVerPanel, 125, 6, 10);
    FwVerLabel = MakeLabel("FwVerLabel", "-", FwVerPanel, 140, 6, 250);
    TAccessibleControl::SetValueCaptions(FwVerLabel, {firmware});

    // The version texts behind the line, on a panel that is never shown.
    auto* hidden = new TPanel("FirmVerPanel", this);
    hidden->hide();
    MakeLabel("MfwvTitleLabel", QString(), hidden, 0, 0, 100);
    M_FirmVerLabel = MakeLabel("M_FirmVerLabel", QString(), hidden, 0, 20, 100);
    MakeLabel("HcfwvTitleLabel", QString(), hidden, 0, 40, 100);
    H_FirmVerLabel = MakeLabel("H_FirmVerLabel", QString(), hidden, 0, 60, 100);
    for (const char* name : {"MonInfoSaveButton", "CancelButton"}) {
        auto* button = new QPushButton(hidden);
        button->setObjectName(name);
    }

    MenuPanel = new TPanel("MenuPanel", this);
    for (size_t i = 0; i < kMonitorMenu.size(); ++i) {
        const TMonitorMenuEntry& entry = kMonitorMenu[i];
        auto* panel = new TPanel(entry.Panel, MenuPanel);
        panel->resize(390, kMenuEntryHeight);
        auto* button = new QPushButton(panel);
        button->setObjectName(EntryBase(entry) + "BitBtn");
        button->setProperty("Tag", entry.Tag);
        button->setGeometry(4, 3, 40, 18);
        auto* label = new TClickLabel(entry.Label, panel);
        label->setGeometry(52, 3, 330, 18);
        if (entry.MessageId < 0)
            label->setText(QString::fromUtf8(kSensorCaption));
        // The button shows a picture only: the caption beside it names it.
        TAccessibleControl::SetCaption(button, label);
        // The tag is copied into both handlers, so the picture button and the caption beside it
        // open the same monitor.
        const int tag = entry.Tag;
        connect(button, &QPushButton::clicked, this, [this, tag] { MonitorLabelClick(tag); });
        connect(label, &TClickLabel::Clicked, this, [this, tag] { MonitorLabelClick(tag); });
        // Stored at the entry's index in kMonitorMenu, because ApplyMenu pairs entryPanels_[i]
        // with menu_.Visible[i] and menu_.Top[i].
        entryPanels_[i] = panel;
    }
}

void TPrinterMonitoringDlg::setVisible(bool visible)
{
    // The controls must exist before the base class shows the window, since showEvent writes to
    // them. built_ is set first because ApplyMenu returns at once while it is false; it also keeps
    // later shows from building a second set.
    if (visible && !built_) {
        built_ = true;
        BuildForm();
        ApplyMenu();
    }
    TWykDialog::setVisible(visible);
}

// The map keeps plain pointers and owns none of the windows, so a window has to be taken back with
// nullptr before it is destroyed. Registering a kind again replaces its earlier window. The menu
// takes no notice until it is next computed.
void TPrinterMonitoringDlg::RegisterMonitor(TMonitorDialog kind, TMonitorWindow* window)
{
    if (window)
        monitors_[kind] = window;
    else
        monitors_.erase(kind);
}

// The leading :: selects the global function; without it the name would find this member and call
// itself without end.
void TPrinterMonitoringDlg::GetInkColor(uint8_t code, ink_color_data& out) { ::GetInkColor(code, out); }

int TPrinterMonitoringDlg::RunModal() { return exec(); }

void TPrinterMonitoringDlg::SetPrinterMonitoringDlgTexts()
{
    ApplyTextRows(this, PrinterMonitoringDlg::kPrinterMonitoringDlgTexts);
}

void TPrinterMonitoringDlg::ApplyMenu()
{
    // The menu bar as high as its texts need (their height is known only
    // once they are set); the panels stand below it.
    if (!built_)
        return;
    const int top = MainMenu1->sizeHint().height();
    MainMenu1->setGeometry(0, 0, PrinterMonitoringDlg::kClientWidth, top);
    SerialPanel->move(0, top);
    FwVerPanel->move(0, top + kSerialPanelHeight);
    for (size_t i = 0; i < kMonitorMenu.size(); ++i) {
        entryPanels_[i]->setVisible(menu_.Visible[i]);
        entryPanels_[i]->move(15, menu_.Top[i]);
    }
    // menu_.ClientHeight counts the serial and firmware panels but not the menu bar. The entries
    // therefore get what remains after both panels, while the window's height adds the bar's
    // height on top.
    const int menuHeight = menu_.ClientHeight - kSerialPanelHeight - kFwVerPanelHeight;
    using PrinterMonitoringDlg::kClientWidth;
    MenuPanel->setGeometry(0, top + kSerialPanelHeight + kFwVerPanelHeight, kClientWidth, menuHeight);
    setFixedSize(kClientWidth, top + menu_.ClientHeight);
    // In the desktop's font a caption its room does not hold makes room.
    if (isVisible())
        MakeRoomForCaptions(this);
}

// Computes the layout afresh, so entries hidden earlier can return. poll_.SeriesCode must already
// hold the current series, which showEvent sees to. The steps build on each other: compute, hide
// what is not registered, set the chip caption, then place the panels.
void TPrinterMonitoringDlg::SetMonitorMenu()
{
    TZUFIniFile& ini = host_.Settings();
    const TModelData* model = FindModelData(ini.ModelMap, MonitorModelName);
    menu_ = ComputeMonitorMenu(model, poll_.SeriesCode);
    HideUnbuiltEntries();
    if (auto* chip = findChild<QLabel*>("CSChipMonLabel")) {
        chip->setVisible(menu_.ChipLabelVisible);
        chip->setText(QString::fromStdString(GetMessageText(menu_.ChipLabelMessage)));
    }
    // The smart-chip entry's button is named by the caption of the series.
    TAccessibleControl::NameByCaptions(this);
    ApplyMenu();
}

// Only ever hides entries, so it needs a layout whose Visible flags have just been set. An entry
// goes when its tag yields no dialog for this series, model and head count, or when no window is
// registered for that dialog.
void TPrinterMonitoringDlg::HideUnbuiltEntries()
{
    TZUFIniFile& ini = host_.Settings();
    const int modelCode = ini.CurrentModel.ModelNumber;
    const int heads = DecimalOrZero(ini.CurrentModel.HeadCount);
    for (size_t i = 0; i < kMonitorMenu.size(); ++i) {
        TMonitorDialog kind{};
        // The order of the tests matters: MonitorDialogForTag fills kind, and only after it has
        // succeeded may kind be looked up in the map.
        if (menu_.Visible[i] && (!MonitorDialogForTag(kMonitorMenu[i].Tag, poll_.SeriesCode, modelCode, heads, kind) ||
                                 monitors_.count(kind) == 0))
            menu_.Visible[i] = false;
    }
    // Arranged after the loop, because the hidden entries change what has to be placed.
    ArrangeMonitorMenu(menu_);
}

// Switching the heater entries on could bring back one whose dialog is not registered, so the
// hiding step runs again before the menu is applied.
void TPrinterMonitoringDlg::SetHeaterMenuVisible(bool present)
{
    SetHeaterEntries(menu_, present);
    HideUnbuiltEntries();
    ApplyMenu();
}

// Tests the top left corner only: a window whose corner lies on a screen stays put even if the
// rest reaches beyond the edge. If no screen contains the corner, for example after a monitor was
// unplugged, the window moves to (100, 100).
void TPrinterMonitoringDlg::KeepOnScreen()
{
    const QPoint topLeft = pos();
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().contains(topLeft))
            return;
    move(100, 100);
}

void TPrinterMonitoringDlg::showEvent(QShowEvent* event)
{
    TWykDialog::showEvent(event);
    // Centred at the first show only; later shows keep the place the user gave the window, subject
    // to KeepOnScreen.
    if (!placed_) {
        placed_ = true;
        CentreOnOwner();
    }
    KeepOnScreen();
    // The texts come before SetMonitorMenu, which measures the menu bar by its captions and then
    // sets the chip entry's caption for the series.
    SetPrinterMonitoringDlgTexts();
    TZUFIniFile& ini = host_.Settings();
    poll_.SeriesCode = DecimalOrZero(ini.CurrentModel.SeriesCode);
    SetMonitorMenu();
    SralNoLabel->setText(QString::fromStdString(host_.PrinterSerial()));
    // The poll starts the timer, names the processing state, hides Restart and
    // fetches the first report at once.
    QTimer::singleShot(0, this, [this, series = poll_.SeriesCode, model = ini.CurrentModelName] {
        // The call is queued, so the dialog may have been closed before it runs; then no poll
        // begins. Series and model are copies taken at the time of showing.
        if (isVisible())
            RunWork([&] { poll_.Show(series, model); });
    });
}

void TPrinterMonitoringDlg::CloseDeferred()
{
    // Every close comes through the dialog's close: the close box, Alt+F4 and
    // File > Exit through the close event, Escape and code through reject()
    // or done(). During a poll or a save it waits until that work has ended,
    // and the work shows nothing more meanwhile.
    poll_.CloseRequested();
}

void TPrinterMonitoringDlg::FormClosing(int /*result*/)
{
    // A close of a dialog that is not visible does nothing, so the processing state is not ended a
    // second time.
    if (isVisible()) {
        host_.EndProcess();
        CloseAllMonitors();
        poll_.Closed();
    }
}

void TPrinterMonitoringDlg::RunWork(const std::function<void()>& step)
{
    // Poll steps and saves are the launcher's work (a tick may come during a
    // transfer): a close meanwhile waits for them.
    const TWorkScope work(this);
    // The scope object needs its name: it lives until this function returns and so covers the
    // whole step, whereas an unnamed one would end before the step began.
    step();
}

void TPrinterMonitoringDlg::SysRptGetTimerTimer()
{
    RunWork([this] { poll_.Poll(); });
}

// Turns the tag into a dialog kind with the same lookup as HideUnbuiltEntries, then finds the
// registered window. A tag without a dialog or a kind without a window is ignored.
void TPrinterMonitoringDlg::MonitorLabelClick(int tag)
{
    TZUFIniFile& ini = host_.Settings();
    TMonitorDialog kind{};
    if (!MonitorDialogForTag(tag, poll_.SeriesCode, ini.CurrentModel.ModelNumber,
                             DecimalOrZero(ini.CurrentModel.HeadCount), kind))
        return;
    const auto it = monitors_.find(kind);
    if (it == monitors_.end())
        return;
    // The monitor is handed the caption its entry shows at this moment, in the current language;
    // the caption stays empty if the kind has no label.
    QString caption;
    if (const char* label = CaptionLabelOf(kind))
        if (auto* l = findChild<QLabel*>(label))
            caption = l->text();
    // A timed monitor has its timer started before it is shown or raised, and so also when it is
    // already open.
    if (IsTimedMonitor(kind))
        it->second->StartTimer();
    it->second->ShowOrRaise(caption);
}

void TPrinterMonitoringDlg::CloseAllMonitors()
{
    // Follows the fixed order of kMonitorCloseOrder rather than the map's; a kind missing from
    // that list would stay open.
    for (TMonitorDialog kind : kMonitorCloseOrder) {
        const auto it = monitors_.find(kind);
        if (it != monitors_.end() && it->second->IsShown())
            it->second->CloseMonitor();
    }
}

void TPrinterMonitoringDlg::MonInfoSaveButtonClick()
{
    // Confirmation, save and result message form one piece of work, so a close asked for at any
    // point waits for the end of the whole step.
    RunWork([this] {
        const std::string caption = GetMessageText(SMMENU_BUTTON_MNTINFSAVE_CAP);
        // CloseWaiting is asked only after the box has been answered with OK, since a close can
        // arrive while the box is open.
        if (ShowMessageBox(GetMessageText(MSG_SYSM_MNTINFO_SAVE_CONF), caption, MB_OKCANCEL | MB_ICONQUESTION) !=
                IDOK ||
            CloseWaiting())
            return;
        // BeginSave and EndSave bracket the save; EndSave comes before the result is tested, so a
        // failed save ends that state too. A result other than 0 shows no message here.
        poll_.BeginSave();
        const int result = host_.SaveRemoteDiagnosisInfo();
        poll_.EndSave();
        // The save's outcome; none once a close waits for the save (the
        // engineer has left, and a save the close cancelled wrote nothing).
        if (result == 0)
            ShowMessageBox(GetMessageText(MSGBOX_MNTINFO_SAVE_FIN), caption, MB_OK | MB_ICONINFORMATION);
    });
}

void TPrinterMonitoringDlg::Menu_RestartClick() { poll_.Restart(); }

void TPrinterMonitoringDlg::CancelButtonClick()
{
    // The transfer is cancelled before the close, because the close waits for running work and
    // would otherwise wait for the transfer to run its course.
    host_.CancelTransfer();
    close();
}

bool TPrinterMonitoringDlg::TransferIdle() { return host_.TransferIdle(); }
void TPrinterMonitoringDlg::SetShowTransferErrors(bool show) { host_.SetShowTransferErrors(show); }

// Fetches the report without a modal transfer and returns the host's result, 0 when done. The
// bytes are not returned here: the poll reads them through ReceivedReport.
int TPrinterMonitoringDlg::FetchSysRpt()
{
    return host_.TransferFile(false, "Sys.rpt", COMM_STEXT_TFTP_DATADL_CAP, PrinterMonitoringDlg::kGetJob);
}

// A reference to the host's buffer, not a copy: it shows the last general get, so it has to be
// read before another one replaces the contents.
const std::vector<uint8_t>& TPrinterMonitoringDlg::ReceivedReport() { return host_.GeneralBuffer(); }
void TPrinterMonitoringDlg::SetLamp(uint32_t colour) { host_.SetLamp(colour); }
void TPrinterMonitoringDlg::BeginProcess(int kind) { host_.BeginProcess(kind); }

void TPrinterMonitoringDlg::SetTimer(bool on)
{
    // Starting a timer that already runs begins its 3000 ms anew.
    if (on)
        SysRptGetTimer.start();
    else
        SysRptGetTimer.stop();
}

void TPrinterMonitoringDlg::ShowRestart(bool shown)
{
    // The action is null until the first show has built the menu.
    if (Menu_Restart)
        Menu_Restart->setVisible(shown);
}

void TPrinterMonitoringDlg::CloseDialog()
{
    // The poll ends the launcher: it closes once the poll's work has returned.
    QTimer::singleShot(0, this, [this] {
        // The user may have closed the dialog before this queued call runs.
        if (isVisible())
            close();
    });
}

void TPrinterMonitoringDlg::ShowFirmwareLine(const std::string& line)
{
    // Before the first show there are no labels to write to.
    if (!built_)
        return;
    std::string mainText, secondText;
    // The two hidden version texts come from the live record, while the visible label takes the
    // finished line passed in.
    FirmwareTextsOf(poll_.MonitoringData, mainText, secondText);
    M_FirmVerLabel->setText(QString::fromStdString(mainText));
    H_FirmVerLabel->setText(QString::fromStdString(secondText));
    FwVerLabel->setText(QString::fromStdString(line));
    MakeRoomForCaptions(this);
}

void TPrinterMonitoringDlg::ShowHeaterEntries(bool present) { SetHeaterMenuVisible(present); }

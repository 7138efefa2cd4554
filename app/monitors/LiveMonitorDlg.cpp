/*
 * Runs the life of a monitor window: each showing lays it out and paints a first record, and a
 * timer repaints it from the host's live record. Derived classes supply the layout and painting
 * through ResetAndLayout and Display, and can refuse a tick through TickAllowed. Closing stops the
 * timer, so a live window needs StartTimer again when it is reopened.
 */
#include "monitors/LiveMonitorDlg.h"

#include "common/CaptionRoom.h"
#include "common/AccessibleControl.h"
#include "common/PastEdges.h"
#include "monitor/MonitorMenu.h"
#include "monitor/SysRptBinaryData.h"
#include "monitors/LiveMonitorHost.h"
#include "settings/ZufIniFile.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include <memory>

TLiveMonitorDlg::TLiveMonitorDlg(const QString& name, TLiveMonitorHost& host)
    : TWykDialog(name, host.MonitorOwner(), false), host_(host)
{
    setModal(false);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);
    // Sets three seconds between repaints but does not start the timer; StartTimer does.
    Timer1.setInterval(3000);
    connect(&Timer1, &QTimer::timeout, this, &TLiveMonitorDlg::Timer1Timer);
}

TLiveMonitorDlg::~TLiveMonitorDlg() = default;

void TLiveMonitorDlg::Finish() { ApplyTexts(); }

const TModelData* TLiveMonitorDlg::MonitorModel()
{
    return FindModelData(host_.Settings().ModelMap, host_.MonitorModelName());
}

const TModelData& TLiveMonitorDlg::CurrentModel() { return host_.Settings().CurrentModel; }

void TLiveMonitorDlg::SetClientSize(int width, int height)
{
    // Lifts the old minimum first, as it would otherwise stop the window from shrinking, say from
    // 800 to 600.
    setMinimumSize(0, 0);
    resize(width, height);
    setMinimumSize(width, height);
    // Called directly because a resize to the same size sends no resize event.
    FormResize();
}

void TLiveMonitorDlg::KeepOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize size = screen->size();
    const QPoint p = pos();
    // Tests the window's top-left corner only, against the primary screen.
    if (p.y() < 0 || p.y() > size.height() || p.x() < 0 || p.x() > size.width())
        move(100, 100);
}

void TLiveMonitorDlg::FormShow()
{
    if (ChecksPosition())
        KeepOnScreen();
    ResetAndLayout();
    // The value boxes are read with the captions the model's layout gave.
    TAccessibleControl::NameByCaptions(this);
    // Centres on the first showing only, so a window the user has moved reopens where it was left.
    if (!placed_) {
        placed_ = true;
        CentreOnOwner();
    }
    if (host_.SourceIsLauncher()) {
        // Display works on its own copy, so the record it paints stays the same throughout the
        // call.
        const auto copy = std::make_unique<sysrpt_binary_data>(host_.LiveRecord());
        Display(*copy);
    } else if (ShowsPageRecord()) {
        const auto copy = std::make_unique<sysrpt_binary_data>(host_.PageRecord());
        Display(*copy);
    }
}

bool TLiveMonitorDlg::TickAllowed(const sysrpt_binary_data&) { return true; }

void TLiveMonitorDlg::Timer1Timer()
{
    if (!TickAllowed(host_.LiveRecord()))
        return;
    const auto copy = std::make_unique<sysrpt_binary_data>(host_.LiveRecord());
    Display(*copy);
}

void TLiveMonitorDlg::FormClose() { Timer1.stop(); }

int TLiveMonitorDlg::ShowSnapshot(const QString& caption)
{
    // Keeps live ticks from painting over the snapshot while exec runs its event loop.
    Timer1.stop();
    if (!caption.isEmpty())
        setWindowTitle(caption);
    return exec();
}

void TLiveMonitorDlg::StartTimer() { Timer1.start(); }

void TLiveMonitorDlg::ShowOrRaise(const QString& caption)
{
    if (!caption.isEmpty())
        setWindowTitle(caption);
    // A window already open is only brought forward; its layout and values are not reset.
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    show();
}

bool TLiveMonitorDlg::IsShown() const { return isVisible(); }

void TLiveMonitorDlg::CloseMonitor() { close(); }

// Spontaneous events, such as restoring a minimised window, skip FormShow and so keep the values
// on display.
void TLiveMonitorDlg::showEvent(QShowEvent* event)
{
    // The texts were set at creation, and the window keeps its place between
    // showings, so the dialog base's centring at every showing is left out.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
    MakeRoomForCaptionsOnceShown(this);
    // Once the model's layout stands, what lies past an edge is hidden.
    HidePastEdges(this);
}

void TLiveMonitorDlg::closeEvent(QCloseEvent* event)
{
    FormClose();
    QDialog::closeEvent(event);
}

void TLiveMonitorDlg::resizeEvent(QResizeEvent* event)
{
    TWykDialog::resizeEvent(event);
    FormResize();
}

// A second way to FormClose besides closeEvent; stopping a stopped timer does nothing, so both may
// run.
void TLiveMonitorDlg::FormClosing(int /*result*/)
{
    FormClose();
}

// The frame every live monitor shares. A monitor is made once, hidden, and
// lives until exit; the launcher switches its Timer1 on and shows it
// modelessly (TMonitorWindow). Each showing:
//   1. moves a window whose top-left corner lies off the screen to (100, 100);
//   2. runs the monitor's ResetAndLayout (clear, size, zero the histories)
//      and names its value boxes by the captions it shows for them now;
//   3. displays a whole copy of the launcher's live record when the launcher
//      opened the monitors; otherwise a monitor whose ShowsPageRecord() is true
//      displays the page's record and the others display nothing.
// Each 3000 ms tick copies the live record, asks TickAllowed and displays it.
// Closing (button, close box, Esc, the launcher) switches Timer1 off and hides
// the window; histories and texts stay until the next showing. Showing a
// monitor that is open only raises it.
//
// A monitor derives from this class, builds its controls in its constructor,
// calls Finish() at the end of it and overrides ResetAndLayout and Display
// (and FormResize for its layout). ShowSnapshot opens it modally on the
// page's record with Timer1 off.
#pragma once

#include "dialogs/WykDialog.h"
#include "monitors/MonitorWindow.h"

#include <QTimer>

struct sysrpt_binary_data;
class TLiveMonitorHost;
struct TModelData;

class TLiveMonitorDlg : public TWykDialog, public TMonitorWindow {
    Q_OBJECT
public:
    TLiveMonitorDlg(const QString& name, TLiveMonitorHost& host);
    ~TLiveMonitorDlg() override;

    // Refresh timer: 3000 ms, off until the launcher switches it on.
    QTimer Timer1;

    void Timer1Timer();
    void CancelButtonClick() { close(); }
    // Opens the monitor modally on the page's record; Timer1 stays off.
    int ShowSnapshot(const QString& caption);

    // TMonitorWindow
    void StartTimer() override;
    void ShowOrRaise(const QString& caption) override;
    bool IsShown() const override;
    void CloseMonitor() override;

protected:
    // Clears the values, lays the window out and zeroes the histories.
    virtual void ResetAndLayout() = 0;
    // Shows one record (a copy taken for this display).
    virtual void Display(const sysrpt_binary_data& record) = 0;
    // Lays the controls out at the current client size.
    virtual void FormResize() {}
    // Whether a showing moves a window that lies off the screen.
    virtual bool ChecksPosition() const { return true; }
    // Whether a showing that the launcher did not start shows the page's record.
    virtual bool ShowsPageRecord() const { return false; }
    // Before each tick's display, on the live record: false ends the tick
    // (the monitor has closed itself).
    virtual bool TickAllowed(const sysrpt_binary_data& live);

    TLiveMonitorHost& Host() { return host_; }
    // The model-map entry of the monitored model, or nullptr (never adds one).
    const TModelData* MonitorModel();
    // The settings' current-model record.
    const TModelData& CurrentModel();
    // Sets the client size and makes it the least the user can shrink to.
    void SetClientSize(int width, int height);
    // Sets the texts once, at creation (the form's setter).
    void Finish();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void FormClosing(int result) override;

private:
    void FormShow();
    void FormClose();
    void KeepOnScreen();

    TLiveMonitorHost& host_;
    bool placed_ = false;
};

// The monitoring launcher: while shown it polls the printer's status report
// every 3000 ms into its live record, shows the serial number and the
// firmware line, offers the monitors the model supports and closes them when
// it closes. It lives from start to exit; monitors read MonitoringData. Its
// controls are made when it first shows.
#pragma once

#include "dialogs/WykDialog.h"

class TDialogOwner;
#include "monitor/MonitorCodeTables.h"
#include "monitor/MonitorMenu.h"
#include "monitor/SysRptPoll.h"

#include <QTimer>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

class QAction;
class QLabel;
class QMenuBar;
class QPushButton;
class TPanel;
class TMonitorWindow;
class TPrinterMonitoringHost;

class TPrinterMonitoringDlg final : public TWykDialog, private TSysRptPollHost {
    Q_OBJECT
public:
    TPrinterMonitoringDlg(TDialogOwner* owner, TPrinterMonitoringHost& host);
    ~TPrinterMonitoringDlg() override;

    // A monitor or logging dialog of a kind; nullptr takes it back.
    void RegisterMonitor(TMonitorDialog kind, TMonitorWindow* window);

    // The live record, the model under which the monitors look up the model
    // map, and the poll's state.
    sysrpt_binary_data& MonitoringData() { return poll_.MonitoringData; }
    std::string MonitorModelName;
    const TSysRptPoll& Poll() const { return poll_; }
    const TMonitorMenuLayout& MenuLayout() const { return menu_; }

    // Shows the launcher modally (the main window's monitoring entry).
    int RunModal();

    void SysRptGetTimerTimer();
    void MonitorLabelClick(int tag);
    void MonInfoSaveButtonClick();
    void Menu_RestartClick();
    void CancelButtonClick();
    void CloseAllMonitors();
    void SetMonitorMenu();
    void SetHeaterMenuVisible(bool present);
    void SetPrinterMonitoringDlgTexts();

    // The colour row of an ink code (see GetInkColor).
    static void GetInkColor(uint8_t code, ink_color_data& out);

    QTimer SysRptGetTimer;

    void setVisible(bool visible) override;
    // Every way of closing: processing state ended, monitors closed, timer
    // off; during a poll or a save, once it has ended.
    void FormClosing(int result) override;
    void CloseDeferred() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildForm();
    void ApplyMenu();
    // Entries whose dialog is not in the program (not registered) stay hidden.
    void HideUnbuiltEntries();
    void KeepOnScreen();
    // Runs a poll step or a save; a close asked for meanwhile takes effect
    // after it.
    void RunWork(const std::function<void()>& step);

    // TSysRptPollHost
    bool TransferIdle() override;
    void SetShowTransferErrors(bool show) override;
    int FetchSysRpt() override;
    const std::vector<uint8_t>& ReceivedReport() override;
    void SetLamp(uint32_t colour) override;
    void BeginProcess(int kind) override;
    void SetTimer(bool on) override;
    void ShowRestart(bool shown) override;
    void CloseDialog() override;
    void ShowFirmwareLine(const std::string& line) override;
    void ShowHeaterEntries(bool present) override;

    TPrinterMonitoringHost& host_;
    TSysRptPoll poll_{*this};
    TMonitorMenuLayout menu_;
    std::map<TMonitorDialog, TMonitorWindow*> monitors_;
    bool built_ = false;
    bool placed_ = false;

    QMenuBar* MainMenu1 = nullptr;
    QAction* Menu_Restart = nullptr;
    TPanel* SerialPanel = nullptr;
    TPanel* FwVerPanel = nullptr;
    TPanel* MenuPanel = nullptr;
    QLabel* SralNoLabel = nullptr;
    QLabel* FwVerLabel = nullptr;
    QLabel* M_FirmVerLabel = nullptr;
    QLabel* H_FirmVerLabel = nullptr;
    std::array<TPanel*, kMonitorMenuEntries> entryPanels_{};
};

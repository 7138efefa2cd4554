// The remote maintenance panel: mirrors the printer's LCD line, cursor and
// LEDs from the panel frames the polling loop reads, and sends the engineer's
// key presses (mouse on the key labels, or the PC keyboard) as key records.
// The start-mode menu restarts the printer in self-diagnosis or maintenance
// mode with the chosen panel language before the loop starts.
#pragma once

#include "dialogs/WykDialog.h"

class TDialogOwner;
#include "panel/PanelFrame.h"
#include "panel/PanelKeys.h"
#include "transport/PanelEmuHost.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <mutex>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class TPanel;
class TPanelEmulatorHelpDlg;
class TPanelEmulatorHost;
class PanelEmuThread;
struct TPanelMode;

// The lock comes first so that it exists before the thread host refers to it.
struct TPanelLockHolder {
    std::mutex PanelLock;
};

class TPanelEmulatorDlg : public TWykDialog, private TPanelLockHolder, public TPanelEmuHost {
    Q_OBJECT
public:
    TPanelEmulatorDlg(TDialogOwner* mainForm, TPanelEmulatorHost& host);
    ~TPanelEmulatorDlg() override;

    // ---- window work of the panel threads (UI thread) ----
    void DrawPanelData(uint8_t blinkPhase, uint8_t slowBlinkPhase, const std::vector<uint8_t>& frame) override;
    void ResetPanel() override;
    void EnablePanel(bool enabled) override;
    void SetReadLamp(uint32_t colour) override;
    void SetWriteLamp(uint32_t colour) override;
    void ShowCycleCounter(int value) override;
    void ShowPacingCounter(int value) override;
    void SetPacingColour(uint32_t colour) override;
    void UncheckBootModeMenu() override;
    void BeginProcess(int kind) override;
    void EndProcess() override;

    void SetKeyType(TPanelKeyType type, bool keepMode);
    void SetKeyTypeColour(uint32_t rgb);

    // The menu entries.
    void Menu_BM_DiagClick(bool english);
    void Menu_BM_MentClick(bool english);
    void Menu_BM_NoneClick();
    void Menu_EndClick();
    void Menu_HelpClick();
    // Sends the end record (the loop has been told to stop).
    void SendEndKey();
    // Every way of closing: the loop stopped with its end record, the help
    // closed; during a start, once it has ended.
    void FormClosing(int result) override;

    bool EmuRunning() const { return emuThread_ != nullptr; }
    TPanelKeys& Keys() { return keys_; }
    TPanelEmulatorHelpDlg* HelpDlg() const { return help_; }

    // The waits of the printer restart (tests shorten them); empty: the window is serviced meanwhile.
    std::function<void(int ms)> RestartWait;

    QMenuBar* MainMenu1 = nullptr;
    QAction *Menu_BM_Diag = nullptr, *Menu_BM_Ment = nullptr, *Menu_BM_None = nullptr;
    std::array<QLabel*, kLcdCellCount> LcdLabels{};
    std::array<TPanel*, kLcdCellCount> LcdCursors{};
    std::array<TPanel*, 8> LedShapes{};  // LEDs 1 to 6, 9, 11
    TPanel* PnlDt_ReadChkShape = nullptr;
    TPanel* RmtKey_WriteChkShape = nullptr;
    TPanel* KeyTypeShape = nullptr;
    QLabel* Label_KeyType = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildForm();
    void StartInMode(const TPanelMode& mode, bool english, QAction* checked);
    // Runs a start's checks and restart with the keys and the start menu
    // off; false when it failed or a close came meanwhile (the dialog then
    // closes).
    bool RunStart(const std::function<bool()>& start);
    void StartLoop(QAction* checked);
    void StopLoop();
    void SendKeyRecord(const std::vector<uint8_t>& record);
    void PressLook(TPanelKey key, bool pressed);
    void RunKeyActions(const std::vector<TKeyAction>& actions);
    QLabel* KeyLabel(TPanelKey key) const;

    TPanelEmulatorHost& host_;
    TPanelKeys keys_;
    std::unique_ptr<PanelEmuThread> emuThread_;
    TPanelEmulatorHelpDlg* help_ = nullptr;
    QLabel* stop1_ = nullptr;
    QLabel* stop2_ = nullptr;
};

void SetPanelEmulatorDlgTexts(TPanelEmulatorDlg& dlg);
// Windows virtual-key code of a Qt key (0 when the panel has no use for it).
uint16_t PanelVirtualKey(int qtKey);

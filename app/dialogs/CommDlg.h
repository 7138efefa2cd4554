// The communication dialog: runs one numbered transfer job and waits for it,
// shown modally (animation or progress bar, status line, countdown, abort) or
// hidden, when a requester calls its job routine directly.
#pragma once

#include "transport/CommJobRoutine.h"
#include "transport/TransferContext.h"
#include "transport/serial/TransferSerialHost.h"
#include "dialogs/GatedDialog.h"
#include "ui/WorkScope.h"

#include <QTimer>

#include <optional>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class TAnimate;

class TCommDlg final : public TGatedDialog, public TCommDlgView, public TTransferView, public TSerialJobView {
    Q_OBJECT
public:
    TCommDlg(TTransferContext& context, QWidget* parent = nullptr);
    ~TCommDlg() override;

    TCommJobRoutine& Routine() { return routine_; }
    int State() { return routine_.Context().State.load(); }
    void SetJob(int job) { routine_.SetJob(job); }
    // The job routine (hidden requesters call it directly).
    void Timer1Timer() { routine_.Run(); }
    // Abort: the button and the main window's cancel control. At any moment:
    // a job that has not started yet (the dialog just shown, a busy pause)
    // ends cancelled before anything is sent.
    void Button1Click();
    // The main window's header, which shows the lamp and the firmware bar.
    void SetHeaderView(TTransferView* header) { header_ = header; }
    // The current model's colour (0x00BBGGRR) for the bottom line.
    void SetModelColor(uint32_t color) { modelColor_ = color; }

    void SetCommDlgTexts();

    // TCommDlgView
    void StartAnimation() override;
    void SetCountdownText(const std::string& text) override;
    void CloseDialog() override;
    void SetJobCaption(const std::string& text) override;
    void ShowCancelButton(bool visible) override;
    // The count-down label (shown by the head-rank scan).
    void ShowCountdown(bool visible);
    bool RunModal() override;

    // TTransferView
    void ShowStatus(const std::string& text) override;
    void SetProcessLamp(uint32_t color) override;
    void SetHeaderWidths(int statusPanel, int processLabel) override;
    void SetProgressBarWidth(int pixels) override;

    // TSerialJobView
    void ShowProgress(int min, int max, int pos) override;
    void SetStatusColour(uint32_t colour) override;

    // Shown, the dialog closes itself when its job has ended; a close before
    // that waits for it (only the abort ends the job).
    bool CloseCancelsWork() const override { return false; }

protected:
    void showEvent(QShowEvent* event) override;
    void FormClosing(int result) override;

private:

    TCommJobRoutine routine_;
    TTransferView* header_ = nullptr;
    uint32_t modelColor_ = 0x707070;
    QLabel* StaticText1;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Button1;
    QProgressBar* ProgressBar1;
    TAnimate* Animate1;
    QFrame* BottomLinePanel;
    QTimer Timer1;
    // The dialog's work, from the showing until the job it runs has ended:
    // part of the function that showed it.
    std::optional<TWorkScope> work_;
};

// A Windows colour value (0x00BBGGRR) as a style-sheet colour.
QString WindowsColorCss(uint32_t color);

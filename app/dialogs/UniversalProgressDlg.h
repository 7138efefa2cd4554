// The universal progress dialog: runs one job of the service-server worker
// (upload the waiting remote-diagnosis files, save a remote-diagnosis package
// of the linked printer, or check the member login) while it shows a busy
// animation, and closes itself when the worker has written its result. The
// caller sets Mode, calls ShowModal and reads the result: 1 success, anything
// else a failure code of the worker (0 when no worker ran or it ended without
// a result). It has no cancel: a close waits for the worker and its result.
#pragma once

#include "dialogs/WykDialog.h"
#include "transport/ServiceWorker.h"
#include "ui/WorkScope.h"

#include <QTimer>

#include <optional>

class QLabel;
class TAnimate;
class TPanel;

class TUniversalProgressDlg final : public TWykDialog {
    Q_OBJECT
public:
    // serviceJob, serviceResult: the main window's fields the worker reads and writes.
    TUniversalProgressDlg(TDialogOwner* owner, int& serviceJob, int& serviceResult);

    // 0 upload, 1 save package, 2 login check (TServiceMode).
    int Mode = SERVICE_MODE_UPLOAD;
    // Installs the worker of the service jobs.
    void SetWorkerStarter(TServiceWorkerStarter starter) { starter_ = std::move(starter); }

    // Shows the dialog modally; the worker's job runs 250 ms after it is shown.
    // The result of the worker.
    int ShowModal();
    // The job routine (Timer1): runs one worker job and closes the dialog.
    void Timer1Timer();
    bool Running() const { return running_; }
    // Puts a progress text of the worker on the label.
    void ShowText(const QString& text);

    void SetUniversalProgressDlgFont();

protected:
    void SetTexts() override { SetUniversalProgressDlgFont(); }
    bool CloseCancelsWork() const override { return false; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int& serviceJob_;
    int& serviceResult_;
    TServiceWorkerStarter starter_;
    bool running_ = false;
    // The dialog's work, from the showing until its worker has ended: a close
    // meanwhile waits for the worker (a close of the window it works for
    // cancels a worker that has not started).
    std::optional<TWorkScope> work_;
    QLabel* MsgLabel;
    TAnimate* Animate;
    TPanel* BottomLinePanel;
    TPanel* FramePanel;
    TPanel* BasePanel;
    QTimer Timer1;
};

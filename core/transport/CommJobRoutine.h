// The communication dialog's job routine, below the GUI: runs one numbered
// job on a worker thread and waits, keeping the UI thread serviced, until the
// worker has written the outcome into the state word. The dialog in app/
// forwards its timer and abort button here; a hidden requester calls Run.
#pragma once

#include "transport/CommWorker.h"
#include "transport/TransferContext.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

// Message IDs of the job routine.
enum TCommDlgMessage : int {
    MSG_COMM_COUNTDOWN = 537,
    MSGBOX_TFTP_CANCEL_FILE_WHOLE = 813,
    MSGBOX_TFTP_CANCEL_FILE_MAYBE = 814,
    MSGBOX_TFTP_CANCEL_FILES_HELD = 815,
    MSGBOX_SERIAL_CANCEL_BOOT_WHOLE = 816,
    MSGBOX_SERIAL_CANCEL_BOOT_MAYBE = 817,
    MSGBOX_SERIAL_CANCEL_PARAM_WHOLE = 818,
    MSGBOX_SERIAL_CANCEL_PARAM_MAYBE = 819,
    MSGBOX_SERIAL_CANCEL_ERASED = 820,
    MSGBOX_SERIAL_CANCEL_ERASE_MAYBE = 821,
    MSGBOX_TFTP_COMM_CANCEL = 1601,
    TTL_TFTP_CANCEL = 1603,
};

// The cancel notice of the function a cancel control cancelled, once: what
// was cancelled, and what the printer holds of it (a write cancelled past
// its last block, the files the function had written whole before). Nothing
// when it was told already or a close cancelled the work.
void TellTransferCancelled(const TTransferContext& context);

// The communication dialog's controls as the routine drives them; every call
// comes on the UI thread. The default shows nothing. While the job runs the
// routine keeps the UI thread serviced through the dispatcher's PumpUntil.
class TCommDlgView {
public:
    virtual ~TCommDlgView() = default;
    // The LAN animation starts playing.
    virtual void StartAnimation() {}
    // The countdown label.
    virtual void SetCountdownText(const std::string& /*text*/) {}
    // The dialog closes itself (a hidden dialog stays hidden).
    virtual void CloseDialog() {}
    // The caption of the running job and the abort button's visibility.
    virtual void SetJobCaption(const std::string& /*text*/) {}
    virtual void ShowCancelButton(bool /*visible*/) {}
    // Shows the dialog modally; its start timer runs the job. false when
    // there is no dialog to show (the routine then runs the job itself).
    virtual bool RunModal() { return false; }
};

// Starts the serial job thread for a job; installed by the serial link.
using TSerialWorkerStarter = std::function<std::unique_ptr<TCommWorker>(TTransferContext&)>;
void SetSerialWorkerStarter(TSerialWorkerStarter starter);

class TCommJobRoutine {
public:
    explicit TCommJobRoutine(TTransferContext& context, TCommDlgView* view = nullptr);

    TTransferContext& Context() { return ctx_; }
    TCommDlgView& View();
    void SetView(TCommDlgView* view) { view_ = view; }

    // Stores the job code for the next run.
    void SetJob(int job) { Job = job; }
    // The job routine: runs the stored job and returns when the state word
    // has left the job code. A code with no job on the current link is
    // refused with 40 before any worker starts. Work cancelled before the job
    // starts (the abort pressed as the dialog shows) ends it with 45 and the
    // cancel notice, and nothing is sent; so does work cancelled while the
    // job runs, whatever the job's own outcome. After a cancel on the LAN
    // link the next job starts once the printer's pause has passed, with the
    // window serviced meanwhile.
    void Run();
    // The abort button and the header's cancel: cancels the function that
    // runs, and its running job at once (the state word is 45 before
    // anything waits). Pressed between two jobs, it tells the cancel then.
    void Cancel();
    // A job's worker runs (from its start until its outcome is in).
    bool Running() const { return running_; }
    // The same without the routine's notice that the job was cancelled: a
    // window that closes takes its transfer down with it.
    void CancelQuietly();
    // Once a second while a job runs: the countdown.
    void CountdownTick();

    int Job = 0;
    int RemainSeconds = 0;
    // The printer's pause after a LAN cancel, before it takes a new request.
    int CancelDelayMs = 1000;

private:
    std::unique_ptr<TCommWorker> StartWorker();
    void PumpFor(int ms);
    // Ends the running job cancelled (quiet: without the notice).
    void CancelJob(bool quiet);

    std::chrono::steady_clock::time_point printerPausedUntil_{};
    TTransferContext& ctx_;
    TCommDlgView* view_;
    bool quietCancel_ = false;
    bool running_ = false;
};

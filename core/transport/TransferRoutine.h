// The one door through which a file moves to or from the printer: runs one
// LAN job through the communication dialog's job routine and turns the
// outcome and the printer's error text into a small result. The main window
// forwards TMainForm::TransferFile here; services and tests call it without a
// window.
#pragma once

#include "transport/CommJobRoutine.h"

#include <functional>
#include <string>

enum TTransferResult : int {
    TR_DONE = 0,
    TR_FAILED = 1,   // communication failure, cancel, or an empty file name
    TR_REFUSED = 2,  // the printer refused the file
    TR_BUSY = 3,     // the printer stayed busy
};

// Message IDs of the routine and the progress captions its callers pass.
enum TTransferMessage : int {
    COMM_STEXT_TFTP_FWUL_CAP = 524,
    COMM_STEXT_TFTP_SCUL_CAP = 525,
    COMM_STEXT_TFTP_BLUL_CAP = 526,
    COMM_STEXT_TFTP_DATEUL_CAP = 527,
    COMM_STEXT_TFTP_PRMDL_CAP = 528,
    COMM_STEXT_TFTP_PRMUL_CAP = 529,
    COMM_STEXT_TFTP_DATADL_CAP = 530,
    COMM_STEXT_TFTP_DATAUL_CAP = 531,
    COMM_STEXT_TFTP_HIDL_CAP = 532,
    COMM_STEXT_TFTP_RPDL_CAP = 534,
    MSGBOX_PACKET_NAME_NONE = 1298,
    TTL_SET_CONT_ERROR = 1393,
};

// What a printer's TFTP error text means.
enum class TPrinterAnswer {
    None,      // no error text
    Refused,   // any error that is not a busy answer
    Occupied,  // "Sorry. Occ..."
    NotReady,  // "Transfer not..."
};
TPrinterAnswer ClassifyPrinterError(const std::string& text);

// The result of one finished job without retries: for requesters that run
// the job routine themselves. An ERROR from the printer is never success.
int TransferOutcome(int state, const std::string& printerErrorText);

// One run of a job by a requester that drives the job routine itself: the
// file name, the job, one run without retries or dialog, then the outcome as
// TransferOutcome maps it. The main window's idle flag is left alone.
int RunJobOnce(TCommJobRoutine& routine, const std::string& fileName, int job);

class TTransferRoutine {
public:
    explicit TTransferRoutine(TCommJobRoutine& routine);

    // Runs the job; modal shows the communication dialog. Result TTransferResult.
    // While another transfer runs (idle flag 0) the call is refused with
    // TR_BUSY and changes nothing.
    int TransferFile(bool modal, const std::string& fileName, int progressMessageId, int job);

    // Attempts of a busy transfer in all, and the pause between them.
    int MaxAttempts = 10;
    int BusyPauseMs = 1000;
    // The pause between busy attempts; by default it keeps the UI thread
    // serviced through the dispatcher until the time has passed.
    std::function<void(int ms)> Pause;

private:
    void RunAttempt(bool modal);

    TCommJobRoutine& routine_;
};

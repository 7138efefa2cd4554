// One LAN transfer job on a worker thread. It reads its request from the
// state word and the main window's fields, moves the file with its own TFTP
// client, resends, notices a cancel, hands the bytes over and reports 35 done,
// 40 error or 45 cancelled in the state word. Everything it does to windows,
// boxes, the state word and the buffers runs on the UI thread (RunOnUi).
#pragma once

#include "transport/CommWorker.h"
#include "transport/TftpClient.h"
#include "transport/TransferContext.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

// Message IDs of the transfer thread.
enum TTftpThreadMessage : int {
    MSG_TFTP_SOCK_SETUP = 1591,
    MSG_TFTP_FILE_RECV = 1592,
    MSG_TFTP_FILE_SEND = 1593,
    MSG_TFTP_RECVSZ_CNT = 1594,
    MSG_TFTP_SENDSZ_CNT = 1595,
    MSGBOX_TFTP_SOCK_SETUP_MISS = 1596,
    MSGBOX_TFTP_SOCK_TIMEOUT = 1598,
    MSGBOX_TFTP_PACK_RECV_MISS = 1599,
    MSGBOX_TFTP_PACK_SEND_MISS = 1600,
    TTL_TFTP_ERROR = 1602,
};

// Resends of one packet before a transfer gives up.
constexpr int kTftpResendLimit = 8;

class TTftpCommThread final : public TCommWorker {
public:
    // Starts the thread at once.
    explicit TTftpCommThread(TTransferContext& context);
    ~TTftpCommThread() override;

    // Fields, as the job reads them (valid on the thread).
    std::string FileName;
    std::string Caption;
    std::string StatusText;
    int Job = 0;
    int State = 0;
    int ResultCode = 0;
    int ResendCount = 0;
    int RetryCount = 0;
    long long ReceivedTotal = 0;
    long long SentTotal = 0;

protected:
    void Execute() override;

private:
    enum class TStep { Request, Send, ReceiveData, ReceiveAck, Ack, NextData, Failed, TimedOut, PrinterError, Complete, End };

    bool OpenSocket(bool quiet);
    // Runs an exchange from its request. The steps that differ by job
    // (ReceiveData, ReceiveAck, Complete) go to special, which gives the next
    // step or End. failMessage 0: failures end quietly.
    void RunExchange(bool write, int failMessage, const std::function<TStep(TStep)>& special);
    TStep ResendOrGiveUp();
    bool CheckCancel();
    // The cancel seen: the printer is told, the socket closed.
    void EndCancelled();
    void GetFile();
    void PutFile();
    void RepeatGetFile();
    void GetPanelFrame();
    void PutRemoteKey();
    // A read's answer that did not come: true when the read may send again.
    bool MayResendRead();
    void TakePrinterError();
    // The progress line after a block (and for job 10 the header's bar,
    // barWidth >= 0): handed to the UI thread at most every
    // ProgressIntervalMs; FlushProgress shows a count still held back.
    void ShowProgress(std::string text, int barWidth = -1);
    void FlushProgress();

    // UI steps.
    void TakeRequest();
    void ShowStatus();
    void FetchState();
    void ReportDone();
    // A write's last block acknowledged.
    void ReportWritten();
    void ReportError();
    void ReportQuietError();
    void HandOver(TJobBuffer kind);
    void TakeSource(TJobBuffer kind);

    TTransferContext& ctx_;
    std::unique_ptr<TTftpClient> socket_;
    // The exchange writes; its last block is prepared, and has gone (from
    // then on a cancel waits for the printer's answer).
    bool writing_ = false;
    bool finalPrepared_ = false;
    bool finalSent_ = false;
    bool progressPending_ = false;
    int pendingBarWidth_ = -1;
    std::chrono::steady_clock::time_point progressShown_{};
};

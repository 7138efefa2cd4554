#include "transport/TftpCommThread.h"

#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "ui/UiDispatcher.h"
#include "ui/UserPrompt.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

void Pause(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Printer files whose unanswered read fails after one wait: probes of the link.
bool IsProbeFile(const std::string& name)
{
    return name == "Ope.mod" || name == "OrvikModuleId";
}

// Header widths around a firmware send.
constexpr int kHeaderWide = 240;
constexpr int kProgressBarWidth = 200;

}  // namespace

TTftpCommThread::TTftpCommThread(TTransferContext& context) : ctx_(context)
{
    Start();
}

TTftpCommThread::~TTftpCommThread()
{
    Stop();
}

// ---- UI steps ---------------------------------------------------------------

void TTftpCommThread::TakeRequest()
{
    RunOnUi([this] {
        FileName = ctx_.TransferFileName;
        Job = State = ctx_.State.load();
    });
}

void TTftpCommThread::ShowStatus()
{
    RunOnUi([this] { ctx_.ViewOrNone().ShowStatus(StatusText); });
}

void TTftpCommThread::FetchState()
{
    // The state word is atomic: read at every step without a hand-off, so a
    // cancel is still seen within one receive wait.
    State = ctx_.State.load();
}

// A cancel that is in stays: the job's end reports nothing over it and
// shows no box.

void TTftpCommThread::ReportDone()
{
    RunOnUi([this] {
        if (ctx_.State.load() != CJS_CANCEL)
            ctx_.State.store(CJS_DONE);
    });
}

void TTftpCommThread::ReportWritten()
{
    RunOnUi([this] {
        if (ctx_.State.load() == CJS_CANCEL)
            ctx_.LateCancel.store(TLateCancel::FileWhole);
        else
            ctx_.State.store(CJS_DONE);
    });
}

void TTftpCommThread::ReportError()
{
    RunOnUi([this] {
        if (ctx_.State.load() == CJS_CANCEL) {
            if (finalSent_)
                ctx_.LateCancel.store(TLateCancel::FileMaybeWhole);
            return;
        }
        Caption = GetMessageText(TTL_TFTP_ERROR);
        if (ctx_.ShowTransferErrors == 1)
            ShowMessageBox(StatusText, Caption, MB_OK | MB_ICONERROR);
        ctx_.State.store(CJS_ERROR);
    });
}

void TTftpCommThread::ReportQuietError()
{
    RunOnUi([this] {
        if (ctx_.State.load() == CJS_CANCEL) {
            if (finalSent_)
                ctx_.LateCancel.store(TLateCancel::FileMaybeWhole);
            return;
        }
        ctx_.State.store(CJS_ERROR);
    });
}

void TTftpCommThread::HandOver(TJobBuffer kind)
{
    RunOnUi([this, kind] {
        // A read cancelled once its bytes had come hands nothing over.
        if (ctx_.State.load() == CJS_CANCEL) {
            socket_->FileBytes.clear();
            return;
        }
        ctx_.Buffer(kind) = std::move(socket_->FileBytes);
        socket_->FileBytes.clear();
        if (kind == TJobBuffer::ErrorHistory)
            ctx_.ErrorHistoryReceived = 1;
        if (kind == TJobBuffer::SpeedRipple)
            ctx_.SpeedRippleReceived = 1;
        ctx_.State.store(CJS_DONE);
    });
}

void TTftpCommThread::TakeSource(TJobBuffer kind)
{
    RunOnUi([this, kind] { socket_->FileBytes = ctx_.Buffer(kind); });
}

void TTftpCommThread::ShowProgress(std::string text, int barWidth)
{
    StatusText = std::move(text);
    pendingBarWidth_ = barWidth;
    progressPending_ = true;
    const auto now = std::chrono::steady_clock::now();
    if (now - progressShown_ >= std::chrono::milliseconds(ctx_.ProgressIntervalMs))
        FlushProgress();
}

void TTftpCommThread::FlushProgress()
{
    if (!progressPending_)
        return;
    progressPending_ = false;
    progressShown_ = std::chrono::steady_clock::now();
    const int bar = pendingBarWidth_;
    RunOnUi([this, bar] {
        if (bar >= 0)
            ctx_.ViewOrNone().SetProgressBarWidth(bar);
        ctx_.ViewOrNone().ShowStatus(StatusText);
    });
}

void TTftpCommThread::TakePrinterError()
{
    RunOnUi([this] { ctx_.PrinterErrorText = socket_->ErrorMessage; });
}

// ---- the job ------------------------------------------------------------------

void TTftpCommThread::Execute()
{
    RunOnUi([this] { ctx_.ViewOrNone().SetProcessLamp(kLampBusy); });
    TakeRequest();
    switch (Job) {
    case CJ_LAN_PARAM_GET:
    case CJ_LAN_HISTORY_GET:
    case CJ_LAN_RIPPLE_GET:
    case CJ_LAN_WORK_PARAM_GET:
    case CJ_LAN_DATA_GET:
        GetFile();
        break;
    case CJ_LAN_FIRMWARE_PUT:
    case CJ_LAN_ENGINE_PUT:
    case CJ_LAN_PARAM_PUT:
    case CJ_LAN_FILE_PUT:
    case CJ_LAN_WORK_PARAM_PUT:
    case CJ_LAN_DATA_PUT:
        RunOnUi([this] {
            if (Job == CJ_LAN_FIRMWARE_PUT)
                ctx_.ViewOrNone().SetHeaderWidths(kHeaderWide, 0);
            else
                ctx_.ViewOrNone().SetHeaderWidths(0, kHeaderWide);
        });
        PutFile();
        if (Job == CJ_LAN_FIRMWARE_PUT) {
            RunOnUi([this] {
                ctx_.ViewOrNone().SetHeaderWidths(0, kHeaderWide);
                ctx_.ViewOrNone().SetProgressBarWidth(0);
            });
        }
        break;
    case CJ_LAN_REPEAT_GET:
        RepeatGetFile();
        break;
    case CJ_LAN_PANEL_FRAME:
        FileName = "PnlDt";
        GetPanelFrame();
        break;
    case CJ_LAN_REMOTE_KEY:
        FileName = "RmtKey";
        PutRemoteKey();
        break;
    default:
        break;
    }
    RunOnUi([this] { ctx_.ViewOrNone().SetProcessLamp(kLampIdle); });
}

bool TTftpCommThread::OpenSocket(bool quiet)
{
    std::unique_ptr<TDatagramSocket> raw = ctx_.SocketFactory ? ctx_.SocketFactory() : nullptr;
    socket_ = std::make_unique<TTftpClient>(std::move(raw));
    socket_->WaitTime = ctx_.ReceiveWaitMs;
    const TLanAddress target = ctx_.Target ? ctx_.Target->Get() : TLanAddress{};
    if (socket_->Open(target.port, target.host))
        return true;
    StatusText = GetMessageText(MSGBOX_TFTP_SOCK_SETUP_MISS);
    if (quiet)
        ReportQuietError();
    else
        ReportError();
    return false;
}

bool TTftpCommThread::CheckCancel()
{
    FetchState();
    if (State != CJS_CANCEL) {
        if (!Terminated())
            return true;
        // The starter is going away after the job has ended (a repeated read).
        socket_->Close();
        return false;
    }
    // Past a write's last block the file may be whole at the printer: its
    // answer tells (nothing more is sent meanwhile).
    if (finalSent_)
        return true;
    EndCancelled();
    return false;
}

void TTftpCommThread::EndCancelled()
{
    if (socket_->SendCancel() != TFTP_OK)
        RunOnUi([] { ShowMessageBox("Communication error", "ERROR!", MB_OK | MB_ICONERROR); });
    RunOnUi([this] { ctx_.State.store(CJS_CANCEL); });
    socket_->Close();
}

bool TTftpCommThread::MayResendRead()
{
    bool failFast = false;
    RunOnUi([this, &failFast] {
        if (IsProbeFile(FileName) || ctx_.RetryOnTimeout == 0) {
            ctx_.RetryOnTimeout = 1;
            failFast = true;
        }
    });
    return !failFast;
}

void TTftpCommThread::RunExchange(bool write, int failMessage, const std::function<TStep(TStep)>& special)
{
    TStep step = TStep::Request;
    progressShown_ = {};
    writing_ = write;
    finalPrepared_ = finalSent_ = false;
    for (;;) {
        if (step == TStep::Complete || step == TStep::Failed || step == TStep::TimedOut ||
            step == TStep::PrinterError)
            FlushProgress();
        switch (step) {
        case TStep::Request:
            ResultCode = write ? socket_->PrepareWriteRequest(FileName) : socket_->PrepareReadRequest(FileName);
            step = ResultCode == TFTP_OK ? TStep::Send : TStep::Failed;
            break;
        case TStep::Send: {
            // A cancel and a datagram never cross: once the cancel is in,
            // nothing more goes out (past the last block, not even its
            // resend: the printer's answer did not come).
            std::unique_lock gate(ctx_.SendGate);
            if (ctx_.State.load() == CJS_CANCEL) {
                gate.unlock();
                if (finalSent_)
                    ctx_.LateCancel.store(TLateCancel::FileMaybeWhole);
                EndCancelled();
                return;
            }
            ResultCode = socket_->SendPacket();
            if (ResultCode == TFTP_OK && writing_ && finalPrepared_)
                finalSent_ = true;
            gate.unlock();
            if (ResultCode == TFTP_OK)
                step = write ? TStep::ReceiveAck : TStep::ReceiveData;
            else
                step = ResultCode == TFTP_READ_COMPLETE ? TStep::Complete : TStep::Failed;
            break;
        }
        case TStep::Ack:
            ResendCount = 0;
            ResultCode = socket_->PrepareAck();
            step = ResultCode == TFTP_OK ? TStep::Send : TStep::Failed;
            break;
        case TStep::NextData:
            ResendCount = 0;
            ResultCode = socket_->PrepareNextData();
            finalPrepared_ = ResultCode == TFTP_OK && socket_->PacketLength < static_cast<int>(4 + kTftpBlockSize);
            step = ResultCode == TFTP_OK ? TStep::Send
                 : ResultCode == TFTP_WRITE_COMPLETE ? TStep::Complete : TStep::Failed;
            break;
        case TStep::Failed:
        case TStep::TimedOut:
            socket_->Close();
            if (failMessage == 0) {
                ReportQuietError();
            } else {
                StatusText = GetMessageText(step == TStep::Failed ? failMessage : MSGBOX_TFTP_SOCK_TIMEOUT);
                ReportError();
            }
            return;
        case TStep::PrinterError:
            socket_->Close();
            ReportDone();
            return;
        default:
            step = special(step);
            if (step == TStep::End)
                return;
            break;
        }
        if (!CheckCancel())
            return;
    }
}

TTftpCommThread::TStep TTftpCommThread::ResendOrGiveUp()
{
    if (ResendCount >= kTftpResendLimit) {
        Pause(2);
        return TStep::TimedOut;
    }
    ++ResendCount;
    return TStep::Send;
}

void TTftpCommThread::GetFile()
{
    ReceivedTotal = ResendCount = RetryCount = 0;
    StatusText = GetMessageText(MSG_TFTP_SOCK_SETUP);
    ShowStatus();
    if (!OpenSocket(false))
        return;
    StatusText = GetMessageText(MSG_TFTP_FILE_RECV);
    ShowStatus();
    const std::string progress = GetMessageText(MSG_TFTP_RECVSZ_CNT);

    RunExchange(false, MSGBOX_TFTP_PACK_RECV_MISS, [&](TStep step) {
        if (step == TStep::Complete) {
            const TCommJobInfo* info = FindCommJob(Job);
            socket_->Close();
            HandOver(info ? info->buffer : TJobBuffer::Transfer);
            return TStep::End;
        }
        ResultCode = socket_->ReceiveData();
        switch (ResultCode) {
        case TFTP_OK:
            ReceivedTotal += socket_->LastReceived;
            ShowProgress(FormatText(progress, {ReceivedTotal}));
            return TStep::Ack;
        case TFTP_NOTHING_RECEIVED:
        case TFTP_NOT_DATA:
        case TFTP_DATAGRAM_TOO_LONG:
            return MayResendRead() ? ResendOrGiveUp() : TStep::Failed;
        case TFTP_PRINTER_ERROR:
            TakePrinterError();
            return TStep::PrinterError;
        default:
            return TStep::Failed;
        }
    });
}

void TTftpCommThread::PutFile()
{
    SentTotal = ResendCount = 0;
    StatusText = GetMessageText(MSG_TFTP_SOCK_SETUP);
    ShowStatus();
    if (!OpenSocket(false))
        return;
    const TCommJobInfo* info = FindCommJob(Job);
    TakeSource(info ? info->buffer : TJobBuffer::Transfer);
    socket_->SendTotal = static_cast<long long>(socket_->FileBytes.size());
    StatusText = GetMessageText(MSG_TFTP_FILE_SEND);
    ShowStatus();
    const std::string progress = GetMessageText(MSG_TFTP_SENDSZ_CNT);

    RunExchange(true, MSGBOX_TFTP_PACK_SEND_MISS, [&](TStep step) {
        if (step == TStep::Complete) {
            Pause(ctx_.SendEndWaitMs);
            socket_->Close();
            ReportWritten();
            return TStep::End;
        }
        ResultCode = socket_->ReceiveAck();
        switch (ResultCode) {
        case TFTP_OK: {
            SentTotal += socket_->LastSent;
            int bar = -1;
            if (Job == CJ_LAN_FIRMWARE_PUT) {
                // 64-bit: images of hundreds of MiB times 100 stay in range.
                const long long total = socket_->SendTotal;
                const long long width = total > 0 ? (SentTotal * 100 / total) * 2 : 0;
                bar = static_cast<int>(std::min<long long>(width, kProgressBarWidth));
            }
            ShowProgress(FormatText(progress, {SentTotal}), bar);
            return TStep::NextData;
        }
        case TFTP_ACK_AHEAD:
            return TStep::Send;
        case TFTP_PRINTER_ERROR:
            TakePrinterError();
            return TStep::PrinterError;
        case TFTP_NO_VALID_ACK:
            return ResendOrGiveUp();
        default:
            return TStep::Failed;
        }
    });
}

void TTftpCommThread::RepeatGetFile()
{
    ReceivedTotal = RetryCount = 0;
    if (!OpenSocket(false))
        return;
    const bool noRetryFile = IsProbeFile(FileName) || FileName == "Sys.rpt";
    RunExchange(false, MSGBOX_TFTP_PACK_RECV_MISS, [&](TStep step) {
        if (step == TStep::Complete) {
            Pause(200);
            HandOver(TJobBuffer::ParamSet1);
            // The next round reads the file afresh.
            socket_->RestartRead();
            ReceivedTotal = 0;
            Pause(1000);
            return TStep::Request;
        }
        ResultCode = socket_->ReceiveData();
        switch (ResultCode) {
        case TFTP_OK:
            RetryCount = 0;
            ReceivedTotal += socket_->LastReceived;
            return TStep::Ack;
        case TFTP_NOT_DATA:
            if (noRetryFile)
                return TStep::Failed;
            return RetryCount++ < 6 ? TStep::Send : TStep::TimedOut;
        case TFTP_PRINTER_ERROR:
            TakePrinterError();
            return TStep::PrinterError;
        default:
            return TStep::Failed;
        }
    });
}

void TTftpCommThread::GetPanelFrame()
{
    if (!OpenSocket(true))
        return;
    RunExchange(false, 0, [&](TStep step) {
        if (step == TStep::Complete) {
            socket_->Close();
            HandOver(TJobBuffer::PanelFrame);
            return TStep::End;
        }
        ResultCode = socket_->ReceiveData();
        if (ResultCode == TFTP_OK)  // the last block is not acknowledged
            return socket_->MoreData == 0 ? TStep::Complete : TStep::Ack;
        if (ResultCode == TFTP_PRINTER_ERROR)
            TakePrinterError();
        return TStep::Failed;
    });
}

void TTftpCommThread::PutRemoteKey()
{
    if (!OpenSocket(true))
        return;
    TakeSource(TJobBuffer::RemoteKey);
    socket_->SendTotal = static_cast<long long>(socket_->FileBytes.size());
    RunExchange(true, 0, [&](TStep step) {
        if (step == TStep::Complete) {
            socket_->Close();
            ReportDone();
            return TStep::End;
        }
        ResultCode = socket_->ReceiveAck();
        if (ResultCode == TFTP_OK)
            return TStep::NextData;
        if (ResultCode == TFTP_ACK_AHEAD)
            return TStep::Send;
        if (ResultCode == TFTP_PRINTER_ERROR)
            TakePrinterError();
        return TStep::Failed;
    });
}

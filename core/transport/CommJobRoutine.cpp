#include "transport/CommJobRoutine.h"

#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "transport/TftpCommThread.h"
#include "ui/UiDispatcher.h"
#include "ui/UserPrompt.h"
#include "ui/WorkScope.h"

#include <chrono>
#include <mutex>

namespace CommJobRoutine {

std::mutex g_starterMutex;
TSerialWorkerStarter g_serialStarter;

}  // namespace CommJobRoutine

void SetSerialWorkerStarter(TSerialWorkerStarter starter)
{
    std::lock_guard lock(CommJobRoutine::g_starterMutex);
    CommJobRoutine::g_serialStarter = std::move(starter);
}

TCommJobRoutine::TCommJobRoutine(TTransferContext& context, TCommDlgView* view)
    : ctx_(context), view_(view)
{
}

TCommDlgView& TCommJobRoutine::View()
{
    static TCommDlgView none;
    return view_ ? *view_ : none;
}

std::unique_ptr<TCommWorker> TCommJobRoutine::StartWorker()
{
    if (ctx_.LinkKind == 1) {
        if (!IsRunnableJob(Job, TCommLink::Lan) || Job == CJ_LAN_PANEL_FRAME || Job == CJ_LAN_REMOTE_KEY)
            return nullptr;
        return std::make_unique<TTftpCommThread>(ctx_);
    }
    if (!IsRunnableJob(Job, TCommLink::Serial))
        return nullptr;
    TSerialWorkerStarter starter;
    {
        std::lock_guard lock(CommJobRoutine::g_starterMutex);
        starter = CommJobRoutine::g_serialStarter;
    }
    return starter ? starter(ctx_) : nullptr;
}

void TCommJobRoutine::PumpFor(int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    UiDispatcher().PumpUntil([end] { return std::chrono::steady_clock::now() >= end; });
}

namespace {

// What the cancel notice says of the job it cancelled.
std::string CancelledJobText(const TTransferContext& context)
{
    switch (context.LateCancel.load()) {
    case TLateCancel::FileWhole:
        return FormatText(GetMessageText(MSGBOX_TFTP_CANCEL_FILE_WHOLE), {context.TransferFileName});
    case TLateCancel::FileMaybeWhole:
        return FormatText(GetMessageText(MSGBOX_TFTP_CANCEL_FILE_MAYBE), {context.TransferFileName});
    case TLateCancel::BootWhole: return GetMessageText(MSGBOX_SERIAL_CANCEL_BOOT_WHOLE);
    case TLateCancel::BootMaybeWhole: return GetMessageText(MSGBOX_SERIAL_CANCEL_BOOT_MAYBE);
    case TLateCancel::ParamsWhole: return GetMessageText(MSGBOX_SERIAL_CANCEL_PARAM_WHOLE);
    case TLateCancel::ParamsMaybeWhole: return GetMessageText(MSGBOX_SERIAL_CANCEL_PARAM_MAYBE);
    case TLateCancel::Erased: return GetMessageText(MSGBOX_SERIAL_CANCEL_ERASED);
    case TLateCancel::MaybeErased: return GetMessageText(MSGBOX_SERIAL_CANCEL_ERASE_MAYBE);
    case TLateCancel::None: break;
    }
    return GetMessageText(MSGBOX_TFTP_COMM_CANCEL);
}

}  // namespace

void TellTransferCancelled(const TTransferContext& context)
{
    if (!Work().CancelNoticeDue())
        return;
    std::string text = CancelledJobText(context);
    std::string held;
    for (const std::string& name : Work().WrittenBeforeCancel())
        held += (held.empty() ? "" : ", ") + name;
    if (!held.empty())
        text += "\n" + FormatText(GetMessageText(MSGBOX_TFTP_CANCEL_FILES_HELD), {held});
    // The one box of a cancelled function: the rest of it is silenced.
    UserPrompt().MessageBox({text, GetMessageText(TTL_TFTP_CANCEL), MB_OK | MB_ICONINFORMATION});
    Work().CancelNoticeTold();
}

void TCommJobRoutine::Run()
{
    View().StartAnimation();
    quietCancel_ = false;
    ctx_.LateCancel.store(TLateCancel::None);
    // The job is part of the work it runs for: a close or a cancel of that
    // work ends it.
    TWorkScope job(nullptr, Work(), true);
    job.OnCancel([this](bool quiet) { CancelJob(quiet); });
    // The printer takes no new request until its pause after a cancel has passed.
    if (!job.Cancelled())
        UiDispatcher().PumpUntil(
            [&] { return job.Cancelled() || std::chrono::steady_clock::now() >= printerPausedUntil_; });
    if (job.Cancelled()) {
        // The cancel came before the job started: nothing is sent.
        ctx_.State.store(CJS_CANCEL);
        TellTransferCancelled(ctx_);
        View().CloseDialog();
        return;
    }
    ctx_.State.store(Job);
    running_ = true;
    std::unique_ptr<TCommWorker> worker = StartWorker();
    if (!worker) {
        // No job behind the code on this link: nothing would ever end the wait.
        running_ = false;
        ctx_.State.store(CJS_ERROR);
        View().CloseDialog();
        return;
    }
    PumpFor(ctx_.JobStartWaitMs);
    RemainSeconds = ctx_.SerialTimeoutMs / 1000;
    auto nextTick = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    UiDispatcher().PumpUntil([&] {
        if (std::chrono::steady_clock::now() >= nextTick) {
            CountdownTick();
            nextTick += std::chrono::seconds(1);
        }
        if (worker->Finished() && ctx_.State.load() == Job) {
            // A worker that ended without an outcome counts as an error.
            ctx_.State.store(CJS_ERROR);
        }
        return ctx_.State.load() != Job;
    });
    View().SetCountdownText({});
    // The worker may still have UI steps to run: keep servicing them until it ends.
    worker->RequestTerminate();
    UiDispatcher().PumpUntil([&] { return worker->Finished(); });
    worker.reset();
    running_ = false;
    if (job.Cancelled() && ctx_.LinkKind == 1 && ctx_.State.load() != CJS_CANCEL) {
        // Cancelled once the job had its outcome, while its worker ended: the
        // function goes no further, and a write the printer took is whole
        // there. (A serial job's worker tells its own end of a cancel.)
        const TCommJobInfo* info = FindCommJob(Job);
        if (ctx_.State.load() == CJS_DONE && info && info->direction == TCommDirection::Write)
            ctx_.LateCancel.store(TLateCancel::FileWhole);
        ctx_.State.store(CJS_CANCEL);
    }
    if (ctx_.State.load() == CJS_CANCEL && !quietCancel_) {
        if (job.Cancelled())
            TellTransferCancelled(ctx_);
        else  // a serial job cancelled alone
            ShowMessageBox(CancelledJobText(ctx_), GetMessageText(TTL_TFTP_CANCEL), MB_OK | MB_ICONINFORMATION);
    }
    View().CloseDialog();
}

void TCommJobRoutine::CancelJob(bool quiet)
{
    if (!running_)
        return;
    if (quiet)
        quietCancel_ = true;
    {
        // Only a running job is cancelled: an outcome already written stays.
        const std::lock_guard gate(ctx_.SendGate);
        int current = ctx_.State.load();
        while (current != CJS_DONE && current != CJS_ERROR && current != CJS_CANCEL &&
               !ctx_.State.compare_exchange_weak(current, CJS_CANCEL)) {
        }
    }
    // The printer's pause after the cancel runs before the next job, not here.
    if (ctx_.LinkKind == 1 && CancelDelayMs > 0)
        printerPausedUntil_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(CancelDelayMs);
}

void TCommJobRoutine::Cancel()
{
    // A serial job's worker ends a cancel with its own box, which its
    // requester reads: only the job is cancelled there.
    if (running_ && ctx_.LinkKind != 1) {
        CancelJob(false);
        return;
    }
    Work().CancelFunction();
    if (running_)
        CancelJob(false);
    else
        TellTransferCancelled(ctx_);
}

void TCommJobRoutine::CancelQuietly()
{
    CancelJob(true);
}

void TCommJobRoutine::CountdownTick()
{
    if (RemainSeconds > 0) {
        --RemainSeconds;
        View().SetCountdownText(FormatText(GetMessageText(MSG_COMM_COUNTDOWN), {RemainSeconds}));
    } else {
        View().SetCountdownText({});
    }
}

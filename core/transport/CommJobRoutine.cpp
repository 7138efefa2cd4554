#include "transport/CommJobRoutine.h"

#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "transport/TftpCommThread.h"
#include "ui/UiDispatcher.h"
#include "ui/UserPrompt.h"
#include "ui/WorkScope.h"

#include <chrono>
#include <mutex>
#include <thread>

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

void TCommJobRoutine::Run()
{
    View().StartAnimation();
    quietCancel_ = false;
    if (Work().Cancelled()) {
        // The abort came before the job started: nothing is sent.
        ctx_.State.store(CJS_CANCEL);
        ShowMessageBox(GetMessageText(MSGBOX_TFTP_COMM_CANCEL), GetMessageText(TTL_TFTP_CANCEL),
                       MB_OK | MB_ICONINFORMATION);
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
    if (ctx_.State.load() == CJS_CANCEL && !quietCancel_) {
        ShowMessageBox(GetMessageText(MSGBOX_TFTP_COMM_CANCEL), GetMessageText(TTL_TFTP_CANCEL),
                       MB_OK | MB_ICONINFORMATION);
    }
    View().CloseDialog();
}

void TCommJobRoutine::Cancel()
{
    if (ctx_.LinkKind == 1 && CancelDelayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(CancelDelayMs));
    // Only a running job is cancelled: an outcome already written stays.
    int current = ctx_.State.load();
    while (current != CJS_DONE && current != CJS_ERROR && current != CJS_CANCEL &&
           !ctx_.State.compare_exchange_weak(current, CJS_CANCEL)) {
    }
}

void TCommJobRoutine::CancelQuietly()
{
    quietCancel_ = true;
    Cancel();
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

#include "transport/PanelEmuHost.h"

#include "transport/RmtKeyThread.h"
#include "transport/TftpCommThread.h"
#include "transport/TransferRoutine.h"
#include "ui/UiDispatcher.h"

#include <chrono>
#include <thread>

TPanelEmuHost::TPanelEmuHost(TTransferContext& context, std::mutex& lock) : ctx_(context), lock_(lock)
{
}

int TPanelEmuHost::RunPanelJob(int job, const char* fileName)
{
    RunOnUi([&] {
        ctx_.TransferFileName = fileName;
        ctx_.PrinterErrorText.clear();
        ctx_.State.store(job);
    });
    TTftpCommThread thread(ctx_);
    thread.WaitFor();
    // A refusal by the printer ends the job "done" with its error text: never a success.
    int result = TR_FAILED;
    RunOnUi([&] { result = TransferOutcome(ctx_.State.load(), ctx_.PrinterErrorText); });
    return result;
}

int TPanelEmuHost::GetPanelData(std::vector<uint8_t>& frame)
{
    if (RunPanelJob(CJ_LAN_PANEL_FRAME, "PnlDt") != TR_DONE)
        return 1;
    std::vector<uint8_t> reply;
    RunOnUi([&] { reply = ctx_.Buffer(TJobBuffer::PanelFrame); });
    // A short reply is no frame: painting it would show made-up cells and LEDs.
    if (reply.size() < kPanelFrameSize)
        return 1;
    reply.resize(kPanelFrameSize);
    frame = std::move(reply);
    return 0;
}

int TPanelEmuHost::PutRemoteKey()
{
    KeyWriteFlag.store(0);
    if (RunPanelJob(CJ_LAN_REMOTE_KEY, "RmtKey") != TR_DONE)
        return 1;
    KeyWriteFlag.store(1);
    KeyPacingCounter.fetch_add(kKeyPacingCycles);
    return 0;
}

void TPanelEmuHost::SendRemoteKey()
{
    RmtKeyThread thread(*this);
    WaitForEnd(thread);
}

void TPanelEmuHost::WaitForEnd(TCommWorker& worker)
{
    UiDispatcher().PumpUntil([&worker] { return worker.Finished(); });
    worker.WaitFor();
}

void TPanelEmuHost::Sleep(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

#include "transport/PanelEmuHost.h"

#include "transport/RmtKeyThread.h"
#include "transport/TftpCommThread.h"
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
        ctx_.State.store(job);
    });
    TTftpCommThread thread(ctx_);
    thread.WaitFor();
    return ctx_.State.load();
}

int TPanelEmuHost::GetPanelData(std::vector<uint8_t>& frame)
{
    if (RunPanelJob(CJ_LAN_PANEL_FRAME, "PnlDt") != CJS_DONE)
        return 1;
    RunOnUi([&] { frame = ctx_.Buffer(TJobBuffer::PanelFrame); });
    frame.resize(kPanelFrameSize, 0);
    return 0;
}

int TPanelEmuHost::PutRemoteKey()
{
    KeyWriteFlag.store(0);
    if (RunPanelJob(CJ_LAN_REMOTE_KEY, "RmtKey") != CJS_DONE)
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

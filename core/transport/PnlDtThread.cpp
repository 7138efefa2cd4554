#include "transport/PnlDtThread.h"

#include "transport/PanelEmuHost.h"
#include "ui/UiDispatcher.h"

#include <mutex>
#include <vector>

PnlDtThread::PnlDtThread(TPanelEmuHost& host) : host_(host)
{
    Start();
}

PnlDtThread::~PnlDtThread()
{
    WaitFor();
}

void PnlDtThread::ReportReadOk()
{
    RunOnUi([this] {
        host_.SetReadLamp(kPanelLampOk);
        host_.ReadFailureCount.store(0);
        host_.EnablePanel(true);
    });
}

void PnlDtThread::ReportReadFailed()
{
    RunOnUi([this] {
        host_.SetReadLamp(kPanelLampFailed);
        if (host_.ReadFailureCount.fetch_add(1) + 1 >= kPanelResetFailures) {
            host_.UncheckBootModeMenu();
            host_.ResetPanel();
            host_.EnablePanel(false);
            host_.ReadFailureCount.store(0);
        }
    });
}

void PnlDtThread::Execute()
{
    std::lock_guard lock(host_.Lock());
    std::vector<uint8_t> frame;
    if (host_.GetPanelData(frame) != 0) {
        ReportReadFailed();
        return;
    }
    ReportReadOk();
    // The cursor blinks every third read, every sixth while keys are paced fast.
    const int limit = host_.KeyWriteFlag.load() == 1 ? 5 : 2;
    if (host_.CycleCounter.load() > limit)
        host_.CursorToggle.store(host_.CursorToggle.load() ^ 1);
    const uint8_t cursor = host_.CursorToggle.load();
    const uint8_t blink = host_.BlinkState.load();
    RunOnUi([&] { host_.DrawPanelData(cursor, blink, frame); });
}

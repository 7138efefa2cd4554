#include "transport/PanelEmuThread.h"

#include "transport/PanelEmuHost.h"
#include "transport/PnlDtThread.h"
#include "ui/UiDispatcher.h"

#include <mutex>

namespace {

constexpr int kFastPauseMs = 100;
constexpr int kSlowPauseMs = 250;
constexpr int kBlinkPeriodMs = 5000;

}  // namespace

PanelEmuThread::PanelEmuThread(TPanelEmuHost& host, bool createSuspended) : host_(host)
{
    if (!createSuspended)
        Resume();
}

void PanelEmuThread::Resume()
{
    if (started_)
        return;
    started_ = true;
    Start();
}

PanelEmuThread::~PanelEmuThread()
{
    Stop();
}

void PanelEmuThread::Execute()
{
    host_.BlinkTime.store(0);
    host_.BlinkState.store(0);
    RunOnUi([this] { host_.BeginProcess(kPanelEmuProcessKind); });
    while (!Terminated())
        Cycle();
    RunOnUi([this] { host_.EndProcess(); });
}

void PanelEmuThread::Cycle()
{
    const int cycle = host_.CycleCounter.fetch_add(1) + 1;
    RunOnUi([this, cycle] { host_.ShowCycleCounter(cycle); });
    {
        PnlDtThread read(host_);
        read.WaitFor();
    }
    const int pacing = host_.KeyPacingCounter.load();
    RunOnUi([this, pacing] { host_.ShowPacingCounter(pacing); });
    if (host_.Context().State.load() != CJS_DONE)
        return;  // the read failed: the next one at once

    if (host_.KeyWriteFlag.load() == 1) {
        RunOnUi([this] { host_.SetPacingColour(kPacingFastColour); });
        if (host_.CycleCounter.load() > 5)
            host_.CycleCounter.store(0);
        host_.Sleep(kFastPauseMs);
        host_.BlinkTime.fetch_add(kFastPauseMs);
        // Under the lock: a key send adds to the counter and sets the flag there.
        std::lock_guard lock(host_.Lock());
        if (host_.KeyPacingCounter.fetch_sub(1) - 1 <= 0) {
            host_.KeyPacingCounter.store(0);
            host_.KeyWriteFlag.store(0);
            host_.CycleCounter.store(0);
        }
    } else {
        RunOnUi([this] { host_.SetPacingColour(kPacingSlowColour); });
        if (host_.CycleCounter.load() > 2)
            host_.CycleCounter.store(0);
        host_.Sleep(kSlowPauseMs);
        host_.BlinkTime.fetch_add(kSlowPauseMs);
    }
    if (host_.BlinkTime.load() >= kBlinkPeriodMs) {
        host_.BlinkTime.store(0);
        host_.BlinkState.store(host_.BlinkState.load() ^ 1);
    }
}

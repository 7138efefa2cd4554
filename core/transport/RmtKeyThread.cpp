#include "transport/RmtKeyThread.h"

#include "transport/PanelEmuColours.h"
#include "transport/RemoteKeySender.h"
#include "ui/UiDispatcher.h"

#include <mutex>

RmtKeyThread::RmtKeyThread(TRemoteKeySender& host) : host_(host)
{
    Start();
}

RmtKeyThread::~RmtKeyThread()
{
    WaitFor();
}

void RmtKeyThread::ClearWriteLamp()
{
    RunOnUi([this] { host_.SetWriteLamp(kPanelLampOff); });
}

void RmtKeyThread::ReportWriteOk()
{
    RunOnUi([this] { host_.SetWriteLamp(kPanelLampOk); });
}

void RmtKeyThread::ReportWriteFailed()
{
    RunOnUi([this] { host_.SetWriteLamp(kPanelLampFailed); });
}

void RmtKeyThread::Execute()
{
    std::lock_guard lock(host_.Lock());
    ClearWriteLamp();
    if (host_.PutRemoteKey() == 0)
        ReportWriteOk();
    else
        ReportWriteFailed();
}

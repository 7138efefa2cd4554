#include "transport/CommWorker.h"

TCommWorker::~TCommWorker()
{
    Stop();
}

void TCommWorker::Start()
{
    thread_ = std::thread([this] {
        Execute();
        finished_.store(true);
    });
}

void TCommWorker::Stop()
{
    RequestTerminate();
    if (thread_.joinable())
        thread_.join();
}

void TCommWorker::WaitFor()
{
    if (thread_.joinable())
        thread_.join();
}

// A transfer worker: one std::thread running one job. The starter keeps the
// object until the job has ended and destroys it, which asks the thread to
// stop at its next step and waits for it.
#pragma once

#include <atomic>
#include <thread>

class TCommWorker {
public:
    virtual ~TCommWorker();
    TCommWorker(const TCommWorker&) = delete;
    TCommWorker& operator=(const TCommWorker&) = delete;

    // True once the thread body has returned.
    bool Finished() const { return finished_.load(); }
    // Asks the thread to stop at its next step.
    void RequestTerminate() { terminated_.store(true); }
    // Asks the thread to stop and waits for its end.
    void Stop();
    // Waits for the thread's end without asking it to stop. Not on the UI
    // thread while the thread may still hand steps to it.
    void WaitFor();

protected:
    TCommWorker() = default;
    // Starts the thread; the most derived constructor calls it last.
    void Start();
    virtual void Execute() = 0;
    bool Terminated() const { return terminated_.load(); }

private:
    std::thread thread_;
    std::atomic<bool> finished_{false};
    std::atomic<bool> terminated_{false};
};

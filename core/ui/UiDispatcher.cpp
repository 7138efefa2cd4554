/*
 * Routes RunOnUi through an atomically held dispatcher pointer, and runs the function directly on
 * the calling thread while none is installed.
 */
#include "ui/UiDispatcher.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

class TDirectDispatcher final : public TUiDispatcher {
public:
    void RunOnUi(const std::function<void()>& fn) override { fn(); }
};

TDirectDispatcher g_direct;
std::atomic<TUiDispatcher*> g_dispatcher{nullptr};

}  // namespace

void TUiDispatcher::PumpUntil(const std::function<bool()>& done)
{
    while (!done())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TUiDispatcher* SetUiDispatcher(TUiDispatcher* dispatcher)
{
    // The previous pointer goes back to the caller, who can reinstall it later; nothing is deleted
    // here.
    return g_dispatcher.exchange(dispatcher);
}

TUiDispatcher& UiDispatcher()
{
    TUiDispatcher* d = g_dispatcher.load();
    return d ? *d : static_cast<TUiDispatcher&>(g_direct);
}

void RunOnUi(const std::function<void()>& fn)
{
    UiDispatcher().RunOnUi(fn);
}

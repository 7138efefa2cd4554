#include "transport/ArpCache.h"

#include "ui/UserPrompt.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace {

std::atomic<TProcessRunner*> g_runner{nullptr};
std::mutex g_mutex;
TArpFlushSettings g_settings;

}  // namespace

TProcessRunner* SetArpFlushRunner(TProcessRunner* runner)
{
    return g_runner.exchange(runner);
}

void SetArpFlushSettings(const TArpFlushSettings& settings)
{
    std::lock_guard lock(g_mutex);
    g_settings = settings;
}

TArpFlushSettings ArpFlushSettings()
{
    std::lock_guard lock(g_mutex);
    return g_settings;
}

void ClearArpCache()
{
    TProcessRunner* runner = g_runner.load();
    if (!runner || !runner->FlushPermitted())
        return;
    const TArpFlushSettings settings = ArpFlushSettings();
    if (settings.command.empty() || settings.command.front().empty() || settings.command.front()[0] != '/')
        return;
    for (int attempt = 1; attempt <= settings.attempts; ++attempt) {
        if (runner->Run(settings.command, settings.timeoutMs))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(settings.retryPauseMs));
    }
    ShowMessageBox("CreateProcess error", "error", MB_OK | MB_ICONINFORMATION);
}

#include "transport/ArpCache.h"

#include "ui/UserPrompt.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace ArpCache {

std::atomic<TProcessRunner*> g_runner{nullptr};
std::mutex g_mutex;
TArpFlushSettings g_settings;

}  // namespace ArpCache

TProcessRunner* SetArpFlushRunner(TProcessRunner* runner)
{
    return ArpCache::g_runner.exchange(runner);
}

void SetArpFlushSettings(const TArpFlushSettings& settings)
{
    std::lock_guard lock(ArpCache::g_mutex);
    ArpCache::g_settings = settings;
}

TArpFlushSettings ArpFlushSettings()
{
    std::lock_guard lock(ArpCache::g_mutex);
    return ArpCache::g_settings;
}

void ClearArpCache()
{
    TProcessRunner* runner = ArpCache::g_runner.load();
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

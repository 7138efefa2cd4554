// Empties the PC's address-resolution (neighbour) cache before LAN work, so
// that a printer that changed its address is found again. The command runs by
// absolute path with a time-out through a process runner that the platform
// installs; with no runner installed, or where the system does not permit the
// flush, nothing happens.
#pragma once

#include <string>
#include <vector>

class TProcessRunner {
public:
    virtual ~TProcessRunner() = default;
    // True when this process may flush the neighbour cache.
    virtual bool FlushPermitted() = 0;
    // Runs argv[0] (an absolute path) with the arguments and waits up to
    // timeoutMs for its end (then it is killed). false when it could not start.
    virtual bool Run(const std::vector<std::string>& argv, int timeoutMs) = 0;
};

struct TArpFlushSettings {
    std::vector<std::string> command{"/usr/sbin/ip", "-s", "-s", "neigh", "flush", "all"};
    int timeoutMs = 5000;
    int attempts = 3;
    int retryPauseMs = 1000;
};

// Installs the runner (nullptr: none, the flush does nothing); returns the previous one.
TProcessRunner* SetArpFlushRunner(TProcessRunner* runner);
// Replaces the command, the time-out and the retry pacing.
void SetArpFlushSettings(const TArpFlushSettings& settings);
TArpFlushSettings ArpFlushSettings();

// Runs the flush: up to three starts 1 s apart; when none starts, an
// information box "CreateProcess error" / "error". Callers go on whatever happened.
void ClearArpCache();

// Starts a program by absolute path with posix_spawn and waits for it with a
// time-out; used for the neighbour-cache flush.
#pragma once

#include "transport/ArpCache.h"

class TPosixProcessRunner final : public TProcessRunner {
public:
    // Permitted for root or with the network-administration capability.
    bool FlushPermitted() override;
    bool Run(const std::vector<std::string>& argv, int timeoutMs) override;
};

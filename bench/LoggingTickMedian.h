// Times ticks of a running temperature logging cycle: each tick takes fresh
// pseudo-random samples (base + 0 to spread - 1) for every series and writes
// its logs. The median in milliseconds, or -1 when a tick fails to write.
#pragma once

#include "monitor/TempLoggingCycle.h"
#include "BenchMedian.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

inline double LoggingTickMedianMs(TTempLoggingCycle& cycle, size_t series, int runs, int64_t base, unsigned spread)
{
    std::mt19937 rng(7);
    std::vector<int64_t> samples(series);
    std::vector<double> times;
    times.reserve(size_t(runs));
    for (int i = 0; i < runs; ++i) {
        for (auto& s : samples)
            s = base + int64_t(rng() % spread);
        const auto t0 = std::chrono::steady_clock::now();
        const auto tick = cycle.Tick(samples);
        const auto t1 = std::chrono::steady_clock::now();
        if (!tick.Written) {
            std::fprintf(stderr, "tick failed: %s\n", tick.FailedFile.c_str());
            return -1;
        }
        times.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    return MedianOf(std::move(times));
}

// What every benchmark reports: the median of its measured times, and a note
// when that median is above the benchmark's target. The target is reported,
// not enforced: a loaded machine must not fail the run.
#pragma once

#include <algorithm>
#include <cstdio>
#include <vector>

// The median of the times (the upper middle one of an even count); 0 for none.
inline double MedianOf(std::vector<double> times)
{
    if (times.empty())
        return 0;
    const auto middle = times.begin() + static_cast<long>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
}

inline void NoteTarget(double medianMs, double targetMs)
{
    if (medianMs >= targetMs)
        std::printf("median above the target\n");
}

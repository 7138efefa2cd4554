// The latest readings of one charted value of a live monitor: entry 0 the
// oldest, the last entry the newest. Each reading goes in raw, no-data values
// included; every showing of the monitor zeroes the history again.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

constexpr size_t kMonitorHistoryLength = 100;

template <typename T, size_t N = kMonitorHistoryLength>
class TReadingHistory {
public:
    // Moves every entry one place towards the start and stores the reading last.
    void Push(T reading)
    {
        std::copy(entries_.begin() + 1, entries_.end(), entries_.begin());
        entries_.back() = reading;
    }
    void Reset() { entries_.fill(T{}); }

    T operator[](size_t index) const { return entries_[index]; }
    static constexpr size_t size() { return N; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::array<T, N> entries_{};
};

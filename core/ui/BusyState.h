// The main window's busy state as a count: every function, page command and
// processing notice that needs the window disabled enters it and leaves it
// again, and the window is enabled only when the last one has left. A leave
// without an enter does nothing, so a stray end never re-enables the window
// under someone else's work.
#pragma once

#include <functional>

class TBusyState {
public:
    // apply(false) when the first enter disables the window, apply(true) when
    // the last leave enables it again.
    explicit TBusyState(std::function<void(bool enabled)> apply = {}) : apply_(std::move(apply)) {}

    void Enter();
    void Leave();
    bool Busy() const { return depth_ > 0; }
    int Depth() const { return depth_; }

private:
    std::function<void(bool enabled)> apply_;
    int depth_ = 0;
};

// Holds the busy state for its lifetime and gives it back on every way out.
// The second form wraps a setter with the window's SetUiEnabled meaning
// (false enters, true leaves), as the hosts hand it out.
class TBusyScope {
public:
    explicit TBusyScope(TBusyState& state);
    explicit TBusyScope(std::function<void(bool enabled)> setUiEnabled);
    ~TBusyScope();
    TBusyScope(const TBusyScope&) = delete;
    TBusyScope& operator=(const TBusyScope&) = delete;

private:
    std::function<void(bool enabled)> set_;
};

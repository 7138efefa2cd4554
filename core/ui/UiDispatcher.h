// Worker threads never touch a widget: every hand-off to the user interface is a
// blocking call onto the GUI thread through this dispatcher. The GUI installs a
// queued implementation; tests and tools keep the default, a direct call.
#pragma once

#include <functional>

class TUiDispatcher {
public:
    virtual ~TUiDispatcher() = default;
    // Runs fn on the user-interface thread and returns when it has run.
    virtual void RunOnUi(const std::function<void()>& fn) = 0;
    // Called on the user-interface thread: services pending window work (the
    // workers' hand-offs, timers, clicks) until done() is true; done is asked
    // again every few milliseconds. Without a window it only waits.
    virtual void PumpUntil(const std::function<bool()>& done);
};

// Installs the dispatcher (nullptr restores the direct call); returns the previous one.
TUiDispatcher* SetUiDispatcher(TUiDispatcher* dispatcher);
TUiDispatcher& UiDispatcher();

// Shorthand for UiDispatcher().RunOnUi(fn).
void RunOnUi(const std::function<void()>& fn);

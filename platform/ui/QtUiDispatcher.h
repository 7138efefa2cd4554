// Runs hand-offs from worker threads on the GUI thread, blocking the worker
// until they have run (a direct call when already on the GUI thread).
#pragma once

#include "ui/UiDispatcher.h"

class TQtUiDispatcher final : public TUiDispatcher {
public:
    void RunOnUi(const std::function<void()>& fn) override;
    // A nested event loop, left every 5 ms to ask done() again.
    void PumpUntil(const std::function<bool()>& done) override;
};

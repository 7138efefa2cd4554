// The panel emulator's polling loop: one panel read per cycle on a read
// thread of its own, then a pause of 250 ms, or of 100 ms for the five cycles
// after each key sent, and the blink clock of the drawing (its state flips
// after 5000 ms of pauses). A failed read is followed by the next at once. The
// main window shows the emulator's processing notice and is disabled while
// the loop runs.
//
// The dialog starts the loop by making it, stops it with RequestTerminate
// (the running read completes first) and destroys it once Finished() is true
// (TPanelEmuHost::WaitForEnd), since the loop hands window work to the UI
// thread up to its end.
#pragma once

#include "transport/CommWorker.h"

class TPanelEmuHost;

class PanelEmuThread final : public TCommWorker {
public:
    // Starts the loop at once, or at Resume when made suspended.
    explicit PanelEmuThread(TPanelEmuHost& host, bool createSuspended = false);
    ~PanelEmuThread() override;
    void Resume();

protected:
    void Execute() override;

private:
    void Cycle();

    TPanelEmuHost& host_;
    bool started_ = false;
};

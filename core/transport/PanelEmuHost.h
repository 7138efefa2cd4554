// What the panel emulator's transfer threads share with the panel emulator
// dialog: the lock that keeps a panel read and a key send apart, the pacing
// counters and flags, the frame and key buffers (the transfer context's
// PanelFrame and RemoteKey buffers) and the window work the threads ask for.
// The dialog derives from it; the window work below is called on the UI
// thread (through RunOnUi) and does nothing by default.
#pragma once

#include "transport/PanelEmuColours.h"
#include "transport/RemoteKeySender.h"
#include "transport/TransferContext.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

class TCommWorker;

// Bytes of one panel frame.
constexpr size_t kPanelFrameSize = 128;
// Failed reads in a row after which the panel is blanked and disabled.
constexpr int kPanelResetFailures = 15;
// Fast cycles added by every key sent.
constexpr int kKeyPacingCycles = 5;
// The processing notice the polling loop shows.
constexpr int kPanelEmuProcessKind = 7;

class TPanelEmuHost : public TRemoteKeySender {
public:
    // lock: the dialog's lock around one panel read or one key send.
    TPanelEmuHost(TTransferContext& context, std::mutex& lock);
    ~TPanelEmuHost() override = default;
    TPanelEmuHost(const TPanelEmuHost&) = delete;
    TPanelEmuHost& operator=(const TPanelEmuHost&) = delete;

    TTransferContext& Context() { return ctx_; }
    std::mutex& Lock() override { return lock_; }

    // One panel-frame read (job 25) on a transfer thread of its own, waited
    // for: 0 with the first 128 bytes of the reply, 1 when the read failed,
    // the printer refused it or the reply was shorter than a frame (the frame
    // is then left alone). Called by the read thread inside the lock.
    int GetPanelData(std::vector<uint8_t>& frame);
    // One send of the key buffer (job 26), waited for: 0 sent (the key-write
    // flag is then 1 and five fast cycles are added), 1 otherwise (a refusal
    // included). Called by
    // the key thread inside the lock.
    int PutRemoteKey() override;

    // Sends the key buffer on a key thread and waits for its end, servicing
    // the thread's window work meanwhile (the dialog's key handlers).
    void SendRemoteKey();
    // Waits for a thread's end on the UI thread, servicing its window work.
    void WaitForEnd(TCommWorker& worker);

    // Shared by the loop, the read thread and the key send.
    std::atomic<uint8_t> KeyWriteFlag{0};
    std::atomic<int> KeyPacingCounter{0};
    std::atomic<int> CycleCounter{0};
    std::atomic<uint8_t> CursorToggle{0};
    std::atomic<int> BlinkTime{0};
    std::atomic<uint8_t> BlinkState{0};
    std::atomic<int> ReadFailureCount{0};

    // ---- window work (UI thread) ----
    virtual void DrawPanelData(uint8_t /*cursorToggle*/, uint8_t /*blinkState*/,
                               const std::vector<uint8_t>& /*frame*/) {}
    virtual void ResetPanel() {}
    virtual void EnablePanel(bool /*enabled*/) {}
    virtual void SetReadLamp(uint32_t /*colour*/) {}
    void SetWriteLamp(uint32_t /*colour*/) override {}
    // Label2: the cycle counter; Label1: the key pacing counter and its colour.
    virtual void ShowCycleCounter(int /*value*/) {}
    virtual void ShowPacingCounter(int /*value*/) {}
    virtual void SetPacingColour(uint32_t /*colour*/) {}
    // Unchecks the boot-mode menu items.
    virtual void UncheckBootModeMenu() {}
    // The main window's processing notice and busy state.
    virtual void BeginProcess(int /*kind*/) {}
    virtual void EndProcess() {}

    // The loop's pacing pause (on the loop thread).
    virtual void Sleep(int ms);

private:
    // Runs one panel job on a transfer thread and waits for it: its TTransferResult.
    int RunPanelJob(int job, const char* fileName);

    TTransferContext& ctx_;
    std::mutex& lock_;
};

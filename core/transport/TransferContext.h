// What a transfer worker shares with the user interface: the communication
// dialog's state word, the main window's transfer fields and the buffers that
// supply or receive the bytes. Workers touch the plain fields and the buffers
// only inside steps they hand to the UI thread (RunOnUi); the state word is
// atomic. A worker finishes every write into a buffer before it sets 35, and
// the requester reads the buffer only after it has seen 35.
#pragma once

#include "transport/CommJob.h"
#include "transport/DatagramSocket.h"
#include "transport/LanTarget.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

// Window colours (0x00BBGGRR) of the main window's status lamp.
constexpr uint32_t kLampBusy = 0x80FF80;
constexpr uint32_t kLampIdle = 0xFFFFFF;

// The on-screen side of a transfer. Every call comes on the UI thread; the
// default shows nothing.
class TTransferView {
public:
    virtual ~TTransferView() = default;
    // The communication dialog's status line; pending events are processed once.
    virtual void ShowStatus(const std::string& /*text*/) {}
    // The main window's status lamp.
    virtual void SetProcessLamp(uint32_t /*color*/) {}
    // Widths of the header's status panel and processing label.
    virtual void SetHeaderWidths(int /*statusPanel*/, int /*processLabel*/) {}
    // Width of the header's firmware progress bar, 0 to 200 pixels.
    virtual void SetProgressBarWidth(int /*pixels*/) {}
};

// What the printer has of a write cancelled once its last block had gone.
enum class TLateCancel : int {
    None,            // cancelled before its last block: the printer keeps nothing of it
    FileWhole,       // the printer acknowledged the whole file
    FileMaybeWhole,  // the printer's answer did not come: it may hold the whole file
    // The serial link's writes: the board answered ready, or did not answer
    // or answered otherwise.
    BootWhole,
    BootMaybeWhole,
    ParamsWhole,
    ParamsMaybeWhole,
    // The boot-code erase: the board answered that it erased, or the cancel
    // came once it had started.
    Erased,
    MaybeErased,
};

class TTransferContext {
public:
    TTransferContext();
    TTransferContext(const TTransferContext&) = delete;
    TTransferContext& operator=(const TTransferContext&) = delete;

    // The communication dialog's state word: the running job's code, or
    // 35 done, 40 error, 45 cancelled.
    std::atomic<int> State{CJS_DONE};
    // Held by a worker around each datagram it sends and by a cancel around
    // its change of the state word: once the cancel is in, nothing more of
    // the job goes out.
    std::recursive_mutex SendGate;
    // The running write was cancelled past its last block (or not).
    std::atomic<TLateCancel> LateCancel{TLateCancel::None};

    // The main window's transfer fields.
    std::string TransferFileName;
    std::string PrinterErrorText;
    int LinkKind = -1;             // -1 no link, 0 serial, 1 LAN
    uint8_t ShowTransferErrors = 0;
    uint8_t RetryOnTimeout = 1;
    std::atomic<uint8_t> TransferIdle{1};
    uint8_t ErrorHistoryReceived = 0;
    uint8_t SpeedRippleReceived = 0;
    // The serial port's time-out, for the dialog's countdown.
    int SerialTimeoutMs = 1000;

    // The buffer of a kind: the one bound with BindBuffer, else one of the
    // context's own.
    std::vector<uint8_t>& Buffer(TJobBuffer kind);
    // Makes a kind use the caller's vector (for example a parameter set's raw
    // image); nullptr goes back to the context's own.
    void BindBuffer(TJobBuffer kind, std::vector<uint8_t>* buffer);

    // The printer's address and port; the live target unless replaced.
    TLanTarget* Target = &LiveLanTarget();
    // The sockets of the transfers; empty: the installed factory.
    TDatagramSocketFactory SocketFactory;
    // The wait of one receive (the printer's answer), in milliseconds.
    int ReceiveWaitMs = 2000;
    // The wait after a job's worker has started, before the job routine looks
    // for its end (the transfer dialog's start timer), in milliseconds. The
    // job runs meanwhile; a test of many short jobs sets 0.
    int JobStartWaitMs = 100;
    // The wait after the printer has acknowledged the last block of a file
    // sent over LAN, before the job reports its end, in milliseconds.
    int SendEndWaitMs = 200;
    // The on-screen side; nullptr shows nothing.
    TTransferView* View = nullptr;
    // Shortest time between two progress hand-offs to the UI thread during a
    // transfer, in milliseconds (0: after every block). The first and the
    // last count are always shown.
    int ProgressIntervalMs = 100;

    TTransferView& ViewOrNone();

private:
    static constexpr size_t kBufferCount = static_cast<size_t>(TJobBuffer::Count);
    std::array<std::vector<uint8_t>, kBufferCount> own_;
    std::array<std::vector<uint8_t>*, kBufferCount> bound_{};
};

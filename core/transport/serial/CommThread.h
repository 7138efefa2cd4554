// The worker thread of every serial job. The communication dialog puts the job
// code into its state word and creates the thread; the thread takes the code,
// runs that one job on the dialog's serial port and ends, leaving the outcome
// in the state word: 35 done, 40 error, 45 cancelled.
//
// The thread never touches the dialog, a window or a main-window buffer
// itself: every such access is a short step handed to the user-interface
// thread through RunOnUi (core/ui/UiDispatcher.h), during which the worker
// waits. The job routine therefore keeps running those hand-offs until
// Finished() is true before it destroys the thread (the destructor joins).
// The thread runs its one job to the end and does not look at a termination
// request: a cancel reaches it through the state word.
#pragma once

#include "lang/FormatText.h"
#include "transport/CommWorker.h"
#include "transport/TransferContext.h"
#include "transport/serial/CommPort.h"
#include "transport/serial/SerialJobConfig.h"

#include <cstdint>
#include <string>
#include <vector>

class TSerialJobHost;

class CommThread final : public TCommWorker {
public:
    // Starts the thread at once.
    explicit CommThread(TSerialJobHost& host, const TSerialJobConfig& config = {});
    // Waits for the thread's end; never touches the port.
    ~CommThread() override;

protected:
    void Execute() override;

private:
    // A status text: a message ID, optionally formatted with values, or a fixed text.
    struct TMsg {
        int id = 0;
        std::vector<TFormatArg> args;
        std::string fixed;
        TMsg(int i) : id(i) {}
        TMsg(int i, std::vector<TFormatArg> a) : id(i), args(std::move(a)) {}
        TMsg(const char* text) : fixed(text) {}
    };

    void TakeRequest();

    // Steps run on the user-interface thread.
    void ShowStatus();
    void ShowProgress();
    void FetchState();
    bool CheckCancel();
    void ReportDone();
    void ReportError();
    void ReportCancelled();
    void ReportScanTimeout();
    void ReportScanFormatError();
    void TakeBootImage();
    void TakeParamImage();
    void PutParamImage();
    void PutParamText();
    void PutErrorHistory();
    void PutSpeedRipple();
    void PutScanData();
    void SetLabelColour(uint32_t colour);

    // Status phrases.
    void SetStatus(const TMsg& msg);
    void SetStatusShown(const TMsg& msg);

    // Port calls with the job's failure handling; false when the job has ended.
    bool Fail(const TMsg& msg);
    bool WriteBytes(const uint8_t* bytes, size_t count);
    bool WriteByte(uint8_t byte) { return WriteBytes(&byte, 1); }
    // Reads one reply byte; no byte within the time-out fails with timeoutMsg,
    // a failed read with 1544.
    bool ReadReply(uint8_t& byte, const TMsg& timeoutMsg);
    void Wait(int ms);

    // Opens the port; a port that cannot be opened ends the job (1542).
    bool OpenPort();
    // After the data byte or block just exchanged: a cancel sends the abort
    // byte and ends the job as an error (1546).
    bool ContinueUnlessCancelled();
    // The last block of a write has gone: see pastLastBlock_.
    void PastLastBlock(TLateCancel whole, TLateCancel maybe);
    // Ends the job cancelled with what the board holds.
    void EndLateCancel(TLateCancel held);

    // Pieces of the two-letter framed exchanges (jobs 0 to 5).
    bool FrameStart();
    bool FrameCommand(const char* command, int statusId, int timeoutId, int badReplyId);
    bool FrameGo();
    bool FrameLengthFromPrinter(uint32_t& length, uint32_t maxLength);
    bool FrameLengthToPrinter(uint32_t& length);
    // The bar from 0 to max at 0, then the status shown.
    void StartProgress(size_t max, const TMsg& status);
    bool FrameDataFromPrinter(uint32_t length, int timeoutId, bool moveBar, bool withSumByte);
    bool FrameSumFromPrinter(uint32_t length, bool intoData);
    bool FrameReceive(const char* command, int statusId, int timeoutId, int badReplyId, uint32_t maxLength,
                      int dataStatusId, int dataTimeoutId, bool moveBar, bool withSumByte);

    // The jobs.
    void ReceiveParamImage();
    void SendParamImage();
    void SendBootImage();
    void ReceiveErrorHistory();
    void EraseErrorHistory();
    void ReceiveSpeedRipple();
    void ScanQrCode();
    void InstallBootCode();
    void EraseBootCode();
    void WriteFlashBootMode();

    // Pieces of the boot-code and boot-mode jobs.
    bool BootHandshake(int& blockSize, bool install);
    // The board's reply to an erase request: 0xAA, else the job ends.
    bool ReadEraseReply();
    bool FlashSendAndAwait(const std::vector<uint8_t>& bytes, const char* status, uint8_t expected,
                           const char* timeoutText, const char* dataErrorText);
    bool FlashAwait(uint8_t expected, const char* timeoutText, const char* dataErrorText, bool showWaiting);
    void ScanCancel();

    TSerialJobHost& host_;
    TSerialJobConfig config_;

    std::string Caption;
    std::string StatusText;
    std::string FormatText;
    TCommPort* Port = nullptr;
    std::vector<uint8_t> Data;
    std::vector<uint8_t> ScanData;
    uint32_t Address = 0;
    int Job = -1;
    int State = -1;
    int ProgressMin = 0;
    int ProgressMax = 0;
    int ProgressPos = 0;

    // Message ID behind StatusText (0 for a fixed text).
    int messageId_ = 0;
    // Once the last block of a write has gone the board stores it whatever
    // the host does: a cancel from then on no longer cuts the exchange short.
    // The board's answers are read to their end, nothing more is sent, and
    // the job ends cancelled with what the board holds: heldWhole_ when it
    // answered ready, heldMaybe_ when it did not answer or answered otherwise.
    bool pastLastBlock_ = false;
    TLateCancel heldWhole_ = TLateCancel::None;
    TLateCancel heldMaybe_ = TLateCancel::None;
};

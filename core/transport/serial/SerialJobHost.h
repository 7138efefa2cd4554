// What a serial job needs of the program around it: the communication dialog
// (its state word, status line, progress bar, label colour and the serial port)
// and the main window's buffers. Every call runs on the user-interface thread:
// the job thread reaches the host only through RunOnUi, but for its writes on
// the line (WriteUnlessCancelled).
#pragma once

#include "transport/TransferContext.h"
#include "transport/serial/CommPort.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TSerialJobHost {
public:
    virtual ~TSerialJobHost() = default;

    // The communication dialog.
    virtual TCommPort* Port() = 0;
    virtual int GetState() = 0;
    virtual void SetState(int state) = 0;
    // Label1 shows the text; pending window messages are processed once.
    virtual void ShowStatus(const std::string& text) = 0;
    virtual void ShowProgress(int min, int max, int pos) = 0;
    // Label1's colour as a Windows colour value (0x00BBGGRR).
    virtual void SetStatusColour(uint32_t colour) = 0;
    // The message ID behind the status text about to be shown or reported
    // (0 for a fixed text); for the log.
    virtual void NoteMessageId(int /*id*/) {}

    // The main window's boot image buffer and address: both are moved out
    // (the buffer is left empty, the address 0).
    virtual void TakeBootImage(std::vector<uint8_t>& data, uint32_t& address) = 0;
    // A copy of parameter set 1's raw image.
    virtual std::vector<uint8_t> ParamImage() = 0;
    virtual void PutParamImage(const std::vector<uint8_t>& image) = 0;
    virtual void PutParamText(const std::string& text) = 0;
    // The error history (data and the sum byte); the received flag := 1.
    virtual void PutErrorHistory(const std::vector<uint8_t>& data) = 0;
    // The speed-ripple data; the received flag := 1.
    virtual void PutSpeedRipple(const std::vector<uint8_t>& data) = 0;
    // The head-rank entry dialog's scan buffer.
    virtual void PutScanData(const std::vector<uint8_t>& line) = 0;
    // The current model's head kind (kinds 1 and 4 check the dot position).
    virtual int ScanHeadKind() = 0;
    // The expected length of one head's rank text.
    virtual int ScanRankDataLength() = 0;
    // The erase block count last accepted by the erase-block-count dialog.
    virtual int EraseBlockCount() = 0;

    // A job cancelled once its last block had gone: what the board holds,
    // for the cancel notice.
    virtual void SetLateCancel(TLateCancel /*held*/) {}

    // On the job thread: runs the write on the line unless the job is
    // cancelled (false then), under the gate a cancel takes to change the
    // state word, so that nothing of the job goes out after the cancel.
    virtual bool WriteUnlessCancelled(const std::function<void()>& write)
    {
        write();
        return true;
    }
};

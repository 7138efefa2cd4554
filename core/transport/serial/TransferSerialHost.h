// The serial link's host on top of the transfer context that the job routine
// and the LAN transfers share: the state word, the main window's buffers and
// the status line come from the context; the serial port, the progress bar,
// the status colour and the few values of the serial requesters live here.
// InstallSerialLink makes the job routine start CommThread for serial jobs.
#pragma once

#include "transport/TransferContext.h"
#include "transport/serial/SerialJobConfig.h"
#include "transport/serial/SerialJobHost.h"

#include <string>

// The communication dialog's serial controls; every call comes on the UI
// thread. The default shows nothing.
class TSerialJobView {
public:
    virtual ~TSerialJobView() = default;
    // ProgressBar1 takes min, max and position, in that order.
    virtual void ShowProgress(int /*min*/, int /*max*/, int /*pos*/) {}
    // Label1's colour (0x00BBGGRR).
    virtual void SetStatusColour(uint32_t /*colour*/) {}
};

class TTransferSerialHost final : public TSerialJobHost {
public:
    TTransferSerialHost(TTransferContext& context, TCommPort* port);

    TCommPort* Port() override { return SerialPort; }
    int GetState() override;
    void SetState(int state) override;
    void ShowStatus(const std::string& text) override;
    void ShowProgress(int min, int max, int pos) override;
    void SetStatusColour(uint32_t colour) override;
    void NoteMessageId(int id) override { LastMessageId = id; }
    void TakeBootImage(std::vector<uint8_t>& data, uint32_t& address) override;
    std::vector<uint8_t> ParamImage() override;
    void PutParamImage(const std::vector<uint8_t>& image) override;
    void PutParamText(const std::string& text) override;
    void PutErrorHistory(const std::vector<uint8_t>& data) override;
    void PutSpeedRipple(const std::vector<uint8_t>& data) override;
    void PutScanData(const std::vector<uint8_t>& line) override;
    int ScanHeadKind() override { return HeadKind; }
    int ScanRankDataLength() override { return RankDataLength; }
    int EraseBlockCount() override { return EraseBlocks; }
    bool WriteUnlessCancelled(const std::function<void()>& write) override;
    void SetLateCancel(TLateCancel held) override { ctx_.LateCancel.store(held); }

    TTransferContext& Context() { return ctx_; }

    // The main window's serial port object (not owned).
    TCommPort* SerialPort;
    // The dialog's progress bar and status colour; nullptr shows nothing.
    TSerialJobView* View = nullptr;
    // The main window's boot image address; moved out with the boot image.
    uint32_t BootImageAddress = 0;
    // Parameter set 1's text field; nullptr keeps it in ParamTextOwn.
    std::string* ParamText = nullptr;
    std::string ParamTextOwn;
    // Set by the requesters before their job: the current model's head kind
    // and the expected rank text length (QR-code scan), the erase block count
    // (boot-code erase).
    int HeadKind = 0;
    int RankDataLength = 0;
    int EraseBlocks = 0;
    // The message ID behind the last status text or box (0 for a fixed text).
    int LastMessageId = 0;

private:
    TTransferContext& ctx_;
};

// From now on the job routine runs serial jobs with CommThread on this host;
// nullptr removes the serial link again. The config's waits are the
// production values unless a test shortens them.
void InstallSerialLink(TTransferSerialHost* host, const TSerialJobConfig& config = {});

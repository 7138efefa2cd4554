// A serial job host for tests: holds the state word and the buffers the jobs
// read and fill, records what the dialog would show, and can cancel the job
// at a chosen step like the abort button.
#pragma once

#include "transport/serial/CommThread.h"
#include "transport/serial/SerialJobHost.h"

#include <atomic>
#include <functional>
#include <mutex>

class TRecordingSerialHost final : public TSerialJobHost {
public:
    explicit TRecordingSerialHost(TCommPort* port) : port_(port) {}

    TCommPort* Port() override { return port_; }
    int GetState() override { return state.load(); }
    void SetState(int value) override { state.store(value); }
    void ShowStatus(const std::string& text) override;
    void ShowProgress(int min, int max, int pos) override;
    void SetStatusColour(uint32_t colour) override;
    void TakeBootImage(std::vector<uint8_t>& data, uint32_t& address) override;
    std::vector<uint8_t> ParamImage() override { return paramImage; }
    void PutParamImage(const std::vector<uint8_t>& image) override { paramImage = image; }
    void PutParamText(const std::string& text) override { paramText = text; }
    void PutErrorHistory(const std::vector<uint8_t>& data) override;
    void PutSpeedRipple(const std::vector<uint8_t>& data) override;
    void PutScanData(const std::vector<uint8_t>& line) override { scanData = line; }
    int ScanHeadKind() override { return headKind; }
    int ScanRankDataLength() override { return rankDataLength; }
    int EraseBlockCount() override { return eraseBlockCount; }

    // The state word := 45, as the abort button does.
    void Cancel() { state.store(45); }

    std::atomic<int> state{-1};
    // The main window's buffers.
    std::vector<uint8_t> bootImage;
    uint32_t bootAddress = 0;
    std::vector<uint8_t> paramImage;
    std::string paramText;
    std::vector<uint8_t> errorHistory;
    int errorHistoryReceived = 0;
    std::vector<uint8_t> speedRipple;
    int speedRippleReceived = 0;
    std::vector<uint8_t> scanData = {'o', 'l', 'd'};
    int headKind = 0;
    int rankDataLength = 0;
    int eraseBlockCount = 0;

    // What the dialog showed.
    std::vector<std::string> statuses;
    struct TProgress {
        int min, max, pos;
    };
    std::vector<TProgress> progress;
    std::vector<uint32_t> colours;
    // Called after every status or progress update (on the job's thread).
    std::function<void()> onStatus;
    std::function<void(const TProgress&)> onProgress;

private:
    TCommPort* port_;
};

// Runs one serial job to its end as the communication dialog does and returns
// the state word it left; messageId receives the ID of its last status text.
int RunSerialJob(TRecordingSerialHost& host, int job, const TSerialJobConfig& config, int* messageId = nullptr);

// The linked printer for tests: answers each printer file from a table (bytes,
// or a transfer result), records every transfer in order, keeps the bytes of
// every put, and runs a clock that moves 10 s per transfer. Gets fill the
// general buffer unless a job is bound to a buffer of its own (a page's
// parameter set); the printer queries read their files through the same
// table. OnCall, when set, hears "begin N", "end", "versions" and
// "transfer J" in order.
#pragma once

#include "common/BigEndian.h"
#include "services/PrinterAccess.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

class TFakePrinterAccess : public TPrinterAccess {
public:
    struct TCall {
        int job;
        int message;
        std::string file;
        bool showErrors;  // the transfer-error-box flag when the transfer started
    };

    // The bytes a get of this file returns from now on.
    void Serve(const std::string& file, std::vector<uint8_t> bytes) { files_[file] = std::move(bytes); }
    void ServeId(const std::string& file, uint32_t id) { Serve(file, Be32Bytes(id)); }
    // Contents the next gets of this file return, in order, before Serve's.
    void ServeNext(const std::string& file, std::vector<uint8_t> bytes) { queued_[file].push_back(std::move(bytes)); }
    // Results the next transfers of this file give, in order, before it is
    // served normally (TR_BUSY, TR_REFUSED, ...).
    void Answer(const std::string& file, int result, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            scripted_[file].push_back(result);
    }
    // Result of every transfer of this file from now on.
    void AlwaysAnswer(const std::string& file, int result) { always_[file] = result; }
    // The buffer a job reads from (put) or fills (get) instead of the general one.
    void BindJob(int job, std::vector<uint8_t>* buffer) { jobBuffers_[job] = buffer; }

    int TransferFile(const std::string& printerFile, int progressMessageId, int job) override
    {
        Tell("transfer " + std::to_string(job));
        calls_.push_back({job, progressMessageId, printerFile, showErrors_});
        showErrors_ = true;
        now_ += std::chrono::seconds(10);
        if (DuringTransfer)
            DuringTransfer();
        const bool put = IsPut(job);
        int result = TR_DONE;
        auto s = scripted_.find(printerFile);
        if (s != scripted_.end() && !s->second.empty()) {
            result = s->second.front();
            s->second.pop_front();
        } else if (auto a = always_.find(printerFile); a != always_.end()) {
            result = a->second;
        } else if (!put && !files_.count(printerFile) && !queued_.count(printerFile)) {
            result = TR_REFUSED;
        }
        if (result == TR_FAILED && cancelOnFailure)
            cancelled_ = true;
        if (result != TR_DONE)
            return result;
        std::vector<uint8_t>& buffer = BufferOf(job);
        if (put)
            puts_.push_back({printerFile, buffer});
        else if (auto q = queued_.find(printerFile); q != queued_.end() && !q->second.empty()) {
            buffer = q->second.front();
            q->second.pop_front();
        } else {
            buffer = files_[printerFile];
        }
        return TR_DONE;
    }
    std::vector<uint8_t>& GeneralBuffer() override { return buffer_; }
    void SetShowTransferErrors(bool show) override { showErrors_ = show; }
    void SetTimeoutRetry(bool retry) override { timeoutRetry.push_back(retry); }
    bool TransferCancelled() const override { return cancelled_; }
    void ClearArpCache() override { ++arpClears; }

    int RequireOpeMode(const std::string& mode) override
    {
        modeChecks.push_back(mode);
        return modeResult;
    }
    int CheckPrinterModel() override
    {
        ++modelChecks;
        return modelResult;
    }
    uint32_t PrinterModuleId() const override { return printerModuleId; }
    int CheckPrinterSerial() override
    {
        ++serialChecks;
        return serialResult;
    }
    std::string PrinterSerial() const override { return printerSerial; }
    int GetFirmwareVersions(std::string& mainVersion, std::string& subVersion) override
    {
        Tell("versions");
        mainVersion = firmwareMain;
        subVersion = firmwareSub;
        return versionsResult;
    }
    int GetBoardModuleId(TFwBoardIdFile board, uint32_t& id) override
    {
        static const std::map<TFwBoardIdFile, std::string> names = {
            {TFwBoardIdFile::Main, "OrvikModuleId"},
            {TFwBoardIdFile::Heater, "OrvikHModuleId"},
            {TFwBoardIdFile::Blower, "OrvikRModuleId"},
            {TFwBoardIdFile::MotorLed, "OrvikMModuleId"},
        };
        SetShowTransferErrors(false);
        const int r = TransferFile(names.at(board), 530, CJ_LAN_DATA_GET);
        if (r != TR_DONE)
            return r == TR_BUSY ? TR_FAILED : r;
        if (buffer_.size() != 4)
            return TR_BUSY;
        id = ReadBe32(buffer_.data());
        return 0;
    }
    int GetBoardIdentity(std::vector<uint8_t>& identity) override
    {
        identity.assign(6, 0);
        SetShowTransferErrors(false);
        const int r = TransferFile("BoardDependent", 530, CJ_LAN_DATA_GET);
        if (r != TR_DONE)
            return r == TR_BUSY ? TR_FAILED : r;
        if (buffer_.size() != 16)
            return TR_BUSY;
        identity.assign(buffer_.begin() + 4, buffer_.begin() + 10);
        return 0;
    }
    bool OpenWriteSession() override
    {
        SetShowTransferErrors(false);
        const int r = TransferFile("S_Key", 531, CJ_LAN_DATA_GET);
        return r == TR_FAILED || r == TR_BUSY;
    }
    int SetPrinterClock() override
    {
        ++clockSets;
        return 0;
    }
    void BeginProcess(int kind) override
    {
        Tell("begin " + std::to_string(kind));
        processKinds.push_back(kind);
        ++processDepth;
    }
    void EndProcess() override
    {
        Tell("end");
        --processDepth;
    }
    bool RunPrinterInfoBackup(const std::string& actionTag) override
    {
        backupTags.push_back(actionTag);
        return backupSaved;
    }
    std::chrono::steady_clock::time_point Now() const override { return now_; }

    const std::vector<TCall>& Calls() const { return calls_; }
    const std::vector<std::pair<std::string, std::vector<uint8_t>>>& Puts() const { return puts_; }
    // The bytes of the last put of a file (empty when none).
    std::vector<uint8_t> LastPut(const std::string& file) const
    {
        for (auto it = puts_.rbegin(); it != puts_.rend(); ++it)
            if (it->first == file)
                return it->second;
        return {};
    }
    size_t CountCalls(const std::string& file) const
    {
        size_t n = 0;
        for (const auto& c : calls_)
            n += c.file == file;
        return n;
    }
    bool ShowErrors() const { return showErrors_; }

    // Settings of the queries.
    int modeResult = 0;
    int modelResult = 0;
    uint32_t printerModuleId = 0;
    int serialResult = 0;
    std::string printerSerial = "QU2A000123";
    std::string firmwareMain = "1.10", firmwareSub = "2.20";
    int versionsResult = 0;
    bool backupSaved = true;
    bool cancelOnFailure = false;
    // Runs inside every transfer (what a timer or click would do meanwhile).
    std::function<void()> DuringTransfer;
    std::function<void(const std::string&)> OnCall;
    // What the queries saw.
    std::vector<std::string> modeChecks;
    int modelChecks = 0;
    int serialChecks = 0;
    int clockSets = 0;
    int arpClears = 0;
    std::vector<int> processKinds;
    int processDepth = 0;
    std::vector<std::string> backupTags;
    std::vector<bool> timeoutRetry;

private:
    static bool IsPut(int job)
    {
        return job == CJ_LAN_FIRMWARE_PUT || job == CJ_LAN_ENGINE_PUT || job == CJ_LAN_DATA_PUT ||
               job == CJ_LAN_PARAM_PUT || job == CJ_LAN_WORK_PARAM_PUT;
    }
    std::vector<uint8_t>& BufferOf(int job)
    {
        const auto it = jobBuffers_.find(job);
        return it != jobBuffers_.end() && it->second ? *it->second : buffer_;
    }
    void Tell(const std::string& what)
    {
        if (OnCall)
            OnCall(what);
    }

    std::map<std::string, std::vector<uint8_t>> files_;
    std::map<std::string, std::deque<int>> scripted_;
    std::map<std::string, std::deque<std::vector<uint8_t>>> queued_;
    std::map<std::string, int> always_;
    std::map<int, std::vector<uint8_t>*> jobBuffers_;
    std::vector<TCall> calls_;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> puts_;
    std::vector<uint8_t> buffer_;
    bool showErrors_ = true;
    bool cancelled_ = false;
    std::chrono::steady_clock::time_point now_{};
};

// A scripted printer for the firmware-install tests: answers each printer file
// from a table (bytes, or a transfer result), records every transfer in order,
// keeps the bytes of every put, and runs a clock that moves 10 s per transfer.
// The printer queries read their files through the same table.
#pragma once

#include "firmware/FwImageFormat.h"
#include "firmware/FwPrinterAccess.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

class TFakeFwPrinter : public TFwPrinterAccess {
public:
    struct TCall {
        int job;
        int message;
        std::string file;
        bool showErrors;  // the transfer-error-box flag when the transfer started
    };

    // The bytes a get of this file returns from now on.
    void Serve(const std::string& file, std::vector<uint8_t> bytes) { files_[file] = std::move(bytes); }
    void ServeId(const std::string& file, uint32_t id)
    {
        std::vector<uint8_t> b(4);
        fwimage::WriteBe32(b.data(), id);
        Serve(file, b);
    }
    // Contents the next gets of this file return, in order, before Serve's.
    void ServeNext(const std::string& file, std::vector<uint8_t> bytes) { queued_[file].push_back(std::move(bytes)); }
    // Results the next transfers of this file give, in order, before it is
    // served normally (kFwTransferBusy, kFwTransferRefused, ...).
    void Answer(const std::string& file, int result, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            scripted_[file].push_back(result);
    }
    // Result of every transfer of this file from now on.
    void AlwaysAnswer(const std::string& file, int result) { always_[file] = result; }

    int TransferFile(int job, int progressMessageId, const std::string& printerFile) override
    {
        calls_.push_back({job, progressMessageId, printerFile, showErrors_});
        showErrors_ = true;
        now_ += std::chrono::seconds(10);
        int result = kFwTransferDone;
        auto s = scripted_.find(printerFile);
        if (s != scripted_.end() && !s->second.empty()) {
            result = s->second.front();
            s->second.pop_front();
        } else if (auto a = always_.find(printerFile); a != always_.end()) {
            result = a->second;
        } else if (job != kFwJobPut && !files_.count(printerFile) && !queued_.count(printerFile)) {
            result = kFwTransferRefused;
        }
        if (result == kFwTransferCommFailure && cancelOnFailure)
            cancelled_ = true;
        if (result != kFwTransferDone)
            return result;
        if (job == kFwJobPut)
            puts_.push_back({printerFile, buffer_});
        else if (auto q = queued_.find(printerFile); q != queued_.end() && !q->second.empty()) {
            buffer_ = q->second.front();
            q->second.pop_front();
        } else {
            buffer_ = files_[printerFile];
        }
        return kFwTransferDone;
    }
    std::vector<uint8_t>& GeneralBuffer() override { return buffer_; }
    void SetShowTransferErrors(bool show) override { showErrors_ = show; }
    void SetTimeoutRetry(bool retry) override { timeoutRetry.push_back(retry); }
    bool TransferCancelled() const override { return cancelled_; }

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
    int GetBoardModuleId(TFwBoardIdFile board, uint32_t& id) override
    {
        static const std::map<TFwBoardIdFile, std::string> names = {
            {TFwBoardIdFile::Main, "OrvikModuleId"},
            {TFwBoardIdFile::Heater, "OrvikHModuleId"},
            {TFwBoardIdFile::Blower, "OrvikRModuleId"},
            {TFwBoardIdFile::MotorLed, "OrvikMModuleId"},
        };
        SetShowTransferErrors(false);
        const int r = TransferFile(kFwJobGeneralGet, 530, names.at(board));
        if (r != kFwTransferDone)
            return r == kFwTransferBusy ? kFwTransferCommFailure : r;
        if (buffer_.size() != 4)
            return kFwTransferBusy;
        id = fwimage::ReadBe32(buffer_.data());
        return 0;
    }
    int GetBoardIdentity(std::vector<uint8_t>& identity) override
    {
        identity.assign(6, 0);
        SetShowTransferErrors(false);
        const int r = TransferFile(kFwJobGeneralGet, 530, "BoardDependent");
        if (r != kFwTransferDone)
            return r == kFwTransferBusy ? kFwTransferCommFailure : r;
        if (buffer_.size() != 16)
            return kFwTransferBusy;
        identity.assign(buffer_.begin() + 4, buffer_.begin() + 10);
        return 0;
    }
    bool OpenWriteSession() override
    {
        SetShowTransferErrors(false);
        const int r = TransferFile(kFwJobGeneralGet, 531, "S_Key");
        return r == kFwTransferCommFailure || r == kFwTransferBusy;
    }
    int SetPrinterClock() override
    {
        ++clockSets;
        return 0;
    }
    void BeginProcess(int kind) override
    {
        processKinds.push_back(kind);
        ++processDepth;
    }
    void EndProcess() override { --processDepth; }
    bool RunPrinterInfoBackup(const std::string& actionTag) override
    {
        backupTags.push_back(actionTag);
        return backupSaved;
    }
    std::chrono::steady_clock::time_point Now() const override { return now_; }

    const std::vector<TCall>& Calls() const { return calls_; }
    const std::vector<std::pair<std::string, std::vector<uint8_t>>>& Puts() const { return puts_; }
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
    bool backupSaved = true;
    bool cancelOnFailure = false;
    // What the queries saw.
    std::vector<std::string> modeChecks;
    int modelChecks = 0;
    int clockSets = 0;
    std::vector<int> processKinds;
    int processDepth = 0;
    std::vector<std::string> backupTags;
    std::vector<bool> timeoutRetry;

private:
    std::map<std::string, std::vector<uint8_t>> files_;
    std::map<std::string, std::deque<int>> scripted_;
    std::map<std::string, std::deque<std::vector<uint8_t>>> queued_;
    std::map<std::string, int> always_;
    std::vector<TCall> calls_;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> puts_;
    std::vector<uint8_t> buffer_;
    bool showErrors_ = true;
    bool cancelled_ = false;
    std::chrono::steady_clock::time_point now_{};
};

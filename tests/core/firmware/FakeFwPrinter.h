// A scripted printer for the firmware-install tests: answers each printer file
// from a table (bytes, or a transfer result), records every transfer in order
// and keeps the bytes of every put.
#pragma once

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
    // Results the next transfers of this file give, in order, before it is
    // served normally (kFwTransferBusy, kFwTransferRefused, ...).
    void Answer(const std::string& file, int result) { scripted_[file].push_back(result); }
    // Result of every transfer of this file from now on.
    void AlwaysAnswer(const std::string& file, int result) { always_[file] = result; }

    int TransferFile(int job, int progressMessageId, const std::string& printerFile) override
    {
        calls_.push_back({job, progressMessageId, printerFile, showErrors_});
        showErrors_ = true;
        int result = kFwTransferDone;
        auto s = scripted_.find(printerFile);
        if (s != scripted_.end() && !s->second.empty()) {
            result = s->second.front();
            s->second.pop_front();
        } else if (auto a = always_.find(printerFile); a != always_.end()) {
            result = a->second;
        } else if (job != kFwJobPut && !files_.count(printerFile)) {
            result = kFwTransferRefused;
        }
        if (result != kFwTransferDone)
            return result;
        if (job == kFwJobPut)
            puts_.push_back({printerFile, buffer_});
        else
            buffer_ = files_[printerFile];
        return kFwTransferDone;
    }
    std::vector<uint8_t>& GeneralBuffer() override { return buffer_; }
    void SetShowTransferErrors(bool show) override { showErrors_ = show; }

    const std::vector<TCall>& Calls() const { return calls_; }
    const std::vector<std::pair<std::string, std::vector<uint8_t>>>& Puts() const { return puts_; }
    bool ShowErrors() const { return showErrors_; }

private:
    std::map<std::string, std::vector<uint8_t>> files_;
    std::map<std::string, std::deque<int>> scripted_;
    std::map<std::string, int> always_;
    std::vector<TCall> calls_;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> puts_;
    std::vector<uint8_t> buffer_;
    bool showErrors_ = true;
};

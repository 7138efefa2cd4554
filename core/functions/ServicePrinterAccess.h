// The firmware installs' view of the printer over the main window's service
// context: its transfers, printer queries, processing notice and automatic
// printer-information backup. The main window hands one to the installs that
// its side menu starts.
#pragma once

#include "firmware/FwPrinterAccess.h"
#include "services/ServiceContext.h"

class TServicePrinterAccess final : public TFwPrinterAccess {
public:
    explicit TServicePrinterAccess(TServiceContext& ctx) : ctx_(ctx) {}

    int TransferFile(int job, int progressMessageId, const std::string& printerFile) override;
    std::vector<uint8_t>& GeneralBuffer() override;
    void SetShowTransferErrors(bool show) override;
    void SetTimeoutRetry(bool retry) override;
    bool TransferCancelled() const override;
    int RequireOpeMode(const std::string& mode) override;
    int CheckPrinterModel() override;
    uint32_t PrinterModuleId() const override;
    int GetBoardModuleId(TFwBoardIdFile board, uint32_t& id) override;
    int GetBoardIdentity(std::vector<uint8_t>& identity) override;
    bool OpenWriteSession() override;
    int SetPrinterClock() override;
    void BeginProcess(int kind) override;
    void EndProcess() override;
    bool RunPrinterInfoBackup(const std::string& actionTag) override;

private:
    TServiceContext& ctx_;
};

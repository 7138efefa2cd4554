// The linked printer over the printer information services: transfers
// through the service context's transfer routine (the main window's
// TransferFile), the checks and reads of the services, the write session,
// the clock, and the main window's processing notice and automatic backup
// through the context's host.
#pragma once

#include "services/PrinterAccess.h"

class TServiceContext;

class TPrinterAccessImpl final : public TPrinterAccess {
public:
    explicit TPrinterAccessImpl(TServiceContext& ctx) : ctx_(ctx) {}

    int TransferFile(const std::string& fileName, int progressMessageId, int job) override;
    std::vector<uint8_t>& GeneralBuffer() override;
    void SetShowTransferErrors(bool show) override;
    void SetTimeoutRetry(bool retry) override;
    bool TransferCancelled() const override;
    void ClearArpCache() override;

    int RequireOpeMode(const std::string& mode) override;
    int CheckPrinterModel() override;
    uint32_t PrinterModuleId() const override;
    int CheckPrinterSerial() override;
    std::string PrinterSerial() const override;
    int GetFirmwareVersions(std::string& mainVersion, std::string& subVersion) override;
    void ShowPrinterHeader(const std::string& serial, const std::string& mainVersion) override;
    std::string LastFileFailure() const override;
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

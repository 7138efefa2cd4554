// The main window's side of the monitoring launcher: settings, the linked
// printer's serial number, the status-report transfer, lamp and processing
// notice, the transfer cancel and the remote-diagnosis save.
#pragma once

#include "monitors/PrinterMonitoringHost.h"

class TMainForm;
class TFunctionContext;

class TMainMonitoringHost final : public TPrinterMonitoringHost {
public:
    TMainMonitoringHost(TMainForm& main, TFunctionContext& functions) : main_(main), functions_(functions) {}

    TZUFIniFile& Settings() override;
    std::string PrinterSerial() override;
    bool TransferIdle() override;
    void SetShowTransferErrors(bool show) override;
    int TransferFile(bool modal, const std::string& file, int progressMessageId, int job) override;
    const std::vector<uint8_t>& GeneralBuffer() override;
    void SetLamp(uint32_t colour) override;
    void BeginProcess(int kind) override;
    void EndProcess() override;
    void CancelTransfer() override;
    int SaveRemoteDiagnosisInfo() override;

private:
    TMainForm& main_;
    TFunctionContext& functions_;
};

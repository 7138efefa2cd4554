// What the monitoring launcher needs of the main window: the settings with
// the current model and the model map, the linked printer's serial number,
// one status-report transfer, the status lamp and processing notice, the
// cancel of a running transfer and the remote-diagnosis save. The main window
// implements it; tests fake it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TZUFIniFile;

class TPrinterMonitoringHost {
public:
    virtual ~TPrinterMonitoringHost() = default;
    virtual TZUFIniFile& Settings() = 0;
    // The serial number read by the last serial-number check.
    virtual std::string PrinterSerial() = 0;
    virtual bool TransferIdle() = 0;
    virtual void SetShowTransferErrors(bool show) = 0;
    // One transfer of a printer file (result 0 done, 1 failure, 2 refused, 3 busy).
    virtual int TransferFile(bool modal, const std::string& file, int progressMessageId, int job) = 0;
    // The bytes of the last general get.
    virtual const std::vector<uint8_t>& GeneralBuffer() = 0;
    virtual void SetLamp(uint32_t colour) = 0;
    virtual void BeginProcess(int kind) = 0;
    virtual void EndProcess() = 0;
    // Asks the printer to drop a running transfer.
    virtual void CancelTransfer() = 0;
    // Builds and saves the remote-diagnosis package: 0 saved.
    virtual int SaveRemoteDiagnosisInfo() = 0;
};

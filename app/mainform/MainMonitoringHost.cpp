#include "mainform/MainMonitoringHost.h"

#include "common/Panel.h"
#include "dialogs/CommDlg.h"
#include "functions/ServiceFunctions.h"
#include "mainform/MainForm.h"
#include "services/ServiceContext.h"
#include "settings/ZufIniFile.h"

TZUFIniFile& TMainMonitoringHost::Settings() { return *main_.IniFile(); }
std::string TMainMonitoringHost::PrinterSerial() { return main_.Services().PrinterSerial; }
bool TMainMonitoringHost::TransferIdle() { return main_.IdleFlag.load() == 1; }
void TMainMonitoringHost::SetShowTransferErrors(bool show) { main_.TransferFailureNotice = show ? 1 : 0; }

int TMainMonitoringHost::TransferFile(bool modal, const std::string& file, int progressMessageId, int job)
{
    return main_.TransferFile(modal, file, progressMessageId, job);
}

const std::vector<uint8_t>& TMainMonitoringHost::GeneralBuffer() { return main_.GeneralBuffer(); }

void TMainMonitoringHost::SetLamp(uint32_t colour)
{
    if (auto* lamp = main_.findChild<TPanel*>("ProcessShape"))
        lamp->SetColour(BgrColour(colour));
}

void TMainMonitoringHost::BeginProcess(int kind) { main_.BeginProcess(kind); }

void TMainMonitoringHost::EndProcess() { main_.EndProcess(); }

void TMainMonitoringHost::CancelTransfer()
{
    // Only a running transfer has a peer to tell; the launcher closes with
    // it, so no notice of the cancel follows.
    if (main_.IdleFlag.load() == 0)
        main_.CommDialog().Routine().CancelQuietly();
}

int TMainMonitoringHost::SaveRemoteDiagnosisInfo() { return GetRemoteDiagnosisInfo(functions_); }

#include "functions/ServicePrinterAccess.h"

#include "services/ACSProcess.h"
#include "services/FirmwareVersions.h"
#include "services/ModuleIdent.h"
#include "services/PrinterFileOps.h"

int TServicePrinterAccess::TransferFile(int job, int progressMessageId, const std::string& printerFile)
{
    return ctx_.TransferFile(printerFile, progressMessageId, job);
}

std::vector<uint8_t>& TServicePrinterAccess::GeneralBuffer()
{
    return ctx_.TransferBuffer();
}

void TServicePrinterAccess::SetShowTransferErrors(bool show)
{
    ctx_.Comm.ShowTransferErrors = show ? 1 : 0;
}

void TServicePrinterAccess::SetTimeoutRetry(bool retry)
{
    ctx_.Comm.RetryOnTimeout = retry ? 1 : 0;
}

bool TServicePrinterAccess::TransferCancelled() const
{
    return ctx_.Comm.State.load() == CJS_CANCEL;
}

int TServicePrinterAccess::RequireOpeMode(const std::string& mode)
{
    return ::RequireOpeMode(ctx_, mode);
}

int TServicePrinterAccess::CheckPrinterModel()
{
    return ::CheckPrinterModel(ctx_);
}

uint32_t TServicePrinterAccess::PrinterModuleId() const
{
    return ctx_.PrinterModuleId;
}

int TServicePrinterAccess::GetBoardModuleId(TFwBoardIdFile board, uint32_t& id)
{
    switch (board) {
    case TFwBoardIdFile::Main:
        return GetModuleId(ctx_, id);
    case TFwBoardIdFile::Heater:
        return GetHModuleId(ctx_, id);
    case TFwBoardIdFile::Blower:
        return GetRModuleId(ctx_, id);
    case TFwBoardIdFile::MotorLed:
        return GetMModuleId(ctx_, id);
    }
    return 1;
}

int TServicePrinterAccess::GetBoardIdentity(std::vector<uint8_t>& identity)
{
    boarddependent_binary_data data;
    const int result = GetBoardDependent(ctx_, data);
    identity = data.board_id;
    return result;
}

bool TServicePrinterAccess::OpenWriteSession()
{
    return TACSProcess(ctx_).OpenWriteSession();
}

int TServicePrinterAccess::SetPrinterClock()
{
    return ::SetPrinterClock(ctx_);
}

void TServicePrinterAccess::BeginProcess(int kind)
{
    ctx_.Host().BeginProcess(kind);
}

void TServicePrinterAccess::EndProcess()
{
    ctx_.Host().EndProcess();
}

bool TServicePrinterAccess::RunPrinterInfoBackup(const std::string& actionTag)
{
    ctx_.ActionTag = actionTag;
    return ctx_.Host().RunAutoBackup() == 1;
}

#include "services/PrinterAccessImpl.h"

#include "services/ACSProcess.h"
#include "services/FirmwareVersions.h"
#include "services/ModuleIdent.h"
#include "services/PrinterFileOps.h"
#include "services/SerialChecks.h"
#include "services/ServiceContext.h"
#include "transport/ArpCache.h"
#include "transport/CommJob.h"

int TPrinterAccessImpl::TransferFile(const std::string& fileName, int progressMessageId, int job)
{
    return ctx_.TransferFile(fileName, progressMessageId, job);
}

std::vector<uint8_t>& TPrinterAccessImpl::GeneralBuffer()
{
    return ctx_.TransferBuffer();
}

void TPrinterAccessImpl::SetShowTransferErrors(bool show)
{
    ctx_.Comm.ShowTransferErrors = show ? 1 : 0;
}

void TPrinterAccessImpl::SetTimeoutRetry(bool retry)
{
    ctx_.Comm.RetryOnTimeout = retry ? 1 : 0;
}

bool TPrinterAccessImpl::TransferCancelled() const
{
    return ctx_.Comm.State.load() == CJS_CANCEL;
}

void TPrinterAccessImpl::ClearArpCache()
{
    ::ClearArpCache();
}

int TPrinterAccessImpl::RequireOpeMode(const std::string& mode)
{
    return ::RequireOpeMode(ctx_, mode);
}

int TPrinterAccessImpl::CheckPrinterModel()
{
    return ::CheckPrinterModel(ctx_);
}

uint32_t TPrinterAccessImpl::PrinterModuleId() const
{
    return ctx_.PrinterModuleId;
}

int TPrinterAccessImpl::CheckPrinterSerial()
{
    return ::CheckPrinterSerial(ctx_);
}

std::string TPrinterAccessImpl::PrinterSerial() const
{
    return ctx_.PrinterSerial;
}

int TPrinterAccessImpl::GetFirmwareVersions(std::string& mainVersion, std::string& subVersion)
{
    return ::GetFirmwareVersions(ctx_, mainVersion, subVersion, false);
}

void TPrinterAccessImpl::ShowPrinterHeader(const std::string& serial, const std::string& mainVersion)
{
    ctx_.SetHeaderLabels(serial.empty() ? "-" : serial, mainVersion.empty() ? "-" : mainVersion);
}

std::string TPrinterAccessImpl::LastFileFailure() const
{
    return ctx_.FileFailure;
}

int TPrinterAccessImpl::GetBoardModuleId(TFwBoardIdFile board, uint32_t& id)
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
    return TR_FAILED;
}

int TPrinterAccessImpl::GetBoardIdentity(std::vector<uint8_t>& identity)
{
    boarddependent_binary_data board;
    const int r = GetBoardDependent(ctx_, board);
    identity = board.board_id;
    return r;
}

bool TPrinterAccessImpl::OpenWriteSession()
{
    return TACSProcess(ctx_).OpenWriteSession();
}

int TPrinterAccessImpl::SetPrinterClock()
{
    return ::SetPrinterClock(ctx_);
}

void TPrinterAccessImpl::BeginProcess(int kind)
{
    ctx_.Host().BeginProcess(kind);
}

void TPrinterAccessImpl::EndProcess()
{
    ctx_.Host().EndProcess();
}

bool TPrinterAccessImpl::RunPrinterInfoBackup(const std::string& actionTag)
{
    ctx_.ActionTag = actionTag;
    return ctx_.Host().RunAutoBackup() == 1;
}

#include "firmware/FwPrinterAccessImpl.h"

#include "services/ACSProcess.h"
#include "services/FirmwareVersions.h"
#include "services/ModuleIdent.h"
#include "services/PrinterFileOps.h"
#include "services/ServiceContext.h"
#include "transport/CommJob.h"

int TFwPrinterAccessImpl::TransferFile(int job, int progressMessageId, const std::string& printerFile)
{
    return ctx_.TransferFile(printerFile, progressMessageId, job);
}

std::vector<uint8_t>& TFwPrinterAccessImpl::GeneralBuffer()
{
    return ctx_.TransferBuffer();
}

void TFwPrinterAccessImpl::SetShowTransferErrors(bool show)
{
    ctx_.Comm.ShowTransferErrors = show ? 1 : 0;
}

void TFwPrinterAccessImpl::SetTimeoutRetry(bool retry)
{
    ctx_.Comm.RetryOnTimeout = retry ? 1 : 0;
}

bool TFwPrinterAccessImpl::TransferCancelled() const
{
    return ctx_.Comm.State.load() == CJS_CANCEL;
}

int TFwPrinterAccessImpl::RequireOpeMode(const std::string& mode)
{
    return ::RequireOpeMode(ctx_, mode);
}

int TFwPrinterAccessImpl::CheckPrinterModel()
{
    return ::CheckPrinterModel(ctx_);
}

uint32_t TFwPrinterAccessImpl::PrinterModuleId() const
{
    return ctx_.PrinterModuleId;
}

int TFwPrinterAccessImpl::GetBoardModuleId(TFwBoardIdFile board, uint32_t& id)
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
    return kFwTransferCommFailure;
}

int TFwPrinterAccessImpl::GetBoardIdentity(std::vector<uint8_t>& identity)
{
    boarddependent_binary_data board;
    const int r = GetBoardDependent(ctx_, board);
    identity = board.board_id;
    return r;
}

bool TFwPrinterAccessImpl::OpenWriteSession()
{
    return TACSProcess(ctx_).OpenWriteSession();
}

int TFwPrinterAccessImpl::SetPrinterClock()
{
    return ::SetPrinterClock(ctx_);
}

void TFwPrinterAccessImpl::BeginProcess(int kind)
{
    ctx_.Host().BeginProcess(kind);
}

void TFwPrinterAccessImpl::EndProcess()
{
    ctx_.Host().EndProcess();
}

bool TFwPrinterAccessImpl::RunPrinterInfoBackup(const std::string& actionTag)
{
    ctx_.ActionTag = actionTag;
    return ctx_.Host().RunAutoBackup() == 1;
}

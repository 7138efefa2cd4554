/*
 * Carries the service functions' access to transfers, backup, message boxes and the host's
 * dialogs. Transfers and backups go through the service context, which also holds the operation
 * tag that the backup warning reads later. The free functions build on this: WriteParamSet2 opens
 * the session first and sends the parameter image only when that succeeded.
 */
#include "functions/FunctionContext.h"

#include "lang/FormatText.h"
#include "services/ACSProcess.h"
#include "lang/MessageText.h"
#include "services/ServiceMessages.h"
#include "settings/ZufIniFile.h"
#include "ui/ProcessNotice.h"
#include "ui/UiDispatcher.h"
#include "ui/UserPrompt.h"
#include "ui/WorkScope.h"

#include <chrono>

namespace {

TFunctionHost& NoFunctionHost()
{
    // One shared object is enough, since the default methods keep no state.
    static TFunctionHost none;
    return none;
}

}  // namespace

TFunctionContext::TFunctionContext(TServiceContext& services, TZUFParamData& paramSet3, TFunctionHost* host)
    : Svc(services), HostPtr(host), ParamSet3(paramSet3)
{
    // A pause between the function's steps keeps the window serviced, and a
    // cancel or a close ends it.
    Sleep = [](int ms) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        // Returns nothing, so a caller that must tell a cancel from an elapsed pause has to ask
        // the work scope itself.
        UiDispatcher().PumpUntil([end] { return Work().Cancelled() || std::chrono::steady_clock::now() >= end; });
    };
    Now = [] { return std::chrono::steady_clock::now(); };
}

TFunctionHost& TFunctionContext::Host()
{
    return HostPtr ? *HostPtr : NoFunctionHost();
}

int TFunctionContext::Transfer(const std::string& file, int progressMessageId, int job)
{
    // Set again before each transfer, so an earlier change of the flag does not silence this one.
    Svc.Comm.ShowTransferErrors = 1;
    return Svc.TransferFile(file, progressMessageId, job);
}

int TFunctionContext::QuietTransfer(const std::string& file, int progressMessageId, int job)
{
    return Svc.QuietTransfer(file, progressMessageId, job);
}

bool TFunctionContext::RunAutoBackupQuiet(const std::string& tag)
{
    // A backup that is switched off counts as success, and the tag then stays as it was.
    if (!ServiceHost().AutoBackupEnabled())
        return true;
    // Stored before the run because WarnBackupFailed takes the tag from here; call that method
    // directly after the failure.
    Svc.ActionTag = tag;
    return ServiceHost().RunAutoBackup() == 1;
}

void TFunctionContext::WarnBackupFailed()
{
    ShowMessageBox(BackupFailedText(Svc.ActionTag, Svc.FileFailure),
                   GetMessageText(MAIN_BUTTON_PRNINF_BKUP_CAP), MB_OK | MB_ICONWARNING);
}

bool TFunctionContext::AutoBackupStep(const std::string& tag)
{
    if (RunAutoBackupQuiet(tag))
        return true;
    WarnBackupFailed();
    return false;
}

int AskById(int captionId, int textId, unsigned flags)
{
    // The parameters come caption first, while ShowMessageBox takes the text first.
    return ShowMessageBox(GetMessageText(textId), GetMessageText(captionId), flags);
}

void TellById(int captionId, int textId, unsigned icon)
{
    ShowMessageBox(GetMessageText(textId), GetMessageText(captionId), MB_OK | icon);
}

bool ConfirmById(int captionId, int textId)
{
    return AskById(captionId, textId, MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

void ShowTransferFailure(int captionId, int result)
{
    if (result == 2)
        TellById(captionId, MSGBOX_RFN_NONSPT_ERR, MB_ICONERROR);
    else if (result != 0)
        TellById(captionId, MSGBOX_PACK_COMM_ERR, MB_ICONERROR);
}

bool OpenSessionOrReport(TFunctionContext& ctx)
{
    // A zero or false result means that the session is open, hence the negation.
    if (!TACSProcess(ctx.Svc).OpenWriteSession())
        return true;
    TellById(TTL_PACK_COMM_ERROR, MSGBOX_PACK_COMM_ERR, MB_ICONERROR);
    return false;
}

int PutParamSet2(TFunctionContext& ctx)
{
    return ctx.Transfer("param.prm", COMM_STEXT_TFTP_PRMUL_CAP, CJ_LAN_WORK_PARAM_PUT);
}

bool WriteParamSet2(TFunctionContext& ctx)
{
    const TProcessNotice notice(ctx.ServiceHost(), kProcessUpload);
    // The notice lives until the return value is known, so a session error box appears while it
    // still stands.
    return OpenSessionOrReport(ctx) && PutParamSet2(ctx) == TR_DONE;
}

// The remote-diagnosis package save, the board-manager mode change and the
// exit question.
#include "functions/ServiceFunctions.h"

#include "common/FileBytes.h"
#include "common/PcHelpers.h"
#include "functions/FunctionMessages.h"
#include "functions/FunctionNames.h"
#include "functions/FunctionRules.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "report/RdiPackage.h"
#include "services/ACSProcess.h"
#include "services/FirmwareVersions.h"
#include "services/ModuleIdent.h"
#include "services/SerialChecks.h"
#include "services/ServiceMessages.h"
#include "settings/ZufIniFile.h"
#include "ui/ProcessNotice.h"
#include "ui/UserPrompt.h"
#include "ui/WorkScope.h"

#include <filesystem>
#include <optional>

int GetRemoteDiagnosisInfo(TFunctionContext& ctx)
{
    return SaveRemoteDiagnosisInfo(ctx) == TRdiSave::Saved ? 0 : 1;
}

TRdiSave SaveRemoteDiagnosisInfo(TFunctionContext& ctx)
{
    const std::string caption = GetMessageText(MAIN_BUTTON_PRNTINFO_RECV_CAP);
    if (CheckPrinterModel(ctx.Svc) == 1 || CheckPrinterSerial(ctx.Svc) == 1)
        return TRdiSave::Failed;
    std::string mode;
    const int modeResult = GetOpeMode(ctx.Svc, mode);
    if (modeResult == 1 || modeResult == 3) {
        ShowMessageBox(GetMessageText(MSGBOX_PRINF_OPEMODE_UNKNOWN), caption, MB_OK | MB_ICONERROR);
        return TRdiSave::Failed;
    }
    const TSystemTime now = GetLocalSystemTime();
    std::vector<uint8_t> package;
    TProcessNotice notice(ctx.ServiceHost(), kProcessDownload);
    ctx.Svc.ActionTag = kTagRemoteDiagnosis;
    const int built = ctx.Host().BuildRdiPackage(ctx.Svc.ActionTag, package);
    notice.End();
    if (built != 1) {
        ShowMessageBox(BackupFailedText(ctx.Svc.ActionTag, ctx.Svc.FileFailure), caption,
                       MB_OK | MB_ICONWARNING);
        return TRdiSave::Failed;
    }
    std::error_code ec;
    const std::string& remembered = ctx.Settings().PiePath;
    std::string path = RdiFileName(ctx.Svc.PrinterSerial, now);
    if (!AskSaveFile(caption, kRdiFileFilter, path, std::filesystem::is_directory(remembered, ec) ? remembered : "", "rdi"))
        return TRdiSave::Cancelled;
    if (std::filesystem::exists(path, ec) &&
        ShowMessageBox(GetMessageText(MSGBOX_OVERWRITE_CONF), caption, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return TRdiSave::Cancelled;
    ctx.Settings().PiePath = std::filesystem::path(path).parent_path().string();
    std::error_code error;
    if (WriteFileBytes(path, package, &error) != TWriteResult::Written) {
        ShowMessageBox(FileFailureText(path, error), caption, MB_OK | MB_ICONERROR);
        return TRdiSave::Failed;
    }
    return TRdiSave::Saved;
}

void SwitchToBoardManagerMode(TFunctionContext& ctx)
{
    const std::string caption = ctx.Host().BmModeCaption();
    // The mode check's notice, then the switch's: a failure ends the one
    // open before its box.
    std::optional<TProcessNotice> notice;
    auto fail = [&](int textId, unsigned icon) {
        notice->End();
        ShowMessageBox(GetMessageText(textId), caption, MB_OK | icon);
    };
    ctx.Svc.Comm.ShowTransferErrors = 0;
    notice.emplace(ctx.ServiceHost(), kProcessOpeModeCheck);
    int result = ctx.QuietTransfer("Ope.mod", COMM_STEXT_TFTP_DATAUL_CAP, CJ_LAN_DATA_GET);
    switch (ClassifyModeForSwitch(result, ctx.TransferBuffer())) {
    case TModeSwitchStart::CommError:
        return fail(MSGBOX_PACK_COMM_ERR, MB_ICONERROR);
    case TModeSwitchStart::Unreadable:
        return fail(MSGBOX_BMMODESW_OPEMOD_NG, MB_ICONERROR);
    case TModeSwitchStart::AlreadyBm:
        return fail(MSGBOX_BMMODESW_ALREADY_BM, MB_ICONINFORMATION);
    case TModeSwitchStart::NotSwitchable:
        return fail(MSGBOX_BMMODESW_SUMODE_NG, MB_ICONWARNING);
    case TModeSwitchStart::Switchable:
        break;
    }
    notice->End();
    if (ShowMessageBox(FormatText(GetMessageText(MSGBOX_BMMODESW_CONF), {ctx.Settings().IpAddress}), caption,
                       MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    if (CheckPrinterModel(ctx.Svc) == 1)
        return;
    notice.emplace(ctx.ServiceHost(), kProcessBmSwitch);
    if (TACSProcess(ctx.Svc).OpenWriteSession())
        return fail(MSGBOX_PACK_COMM_ERR, MB_ICONERROR);
    result = ctx.QuietTransfer("ReBoot.Bm", COMM_STEXT_TFTP_DATADL_CAP, CJ_LAN_DATA_GET);
    switch (ClassifyRebootReply(result, ctx.TransferBuffer())) {
    case TRebootAnswer::CommError:
        return fail(MSGBOX_PACK_COMM_ERR, MB_ICONERROR);
    case TRebootAnswer::NotSupported:
        return fail(MSGBOX_BMMODESW_FWNONSPT, MB_ICONERROR);
    case TRebootAnswer::Declined:
        return fail(MSGBOX_BMMODESW_SWITCH_NG, MB_ICONERROR);
    case TRebootAnswer::Accepted:
        break;
    }
    // The printer restarts: poll its mode, at most 60 times one second apart
    // and within the time bound, whatever each unanswered read costs.
    const auto deadline = ctx.Now() + kBmSwitchTimeBound;
    for (int poll = 0; poll < kBmSwitchPolls && ctx.Now() < deadline; ++poll) {
        if (IsOpeMode(ctx.Svc, "BM") == 0) {
            notice->End();
            ShowMessageBox(GetMessageText(MSGBOX_BMMODESW_FIN), caption, MB_OK | MB_ICONINFORMATION);
            return;
        }
        ctx.Sleep(kBmSwitchPollPauseMs);
        if (Work().Cancelled())
            return;  // cancelled, and told so at the press
    }
    fail(MSGBOX_BMMODESW_BMREBOOT_NG, MB_ICONERROR);
}

int ConfirmExit(TFunctionContext& ctx)
{
    if (!IsPrinterLinked(ctx.Svc.SerialLabel, ctx.Host().ModelLabel()))
        return AskById(MAIN_BUTTON_EXIT_CAP, MSGBOX_WYK_EXIT_CONF, MB_YESNO | MB_ICONQUESTION) == IDYES ? 0 : 1;
    const int answer = AskById(MAIN_BUTTON_EXIT_CAP, MSGBOX_WYK_EXIT_PRNINFOBU_CONF, MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDNO)
        return 0;
    if (answer != IDYES)
        return 1;
    ctx.Svc.ActionTag = kTagExit;
    if (ctx.ServiceHost().RunAutoBackup() != 1) {
        ctx.WarnBackupFailed();
        return 1;
    }
    TellById(MAIN_BUTTON_EXIT_CAP, MSGBOX_WYK_EXIT_PRNINFOBU_FIN, MB_ICONINFORMATION);
    return 0;
}

// Side-menu entries that hand the work to an install or a dialog of another
// part, and the image-file management package install.
#include "functions/ServiceFunctions.h"

#include "common/PcHelpers.h"
#include "firmware/FwCtrlInstallKind.h"
#include "firmware/SubContFwChoice.h"
#include "functions/FunctionMessages.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "models/MachineTypeRecord.h"
#include "services/FirmwareVersions.h"
#include "services/ModuleIdent.h"
#include "services/SerialChecks.h"
#include "services/ServiceMessages.h"
#include "settings/ZufIniFile.h"
#include "ui/ProcessNotice.h"
#include "ui/UserPrompt.h"

namespace {

constexpr const char* kIdpFilter = "Image file Management package(*.idp)|*.idp";
constexpr const char* kIdpTitle = "画像ファイル管理パッケージの選択";

bool PrinterChecks(TFunctionContext& ctx, const char* mode)
{
    return RequireOpeMode(ctx.Svc, mode) == 0 && CheckPrinterModel(ctx.Svc) == 0 && CheckPrinterSerial(ctx.Svc) == 0;
}

}  // namespace

void InstallSubBoardByModuleId(TFunctionContext& ctx)
{
    uint32_t moduleId = TMachineTypeRecord().GetRx210ModuleId(ctx.Svc.SelectedModelName());
    if (ctx.Svc.UnknownSelected()) {
        const int index = ctx.Host().ChooseSubBoardTarget();
        // The entries of the install-target selection, in the order of its list.
        if (index < 0 || index >= static_cast<int>(std::size(kSubContFwSelItems)))
            return;
        moduleId = kSubContFwSelItems[index].boardId;
    }
    switch (moduleId) {
    case kBoardBlowerHeater:
        ctx.Host().RunSubBoardInstall(TSubBoardInstall::BlowerHeater, BLWFWUPDT_FILESEL_FIL_RFL);
        break;
    case kBoardMotorLedCtrl:
        ctx.Host().RunSubBoardInstall(TSubBoardInstall::MotorLedCtrl, MLCFWUPDT_FILESEL_FIL_MLC);
        break;
    case kBoardLedCtrl:
        ctx.Host().RunSubBoardInstall(TSubBoardInstall::LedCtrl, LCFWUPDT_FILESEL_FIL_LCF);
        break;
    default:
        break;
    }
}

void InstallImagePackage(TFunctionContext& ctx)
{
    const std::string caption = GetMessageText(MAIN_BUTTON_IMGPK_ISTL_CAP);
    std::string path;
    do {
        path.clear();
        if (!AskOpenFile(kIdpTitle, kIdpFilter, path))
            return;
    } while (!FileExistsOrWarn(path));
    if (ShowMessageBox(GetMessageText(MSGBOX_SEQ_START_CONF), caption, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    if (!ReadFileOrWarn(path, ctx.TransferBuffer(), caption))
        return;
    TProcessNotice notice(ctx.ServiceHost(), kProcessEmpty);
    const int result = ctx.Transfer("idp.al", COMM_STEXT_TFTP_FWUL_CAP, CJ_LAN_FIRMWARE_PUT);
    notice.End();
    if (result == TR_DONE)
        ShowMessageBox(GetMessageText(MSGBOX_DATA_SEND_FIN), caption, MB_OK | MB_ICONINFORMATION);
    else if (ctx.Svc.Comm.State.load() == CJS_CANCEL)
        return;  // the transfer layer has shown its cancel notice
    else
        ShowTransferFailure(MAIN_BUTTON_IMGPK_ISTL_CAP, result);
}

void StartMediaTypeEdit(TFunctionContext& ctx)
{
    if (PrinterChecks(ctx, "PR"))
        ctx.Host().RunMediaTypeEdit();
}

void StartBoardRepWizard(TFunctionContext& ctx)
{
    const std::string text = FormatText(GetMessageText(MSGBOX_BDREPWIZ_START_CONF), {ctx.Host().ModelLabel()});
    if (ShowMessageBox(text, GetMessageText(MAIN_BUTTON_BDREP_WIZ_CAP), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    ctx.Host().ClearArpCache();
    ctx.Host().RunBoardRepWizard();
}

void StartPrinterMonitoring(TFunctionContext& ctx)
{
    if (!PrinterChecks(ctx, "PR"))
        return;
    ctx.MonitoringSourceFlag = 1;
    ctx.Host().RunPrinterMonitoring(ctx.Svc.PrinterSerial, ctx.Svc.SelectedModelName());
}

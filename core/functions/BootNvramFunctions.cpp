// Boot code install and erase over the serial link, and the NVRAM clear.
#include "functions/ServiceFunctions.h"

#include "common/FileBytes.h"
#include "common/PcHelpers.h"
#include "functions/FunctionMessages.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "services/FirmwareVersions.h"
#include "services/ServiceMessages.h"
#include "settings/ZufIniFile.h"
#include "ui/ProcessNotice.h"
#include "ui/UserPrompt.h"

#include <filesystem>

namespace {

constexpr const char* kRawFilter = "Boot image files(*.raw)|*.raw";

// Runs a serial job with the main window dimmed; true when it ended done.
bool RunBootJob(TFunctionContext& ctx, int job, int statusMessageId)
{
    ctx.Host().DimMainWindow(true);
    ctx.Svc.Comm.LinkKind = 0;
    ctx.Svc.Comm.SerialTimeoutMs = ctx.Settings().Timeout;
    const int state = ctx.Host().RunSerialJob(job, statusMessageId, ctx.BootImage, ctx.EraseBlockCount);
    ctx.Host().DimMainWindow(false);
    return state == CJS_DONE;
}

}  // namespace

void InstallBootCode(TFunctionContext& ctx)
{
    std::error_code ec;
    const std::string& remembered = ctx.Settings().BCPass;
    const std::string startFolder = !remembered.empty() && std::filesystem::is_directory(remembered, ec) ? remembered : "";
    std::string path;
    do {
        path.clear();
        if (!AskOpenFile("", kRawFilter, path, startFolder))
            return;
    } while (!FileExistsOrWarn(path));
    ctx.Settings().BCPass = std::filesystem::path(path).parent_path().string();
    if (!ConfirmById(TTL_BOOTCD_ISTL_CONF, MSGBOX_SEQ_START_CONF))
        return;
    if (!ReadFileBytes(path, ctx.BootImage)) {
        ShowMessageBox(FormatText(kFileReadError, {path}), GetMessageText(TTL_BOOTCD_ISTL_CONF), MB_OK | MB_ICONERROR);
        return;
    }
    if (RunBootJob(ctx, CJ_BOOT_INSTALL, COMM_STEXT_SERI_BCUL_CAP))
        TellById(TTL_BOOTCD_ISTL_CONF, MSGBOX_BTCD_UL_FIN, MB_ICONINFORMATION);
}

void EraseBootCode(TFunctionContext& ctx)
{
    if (!ConfirmById(MAIN_BUTTON_BTCD_ERSE_CAP, MSGBOX_SEQ_START_CONF))
        return;
    int32_t count = 0;
    if (!ctx.Host().RunEraseBlockCount(count))
        return;
    ctx.EraseBlockCount = count;
    if (RunBootJob(ctx, CJ_BOOT_ERASE, COMM_STEXT_SERI_BCERS_CAP))
        TellById(MAIN_BUTTON_BTCD_ERSE_CAP, MSGBOX_BTCD_ERS_FIN, MB_ICONINFORMATION);
}

void ClearNvram(TFunctionContext& ctx)
{
    if (!ConfirmById(MAIN_BUTTON_NVRAM_INIT_CAP, MSGBOX_SEQ_START_CONF) ||
        !ConfirmById(MAIN_BUTTON_NVRAM_INIT_CAP, MSGBOX_SEQ_START_RECONF))
        return;
    if (RequireOpeMode(ctx.Svc, "BM") == 1)
        return;
    TZUFParamData& set = ctx.Svc.ParamSet2;
    TProcessNotice notice(ctx.ServiceHost(), kProcessInit);
    int result = ctx.Transfer("param.prm", COMM_STEXT_TFTP_PRMDL_CAP, CJ_LAN_WORK_PARAM_GET);
    if (result != TR_DONE)
        return;
    const uint32_t size = static_cast<uint32_t>(set.Image.size());
    if (!OpenSessionOrReport(ctx))
        return;
    set.InitHeader(size, ctx.Svc.SelectedModelTexts());
    if (!set.BuildImage())
        return;
    result = PutParamSet2(ctx);
    notice.End();
    if (result != TR_DONE)
        return;
    TellById(MAIN_BUTTON_NVRAM_INIT_CAP, MSGBOX_NVRAM_INIT_FIN, MB_ICONINFORMATION);
}

// The side menu's printer-information acquisition (a package of the linked
// printer into the backup folder, and a copy where the engineer chooses) and
// upload (the waiting packages checked, the member login checked, then sent
// or moved elsewhere). Both run on the UI thread and only decide, ask and
// report: the worker behind the universal progress dialog does the work.
#include "report/TolvLinkage.h"

#include "common/FileBytes.h"
#include "common/PcHelpers.h"
#include "functions/FunctionMessages.h"
#include "functions/ServiceFunctions.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "models/MachineTypeRecord.h"
#include "report/KxcAccessThread.h"
#include "report/PrinterInfoFlowHost.h"
#include "report/ReportMessages.h"
#include "services/FirmwareVersions.h"
#include "services/ModuleIdent.h"
#include "services/SerialChecks.h"
#include "services/ServiceContext.h"
#include "services/ServiceMessages.h"
#include "settings/ZufIniFile.h"
#include "transport/ServiceWorker.h"
#include "ui/UserPrompt.h"

#include <filesystem>

namespace {

constexpr size_t kListedSerialLength = 10;

bool ModeAsksFirst(const std::string& mode)
{
    return mode == "BM" || mode == "IS" || mode == "EM";
}

int UploadResultMessage(int result)
{
    switch (result) {
    case KXC_DONE: return MSGBOX_PINFOUL_ONLINE_FIN;
    case -1: return MSGBOX_PINFOUL_KXCLOGIN_NG;
    case -2: return MSGBOX_PINFOUL_NETWORK_NG;
    case -5: return MSGBOX_PINFOUL_UPLOAD_MISS;
    default: return MSGBOX_PINFOUL_UPLOAD_ERR;
    }
}

}  // namespace

int TTolvLinkage::Ask(int textId, unsigned flags)
{
    MsgText = GetMessageText(textId);
    return ShowMessageBox(MsgText, MsgTitle, flags);
}

void TTolvLinkage::AcquirePrinterInfo(TServiceContext& ctx, TPrinterInfoFlowHost& host)
{
    MsgTitle = host.AcquireTitle();
    if (Ask(MSGBOX_PINFOBU_START_CONF, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    if (CheckPrinterModel(ctx) == 1 || CheckPrinterSerial(ctx) == 1)
        return;
    std::string mode;
    const int modeRead = GetOpeMode(ctx, mode);
    if (modeRead == 1 || modeRead == 3) {
        Ask(MSGBOX_PRINF_OPEMODE_UNKNOWN, MB_OK | MB_ICONERROR);
        return;
    }
    if (modeRead == 0 && ModeAsksFirst(mode) &&
        Ask(MSGBOX_PINFOBU_DIFFOPEMODE_CONF, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;

    ctx.ActionTag = kTagPrinterInfoAcquire;
    if (host.RunServiceDialog(SERVICE_MODE_SAVE_PACKAGE) != 1) {
        MsgText = BackupFailedText(ctx.ActionTag, ctx.FileFailure);
        ShowMessageBox(MsgText, MsgTitle, MB_OK | MB_ICONERROR);
        return;
    }
    if (Ask(MSGBOX_PINFOBU_BKUP_FIN, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;

    const std::filesystem::path package = host.LatestPackagePath();
    std::error_code ec;
    const std::string& remembered = ctx.Settings.PiePath;
    std::string chosen = package.filename().string();
    if (!AskSaveFile(MsgTitle, kRdiFileFilter, chosen, std::filesystem::is_directory(remembered, ec) ? remembered : ""))
        return;
    ctx.Settings.PiePath = std::filesystem::path(chosen).parent_path().string();
    if (!CopyFileBytes(package, chosen)) {
        MsgText = FormatText(kFileWriteError, {chosen});
        ShowMessageBox(MsgText, MsgTitle, MB_OK | MB_ICONERROR);
        return;
    }
    Ask(MSGBOX_MNTINFO_SAVE_FIN, MB_OK | MB_ICONINFORMATION);
}

void TTolvLinkage::UploadPrinterInfo(TPrinterInfoFlowHost& host)
{
    MsgTitle = host.UploadTitle();
    const std::filesystem::path folder = host.BackupFolder();
    std::vector<std::string> names;
    ListFilesByExtension(names, folder.string(), "rdi");

    // The check pass: a damaged package goes without a word; one that cannot
    // be read whole stays where it is and ends the flow.
    uintmax_t total = 0;
    for (const std::string& name : names) {
        std::vector<uint8_t> bytes;
        if (!host.ReadPackage((folder / name).string(), bytes)) {
            Ask(MSGBOX_PINFOUL_RDI_READ_FAIL, MB_OK | MB_ICONERROR);
            return;
        }
        total += bytes.size();
        if (CheckPartImage(bytes) != 1) {
            std::error_code ec;
            std::filesystem::remove(folder / name, ec);
        }
    }

    ListFilesByExtension(names, folder.string(), "rdi");
    const int count = static_cast<int>(names.size());
    if (count == 0) {
        Ask(MSGBOX_PINFOUL_PRNINFO_NONE, MB_OK | MB_ICONINFORMATION);
        return;
    }

    const int login = host.RunServiceDialog(SERVICE_MODE_LOGIN_CHECK);
    switch (login) {
    case -200:
        Ask(MSGBOX_PINFOUL_KXCACT_NONE, MB_OK | MB_ICONWARNING);
        return;
    case -220:
        Ask(MSGBOX_PINFOUL_KXCACT_STOP, MB_OK | MB_ICONWARNING);
        return;
    case -230:
        Ask(MSGBOX_PINFOUL_WYK_PRHBT, MB_OK | MB_ICONWARNING);
        return;
    default:
        break;
    }

    if (login >= 0) {
        const TMachineTypeRecord machines;
        WorkText1.clear();
        for (const std::string& name : names) {
            const std::string serial = name.substr(0, kListedSerialLength);
            WorkText1 += "  " + serial + " (" + machines.GetNameBySerial(serial, 1) + ")\n";
        }
        MsgText = FormatText(GetMessageText(MSGBOX_PINFOUL_ONLSTART_CONF), {count * 10, WorkText1});
        if (ShowMessageBox(MsgText, MsgTitle, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
            return;
        const int sent = host.RunServiceDialog(SERVICE_MODE_UPLOAD);
        Ask(UploadResultMessage(sent), MB_OK | (sent == KXC_DONE ? MB_ICONINFORMATION : MB_ICONWARNING));
        return;
    }

    // The server cannot be reached: offer to keep the packages elsewhere.
    MsgText = FormatText(GetMessageText(MSGBOX_PINFOUL_OFLSTART_CONF), {count, static_cast<int64_t>(total)});
    if (ShowMessageBox(MsgText, MsgTitle, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    std::string target;
    if (!SelectFolder(GetMessageText(MSGBOX_PINFOUL_PRNINFO_SAVEDIR_SEL), target))
        return;
    for (const std::string& name : names) {
        // A package leaves the backup folder only once its copy is whole.
        if (CopyFileBytes(folder / name, std::filesystem::path(target) / name)) {
            std::error_code ec;
            std::filesystem::remove(folder / name, ec);
        }
    }
    Ask(MSGBOX_PINFOUL_OFFLINE_FIN, MB_OK | MB_ICONINFORMATION);
}

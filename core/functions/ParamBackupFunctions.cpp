// Parameter backup to a file and restore from one.
#include "functions/ServiceFunctions.h"

#include "common/ByteConv.h"
#include "common/FileBytes.h"
#include "common/PcHelpers.h"
#include "functions/FunctionMessages.h"
#include "functions/FunctionNames.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "models/MachineTypeRecord.h"
#include "param/BackupParamControl.h"
#include "services/FirmwareVersions.h"
#include "services/ModuleIdent.h"
#include "services/SerialChecks.h"
#include "services/ServiceMessages.h"
#include "settings/ZufIniFile.h"
#include "ui/ProcessNotice.h"
#include "ui/UserPrompt.h"

#include <filesystem>

namespace {

constexpr const char* kParamFilter = "Parameter files(*.prm)|*.prm";

std::string ExistingFolder(const std::string& folder)
{
    std::error_code ec;
    return !folder.empty() && std::filesystem::is_directory(folder, ec) ? folder : std::string();
}

void EmptySet(TZUFParamData& set)
{
    set.Image.clear();
    set.Records.clear();
}

// The serial number a parameter set holds in the selected model's
// serial-number record, up to its first zero byte (empty when the conversion
// refused the record, after its box). False when the set has no such record.
bool SetSerial(TFunctionContext& ctx, const TZUFParamData& set, std::string& serial)
{
    uint16_t id = 0;
    uint32_t size = 0;
    ctx.Svc.SelectedSerialRecord(id, size);
    std::vector<uint8_t> bytes;
    serial.clear();
    if (GetParamRecord(id, size, bytes, set.Records) != 0)
        return false;
    PrinterBytesToText(serial, bytes);
    return true;
}

// Reads the printer's param.prm into parameter set 2: true when it came. A
// lost link is reported by the transfer layer itself; a refusal or a busy
// printer is reported here, under the function's own title, so that no
// failure ends without a word.
bool ReceiveParamSet2(TFunctionContext& ctx, int captionId)
{
    TProcessNotice notice(ctx.ServiceHost(), kProcessDownload);
    const int result = ctx.Transfer("param.prm", COMM_STEXT_TFTP_PRMDL_CAP, CJ_LAN_WORK_PARAM_GET);
    notice.End();
    if (result == TR_REFUSED || result == TR_BUSY)
        ShowTransferFailure(captionId, result);
    return result == TR_DONE;
}

std::string ProposedName(TFunctionContext& ctx)
{
    std::string serial;
    const bool found = SetSerial(ctx, ctx.Svc.ParamSet2, serial);
    return ParamBackupFileName(found, serial, ctx.Settings().FileName, GetLocalSystemTime());
}

// The save dialog and the write of parameter set 2's image: 0 saved.
int SaveReceivedImage(TFunctionContext& ctx)
{
    TZUFParamData& set = ctx.Svc.ParamSet2;
    std::string path = ProposedName(ctx);
    if (!AskSaveFile(GetMessageText(DLOG_TTL_PARAM_RECV), kParamFilter, path,
                     ExistingFolder(ctx.Settings().BprmDirPath), "prm")) {
        EmptySet(set);
        return 1;
    }
    std::error_code ec;
    if (std::filesystem::exists(path, ec) &&
        AskById(TTL_OVERWRITE_CONF, MSGBOX_OVERWRITE_CONF, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return 1;
    // A refused write names the file and the system's reason; the received
    // image stays in the set.
    if (WriteFileBytes(path, set.Image, &ec) != TWriteResult::Written) {
        ShowMessageBox(FileFailureText(path, ec), GetMessageText(TTL_PRM_RECV_CONF), MB_OK | MB_ICONERROR);
        return 1;
    }
    EmptySet(set);
    ctx.Settings().BprmDirPath = std::filesystem::path(path).parent_path().string();
    return 0;
}

// A set of another model, or one that would give the printer another serial
// number, is written only when the engineer says so: the box names both
// printers and answers No unless Yes is chosen.
bool ConfirmOtherPrinter(TFunctionContext& ctx, const std::string& fileSerial, const std::string& writtenSerial)
{
    const std::string& printerSerial = ctx.Svc.PrinterSerial;
    const TMachineTypeRecord models;
    const std::string fileModel = models.GetNameBySerial(fileSerial, 1);
    const std::string printerModel = models.GetNameBySerial(printerSerial, 1);
    const bool otherModel = fileModel != "-" && printerModel != "-" && fileModel != printerModel;
    if (!otherModel && writtenSerial == printerSerial)
        return true;
    const auto shown = [](const std::string& text) { return text.empty() ? std::string("-") : text; };
    const std::string text = FormatText(GetMessageText(MSGBOX_PRMSEND_OTHER_PRINTER_CONF),
                                        {shown(fileSerial), fileModel, shown(printerSerial), printerModel});
    return ShowMessageBox(text, GetMessageText(TTL_PRM_SEND_CONF), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) ==
           IDYES;
}

}  // namespace

int ReceiveParameters(TFunctionContext& ctx, bool autoBackup)
{
    if (!ConfirmById(TTL_PRM_RECV_CONF, MSGBOX_SEQ_START_CONF))
        return 1;
    if (CheckPrinterModel(ctx.Svc) == 1 || CheckPrinterSerial(ctx.Svc) == 1)
        return 1;
    if (!ReceiveParamSet2(ctx, TTL_PRM_RECV_CONF))
        return 1;
    // A failed backup does not cost the engineer the parameters just read:
    // they are saved first, the warning follows.
    const bool backedUp = !autoBackup || ctx.RunAutoBackupQuiet(kTagParamBackup);
    if (!ctx.Svc.ParamSet2.Parse(ctx.Svc.SelectedModelTexts())) {
        if (!backedUp)
            ctx.WarnBackupFailed();
        return 1;
    }
    const int saved = SaveReceivedImage(ctx);
    if (!backedUp)
        ctx.WarnBackupFailed();
    else if (saved == 0)
        TellById(TTL_PRM_RECV_CONF, MSGBOX_BKUP_PRM_SAVED, MB_ICONINFORMATION);
    return saved;
}

void RestoreParameters(TFunctionContext& ctx)
{
    const std::string startFolder = ExistingFolder(ctx.Settings().BprmDirPath);
    std::string path;
    do {
        path.clear();
        if (!AskOpenFile(GetMessageText(DLOG_TTL_PARAM_SEND), kParamFilter, path, startFolder))
            return;
    } while (!FileExistsOrWarn(path));
    ctx.Settings().BprmDirPath = std::filesystem::path(path).parent_path().string();
    TZUFParamData& file = ctx.ParamSet3;
    if (!ReadFileBytes(path, file.Image)) {
        ShowMessageBox(FormatText(kFileReadError, {path}), GetMessageText(TTL_PRM_SEND_CONF), MB_OK | MB_ICONERROR);
        return;
    }
    if (!file.Parse(ctx.Svc.SelectedModelTexts()))
        return;
    std::string fileSerial;
    SetSerial(ctx, file, fileSerial);
    const std::string question = GetMessageText(MSGBOX_PRMSEND_PRTPRM_OW_CONF_1) +
                                 GetMessageText(MSGBOX_PRMSEND_PRTPRM_OW_CONF_2) +
                                 GetMessageText(MSGBOX_PRMSEND_PRTPRM_OW_CONF_3) +
                                 GetMessageText(MSGBOX_PRMSEND_PRTPRM_OW_CONF_4);
    const int answer = ShowMessageBox(question, GetMessageText(TTL_PRM_SEND_CONF), MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer != IDYES && answer != IDNO)
        return;
    if (RequireOpeMode(ctx.Svc, "BM") == 1 || CheckPrinterModel(ctx.Svc) == 1 || CheckPrinterSerial(ctx.Svc) == 1)
        return;
    TZUFParamData& printer = ctx.Svc.ParamSet2;
    if (answer == IDNO) {
        if (!ReceiveParamSet2(ctx, TTL_PRM_SEND_CONF))
            return;
        std::string mainVersion, subVersion;
        if (GetFirmwareVersions(ctx.Svc, mainVersion, subVersion, true) == 1)
            return;
        if (TBackupParamControl().MakeRestoreParamData(&file, &printer, true, mainVersion, ctx.Svc.PrinterSerial) != 0)
            return;
    }
    // Sent whole, the file gives the printer its serial number; rebuilt, the
    // set carries the printer's own.
    std::string writtenSerial = fileSerial;
    if (answer == IDNO)
        SetSerial(ctx, file, writtenSerial);
    if (!ConfirmOtherPrinter(ctx, fileSerial, writtenSerial))
        return;
    printer.Image = file.Image;
    if (!WriteParamSet2(ctx))
        return;
    if (writtenSerial != ctx.Svc.PrinterSerial)
        ctx.Svc.TakeWrittenSerial(writtenSerial);
    if (!ctx.AutoBackupStep(kTagParamRestore))
        return;
    TellById(TTL_PRM_SEND_CONF, MSGBOX_PRM_SEND_FIN, MB_ICONINFORMATION);
}

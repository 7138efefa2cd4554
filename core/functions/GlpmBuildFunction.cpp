// The maintenance bundle: the printer's serial number is checked against the
// selected model, three maintenance files are read and saved, in a folder
// named after the serial number and the time, as ".txt", ".flog" and one
// ".glpm" bundle of all three.
#include "functions/ServiceFunctions.h"

#include "common/FileBytes.h"
#include "common/SafeName.h"
#include "functions/FunctionMessages.h"
#include "functions/FunctionNames.h"
#include "functions/FunctionRules.h"
#include "functions/GlpmBundle.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "services/FirmwareVersions.h"
#include "services/ServiceMessages.h"
#include "settings/ZufIniFile.h"
#include "ui/ProcessNotice.h"
#include "ui/UserPrompt.h"

#include <filesystem>

namespace GlpmBuildFunction {

// The files saved beside the bundle, by piece ("getparam" has none).
constexpr const char* kPieceExtensions[kGlpmPieceCount] = {".txt", ".flog", nullptr};

void Tell(int textId, unsigned icon)
{
    TellById(MAIN_BUTTON_GT_GLPM_OBT_CAP, textId, icon);
}

bool Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    if (WriteFileBytes(path, bytes) == TWriteResult::Written)
        return true;
    ShowMessageBox(FormatText(kFileWriteError, {path.string()}), GetMessageText(MAIN_BUTTON_GT_GLPM_OBT_CAP),
                   MB_OK | MB_ICONERROR);
    return false;
}

}  // namespace GlpmBuildFunction

void BuildGlpm(TFunctionContext& ctx)
{
    if (!ConfirmById(MAIN_BUTTON_GT_GLPM_OBT_CAP, MSGBOX_SEQ_START_CONF))
        return;
    TTransferContext& comm = ctx.Svc.Comm;
    // Every way out gives the resend permission back.
    TResendPermissionScope resend(comm);
    comm.RetryOnTimeout = 0;
    TProcessNotice serialRead(ctx.ServiceHost(), kProcessModelCheck);
    int result = ctx.QuietTransfer("serialnum", COMM_STEXT_TFTP_DATADL_CAP, CJ_LAN_DATA_GET);
    serialRead.End();
    if (result != TR_DONE)
        return ShowTransferFailure(MAIN_BUTTON_GT_GLPM_OBT_CAP, result);
    std::string serial;
    if (!PrinterBytesToText(serial, ctx.TransferBuffer()))
        serial.clear();
    switch (CheckGlpmSerial(serial, ctx.Svc.SelectedModelName())) {
    case TGlpmSerialCheck::UnknownModel:
        return GlpmBuildFunction::Tell(MSGBOX_LINK_MODEL_NOT_FOUND, MB_ICONERROR);
    case TGlpmSerialCheck::OtherModel:
        return GlpmBuildFunction::Tell(MSGBOX_PRINTER_SERIAL_MISMATCH, MB_ICONWARNING);
    case TGlpmSerialCheck::TooLong:
        ShowMessageBox(kSerialFormatError, GetMessageText(MAIN_BUTTON_GT_GLPM_OBT_CAP), MB_OK | MB_ICONERROR);
        return;
    case TGlpmSerialCheck::Ok:
        break;
    }

    std::string chosen;
    if (!AskFolder(GetMessageText(MSGBOX_GT_GLPM_SAVEDIR_SEL), chosen) || chosen.empty())
        return;
    const TSystemTime named = GetLocalSystemTime();
    const std::string stem = MaintenanceNameStem(serial, named.year, named.month, named.day, named.hour, named.minute);
    const std::filesystem::path folder = std::filesystem::path(chosen) / stem;
    std::error_code ec;
    if (!IsInsideFolder(folder, chosen) || (!std::filesystem::create_directory(folder, ec) &&
                                            !std::filesystem::is_directory(folder, ec))) {
        ShowMessageBox(FormatText(kFileWriteError, {folder.string()}), GetMessageText(MAIN_BUTTON_GT_GLPM_OBT_CAP),
                       MB_OK | MB_ICONERROR);
        return;
    }

    TGlpmBundle bundle;
    bundle.SetSerial(serial);
    for (size_t i = 0; i < kGlpmPieceCount; ++i) {
        comm.RetryOnTimeout = 1;
        TProcessNotice pieceRead(ctx.ServiceHost(), kProcessDownload);
        result = ctx.QuietTransfer(kGlpmPieceFiles[i], COMM_STEXT_TFTP_DATADL_CAP, CJ_LAN_DATA_GET);
        pieceRead.End();
        if (result != TR_DONE)
            return ShowTransferFailure(MAIN_BUTTON_GT_GLPM_OBT_CAP, result);
        bundle.Pieces[i] = ctx.TransferBuffer();
        if (GlpmBuildFunction::kPieceExtensions[i] &&
            !GlpmBuildFunction::Write(folder / (stem + GlpmBuildFunction::kPieceExtensions[i]), bundle.Pieces[i]))
            return;
    }
    const TSystemTime stamped = GetLocalSystemTime();
    bundle.SetTime(stamped);
    if (!GlpmBuildFunction::Write(folder / (stem + ".glpm"), EncodeGlpmBundle(bundle, GlpmKeyForTime(stamped))))
        return;
    // The bundle expansion's open dialog starts where the bundle was saved.
    ctx.Settings().MIPass = folder.string();
    GlpmBuildFunction::Tell(MSGBOX_GT_GLPM_OBTAIN_FIN, MB_ICONINFORMATION);
}

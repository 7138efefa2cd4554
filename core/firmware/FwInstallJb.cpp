// The panel application, engine control file and sub-controller firmware
// installs of the models that take them: file checks against the selected
// model, confirmation, a check that the printer answers and is the selected
// model, the image puts and last the "fwkind" put.
#include "firmware/FwInstallFunction.h"
#include "firmware/FwInstallMessages.h"
#include "firmware/JbInstallFile.h"
#include "lang/FormatText.h"
#include "ui/ProcessNotice.h"
#include "ui/UserPrompt.h"

#include <filesystem>

namespace FwInstallJb {

constexpr int kMsgSerialProgress = 530;
constexpr int kMsgPutProgress = 531;
constexpr int kProcessModelCheck = 3;

struct TJbPart {
    std::string printerFile;
    std::vector<uint8_t> bytes;
};

}  // namespace FwInstallJb

void TFwInstallFunction::InstallPanelApp()
{
    RunJbInstall(88, TFwFolder::PanelApp, "Panel F/W files(*.apk)|*.apk", kFwKindPanelApp);
}

void TFwInstallFunction::InstallEngineCtl()
{
    RunJbInstall(89, TFwFolder::EngineCtl, "Engine F/W files(*.ctl)|*.ctl", kFwKindEngineCtl);
}

void TFwInstallFunction::InstallSubCtrlFw()
{
    RunJbInstall(90, TFwFolder::SubCtrlFw, "Sub Controller F/W files(*.scb)|*.scb", kFwKindSubCtrl);
}

void TFwInstallFunction::RunJbInstall(int captionId, TFwFolder folder, const std::string& filter, uint32_t kindCode)
{
    SetCaption(captionId);
    std::string path;
    if (!ChooseFile(folder, filter, path))
        return;
    context_.SetFolder(folder, std::filesystem::path(path).parent_path().string());
    std::vector<uint8_t> file;
    if (!ReadWholeFile(path, file))
        return;

    // The file against the selected model; nothing goes to the printer yet.
    const std::string model = context_.ModelName();
    const TJbPrinterFiles names = GetJbPrinterFiles(model);
    std::vector<FwInstallJb::TJbPart> parts;
    int check = 0;
    int parseResult = 0;
    if (kindCode == kFwKindPanelApp) {
        parts.push_back({names.panelApp, {}});
        check = CheckPanelAppFile(file, context_.GetModuleIdByName(model), parts[0].bytes);
    } else if (kindCode == kFwKindEngineCtl) {
        uint32_t first = 0;
        uint32_t second = 0;
        context_.GetSubCtrlModuleIds(model, first, second);
        parts.push_back({names.engine1, {}});
        parts.push_back({names.engine2, {}});
        check = SplitEngineCtlFile(file, first, parts[0].bytes, parts[1].bytes);
    } else {
        parts.push_back({names.subCtrl, {}});
        check = CheckSubCtrlFile(file, context_.GetRx210ModuleId(model), parts[0].bytes, parseResult);
    }
    if (check != 0) {
        if (check == kJbNoData)
            text_ = kJbNoDataText;
        else if (check == 1921)
            text_ = FormatText(MessageText(check), {parseResult});
        else
            text_ = MessageText(check);
        Box(MB_OK | MB_ICONERROR);
        return;
    }

    if (Box(kMsgStartConfirm, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    if (!JbLinkCheck())
        return;

    parts.push_back({"fwkind", FwKindBytes(kindCode)});
    // A failure never takes back what the printer has already received.
    for (const auto& part : parts) {
        printer_.GeneralBuffer() = part.bytes;
        if (!PutGeneralBuffer(FwInstallJb::kMsgPutProgress, part.printerFile, false))
            return;
    }
    Box(kindCode == kFwKindPanelApp ? 1917 : kindCode == kFwKindEngineCtl ? 1920 : 1923,
        MB_OK | MB_ICONINFORMATION);
}

bool TFwInstallFunction::JbLinkCheck()
{
    TProcessNotice notice(printer_, FwInstallJb::kProcessModelCheck);
    printer_.SetShowTransferErrors(false);
    // An unanswered read fails at its first time-out; resending is allowed
    // again right after, for the puts that follow.
    printer_.SetTimeoutRetry(false);
    const int read = printer_.TransferFile("serialnum", FwInstallJb::kMsgSerialProgress, CJ_LAN_DATA_GET);
    printer_.SetTimeoutRetry(true);
    notice.End();
    if (read != TR_DONE) {
        Box(read == TR_REFUSED ? kMsgRefused : kMsgCommError, MB_OK | MB_ICONERROR);
        return false;
    }
    // The printer that answers must be the selected model before anything is put.
    return printer_.CheckPrinterModel() != 1;
}

// The main firmware install: choice of the ".jfl" image, the checks against the
// linked printer (full path with the printer's module ID, reduced path
// without), the transfer as "engine.jfl", the completion check and the
// automatic printer-information backup.
#include "firmware/FwImageEdit.h"
#include "firmware/FwInstallFunction.h"
#include "firmware/FwInstallMessages.h"
#include "firmware/FwVersion.h"
#include "lang/FormatText.h"
#include "ui/ProcessNotice.h"
#include "ui/UserPrompt.h"

#include <algorithm>
#include <filesystem>

namespace FwInstallMain {

constexpr const char* kMainFilter = "Main F/W files(*.jfl)|*.jfl";
constexpr int kTtlMainInstall = 1365;
constexpr int kTtlBackup = 84;
constexpr int kMsgMainFinished = 1279;
constexpr int kMsgDataWrong = 1878;
constexpr int kMsgOtherFamily = 1880;
constexpr int kMsgNoPrinterVersion = 1884;
constexpr int kMsgModelIncompatible = 1886;
constexpr int kMsgVersionConfirm = 1894;
constexpr int kMsgPrinterChanged = 1896;
constexpr int kMsgImageProgress = 524;
constexpr int kProcessDownload = 0;
constexpr int kProcessUpload = 1;
constexpr const char* kActionTag = "WYK_AC_005";

}  // namespace FwInstallMain

void TFwInstallFunction::InstallMainFw()
{
    std::string path;
    if (!ChooseFile(TFwFolder::MainFw, FwInstallMain::kMainFilter, path))
        return;
    SetCaption(FwInstallMain::kTtlMainInstall);
    if (Box(kMsgStartConfirm, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    context_.SetFolder(TFwFolder::MainFw, std::filesystem::path(path).parent_path().string());

    uint32_t moduleId = 0;
    const int read = printer_.GetBoardModuleId(TFwBoardIdFile::Main, moduleId);
    if (read == TR_FAILED) {
        SetCaption(kTtlCommError);
        Box(kMsgCommError, MB_OK | MB_ICONERROR);
        return;
    }
    const bool haveModuleId = read == TR_DONE;
    if (!(haveModuleId ? MainChecksFull(path) : MainChecksReduced(path)))
        return;
    MainTransfer(haveModuleId);
}

bool TFwInstallFunction::MainChecksFull(const std::string& path)
{
    if (printer_.RequireOpeMode("BM") == 1 || printer_.CheckPrinterModel() == 1)
        return false;
    std::vector<uint8_t> image;
    if (!ReadWholeFile(path, image))
        return false;

    std::vector<uint8_t> identity1;
    TProcessNotice firstRead(printer_, FwInstallMain::kProcessDownload);
    const int first = printer_.GetBoardIdentity(identity1);
    firstRead.End();
    if (first == TR_FAILED)
        return false;

    if (!ParseChosenImage(image, FwInstallMain::kMsgDataWrong))
        return false;

    const uint32_t printerId = printer_.PrinterModuleId();
    if (ModuleFamily(RecordModuleId(imageRecord_)) == ModuleFamily(printerId)) {
        AdaptImageToPrinterVariant(image, printerId);
    } else if (Box(FwInstallMain::kMsgOtherFamily, MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return false;
    }

    const bool plainImage = imageRecord_.image_type == 1;
    if (!plainImage) {
        if (!MainVersionCheck())
            return false;
        DropImageTrailer(image);
    }

    std::vector<uint8_t> identity2;
    TProcessNotice secondRead(printer_, FwInstallMain::kProcessDownload);
    const int second = printer_.GetBoardIdentity(identity2);
    secondRead.End();
    if (second == TR_DONE && identity1 != identity2) {
        SetCaption(kTtlCommError);
        Box(FwInstallMain::kMsgPrinterChanged, MB_OK | MB_ICONERROR);
        return false;
    }

    if (context_.ClockSetModel() && context_.ClockSetOptionChecked()) {
        const TProcessNotice notice(printer_, FwInstallMain::kProcessUpload);
        printer_.SetPrinterClock();
    }

    if (plainImage) {
        TProcessNotice notice(printer_, FwInstallMain::kProcessDownload);
        instiq_entry_data entry;
        const int ready = ReadInstIq(printer_, entry);
        const bool passed =
            ready == TR_DONE || (ready == TR_REFUSED && !printer_.OpenWriteSession());
        notice.End();
        if (!passed) {
            SetCaption(kTtlCommError);
            Box(kMsgCommError, MB_OK | MB_ICONERROR);
            return false;
        }
    }
    printer_.GeneralBuffer() = std::move(image);
    return true;
}

bool TFwInstallFunction::MainVersionCheck()
{
    TFwVersion imageVersion;
    if (!ImageVersion(FwInstallMain::kMsgDataWrong, imageVersion))
        return false;

    TProcessNotice notice(printer_, FwInstallMain::kProcessDownload);
    instiq_entry_data entry;
    const int read = ReadInstIq(printer_, entry);
    notice.End();
    if (read == TR_REFUSED) {
        text_ = FormatText(MessageText(FwInstallMain::kMsgNoPrinterVersion), {imageVersion.display});
        if (Box(MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
            return false;
        if (printer_.OpenWriteSession()) {
            SetCaption(kTtlCommError);
            Box(kMsgCommError, MB_OK | MB_ICONERROR);
            return false;
        }
        return true;
    }
    TFwVersion printerVersion;
    if (read != TR_DONE || entry.info_word != 0 || !ParseFwVersion(entry.main_version, printerVersion)) {
        SetCaption(kTtlCommError);
        Box(kMsgCommError, MB_OK | MB_ICONERROR);
        return false;
    }

    switch (DecideMainVersion(imageVersion, printerVersion, context_.EarlyVersionModel())) {
    case TMainVersionVerdict::Same:
        return true;
    case TMainVersionVerdict::AskNewer:
    case TMainVersionVerdict::AskEarlyOlder:
        text_ = FormatText(MessageText(FwInstallMain::kMsgVersionConfirm), {imageVersion.display, printerVersion.display});
        return Box(MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
    case TMainVersionVerdict::AskDowngrade:
        text_ = MessageText(kMsgDowngrade) +
                FormatText("\n JFL file F/W version : %s", {imageVersion.display}) +
                FormatText("\n Printer F/W version : %s", {printerVersion.display});
        return Box(MB_YESNO | MB_ICONQUESTION) == IDYES;
    }
    return false;
}

bool TFwInstallFunction::MainChecksReduced(const std::string& path)
{
    std::vector<uint8_t>& image = printer_.GeneralBuffer();
    if (!ReadWholeFile(path, image))
        return false;
    if (!ParseChosenImage(image, FwInstallMain::kMsgDataWrong))
        return false;
    if (imageRecord_.image_type == 2)
        DropImageTrailer(image);

    const uint32_t family = ModuleFamily(RecordModuleId(imageRecord_));
    const auto ids = context_.ListModuleIdsByName(context_.ModelName());
    const bool fits = std::find(ids.begin(), ids.end(), family) != ids.end();
    if (!fits && context_.ModelNumber() != kModelNumberUnknown)
        return Box(FwInstallMain::kMsgModelIncompatible, MB_YESNO | MB_ICONQUESTION) == IDYES;
    return true;
}

void TFwInstallFunction::MainTransfer(bool haveModuleId)
{
    AdjustFirmwareImage(printer_.GeneralBuffer());
    SetCaption(FwInstallMain::kTtlMainInstall);
    if (!PutGeneralBuffer(FwInstallMain::kMsgImageProgress, "engine.jfl", true))
        return;
    if (!haveModuleId || !context_.PrinterInfoBackupDue()) {
        Box(kMsgSendFinished, MB_OK | MB_ICONINFORMATION);
        return;
    }
    FinishWithBackup(FwInstallMain::kTtlMainInstall, FwInstallMain::kActionTag, FwInstallMain::kMsgMainFinished,
                     FwInstallMain::kTtlBackup);
}

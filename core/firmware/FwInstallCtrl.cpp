// The controller firmware installs: heater controller, blower heater,
// motor/LED controller and LED controller. One sequence; the differences
// between the boards are the rows of TFwCtrlInstallKind.
#include "firmware/FwImageEdit.h"
#include "firmware/FwInstallFunction.h"
#include "firmware/FwInstallMessages.h"
#include "firmware/FwVersion.h"
#include "lang/FormatText.h"
#include "ui/UserPrompt.h"

#include <filesystem>

namespace {

constexpr int kMsgHeaterIdUnreadable = 1888;
constexpr int kMsgLedIdUnreadable = 1902;
constexpr uint32_t kNoBoardId = 0xFFFFFFFF;

}  // namespace

void TFwInstallFunction::InstallHeaterCtrlFw()
{
    RunCtrlInstall(GetCtrlInstallKind(TFwCtrlBoard::HeaterCtrl), 0);
}

void TFwInstallFunction::InstallBlowerHeaterFw(int filterMessageId)
{
    RunCtrlInstall(GetCtrlInstallKind(TFwCtrlBoard::BlowerHeater), filterMessageId);
}

void TFwInstallFunction::InstallLedCtrlFw(int filterMessageId)
{
    RunCtrlInstall(GetCtrlInstallKind(TFwCtrlBoard::MotorLedCtrl), filterMessageId);
}

void TFwInstallFunction::RunCtrlInstall(const TFwCtrlInstallKind& requested, int filterMessageId)
{
    const TFwCtrlInstallKind* kind = &requested;
    const std::string model = context_.ModelName();
    const bool unknownModel = context_.ModelNumber() == kModelNumberUnknown;
    uint32_t boardId = 0;

    if (kind->checksBeforeFileChoice) {
        if (printer_.RequireOpeMode("BM") == 1 || printer_.CheckPrinterModel() == 1)
            return;
        const int read = printer_.GetBoardModuleId(kind->idFile, boardId);
        if (read != TR_DONE) {
            ReportIdReadFailure(read);
            return;
        }
        if (kind->board == TFwCtrlBoard::HeaterCtrl) {
            SetCaption(kind->captionId);
            if (boardId == kNoBoardId) {
                Box(kMsgHeaterIdUnreadable, MB_OK | MB_ICONWARNING);
                return;
            }
            uint32_t first = 0;
            uint32_t second = 0;
            if (!unknownModel)
                context_.GetSubCtrlModuleIds(model, first, second);
            filterMessageId = ChooseHeaterFileFilter(unknownModel, boardId, first, second);
            if (filterMessageId == 0) {
                Box(kind->wrongModelId, MB_OK | MB_ICONERROR);
                return;
            }
        } else {
            // The board the printer reports decides the caption, the messages
            // and the printer file.
            SetCaption(kind->captionId);
            if (boardId == kNoBoardId) {
                Box(kMsgLedIdUnreadable, MB_OK | MB_ICONWARNING);
                return;
            }
            const TFwCtrlInstallKind* reported = FindLedCtrlInstallKind(boardId);
            if (!reported) {
                // A board this install has no printer file for.
                Box(kind->wrongModelId, MB_OK | MB_ICONERROR);
                return;
            }
            kind = reported;
            SetCaption(kind->captionId);
            if (!unknownModel && context_.GetRx210ModuleId(model) != boardId) {
                Box(kind->wrongModelId, MB_OK | MB_ICONERROR);
                return;
            }
        }
    }

    std::string path;
    if (!ChooseFile(kind->folder, MessageText(filterMessageId), path))
        return;
    SetCaption(kind->captionId);
    text_ = MessageText(kMsgStartConfirm);
    if (kind->confirmExtraId)
        text_ += MessageText(kind->confirmExtraId);
    if (Box(MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    if (printer_.RequireOpeMode("BM") == 1 || printer_.CheckPrinterModel() == 1)
        return;
    context_.SetFolder(kind->folder, std::filesystem::path(path).parent_path().string());

    std::vector<uint8_t> image;
    if (!ReadWholeFile(path, image))
        return;
    if (!ParseChosenImage(image, kind->dataWrongId))
        return;

    // The file against the board it goes to.
    uint32_t printerId = boardId;
    bool haveId = true;
    if (kind->idReadAfterParse)
        haveId = printer_.GetBoardModuleId(kind->idFile, printerId) == TR_DONE;
    if (haveId && RecordModuleId(imageRecord_) != printerId) {
        if (Box(kind->mismatchQuestionId, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        AdjustFirmwareImage(image);
    }

    if (imageRecord_.image_type == 1) {
        if (!kind->instIqBeforeSend && !CtrlInstIqPassed(*kind, true))
            return;
    } else {
        if (!CtrlVersionCheck(*kind))
            return;
        if (kind->dropTrailer)
            DropImageTrailer(image);
    }
    if (kind->instIqBeforeSend && !CtrlInstIqPassed(*kind, false))
        return;

    printer_.GeneralBuffer() = image;
    SetCaption(kind->captionId);
    if (!PutGeneralBuffer(kind->progressMessageId, kind->printerFile, true))
        return;
    if (!context_.PrinterInfoBackupDue()) {
        Box(kMsgSendFinished, MB_OK | MB_ICONINFORMATION);
        return;
    }
    FinishWithBackup(kind->captionId, kind->actionTag, kind->finishedId, kind->backupFailCaptionId);
}

void TFwInstallFunction::CtrlInstIqError(const TFwCtrlInstallKind& kind)
{
    SetCaption(kind.instIqErrorUnderBoardCaption ? kind.captionId : kTtlCommError);
    Box(kMsgCommError, MB_OK | MB_ICONERROR);
}

bool TFwInstallFunction::CtrlInstIqPassed(const TFwCtrlInstallKind& kind, bool allowSession)
{
    instiq_entry_data entry;
    const int read = ReadInstIq(printer_, entry);
    if (read == TR_DONE)
        return true;
    if (allowSession && read == TR_REFUSED && !printer_.OpenWriteSession())
        return true;
    CtrlInstIqError(kind);
    return false;
}

bool TFwInstallFunction::CtrlVersionCheck(const TFwCtrlInstallKind& kind)
{
    TFwVersion file;
    if (!ImageVersion(kind.dataWrongId, file))
        return false;

    instiq_entry_data entry;
    const int read = ReadInstIq(printer_, entry);
    if (read == TR_REFUSED) {
        if (printer_.OpenWriteSession()) {
            CtrlInstIqError(kind);
            return false;
        }
        return true;  // no version to compare: the image is sent
    }
    if (read != TR_DONE || entry.info_word != 0) {
        CtrlInstIqError(kind);
        return false;
    }

    const std::string& printerText = kind.printerVersionIndex == 2 ? entry.subctrl_version : entry.subctrl_version2;
    TFwVersion printer;
    SetCaption(kind.captionId);
    switch (DecideCtrlVersion(file, printerText, kind.compareGenerations, printer)) {
    case TCtrlVersionVerdict::PrinterNotANumber:
        CtrlInstIqError(kind);
        return false;
    case TCtrlVersionVerdict::AskUnknown:
        text_ = FormatText(MessageText(kind.unknownVersionId), {file.display});
        if (Box(MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
            return false;
        break;
    case TCtrlVersionVerdict::AskDowngrade:
        text_ = MessageText(kMsgDowngrade) + FormatText(kind.fileVersionLine, {file.display}) +
                FormatText(kind.printerVersionLine, {printer.display});
        if (Box(MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
        if (kind.instIqAfterQuestions && !CtrlInstIqPassed(kind, false))
            return false;
        break;
    case TCtrlVersionVerdict::AskEqualOrHigher:
        text_ = FormatText(MessageText(kind.equalOrHigherId), {file.display, printer.display});
        if (Box(MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
            return false;
        if (kind.instIqAfterQuestions && !CtrlInstIqPassed(kind, false))
            return false;
        break;
    }
    return !kind.instIqAfterQuestions || CtrlInstIqPassed(kind, false);
}

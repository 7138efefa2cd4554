#include "firmware/FwCtrlInstallKind.h"

namespace FwCtrlInstallKind {

constexpr TFwCtrlInstallKind kKinds[] = {
    {.board = TFwCtrlBoard::HeaterCtrl, .boardId = 0, .captionId = 1366,
     .checksBeforeFileChoice = true, .idFile = TFwBoardIdFile::Heater, .idReadAfterParse = true,
     .folder = TFwFolder::HeaterFw, .openDialog = "H_FirmOpenDlg", .confirmExtraId = 0,
     .dataWrongId = 1890, .mismatchQuestionId = 1892, .wrongModelId = 1889,
     .instIqErrorUnderBoardCaption = false, .printerVersionIndex = 2, .compareGenerations = true,
     .unknownVersionId = 1893, .fileVersionLine = "\n MFL file F/W version : %s",
     .printerVersionLine = "\n Printer H-cnt F/W version : %s", .equalOrHigherId = 1895,
     .instIqAfterQuestions = true, .instIqBeforeSend = false, .dropTrailer = true,
     .printerFile = "miscctl.mfl", .progressMessageId = 525, .actionTag = "WYK_AC_006",
     .finishedId = 1280, .backupFailCaptionId = 84},
    {.board = TFwCtrlBoard::BlowerHeater, .boardId = kBoardBlowerHeater, .captionId = 56,
     .checksBeforeFileChoice = false, .idFile = TFwBoardIdFile::Blower, .idReadAfterParse = true,
     .folder = TFwFolder::BlowerFw, .openDialog = "BH_FirmOpenDlg", .confirmExtraId = 1336,
     .dataWrongId = 1897, .mismatchQuestionId = 1899, .wrongModelId = 0,
     .instIqErrorUnderBoardCaption = false, .printerVersionIndex = 3, .compareGenerations = false,
     .unknownVersionId = 1900, .fileVersionLine = "\n RFL file F/W version : %s",
     .printerVersionLine = "\n Printer Blower-ht F/W version : %s", .equalOrHigherId = 1901,
     .instIqAfterQuestions = true, .instIqBeforeSend = false, .dropTrailer = false,
     .printerFile = "blower.rfl", .progressMessageId = 526, .actionTag = "WYK_AC_007",
     .finishedId = 1281, .backupFailCaptionId = 84},
    {.board = TFwCtrlBoard::MotorLedCtrl, .boardId = kBoardMotorLedCtrl, .captionId = 57,
     .checksBeforeFileChoice = true, .idFile = TFwBoardIdFile::MotorLed, .idReadAfterParse = false,
     .folder = TFwFolder::LedCtrlFw, .openDialog = "BH_FirmOpenDlg", .confirmExtraId = 0,
     .dataWrongId = 1904, .mismatchQuestionId = 1906, .wrongModelId = 1903,
     .instIqErrorUnderBoardCaption = true, .printerVersionIndex = 3, .compareGenerations = true,
     .unknownVersionId = 1908, .fileVersionLine = "\n MLC file F/W version : %s",
     .printerVersionLine = "\n Printer MLC F/W version : %s", .equalOrHigherId = 1907,
     .instIqAfterQuestions = false, .instIqBeforeSend = true, .dropTrailer = true,
     .printerFile = "motledcnt.mlc", .progressMessageId = 525, .actionTag = "WYK_AC_028",
     .finishedId = 1282, .backupFailCaptionId = 57},
    {.board = TFwCtrlBoard::LedCtrl, .boardId = kBoardLedCtrl, .captionId = 58,
     .checksBeforeFileChoice = true, .idFile = TFwBoardIdFile::MotorLed, .idReadAfterParse = false,
     .folder = TFwFolder::LedCtrlFw, .openDialog = "BH_FirmOpenDlg", .confirmExtraId = 0,
     .dataWrongId = 1910, .mismatchQuestionId = 1912, .wrongModelId = 1909,
     .instIqErrorUnderBoardCaption = true, .printerVersionIndex = 3, .compareGenerations = true,
     .unknownVersionId = 1914, .fileVersionLine = "\n LCF file F/W version : %s",
     .printerVersionLine = "\n Printer LC F/W version : %s", .equalOrHigherId = 1913,
     .instIqAfterQuestions = false, .instIqBeforeSend = true, .dropTrailer = true,
     .printerFile = "ledcnt.lcf", .progressMessageId = 525, .actionTag = "WYK_AC_029",
     .finishedId = 1283, .backupFailCaptionId = 58},
};

}  // namespace FwCtrlInstallKind

const TFwCtrlInstallKind& GetCtrlInstallKind(TFwCtrlBoard board)
{
    for (const auto& k : FwCtrlInstallKind::kKinds)
        if (k.board == board)
            return k;
    return FwCtrlInstallKind::kKinds[0];
}

const TFwCtrlInstallKind* FindLedCtrlInstallKind(uint32_t printerBoardId)
{
    if (printerBoardId == kBoardMotorLedCtrl)
        return &GetCtrlInstallKind(TFwCtrlBoard::MotorLedCtrl);
    if (printerBoardId == kBoardLedCtrl)
        return &GetCtrlInstallKind(TFwCtrlBoard::LedCtrl);
    return nullptr;
}

int ChooseHeaterFileFilter(bool unknownModel, uint32_t printerId, uint32_t firstAccepted,
                           uint32_t secondAccepted)
{
    if (unknownModel)
        return 519;
    if (printerId == firstAccepted)
        return 517;
    if (printerId == secondAccepted)
        return 518;
    return 0;
}

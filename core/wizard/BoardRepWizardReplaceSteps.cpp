// The wizard's steps on the replacement board: the check of the mounted
// board, the install of main firmware on it and the write of the failed
// board's data in a byte-sum session.
#include "wizard/BoardRepWizardSteps.h"

#include "common/BigEndian.h"
#include "common/ByteConv.h"
#include "common/FileBytes.h"
#include "common/PcHelpers.h"
#include "firmware/FwImageEdit.h"
#include "firmware/FwInstallFunction.h"
#include "firmware/InstIqData.h"
#include "functions/FunctionMessages.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "models/MachineTypeRecord.h"
#include "param/BackupParamControl.h"
#include "services/ACSProcess.h"
#include "services/FirmwareVersions.h"
#include "services/SerialChecks.h"
#include "settings/ZufIniFile.h"
#include "transport/CommJob.h"
#include "transport/TransferRoutine.h"
#include "ui/UserPrompt.h"
#include "wizard/BoardRepWizardMessages.h"
#include "wizard/ReplacementBoardRules.h"

#include <filesystem>

namespace BoardRepWizardReplaceSteps {

constexpr const char* kMainFwFilter = "Main F/W files(*.jfl)|*.jfl";
// The open dialog's title and the progress texts of the transfers.
constexpr int kFirmwareOpenTitle = 795;
constexpr int kEngineProgress = 524;
constexpr int kParamPutProgress = 529;
// Records the failed board's image loses on its way to the new board.
constexpr int kSpeedRecord = 360;
constexpr int kPlainEraseRecord = 345;
// A replacement log entry written by the data send.
constexpr uint8_t kRepLogCarriedPattern = 1;

}  // namespace BoardRepWizardReplaceSteps

TStepResult TBoardRepWizardSteps::Leave(TWizardPage page, std::optional<TWizardPage> mark)
{
    progress_.StepBy(100);
    return TStepResult::Show(page, kWizardResultPauseMs, mark);
}

TStepResult TBoardRepWizardSteps::ToMainFwInstall(bool pause)
{
    st_.MainFwMemoId = BDREPWZ_MEMO_MFICMP_TXT;
    if (pause) {
        progress_.StepBy(100);
        progress_.Wait(kWizardResultPauseMs);
    }
    return TStepResult::Show(TWizardPage::MainFwInstall, 0, TWizardPage::MainFwInstall);
}

bool TBoardRepWizardSteps::Ask(int textId, const std::vector<TFormatArg>& args)
{
    std::string text = GetMessageText(textId);
    if (!args.empty())
        text = FormatText(text, args);
    return ShowMessageBox(text, GetMessageText(MAIN_BUTTON_BDREP_WIZ_CAP), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void TBoardRepWizardSteps::Warn(int textId)
{
    ShowMessageBox(GetMessageText(textId), GetMessageText(MAIN_BUTTON_BDREP_WIZ_CAP), MB_OK | MB_ICONWARNING);
}

TStepResult TBoardRepWizardSteps::ReplaceNext()
{
    st_.MainFwMemoId = BDREPWZ_MEMO_MFI_TXT;
    if (!Ask(MSGBOX_BDREPWZ_ALBD_REP_CONF))
        return TStepResult::Stay();
    progress_.ShowProgress(BDREPWZ_LABEL_PRGTTL_ABDDIAG_CAP, BDREPWZ_MEMO_PRG_ABDDIAG_TXT, 10);
    fn_.Host().ClearArpCache();
    std::string mode;
    const int modeResult = GetOpeMode(fn_.Svc, mode);
    progress_.Step();
    if (modeResult == 1)
        return Leave(TWizardPage::RepBdCheckComErr);
    if (modeResult != 0) {
        // No usable mode: a board without main firmware.
        st_.RepBdBlank = 1;
        PutRepLogBytes(st_.RepLog, kRepLogNewModuleId, {}, 4);
        PutRepLogBytes(st_.RepLog, kRepLogNewFwVer, {}, kRepLogTextWidth);
        return ToMainFwInstall(true);
    }
    // Printing mode, and any mode but board-manager mode, ask for a restart
    // in board-manager mode.
    if (mode != "BM")
        return Leave(TWizardPage::RepBdCheckModeNg);
    // A refused or short answer leaves the board data zero (module ID 0).
    if (GetBoardDependent(fn_.Svc, st_.CurBdDependent) == 1)
        return Leave(TWizardPage::RepBdCheckComErr);
    std::string mainVersion, subVersion;
    if (GetFirmwareVersions(fn_.Svc, mainVersion, subVersion, false) == 1)
        return Leave(TWizardPage::RepBdCheckComErr);
    PutRepLogBytes(st_.RepLog, kRepLogNewModuleId, st_.CurBdDependent.module_id, 4);
    PutRepLogText(st_.RepLog, kRepLogNewFwVer, mainVersion);
    progress_.Step();
    if (!Ask(MSGBOX_BDREPWZ_USEDBD_REP_CONF))
        return TStepResult::Show(TWizardPage::BdReplace);
    return ReplaceFitAndSerial(mainVersion);
}

TStepResult TBoardRepWizardSteps::ReplaceFitAndSerial(const std::string& boardVersion)
{
    const uint32_t expected = st_.NewSetup == 1
                                  ? TMachineTypeRecord().GetModuleIdByName(fn_.Settings().CurrentModelName)
                                  : st_.CrashBdModuleId;
    const uint32_t board = ReadBe32(st_.CurBdDependent.module_id.data());
    switch (DecideBoardFit(expected, board)) {
    case TBoardFit::SameModel:
        break;
    case TBoardFit::SameGroup:
        st_.FwInstallForced = 1;
        return ToMainFwInstall(false);
    case TBoardFit::OtherGroup:
        return Leave(TWizardPage::FinstBdDiff);
    }
    std::string serial;
    if (GetSerialFromParamPrm(fn_.Svc, serial) == 0) {
        progress_.StepBy(100);
        progress_.Wait(kWizardResultPauseMs);
        if (Ask(MSGBOX_BDREPWZ_ALSELENT_CONT_CONF, {serial}))
            return TStepResult::Show(TWizardPage::FwInstCmp, 0, TWizardPage::FwInstCmp);
        return TStepResult::Show(TWizardPage::FinstSnoSave);
    }
    if (st_.NewSetup == 1)
        return Leave(TWizardPage::FwInstCmp);
    // A spare board: its main firmware against the failed board's.
    // A version that is no number cannot be compared.
    int boardNumber = 0, crashNumber = 0;
    if (!WizardVersionNumber(boardVersion, true, boardNumber) ||
        !WizardVersionNumber(st_.CrashBdMainFwVer, true, crashNumber))
        return ShowErrFwVer(TWizardPage::BdReplace);
    if (boardNumber < crashNumber)
        return ToMainFwInstall(true);
    progress_.Step();
    st_.RepBdBlank = 0;
    progress_.StepBy(50);
    return TStepResult::Show(TWizardPage::FwInstCmp, kWizardResultPauseMs);
}

TStepResult TBoardRepWizardSteps::FwReinstallClick()
{
    st_.FwReinstall = 1;
    return TStepResult::Show(TWizardPage::MainFwInstall, 0, TWizardPage::MainFwInstall);
}

TStepResult TBoardRepWizardSteps::FwNextPage()
{
    const TWizardPage page = st_.NewSetup == 1 ? TWizardPage::BackupDataSend : TWizardPage::StkDataSend;
    return TStepResult::Show(page, 0, page);
}

TStepResult TBoardRepWizardSteps::FwSkipClick()
{
    return FwNextPage();
}

bool TBoardRepWizardSteps::ChooseExistingFile(int titleId, const char* filter, const std::string& folder,
                                              std::string& path)
{
    std::error_code ec;
    const std::string initial = std::filesystem::is_directory(folder, ec) ? folder : std::string();
    for (;;) {
        path.clear();
        if (!AskOpenFile(GetMessageText(titleId), filter, path, initial) || path.empty())
            return false;
        if (FileExistsOrWarn(path))
            return true;
    }
}

TStepResult TBoardRepWizardSteps::FwBrowse()
{
    std::string path;
    if (ChooseExistingFile(BoardRepWizardReplaceSteps::kFirmwareOpenTitle, BoardRepWizardReplaceSteps::kMainFwFilter,
                           fn_.Settings().FIPass, path))
        st_.MainFwPath = path;
    return TStepResult::Stay();
}

TStepResult TBoardRepWizardSteps::FwInstallNext()
{
    const TWizardPage page = TWizardPage::MainFwInstall;
    if (st_.FwReinstall == 1 && st_.FwInstallForced == 0 && st_.MainFwPath.empty())
        return FwNextPage();
    if (st_.MainFwPath.empty()) {
        Warn(MSGBOX_BDREPWZ_MAINFW_NONSEL);
        return TStepResult::Stay();
    }
    // The file is read once: the bytes checked are the bytes sent.
    std::vector<uint8_t> image;
    if (!ReadFileBytes(st_.MainFwPath, image)) {
        ShowMessageBox(FormatText(GetMessageText(MSGBOX_MODEL_FILE_NOT_OPEN), {st_.MainFwPath}),
                       GetMessageText(MAIN_BUTTON_BDREP_WIZ_CAP), MB_OK | MB_ICONERROR);
        return TStepResult::Stay();
    }
    fn_.Settings().FIPass = std::filesystem::path(st_.MainFwPath).parent_path().string();
    fwf_binary_record record;
    if (const int r = TFwInstallFunction::ParseInstallFile(image, record); r != 0) {
        ShowMessageBox(FormatText(GetMessageText(MSGBOX_FWCHK_DATA_WRONG), {r}),
                       GetMessageText(MAIN_BUTTON_BDREP_WIZ_CAP), MB_OK | MB_ICONERROR);
        return TStepResult::Stay();
    }
    const uint32_t imageId = RecordModuleId(record);
    TFwImageCheckInput in;
    in.ModelChecksImage = fn_.Settings().CurrentModel.WizardFirmwareFlag == 1;
    in.ImageKind = record.image_type;
    in.ImageId = imageId;
    in.ModelName = fn_.Settings().CurrentModelName;
    in.ModelId = TMachineTypeRecord().GetModuleIdByName(in.ModelName);
    in.BoardId = ReadBe32(st_.CurBdDependent.module_id.data());
    in.BoardBlank = st_.RepBdBlank == 1;
    in.InstallForced = st_.FwInstallForced == 1;
    for (const TFwImageQuestion& q : FwImageQuestions(in))
        if (!Ask(q.MessageId, {q.Args.begin(), q.Args.end()}))
            return TStepResult::Stay();
    if (record.image_type == 2 && st_.FwInstallForced == 0) {
        std::string imageText;
        BytesToText(imageText, record.version_text);
        int imageNumber = 0;
        if (!WizardVersionNumber(imageText, false, imageNumber))
            return ShowErrFwVer(page);
        if (st_.RepBdBlank == 0) {
            instiq_entry_data info;
            if (fn_.Svc.ReadInstIq(info) != 0)
                return ShowErrComm(page);
            int boardNumber = 0;
            if (!WizardVersionNumber(info.main_version, false, boardNumber))
                return ShowErrFwVer(page);
            if (imageNumber < boardNumber && !Ask(MSGBOX_BDREPWZ_AB_MFW_CANTVD_CONF))
                return TStepResult::Stay();
        }
        if (st_.NewSetup == 0) {
            int crashNumber = 0;
            if (!WizardVersionNumber(st_.CrashBdMainFwVer, true, crashNumber))
                return ShowErrFwVer(page);
            if (imageNumber < crashNumber && !Ask(MSGBOX_BDREPWZ_FB_MFW_CANTVD_CONF))
                return TStepResult::Stay();
        }
    }
    progress_.ShowProgress(BDREPWZ_LABEL_PRGTTL_MFWINST_CAP, BDREPWZ_MEMO_PRG_MFWINST_TXT, 10);
    TStepResult failure;
    if (st_.RepBdBlank == 1) {
        std::string mode;
        const int r = GetOpeMode(fn_.Svc, mode);
        if (r == 0)
            return ShowErrModeNg(page);
        if (r == 1)
            return ShowErrComm(page);
    } else {
        boarddependent_binary_data fresh;
        if (!SameBoardId(page, fresh, failure))
            return failure;
    }
    instiq_entry_data linkCheck;
    if (fn_.Svc.ReadInstIq(linkCheck) == TR_FAILED)
        return ShowErrComm(page);
    AdjustFirmwareImage(image);
    if (record.image_type == 2)
        DropImageTrailer(image);
    fn_.TransferBuffer() = std::move(image);
    if (fn_.QuietTransfer("engine.jfl", BoardRepWizardReplaceSteps::kEngineProgress, CJ_LAN_ENGINE_PUT) != TR_DONE)
        return ShowErrComm(page);
    progress_.RestartWait();
    Warn(MSGBOX_BDREPWZ_BM_REBOOT);
    return FwInstalledCheck(imageId, record.image_type, record.version_text);
}

TStepResult TBoardRepWizardSteps::FwInstalledCheck(uint32_t imageId, int imageKind,
                                                   const std::vector<uint8_t>& versionText)
{
    const TWizardPage page = TWizardPage::MainFwInstall;
    uint32_t installed = 0;
    const int idResult = GetModuleId(fn_.Svc, installed);
    if (idResult == 1)
        return ShowErrComm(page);
    if (idResult != 0) {
        const TStepResult result = ShowErrFwVer(TWizardPage::BdReplace);
        progress_.UnmarkStep();
        st_.MainFwPath.clear();
        return result;
    }
    if ((installed & kModuleIdMask) != (imageId & kModuleIdMask)) {
        Warn(MSGBOX_BDREPWZ_MAINFW_NOT_INST);
        return TStepResult::Show(page);
    }
    std::string mainVersion, subVersion;
    const int versions = GetFirmwareVersions(fn_.Svc, mainVersion, subVersion, false);
    if (versions == 1)
        return ShowErrComm(page);
    if (versions != 0)
        return ShowErrFwVer(page);
    PutRepLogText(st_.RepLog, kRepLogInstFwVer, mainVersion);
    if (fn_.Settings().CurrentModel.WizardFirmwareFlag == 1 && imageKind == 2) {
        std::string imageText;
        BytesToText(imageText, versionText);
        int imageNumber = 0, installedNumber = 0;
        if (!WizardVersionNumber(imageText, false, imageNumber) ||
            !WizardVersionNumber(mainVersion, true, installedNumber))
            return ShowErrFwVer(page);
        if (imageNumber != installedNumber) {
            Warn(MSGBOX_BDREPWZ_MAINFW_NOT_INST);
            return TStepResult::Show(page);
        }
    }
    const int board = GetBoardDependent(fn_.Svc, st_.CurBdDependent);
    if (board == 1 || board == 2)
        return ShowErrComm(page);
    PutRepLogBytes(st_.RepLog, kRepLogInstModuleId, st_.CurBdDependent.module_id, 4);
    return FwNextPage();
}

bool TBoardRepWizardSteps::PrepareWriteBack(TZUFParamData& set, bool withLog)
{
    TBackupParamControl control;
    control.EraseRecord(&set, BoardRepWizardReplaceSteps::kSpeedRecord);
    if (fn_.Settings().CurrentModelName == kPlainEraseModel)
        control.EraseRecord(&set, BoardRepWizardReplaceSteps::kPlainEraseRecord);
    if (withLog)
        CarryOnRepLog(&set.Records, set.Records, st_.RepLog);
    return set.BuildImage();
}

bool TBoardRepWizardSteps::WriteBack(const TZUFParamData& wizardSet, bool withLog)
{
    TACSProcess session(fn_.Svc);
    if (session.BeginChecksumWrite() != 0)
        return false;
    TZUFParamData& set2 = fn_.Svc.ParamSet2;
    set2.Image = wizardSet.Image;
    set2.Parse(fn_.Svc.SelectedModelTexts());
    if (!PrepareWriteBack(set2, withLog))
        return false;
    session.AddToSessionSum(set2.Image);
    if (fn_.Transfer("param.prm", BoardRepWizardReplaceSteps::kParamPutProgress, CJ_LAN_WORK_PARAM_PUT) != TR_DONE)
        return false;
    return session.FinishChecksumWrite();
}

TStepResult TBoardRepWizardSteps::StkDataSendNext(const TSystemTime& now)
{
    const TWizardPage page = TWizardPage::StkDataSend;
    bool withLog = true;
    progress_.ShowProgress(BDREPWZ_LABEL_PRGTTL_BUPSEND_CAP, BDREPWZ_MEMO_PRG_BUPSEND_TXT, 10);
    TStepResult failure;
    if (!SameBoardMode(page, failure))
        return failure;
    progress_.Step();
    boarddependent_binary_data fresh;
    if (!SameBoardId(page, fresh, failure))
        return failure;
    if (st_.MbrlSaveKind != 2 || !Ask(MSGBOX_BDREPWZ_MBRLSAVE_CONT_CONF))
        withLog = false;
    if (withLog) {
        std::string mainVersion, subVersion;
        if (GetFirmwareVersions(fn_.Svc, mainVersion, subVersion, false) == 1)
            return ShowErrComm(page);
        st_.RepLog[kRepLogPattern] = BoardRepWizardReplaceSteps::kRepLogCarriedPattern;
        PutRepLogBytes(st_.RepLog, kRepLogNewMac, st_.CurBdDependent.board_id, 6);
        progress_.Step();
    }
    // Nothing is cleared for an image that cannot be written: it is parsed
    // and built on a copy first.
    TZUFParamData ownSet(&fn_.Settings(), fn_.Svc.ParamSet2.FormatData);
    TZUFParamData& wizardSet = WizardParamSet ? *WizardParamSet : ownSet;
    wizardSet.Image = st_.CrashBdParamImage;
    bool writable = wizardSet.Parse(fn_.Svc.SelectedModelTexts());
    if (writable) {
        TZUFParamData trial = wizardSet;
        writable = PrepareWriteBack(trial, withLog);
    }
    if (!writable)
        return SendFailed();
    if (EraseCrashBoard() != 0)
        return ShowErrComm(page);
    progress_.Step();
    if (PutDateTime(now) != 0)
        return ShowErrComm(page);
    progress_.Step();
    if (!WriteBack(wizardSet, withLog))
        return SendFailed();
    return Leave(TWizardPage::BoardRepFin, TWizardPage::BoardRepFin);
}

TStepResult TBoardRepWizardSteps::SendFailed()
{
    const int answer = ShowMessageBox(GetMessageText(MSGBOX_BDREPWZ_FBBU_SEND_NG),
                                      GetMessageText(MAIN_BUTTON_BDREP_WIZ_CAP), MB_OKCANCEL | MB_ICONWARNING);
    return answer == IDOK ? TStepResult::Show(TWizardPage::StkDataSend) : TStepResult::Close();
}

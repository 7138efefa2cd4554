// The wizard's last steps on the new-setup road, where nothing could be read
// from the failed board: the restore of a parameter file saved from it
// earlier, or a fresh image with the serial number typed in again.
#include "wizard/BoardRepWizardSteps.h"

#include "common/ByteConv.h"
#include "common/FileBytes.h"
#include "common/PcHelpers.h"
#include "functions/FunctionMessages.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "models/MachineTypeRecord.h"
#include "param/BackupParamControl.h"
#include "services/ACSProcess.h"
#include "services/FirmwareVersions.h"
#include "services/ServiceMessages.h"
#include "settings/ZufIniFile.h"
#include "transport/CommJob.h"
#include "transport/TransferRoutine.h"
#include "ui/UserPrompt.h"
#include "wizard/BoardRepWizardMessages.h"
#include "wizard/SerialEntryRules.h"
#include "wizard/SerialKeyFilter.h"

#include <algorithm>
#include <filesystem>

namespace BoardRepWizardNewSetupSteps {

constexpr const char* kParamFileFilter = "Parameter files(*.prm)|*.prm";
constexpr int kParamOpenTitle = 798;
// The serial-number record a saved file must hold.
constexpr uint16_t kFileSerialId = 5;
constexpr uint32_t kFileSerialSize = 12;
// The replacement patterns of a log entry.
constexpr uint8_t kRepLogRestoredPattern = 2;
constexpr uint8_t kRepLogSerialPattern = 3;

// Appends the log records of source to target unchanged.
void CopyRepLogRecords(const TParamRecordList& source, TParamRecordList& target)
{
    for (const TParamRecord& r : source)
        if (r.ID >= kRepLogFirstId && r.ID < kRepLogFirstId + kRepLogSlots)
            target.push_back(r);
}

}  // namespace BoardRepWizardNewSetupSteps

TStepResult TBoardRepWizardSteps::BackupBrowse()
{
    std::string path;
    if (ChooseExistingFile(BoardRepWizardNewSetupSteps::kParamOpenTitle,
                           BoardRepWizardNewSetupSteps::kParamFileFilter, fn_.Settings().BprmDirPath, path))
        st_.BackupFilePath = path;
    return TStepResult::Stay();
}

TStepResult TBoardRepWizardSteps::BackupClear()
{
    st_.BackupFilePath.clear();
    return TStepResult::Stay();
}

TStepResult TBoardRepWizardSteps::BackupSkip()
{
    if (!Ask(MSGBOX_BDREPWZ_SKIP_SERIALENT_CONF))
        return TStepResult::Stay();
    st_.NewSerialModel = TMachineTypeRecord().GetSerialTagByName(fn_.Settings().CurrentModelName);
    st_.NewSerialDestFixed = false;
    if (const char letter = WizardDestinationLetter(fn_.Settings().CurrentModel.SerialPrefixKind)) {
        st_.NewSerialDest = std::string(1, letter);
        st_.NewSerialDestFixed = true;
    }
    return TStepResult::Show(TWizardPage::RepBdSerialSet, 0, TWizardPage::RepBdSerialSet);
}

bool TBoardRepWizardSteps::ReadRestoreFile(TZUFParamData& fileSet, std::string& serial)
{
    const std::string caption = GetMessageText(MAIN_BUTTON_BDREP_WIZ_CAP);
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(st_.BackupFilePath, bytes)) {
        ShowMessageBox(FormatText(GetMessageText(MSGBOX_MODEL_FILE_NOT_OPEN), {st_.BackupFilePath}), caption,
                       MB_OK | MB_ICONERROR);
        return false;
    }
    fn_.Settings().BprmDirPath = std::filesystem::path(st_.BackupFilePath).parent_path().string();
    fileSet.Image = std::move(bytes);
    if (!fileSet.Parse(fn_.Svc.SelectedModelTexts())) {
        ShowMessageBox(GetMessageText(MSGBOX_BINTOPRM_RESULT_WRG), caption, MB_OK | MB_ICONERROR);
        return false;
    }
    std::vector<uint8_t> record;
    if (GetParamRecord(BoardRepWizardNewSetupSteps::kFileSerialId, BoardRepWizardNewSetupSteps::kFileSerialSize,
                       record, fileSet.Records) != 0) {
        Warn(MSGBOX_BDREPWZ_SELBUDT_NONSERIAL);
        return false;
    }
    std::string text;
    BytesToText(text, record);  // its box tells of bytes after a zero byte
    serial.assign(record.begin(), std::find(record.begin(), record.end(), uint8_t{0}));
    const std::string tag = TMachineTypeRecord().GetSerialTagByName(fn_.Settings().CurrentModelName);
    if (serial.substr(0, 3) != tag.substr(0, 3)) {
        Warn(MSGBOX_BDREPWZ_SELBUDT_INCOMP);
        return false;
    }
    return true;
}

bool TBoardRepWizardSteps::NewSetupBoardCheck(TWizardPage page, bool& withLog, TStepResult& failure)
{
    if (!SameBoardMode(page, failure))
        return false;
    progress_.Step();
    boarddependent_binary_data fresh;
    if (!SameBoardId(page, fresh, failure))
        return false;
    progress_.Step();
    withLog = st_.MbrlSaveKind == 2 && Ask(MSGBOX_BDREPWZ_MBRLSAVE_CONT_CONF);
    return true;
}

bool TBoardRepWizardSteps::BuildRestoreSet(TZUFParamData& fileSet, TZUFParamData& boardSet, bool withLog,
                                           const std::string& fwVersion, const std::string& serial)
{
    uint32_t newestId = kRepLogFirstId;
    uint8_t newest = 0;
    const bool ringEnded = FindNewestRepLogEntry(fileSet.Records, newestId, newest) == kRepLogComplete &&
                           newest >= kRepLogLastCounter;
    // An ended ring, or a replacement not logged, keeps the file's entries.
    if (withLog && !ringEnded)
        CarryOnRepLog(&fileSet.Records, boardSet.Records, st_.RepLog);
    else
        BoardRepWizardNewSetupSteps::CopyRepLogRecords(fileSet.Records, boardSet.Records);
    if (!boardSet.BuildImage())
        return false;
    TBackupParamControl control;
    if (control.MakeRestoreParamData(&fileSet, &boardSet, false, fwVersion, serial) != 0)
        return false;
    control.SetModelCodeRecord(&fileSet, serial);
    return true;
}

bool TBoardRepWizardSteps::FreshBoardImage()
{
    fn_.Svc.Comm.ShowTransferErrors = 0;
    if (fn_.Svc.TransferFile("param.prm", COMM_STEXT_TFTP_PRMDL_CAP, CJ_LAN_WORK_PARAM_GET) != TR_DONE) {
        fn_.ServiceHost().EndProcess();
        return false;
    }
    TZUFParamData& set2 = fn_.Svc.ParamSet2;
    set2.InitHeader(static_cast<uint32_t>(set2.Image.size()), fn_.Svc.SelectedModelTexts());
    return true;
}

bool TBoardRepWizardSteps::WriteSessionOpen()
{
    if (!TACSProcess(fn_.Svc).OpenWriteSession())
        return true;
    ShowMessageBox(GetMessageText(MSGBOX_PACK_COMM_ERR), GetMessageText(TTL_PACK_COMM_ERROR), MB_OK | MB_ICONERROR);
    return false;
}

TStepResult TBoardRepWizardSteps::BackupRestore(const TSystemTime& now)
{
    const TWizardPage page = TWizardPage::BackupDataSend;
    if (st_.BackupFilePath.empty()) {
        Warn(MSGBOX_BDREPWZ_BUPDATA_NONSEL);
        return TStepResult::Stay();
    }
    TZUFParamData ownSet(&fn_.Settings(), fn_.Svc.ParamSet2.FormatData);
    TZUFParamData& fileSet = WizardParamSet ? *WizardParamSet : ownSet;
    std::string serial;
    if (!ReadRestoreFile(fileSet, serial))
        return TStepResult::Stay();

    progress_.ShowProgress(BDREPWZ_LABEL_PRGTTL_BUPSEND_CAP, BDREPWZ_MEMO_PRG_BUDSEND_TXT, 10);
    TStepResult failure;
    bool withLog = false;
    if (!NewSetupBoardCheck(page, withLog, failure))
        return failure;
    if (withLog) {
        st_.RepLog[kRepLogPattern] = BoardRepWizardNewSetupSteps::kRepLogRestoredPattern;
        PutRepLogBytes(st_.RepLog, kRepLogNewMac, st_.CurBdDependent.board_id, 6);
    }
    // Everything that can refuse the file is tried before the board's store
    // is reset: the versions, and the restore set built on copies.
    std::string mainVersion, subVersion;
    const int versions = GetFirmwareVersions(fn_.Svc, mainVersion, subVersion, false);
    if (versions == 1)
        return ShowErrComm(TWizardPage::MainFwInstall);
    if (versions != 0)
        return ShowErrFwVer(TWizardPage::MainFwInstall);
    {
        TZUFParamData trialFile = fileSet;
        TZUFParamData trialBoard = fn_.Svc.ParamSet2;
        trialBoard.InitHeader(std::max<uint32_t>(fileSet.ImageSize, static_cast<uint32_t>(fileSet.Image.size())),
                              fn_.Svc.SelectedModelTexts());
        if (!BuildRestoreSet(trialFile, trialBoard, withLog, mainVersion, serial)) {
            ShowMessageBox(GetMessageText(MSGBOX_BDREPWZ_BUPRM_OPE_FAIL), GetMessageText(TTL_PACK_COMM_ERROR),
                           MB_OK | MB_ICONERROR);
            return TStepResult::Stay();
        }
    }

    if (EraseCrashBoard() != 0)
        return ShowErrComm(page);
    progress_.Step();
    if (PutDateTime(now) != 0)
        return ShowErrComm(page);
    progress_.Step();
    if (!FreshBoardImage())
        return ShowErrComm(page);
    TZUFParamData& set2 = fn_.Svc.ParamSet2;
    if (!BuildRestoreSet(fileSet, set2, withLog, mainVersion, serial)) {
        ShowMessageBox(GetMessageText(MSGBOX_BDREPWZ_BUPRM_OPE_FAIL), GetMessageText(TTL_PACK_COMM_ERROR),
                       MB_OK | MB_ICONERROR);
        return ShowErrComm(page);
    }
    progress_.Step();
    if (!WriteSessionOpen())
        return ShowErrComm(page);
    if (!fileSet.BuildImage())
        return ShowErrComm(page);
    set2.Image = fileSet.Image;
    fn_.Svc.Comm.ShowTransferErrors = 0;
    if (fn_.Svc.TransferFile("param.prm", COMM_STEXT_TFTP_PRMUL_CAP, CJ_LAN_WORK_PARAM_PUT) != TR_DONE)
        return ShowErrComm(page);
    return Leave(TWizardPage::BoardRepFin, TWizardPage::BoardRepFin);
}

TStepResult TBoardRepWizardSteps::SerialSetNext(const TSystemTime& now)
{
    const TWizardPage page = TWizardPage::RepBdSerialSet;
    const std::string serial = st_.NewSerialModel + st_.NewSerialDest + st_.NewSerialNum;
    if (serial.find('*') != std::string::npos || !SerialPartsHeld(st_.NewSerialDest, st_.NewSerialNum)) {
        Warn(MSGBOX_INPUT_SERIAL_CONF);
        return TStepResult::Stay();
    }
    uint16_t recordId = 0;
    uint32_t recordSize = 0;
    fn_.Svc.SelectedSerialRecord(recordId, recordSize);
    if (serial.size() > recordSize) {
        ShowMessageBox(kSerialFormatError, GetMessageText(MAIN_BUTTON_BDREP_WIZ_CAP), MB_OK | MB_ICONWARNING);
        return TStepResult::Stay();
    }
    if (!Ask(MSGBOX_BDREPWZ_ENTSERIAL_CONF, {serial}))
        return TStepResult::Stay();

    progress_.ShowProgress(BDREPWZ_LABEL_PRGTTL_SERIENT_CAP, BDREPWZ_MEMO_PRG_SERIENT_TXT, 10);
    TStepResult failure;
    bool withLog = false;
    if (!NewSetupBoardCheck(page, withLog, failure))
        return failure;
    if (withLog) {
        std::string mainVersion, subVersion;
        const int versions = GetFirmwareVersions(fn_.Svc, mainVersion, subVersion, false);
        if (versions == 1)
            return ShowErrComm(page);
        if (versions != 0)
            return ShowErrFwVer(page);
        st_.RepLog[kRepLogPattern] = BoardRepWizardNewSetupSteps::kRepLogSerialPattern;
        PutRepLogBytes(st_.RepLog, kRepLogNewMac, st_.CurBdDependent.board_id, 6);
        progress_.Step();
    }
    if (EraseCrashBoard() != 0)
        return ShowErrComm(page);
    progress_.Step();
    if (PutDateTime(now) != 0)
        return ShowErrComm(page);
    progress_.Step();
    if (!WriteSessionOpen())
        return ShowErrComm(page);
    if (!FreshBoardImage())
        return ShowErrComm(page);
    TZUFParamData& set2 = fn_.Svc.ParamSet2;
    StoreSerialRecord(set2, recordId, recordSize, serial);
    if (withLog)
        CarryOnRepLog(nullptr, set2.Records, st_.RepLog);
    if (!set2.BuildImage())
        return ShowErrComm(page);
    fn_.Svc.Comm.ShowTransferErrors = 0;
    if (fn_.Svc.TransferFile("param.prm", COMM_STEXT_TFTP_PRMUL_CAP, CJ_LAN_WORK_PARAM_PUT) != TR_DONE)
        return ShowErrComm(page);
    return Leave(TWizardPage::BoardRepFin, TWizardPage::BoardRepFin);
}

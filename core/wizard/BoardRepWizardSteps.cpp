#include "wizard/BoardRepWizardSteps.h"

#include "common/BigEndian.h"
#include "functions/FunctionMessages.h"
#include "functions/ServiceFunctions.h"
#include "lang/MessageText.h"
#include "models/MachineTypeRecord.h"
#include "services/FirmwareVersions.h"
#include "services/PrinterFileOps.h"
#include "settings/ZufIniFile.h"
#include "transport/CommJob.h"
#include "transport/TransferRoutine.h"
#include "ui/UserPrompt.h"
#include "wizard/BoardRepWizardMessages.h"

namespace BoardRepWizardSteps {

int ProgressTitle(TWizardPage page)
{
    return page == TWizardPage::CrashBdCheck ? BDREPWZ_LABEL_PRGTTL_FBDIAG_CAP : BDREPWZ_LABEL_PRGTTL_FBDBUP_CAP;
}

// The text of a record's bytes up to the first zero byte.
std::string RecordText(const std::vector<uint8_t>& data)
{
    std::string text;
    for (uint8_t b : data) {
        if (b == 0)
            break;
        text.push_back(static_cast<char>(b));
    }
    return text;
}

}  // namespace BoardRepWizardSteps

TBoardRepWizardSteps::TBoardRepWizardSteps(TFunctionContext& functions, TBoardRepWizardState& state,
                                           TWizardProgress& progress)
    : fn_(functions), st_(state), progress_(progress)
{
}

TStepResult TBoardRepWizardSteps::StartNext(const TSystemTime& now)
{
    PutRepLogStartTime(st_.RepLog, now);
    return TStepResult::Show(TWizardPage::CrashBdCheck, 0, TWizardPage::CrashBdCheck);
}

TStepResult TBoardRepWizardSteps::CrashBdCheckNext()
{
    progress_.ShowProgress(BoardRepWizardSteps::ProgressTitle(TWizardPage::CrashBdCheck), BDREPWZ_MEMO_PRG_FBDIAG_TXT, 50);
    std::string mode;
    const int modeResult = GetOpeMode(fn_.Svc, mode);
    progress_.Step();
    if (modeResult == 1)
        return TStepResult::Show(TWizardPage::BdCheckComErr, kWizardResultPauseMs);
    if (modeResult != 0)
        return TStepResult::Show(TWizardPage::BdCheckBrank, kWizardResultPauseMs);
    // Any mode but board-manager mode asks for a restart in that mode.
    if (mode != "BM")
        return TStepResult::Show(TWizardPage::BdCheckModeNg, kWizardResultPauseMs);
    const int boardResult = GetBoardDependent(fn_.Svc, st_.CurBdDependent);
    if (boardResult == 1)
        return TStepResult::Show(TWizardPage::BdCheckComErr, kWizardResultPauseMs);
    // A refused or short answer leaves no board ID to recognise the board by
    // later: the board is not answering like a failed board in that mode.
    if (boardResult != 0)
        return TStepResult::Show(TWizardPage::BdCheckBrank, kWizardResultPauseMs);
    progress_.Step();
    PutRepLogBytes(st_.RepLog, kRepLogCrashMac, st_.CurBdDependent.board_id, 6);
    PutRepLogBytes(st_.RepLog, kRepLogCrashModuleId, st_.CurBdDependent.module_id, 4);
    return TStepResult::Show(TWizardPage::BdDataBackup, kWizardResultPauseMs, TWizardPage::BdDataBackup);
}

TStepResult TBoardRepWizardSteps::BdCheckComErrNext()
{
    st_.NewSetup = 1;
    progress_.MarkStep(TWizardPage::BdReplace);
    return ReplaceNext();
}

TStepResult TBoardRepWizardSteps::ErrorBox(int textId, unsigned icon, TWizardPage okPage)
{
    const int answer = ShowMessageBox(GetMessageText(textId), GetMessageText(MAIN_BUTTON_BDREP_WIZ_CAP),
                                      MB_OKCANCEL | icon);
    return answer == IDOK ? TStepResult::Show(okPage) : TStepResult::Close();
}

TStepResult TBoardRepWizardSteps::ShowErrBdDiff(TWizardPage okPage)
{
    return ErrorBox(MSGBOX_BDREPWZ_CHANGE_WRG, MB_ICONERROR, okPage);
}

TStepResult TBoardRepWizardSteps::ShowErrModeNg(TWizardPage okPage)
{
    return ErrorBox(MSGBOX_BDREPWZ_BM_REBOOT_NEED, MB_ICONWARNING, okPage);
}

TStepResult TBoardRepWizardSteps::ShowErrBdBlank(TWizardPage okPage)
{
    return ErrorBox(MSGBOX_BDREPWZ_MAINBD_WRG, MB_ICONWARNING, okPage);
}

TStepResult TBoardRepWizardSteps::ShowErrComm(TWizardPage okPage)
{
    return ErrorBox(MSGBOX_BDREPWZ_BD_COM_FAIL_RETRY, MB_ICONWARNING, okPage);
}

TStepResult TBoardRepWizardSteps::ShowErrFwVer(TWizardPage okPage)
{
    return ErrorBox(MSGBOX_BDREPWZ_MAINFW_INST_NG, MB_ICONWARNING, okPage);
}

bool TBoardRepWizardSteps::SameBoardMode(TWizardPage page, TStepResult& failure)
{
    std::string mode;
    const int result = GetOpeMode(fn_.Svc, mode);
    if (result == 0 && mode == "PR")
        failure = ShowErrModeNg(page);
    else if (result == 1)
        failure = ShowErrComm(page);
    else if (result != 0)
        failure = ShowErrBdBlank(page);
    else
        return true;
    return false;
}

bool TBoardRepWizardSteps::SameBoardId(TWizardPage page, boarddependent_binary_data& fresh, TStepResult& failure)
{
    const int result = GetBoardDependent(fn_.Svc, fresh);
    if (result == 1 || result == 2)
        failure = ShowErrComm(page);
    else if (result != 0)
        failure = ShowErrBdBlank(page);
    else if (fresh.board_id != st_.CurBdDependent.board_id)
        failure = ShowErrBdDiff(page);
    else
        return true;
    return false;
}

TStepResult TBoardRepWizardSteps::BackupGetPrm()
{
    TStepResult failure;
    boarddependent_binary_data fresh;
    if (!SameBoardMode(TWizardPage::BdDataBackup, failure) || !SameBoardId(TWizardPage::BdDataBackup, fresh, failure))
        return failure;
    if (ReceiveParameters(fn_, false) == 0)
        st_.BackupNextEnabled = true;
    return TStepResult::Stay();
}

int TBoardRepWizardSteps::FetchParamPrmImage(std::vector<uint8_t>& out)
{
    fn_.Svc.Comm.ShowTransferErrors = 0;
    if (fn_.Svc.TransferFile("param.prm", COMM_STEXT_TFTP_DATADL_CAP, CJ_LAN_WORK_PARAM_GET) != TR_DONE)
        return 1;
    TZUFParamData& set = fn_.Svc.ParamSet2;
    if (!set.Parse(fn_.Svc.SelectedModelTexts()))
        return 1;
    out = set.Image;
    return 0;
}

int TBoardRepWizardSteps::EraseCrashBoard()
{
    if (fn_.Settings().CurrentModelName == kPlainEraseModel)
        return EraseBackupParams(fn_.Svc) != 0 || RewriteParamPrm(fn_.Svc) != 0 ? 1 : 0;
    return RewriteParamPrmChecked(fn_.Svc);
}

TStepResult TBoardRepWizardSteps::BackupNext()
{
    progress_.ShowProgress(BoardRepWizardSteps::ProgressTitle(TWizardPage::BdDataBackup), BDREPWZ_MEMO_PRG_FBDBUP_TXT, 10);
    TStepResult failure;
    if (!SameBoardMode(TWizardPage::BdDataBackup, failure))
        return failure;
    progress_.Step();
    boarddependent_binary_data fresh;
    if (!SameBoardId(TWizardPage::BdDataBackup, fresh, failure))
        return failure;
    progress_.Step();
    if (FetchParamPrmImage(st_.CrashBdParamImage) != 0) {
        const int answer = ShowMessageBox(GetMessageText(MSGBOX_BDREPWZ_FBPRM_GET_NG),
                                          GetMessageText(MAIN_BUTTON_BDREP_WIZ_CAP), MB_OKCANCEL | MB_ICONWARNING);
        return answer == IDOK ? TStepResult::Show(TWizardPage::BdDataBackup) : TStepResult::Close();
    }
    // The failed board's identity: the serial-number record of the image just
    // read, the main version of the version query, the module ID just read.
    uint16_t serialId = 0;
    uint32_t serialSize = 0;
    fn_.Svc.SelectedSerialRecord(serialId, serialSize);
    std::vector<uint8_t> serial;
    GetParamRecord(serialId, serialSize, serial, fn_.Svc.ParamSet2.Records);
    st_.CrashBdSerial = BoardRepWizardSteps::RecordText(serial);
    std::string mainVersion, subVersion;
    if (GetFirmwareVersions(fn_.Svc, mainVersion, subVersion, false) == 1)
        return ShowErrComm(TWizardPage::BdDataBackup);
    st_.CrashBdMainFwVer = mainVersion;
    st_.CrashBdModuleId = ReadBe32(fresh.module_id.data());
    const std::string model = TMachineTypeRecord().GetNameBySerial(st_.CrashBdSerial, 1);
    st_.CrashBdModel = model.empty() ? std::string(1, '-') : model;
    PutRepLogText(st_.RepLog, kRepLogCrashFwVer, st_.CrashBdMainFwVer);
    progress_.Step();
    const int erase = ShowMessageBox(GetMessageText(MSGBOX_BDREPWZ_FBDATA_ERS_CONF),
                                     GetMessageText(MAIN_BUTTON_BDREP_WIZ_CAP), MB_YESNO | MB_ICONQUESTION);
    if (erase == IDYES && EraseCrashBoard() != 0)
        return ShowErrComm(TWizardPage::BdDataBackup);
    progress_.StepBy(100);
    st_.NewSetup = 0;
    return TStepResult::Show(TWizardPage::BdReplace, kWizardResultPauseMs, TWizardPage::BdReplace);
}

bool TBoardRepWizardSteps::ConfirmCancel()
{
    std::string text = GetMessageText(MSGBOX_BDREPWZ_WIZ_CANCEL_CONF);
    if (st_.NewSetup == 0)
        text += GetMessageText(MSGBOX_BDREPWZ_WIZ_CANCEL_CONF_ADD);
    return ShowMessageBox(text, GetMessageText(MAIN_BUTTON_BDREP_WIZ_CAP), MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

TStepResult TBoardRepWizardSteps::Cancel()
{
    return ConfirmCancel() ? TStepResult::Close() : TStepResult::Stay();
}

int TBoardRepWizardSteps::PutDateTime(const TSystemTime& now)
{
    return SetPrinterClockTo(fn_.Svc, now);
}

TStepResult TBoardRepWizardSteps::FinishGetMpi()
{
    st_.FinishGetMpiEnabled = false;
    const TRdiSave saved = SaveRemoteDiagnosisInfo(fn_);
    if (saved == TRdiSave::Saved)
        st_.FinishEndEnabled = true;
    else if (saved == TRdiSave::Failed)
        st_.FinishCancelOffered = true;
    st_.FinishGetMpiEnabled = true;
    return TStepResult::Stay();
}

TStepResult TBoardRepWizardSteps::FinishEnd()
{
    return fn_.AutoBackupStep(kTagBoardRepWizard) ? TStepResult::Close() : TStepResult::Stay();
}

#include "wizard/BoardRepWizardPages.h"

#include "wizard/BoardRepWizardMessages.h"

namespace BoardRepWizardPages {

constexpr TWizardButtonDef Cancel{"CancelButton", BDREPWZ_BUTTON_CANCEL_CAP, TWizardAction::Cancel};

TWizardButtonDef Next(TWizardAction action)
{
    return {"NextButton", BDREPWZ_BUTTON_NEXT_CAP, action};
}

TWizardButtonDef Retry(TWizardAction action)
{
    return {"RetryButton", BDREPWZ_BUTTON_RETRY_CAP, action};
}

}  // namespace BoardRepWizardPages

const std::vector<TWizardPageDef>& WizardPageDefs()
{
    using A = TWizardAction;
    using P = TWizardPage;
    using BoardRepWizardPages::Cancel;
    using BoardRepWizardPages::Next;
    using BoardRepWizardPages::Retry;
    static const std::vector<TWizardPageDef> defs = {
        {P::Start, "TabSheet_Start", "STA", 1064, 0, 1091, {Next(A::StartNext), Cancel}},
        {P::CrashBdCheck, "TabSheet_CrashBdCheck", "CBC", 1065, 0, 1093, {Next(A::CrashBdCheckNext), Cancel}},
        {P::BdCheckModeNg, "TabSheet_BdCheckModeNg", "BCN", 1065, 1094, 1095, {Retry(A::CrashBdRetry), Cancel}},
        {P::BdCheckBrank, "TabSheet_BdCheckBrank", "BCB", 1065, 1096, 1097, {Retry(A::CrashBdRetry), Cancel}},
        {P::BdCheckComErr, "TabSheet_BdCheckComErr", "BCE", 1065, 1098, 1099,
         {Retry(A::CrashBdRetry), Next(A::BdCheckComErrNext), Cancel}},
        {P::BdDataBackup, "TabSheet_BdDataBackup", "BDB", 1066, 0, 1100,
         {{"GetPrmButton", BDREPWZ_BUTTON_GETPRM_CAP, A::BackupGetPrm}, Next(A::BackupNext), Cancel}},
        {P::BdReplace, "TabSheet_BdReplace", "BDR", 1067, 0, 1101, {Next(A::ReplaceNext), Cancel}},
        {P::RepBdCheckModeNg, "TabSheet_RepBdCheckModeNg", "RBN", 1067, 1102, 1103, {Retry(A::RepBdRetry), Cancel}},
        {P::RepBdCheckComErr, "TabSheet_RepBdCheckComErr", "RBE", 1067, 1104, 1105, {Retry(A::RepBdRetry), Cancel}},
        {P::FwInstCmp, "TabSheet_FwInstCmp", "FIC", 1067, 1106, 1107,
         {{"ReInstButton", BDREPWZ_BUTTON_REINST_CAP, A::FwReinstall},
          {"SkipButton", BDREPWZ_BUTTON_SKIP_CAP, A::FwSkip},
          Cancel}},
        {P::FinstSnoSave, "TabSheet_FinstSnoSave", "FSS", 1067, 1108, 1109, {Retry(A::RepBdRetry), Cancel}},
        {P::FinstBdDiff, "TabSheet_FinstBdDiff", "FBD", 1067, 1110, 1111, {Retry(A::RepBdRetry), Cancel}},
        {P::MainFwInstall, "TabSheet_MainFwInstall", "MFI", 1068, 0, 1112,
         {{"BrowseButton", BDREPWZ_BUTTON_BROWSE_CAP, A::FwBrowse}, Next(A::FwInstallNext), Cancel},
         BDREPWZ_GBOX_SELJFL_CAP, "TS_MFI_JflFilePathEdit"},
        {P::StkDataSend, "TabSheet_StkDataSend", "SDS", 1069, 0, 1114, {Next(A::StkDataSendNext), Cancel}},
        {P::BackupDataSend, "TabSheet_BackupDataSend", "BDS", 1069, 0, 1115,
         {{"BrowseButton", BDREPWZ_BUTTON_BROWSE_CAP, A::BackupBrowse},
          {"ClearButton", BDREPWZ_BUTTON_CLEAR_CAP, A::BackupClear},
          {"RestoreButton", BDREPWZ_BUTTON_RESTRE_CAP, A::BackupRestore},
          {"SkipButton", BDREPWZ_BUTTON_SKIP_CAP, A::BackupSkip},
          Cancel},
         BDREPWZ_GBOX_SELBUP_CAP, "TS_BDS_BudFilePathEdit"},
        {P::RepBdSerialSet, "TabSheet_RepBdSerialSet", "NSS", 1070, 0, 1116, {Next(A::SerialSetNext), Cancel}},
        {P::BoardRepFin, "TabSheet_BoardRepFin", "BRF", 1071, 0, 1117,
         {{"GetMpiButton", BDREPWZ_BUTTON_GETMPI_CAP, A::FinishGetMpi},
          {"EndButton", BDREPWZ_BUTTON_END_CAP, A::FinishEnd}}},
        {P::Progress, "TabSheet_Progress", "PRG", 0, 0, 0, {}},
    };
    return defs;
}

const TWizardPageDef& WizardPageDef(TWizardPage page)
{
    return WizardPageDefs()[static_cast<size_t>(page)];
}

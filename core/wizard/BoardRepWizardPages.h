// The pages of the board replacement wizard as data: each page's object name,
// the code of its controls ("TS_" + code + "_" + role), the message IDs of its
// title label, notice and instruction memos, and its buttons with the action
// each one runs. The dialog builds its pages and its text setter from this
// table; the step functions name the page they end on.
#pragma once

#include <cstddef>
#include <vector>

enum class TWizardPage : int {
    Start,
    CrashBdCheck,
    BdCheckModeNg,
    BdCheckBrank,
    BdCheckComErr,
    BdDataBackup,
    BdReplace,
    RepBdCheckModeNg,
    RepBdCheckComErr,
    FwInstCmp,
    FinstSnoSave,
    FinstBdDiff,
    MainFwInstall,
    StkDataSend,
    BackupDataSend,
    RepBdSerialSet,
    BoardRepFin,
    Progress,
};
constexpr size_t kWizardPageCount = 18;

// What a button runs. The steps that later work builds are listed so that
// their buttons exist; the dialog hides a button whose action has no step yet.
enum class TWizardAction : int {
    Cancel,
    StartNext,
    CrashBdCheckNext,
    CrashBdRetry,
    BdCheckComErrNext,
    BackupGetPrm,
    BackupNext,
    ReplaceNext,
    RepBdRetry,
    FwReinstall,
    FwSkip,
    FwBrowse,
    FwInstallNext,
    StkDataSendNext,
    BackupBrowse,
    BackupClear,
    BackupRestore,
    BackupSkip,
    SerialSetNext,
    FinishGetMpi,
    FinishEnd,
};

struct TWizardButtonDef {
    const char* Role;  // "NextButton", "CancelButton", ...
    int MessageId;
    TWizardAction Action;
};

struct TWizardPageDef {
    TWizardPage Page;
    const char* Name;         // object name of the page
    const char* Code;         // control code: TS_<Code>_TitleLabel, ...
    int TitleId;              // title label (0: set by each step)
    int MsgMemoId;            // notice memo of a failure page (0: none)
    int MemoId;               // instruction memo (0: set by each step)
    std::vector<TWizardButtonDef> Buttons;
    int GroupBoxId = 0;       // file-choice group box, its label and path edit
    const char* PathEdit = nullptr;
};

const std::vector<TWizardPageDef>& WizardPageDefs();
const TWizardPageDef& WizardPageDef(TWizardPage page);

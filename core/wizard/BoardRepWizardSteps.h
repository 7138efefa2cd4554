// The steps of the board replacement wizard below the GUI. Each button's step
// talks to the printer through the function context (whose transfers go to
// the board on the cable while the wizard is open), asks through the
// message-box seam, updates the wizard state and returns where the wizard
// goes next: a page (with a pause before it and a title to add to the index
// panel), the page it is on, or closing. The dialog applies the result; tests
// drive the steps against the simulator.
#pragma once

#include "common/SystemTime.h"
#include "lang/FormatText.h"
#include "param/ZufParamData.h"
#include "functions/FunctionContext.h"
#include "wizard/BoardRepWizardPages.h"
#include "wizard/BoardRepWizardState.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The progress page and the index panel as the steps drive them.
class TWizardProgress {
public:
    virtual ~TWizardProgress() = default;
    // Adds the page's title to the index panel at once.
    virtual void MarkStep(TWizardPage /*page*/) {}
    // Shows the progress page with its title and text; the bar starts at 0 of
    // 100 and moves by stepWidth at each Step.
    virtual void ShowProgress(int /*titleId*/, int /*memoId*/, int /*stepWidth*/) {}
    virtual void Step() {}
    virtual void StepBy(int /*amount*/) {}
    // Takes the last title off the index panel.
    virtual void UnmarkStep() {}
    // A pause with the progress page in front (the window stays responsive).
    virtual void Wait(int /*ms*/) {}
    // The wait for the board's restart after a firmware install: the bar runs
    // from 0 to 6000 over at least a minute.
    virtual void RestartWait() {}
};

enum class TStepKind { ShowPage, Stay, Close };

struct TStepResult {
    TStepKind Kind = TStepKind::Stay;
    TWizardPage Page = TWizardPage::Start;
    // The page whose title the index panel gets once the page shows.
    std::optional<TWizardPage> Mark;
    // The pause before the page shows, with the progress page in front.
    int PauseMs = 0;

    static TStepResult Show(TWizardPage page, int pauseMs = 0, std::optional<TWizardPage> mark = std::nullopt)
    {
        return {TStepKind::ShowPage, page, mark, pauseMs};
    }
    static TStepResult Stay() { return {}; }
    static TStepResult Close() { return {TStepKind::Close, TWizardPage::Start, std::nullopt, 0}; }
};

// The pause of the diagnosis and the backup before their result page.
constexpr int kWizardResultPauseMs = 1000;
// The model whose failed board is cleared by the erase command and a plain rewrite.
inline constexpr const char* kPlainEraseModel = "KX-7515K";

class TBoardRepWizardSteps {
public:
    TBoardRepWizardSteps(TFunctionContext& functions, TBoardRepWizardState& state, TWizardProgress& progress);

    // Start page Next (also Retry of the diagnosis failure pages).
    TStepResult StartNext(const TSystemTime& now);
    TStepResult CrashBdCheckNext();
    TStepResult CrashBdRetry(const TSystemTime& now) { return StartNext(now); }
    // Next on the no-communication page: the new-setup road, straight into the
    // replacement-board check.
    TStepResult BdCheckComErrNext();
    // The replacement-board check: Next on the replacement page and Retry on
    // the pages it fails on.
    TStepResult ReplaceNext();
    TStepResult RepBdRetry() { return ReplaceNext(); }
    // The installed-firmware page: install again, or keep the board's firmware.
    TStepResult FwReinstallClick();
    TStepResult FwSkipClick();
    // The main firmware page: the image file, and its install.
    TStepResult FwBrowse();
    TStepResult FwInstallNext();
    // The failed board's data written to the replacement board.
    TStepResult StkDataSendNext(const TSystemTime& now);
    // The restore page (new-setup road): the saved parameter file, its
    // restore onto the board, or the skip to the serial page.
    TStepResult BackupBrowse();
    TStepResult BackupClear();
    TStepResult BackupSkip();
    TStepResult BackupRestore(const TSystemTime& now);
    // The serial page's Next: a fresh image with the typed serial number.
    TStepResult SerialSetNext(const TSystemTime& now);
    TStepResult BackupGetPrm();
    TStepResult BackupNext();
    // The Cancel question: true when the engineer confirms it.
    bool ConfirmCancel();
    TStepResult Cancel();
    TStepResult FinishGetMpi();
    TStepResult FinishEnd();

    // The failed board's param.prm into parameter set 2, parsed; the raw
    // image into out. 0 done, 1 failed.
    int FetchParamPrmImage(std::vector<uint8_t>& out);
    // The board's clock from the given time: 0 done, 1 failed.
    int PutDateTime(const TSystemTime& now);

    // The error boxes: OK shows okPage, Cancel closes the wizard.
    TStepResult ShowErrBdDiff(TWizardPage okPage);
    TStepResult ShowErrModeNg(TWizardPage okPage);
    TStepResult ShowErrBdBlank(TWizardPage okPage);
    TStepResult ShowErrComm(TWizardPage okPage);
    TStepResult ShowErrFwVer(TWizardPage okPage);

    // The wizard's own parameter set: the failed board's image parsed before
    // it is written back (the dialog's; a step without one uses its own).
    TZUFParamData* WizardParamSet = nullptr;

private:
    // Mode and board ID of the linked board against the diagnosed one; a
    // failure box's answer in failure. fresh receives the board data read.
    bool SameBoardMode(TWizardPage page, TStepResult& failure);
    bool SameBoardId(TWizardPage page, boarddependent_binary_data& fresh, TStepResult& failure);
    TStepResult ErrorBox(int textId, unsigned icon, TWizardPage okPage);
    // The erase of a board's parameter data by the current model's rule.
    int EraseCrashBoard();
    // Leaves for a page: the bar to its end, the pause, the page.
    TStepResult Leave(TWizardPage page, std::optional<TWizardPage> mark = std::nullopt);
    // The main firmware page with the memo that asks for an install.
    TStepResult ToMainFwInstall(bool pause);
    // A Yes/No question of the steps: true on Yes.
    bool Ask(int textId, const std::vector<TFormatArg>& args = {});
    void Warn(int textId);
    // The compatibility and serial-number tests of the check.
    TStepResult ReplaceFitAndSerial(const std::string& boardVersion);
    TStepResult FwInstalledCheck(uint32_t imageId, int imageKind, const std::vector<uint8_t>& versionText);
    TStepResult FwNextPage();
    // The failed board's image as it is written: parsed, records taken out,
    // the log carried on, rebuilt. false when the image cannot be written.
    bool PrepareWriteBack(TZUFParamData& set, bool withLog);
    bool WriteBack(const TZUFParamData& wizardSet, bool withLog);
    // The open dialog from the folder (when it exists) until an existing file
    // is chosen; false when cancelled.
    static bool ChooseExistingFile(int titleId, const char* filter, const std::string& folder, std::string& path);
    // The file's set checked as a restore source: parsed, its serial read
    // and matched to the current model. false after the box.
    bool ReadRestoreFile(TZUFParamData& fileSet, std::string& serial);
    // Builds the restore set into fileSet from the board's image in boardSet
    // (header only), carrying the log on when withLog. false when it fails.
    bool BuildRestoreSet(TZUFParamData& fileSet, TZUFParamData& boardSet, bool withLog,
                         const std::string& fwVersion, const std::string& serial);
    // The board's param.prm into parameter set 2 with a fresh header for the
    // current model and no records. false when the read failed.
    bool FreshBoardImage();
    // The plain write-session check: false after box 1395 / 1301.
    bool WriteSessionOpen();
    // Board mode, board ID and the log question of the new-setup steps.
    bool NewSetupBoardCheck(TWizardPage page, bool& withLog, TStepResult& failure);
    // Box 1839: OK back to the data-send page, Cancel closes the wizard.
    TStepResult SendFailed();

    TFunctionContext& fn_;
    TBoardRepWizardState& st_;
    TWizardProgress& progress_;
};

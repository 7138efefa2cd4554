// The board replacement wizard: one modal, borderless dialog whose page stack
// BRW_PageControl holds a page per situation of the procedure (built from the
// page table of core/wizard). The buttons run the steps of core/wizard; the
// dialog only applies what a step returns: the next page (after a pause, as a
// timer, with the progress page in front), a title on the index panel, or
// closing. Steps that later work builds are added with SetStep; a button whose
// step is missing stays hidden.
#pragma once

#include "dialogs/GatedDialog.h"
#include "wizard/BoardRepWizardSteps.h"

#include <array>
#include <functional>
#include <map>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class TBoardRepWizardHost;
class TZUFParamData;

class TBoardRepWizardDlg final : public TGatedDialog, private TWizardProgress {
    Q_OBJECT
public:
    explicit TBoardRepWizardDlg(TBoardRepWizardHost& host);
    ~TBoardRepWizardDlg() override;

    // Shows the wizard modally from TabSheet_Start; returns when it closed.
    void Run();

    // Runs a button's step (what a click does).
    void RunAction(TWizardAction action);
    // Plugs in the step of a button; the button shows from then on.
    void SetStep(TWizardAction action, std::function<TStepResult()> step);

    TWizardPage CurrentPage() const;
    TBoardRepWizardState& State() { return state_; }
    TBoardRepWizardSteps& Steps() { return steps_; }
    TZUFParamData* WizardParamSet() const { return paramSet_.get(); }
    // Titles on the index panel, in order.
    QStringList IndexTitles() const;
    // The button of a page by role ("NextButton", ...).
    QPushButton* Button(TWizardPage page, const char* role) const;
    // The PC clock the steps read (the start time of the log, the clock put).
    std::function<TSystemTime()> Clock = GetLocalSystemTime;
    // The wait for the board's restart after a firmware install.
    int RestartWaitMs = 60000;

    // The index panel: a page's title once.
    void MarkStep(TWizardPage page) override;
    void UnmarkStep() override;
    void ShowPage(TWizardPage page);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void FormClosing(int result) override;

private:
    void BuildForm();
    QWidget* BuildPage(const TWizardPageDef& def);
    void FormShow();
    void FormClose();
    void CloseWizard();
    // A step of the wizard works (its buttons start nothing else meanwhile).
    bool Working() const;
    void Apply(const TStepResult& result, TWizardPage before);
    void RefreshButtons();
    void RefreshStatusBar();
    // The focus to the shown page's first control, where the page has one.
    void FocusPageStart();

    // TWizardProgress
    void ShowProgress(int titleId, int memoId, int stepWidth) override;
    void Step() override;
    void StepBy(int amount) override;
    void Wait(int ms) override;
    void RestartWait() override;

    TBoardRepWizardHost& host_;
    TBoardRepWizardState state_;
    TBoardRepWizardSteps steps_;
    std::unique_ptr<TZUFParamData> paramSet_;
    std::map<TWizardAction, std::function<TStepResult()>> actions_;

    QStackedWidget* pages_ = nullptr;
    std::array<QLabel*, 9> indexLabels_{};
    std::array<QLabel*, 8> indexArrows_{};
    int indexCount_ = 0;
    std::array<QLabel*, 4> statusPanels_{};
    QProgressBar* progressBar_ = nullptr;
    int progressStep_ = 10;
    bool open_ = false;
    // The openings so far: a step's page after its pause is for its own.
    unsigned openings_ = 0;
};

// The caption setter of the wizard: the page table's texts by control name.
void SetBoardRepWizardDlgTexts(QWidget* dialog);

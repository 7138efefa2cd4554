// The main-board check page (TabSheet_MBC): the five-step inspection of a main
// board under the serial number the engineer types, the step markers, the
// hold that fixes the order of the steps, and the inspection log of each
// model. The inspection state lives in TInspectionProcedure; the page shows it
// and answers its questions. Its controls have handlers of their own, so it has
// no shared tool-bar commands.
#pragma once

#include "boardcheck/InspectionProcedure.h"
#include "pages/SheetTabPage.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

class TBoardCheckHost;
class TBoardInspectionSteps;

class TMainBoardCheckTabPage : public TSheetTabPage, private TInspectionHost {
    Q_OBJECT
public:
    TMainBoardCheckTabPage(TPageHost& host, TBoardCheckHost& check, QWidget* sheet);
    ~TMainBoardCheckTabPage() override;

    // Fixed texts, the waiting state for the model (Step 1 alone, mask shown,
    // markers white, hold unchecked); the typed serial stays.
    void ModelChanged(const TFunctionMenuLayout& layout) override;

    // Whites every step marker; the buttons keep their state.
    void ResetSteps();
    // Lists the log of choice (the all-models item or a model name): 0 listed,
    // 1 no such log (the list is left as it was).
    int ListInspectionLog(const std::string& choice);
    // Writes this board's line to both logs and lists again: false when a log
    // could not be written.
    bool AppendInspectionLog();

    // The five steps, each in the step frame.
    void InstallMainFw();
    void SendBackupParams();
    void InstallDateTime();
    void InitBoardData();
    void InstallInspectionFw();
    // Saves the board's error history and parameter set: 0 saved, 1 not.
    int SaveBoardData();

    // Runs a step with other parts in place of its own (its number says which).
    void SetStep(const TInspectionStep& step);
    const TInspectionProcedure& Procedure() const { return procedure_; }

    // Handlers of the page's controls.
    void BC_ResetButtonClick();
    void BC_OpeHoldCheckBoxClick();
    void BC_BdSerialEditKeyPress();
    void BC_StpButtonClick(int step);
    void BC_LogModelSelComboBoxChange();
    void BC_LogModelSelComboBoxEnter();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // TInspectionHost
    std::string SerialText() const override;
    void ClearArpCache() override;
    void WarnNoSerial() override;
    bool AskSerialConfirm(const std::string& serial) override;
    bool AskStepStart(const std::string& title) override;
    void BeginBusy(int kind) override;
    void EndBusy() override;
    void ShowStepFailure(const std::string& title, const std::string& text, bool error) override;
    void ShowStepDone(const std::string& title, const std::string& text) override;
    bool AppendLog() override;
    void WarnLogFailed() override;
    void ClearSerial() override;
    void StateChanged(const TInspectionProcedure& procedure) override;

    void BuildSheet();
    TBoardInspectionSteps& Steps();
    void SerialEdited(const QString& text);
    std::string AllModelsText() const;

    TBoardCheckHost& check_;
    TInspectionProcedure procedure_{*this};
    std::unique_ptr<TBoardInspectionSteps> steps_;
    std::array<std::optional<TInspectionStep>, kInspectionStepCount> replaced_;
};

// The five-step board inspection: the serial confirmation, the frame every step
// runs in, the step lock and the end of a board's cycle. The steps' own work and
// every box come through the host, so the page only shows this state.
#pragma once

#include "boardcheck/StepLock.h"

#include <functional>
#include <string>

// What a step's own work reports.
struct TStepWorkResult {
    bool ok = false;
    bool error = false;          // failure box with the error icon instead of the warning icon
    std::string failTitle;       // empty: the step's title
    std::string failText;
};

// One step: its number (1 to 5), its box texts and its parts. An empty
// chooseFile or check is skipped; chooseFile and check return false to end the
// step (the check has shown its own message).
struct TInspectionStep {
    int number = 1;
    int busyKind = 0;            // kind of the processing notice of the busy state
    std::string title;
    std::string doneText;
    std::function<bool()> chooseFile;
    std::function<bool()> check;
    std::function<TStepWorkResult()> work;
};

enum class TStepOutcome { NoSerial, Cancelled, CheckFailed, Failed, Done };

class TInspectionProcedure;

class TInspectionHost {
public:
    virtual ~TInspectionHost() = default;
    virtual std::string SerialText() const = 0;
    virtual void ClearArpCache() = 0;
    virtual void WarnNoSerial() = 0;
    virtual bool AskSerialConfirm(const std::string& serial) = 0;
    virtual bool AskStepStart(const std::string& title) = 0;
    virtual void BeginBusy(int kind) = 0;
    virtual void EndBusy() = 0;
    virtual void ShowStepFailure(const std::string& title, const std::string& text, bool error) = 0;
    virtual void ShowStepDone(const std::string& title, const std::string& text) = 0;
    // Adds the inspection log line; false when the log could not be written.
    virtual bool AppendLog() = 0;
    virtual void WarnLogFailed() = 0;
    virtual void ClearSerial() = 0;
    // Markers, buttons, mask or group boxes changed.
    virtual void StateChanged(const TInspectionProcedure& procedure) = 0;
};

class TInspectionProcedure {
public:
    explicit TInspectionProcedure(TInspectionHost& host);

    const TInspectionSteps& Steps() const { return Steps_; }
    const TStepButtons& Buttons() const { return Buttons_; }
    bool SerialConfirmed() const { return SerialConfirmed_; }

    // Enter in the serial field.
    void ConfirmSerial();
    // A step button: the serial check, then the step in its frame.
    TStepOutcome RunStep(const TInspectionStep& step);
    // Whites every marker; the buttons keep their state.
    void ResetSteps();
    // The hold box was checked or unchecked.
    void SetHoldReleased(bool released);
    // The waiting state of a new model: markers white, Step 1 alone, mask shown,
    // hold taken back; the serial field keeps its text.
    void EnterWaiting(bool clockOffered);

private:
    void EndCycle();

    TInspectionHost& Host_;
    TInspectionSteps Steps_;
    TStepButtons Buttons_ = WaitingStepButtons();
    bool SerialConfirmed_ = false;
};

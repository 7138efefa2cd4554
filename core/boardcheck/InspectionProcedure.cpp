#include "boardcheck/InspectionProcedure.h"

#include "ui/BusyState.h"

TInspectionProcedure::TInspectionProcedure(TInspectionHost& host) : Host_(host) {}

void TInspectionProcedure::ConfirmSerial() {
    Host_.ClearArpCache();
    const std::string serial = Host_.SerialText();
    if (serial.empty()) {
        Host_.WarnNoSerial();
        return;
    }
    if (!Host_.AskSerialConfirm(serial)) return;
    SerialConfirmed_ = true;
    Host_.StateChanged(*this);
}

TStepOutcome TInspectionProcedure::RunStep(const TInspectionStep& step) {
    if (Host_.SerialText().empty()) {
        Host_.WarnNoSerial();
        return TStepOutcome::NoSerial;
    }
    Host_.ClearArpCache();
    if (step.chooseFile && !step.chooseFile()) return TStepOutcome::Cancelled;
    if (!Host_.AskStepStart(step.title)) return TStepOutcome::Cancelled;
    if (step.check && !step.check()) return TStepOutcome::CheckFailed;

    TStepWorkResult result;
    {
        // The window busy and the processing notice open over the work and
        // its failure box, given back on every way out, a throw included.
        const TBusyScope busy([this, &step](bool enabled) {
            if (enabled)
                Host_.EndBusy();
            else
                Host_.BeginBusy(step.busyKind);
        });
        result = step.work ? step.work() : TStepWorkResult{};
        if (!result.ok)
            Host_.ShowStepFailure(result.failTitle.empty() ? step.title : result.failTitle, result.failText,
                                  result.error);
    }
    if (!result.ok)
        return TStepOutcome::Failed;
    Steps_.doneStep = step.number;
    Host_.StateChanged(*this);
    const bool last = step.number == kInspectionStepCount;
    if (last && !Host_.AppendLog()) Host_.WarnLogFailed();
    Host_.ShowStepDone(step.title, step.doneText);
    Buttons_ = StepButtonsAfter(step.number, Steps_.holdReleased, Steps_.clockOffered);
    if (last) EndCycle();
    Host_.StateChanged(*this);
    return TStepOutcome::Done;
}

void TInspectionProcedure::ResetSteps() {
    Steps_.doneStep = 0;
    Host_.StateChanged(*this);
}

void TInspectionProcedure::SetHoldReleased(bool released) {
    Steps_.holdReleased = released;
    Buttons_ = StepButtonsOnHold(Steps_, Buttons_);
    Host_.StateChanged(*this);
}

void TInspectionProcedure::EnterWaiting(bool clockOffered) {
    Steps_ = TInspectionSteps{0, false, clockOffered};
    Buttons_ = WaitingStepButtons();
    SerialConfirmed_ = false;
    Host_.StateChanged(*this);
}

void TInspectionProcedure::EndCycle() {
    Host_.ClearSerial();
    SerialConfirmed_ = false;
    Steps_.doneStep = 0;
}

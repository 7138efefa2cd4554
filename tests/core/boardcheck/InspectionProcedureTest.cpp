#include "boardcheck/InspectionProcedure.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace InspectionProcedureTest {

// Answers every box from its fields and writes down what happened, in order.
class TFakeHost : public TInspectionHost {
public:
    std::string Serial = "AB123";
    bool SerialYes = true;
    bool StartOk = true;
    bool LogOk = true;
    std::vector<std::string> Events;

    std::string SerialText() const override { return Serial; }
    void ClearArpCache() override { Events.push_back("arp"); }
    void WarnNoSerial() override { Events.push_back("warn-serial"); }
    bool AskSerialConfirm(const std::string& serial) override {
        Events.push_back("ask-serial " + serial);
        return SerialYes;
    }
    bool AskStepStart(const std::string& title) override {
        Events.push_back("ask-start " + title);
        return StartOk;
    }
    void BeginBusy(int) override { Events.push_back("busy"); }
    void EndBusy() override { Events.push_back("idle"); }
    void ShowStepFailure(const std::string& title, const std::string& text, bool error) override {
        Events.push_back(std::string(error ? "error " : "fail ") + title + ": " + text);
    }
    void ShowStepDone(const std::string& title, const std::string& text) override {
        Events.push_back("done " + title + ": " + text);
    }
    bool AppendLog() override {
        Events.push_back("log");
        return LogOk;
    }
    void WarnLogFailed() override { Events.push_back("warn-log"); }
    void ClearSerial() override {
        Events.push_back("clear-serial");
        Serial.clear();
    }
    void StateChanged(const TInspectionProcedure&) override {}
};

TInspectionStep Step(int number, bool workOk = true, bool file = true, bool check = true) {
    TInspectionStep step;
    step.number = number;
    step.title = "S" + std::to_string(number);
    step.doneText = "ok";
    step.chooseFile = [file] { return file; };
    step.check = [check] { return check; };
    step.work = [workOk] { return TStepWorkResult{workOk, false, "", "broken"}; };
    return step;
}

TEST(InspectionProcedure, SerialConfirmation) {
    struct TCase { std::string serial; bool yes; bool confirmed; std::vector<std::string> events; };
    const TCase cases[] = {
        {"", true, false, {"arp", "warn-serial"}},
        {"AB1", false, false, {"arp", "ask-serial AB1"}},
        {"AB1", true, true, {"arp", "ask-serial AB1"}},
    };
    for (const auto& c : cases) {
        TFakeHost host;
        host.Serial = c.serial;
        host.SerialYes = c.yes;
        TInspectionProcedure procedure(host);
        procedure.ConfirmSerial();
        EXPECT_EQ(procedure.SerialConfirmed(), c.confirmed) << c.serial;
        EXPECT_EQ(host.Events, c.events) << c.serial;
    }
}

TEST(InspectionProcedure, FramePaths) {
    struct TCase {
        const char* name;
        std::string serial;
        TInspectionStep step;
        bool startOk;
        TStepOutcome outcome;
        std::vector<std::string> events;
    };
    const TCase cases[] = {
        {"no serial", "", Step(2), true, TStepOutcome::NoSerial, {"warn-serial"}},
        {"file cancelled", "A", Step(2, true, false), true, TStepOutcome::Cancelled, {"arp"}},
        {"confirmation cancelled", "A", Step(2), false, TStepOutcome::Cancelled, {"arp", "ask-start S2"}},
        {"check failed", "A", Step(2, true, true, false), true, TStepOutcome::CheckFailed,
         {"arp", "ask-start S2"}},
        {"work failed", "A", Step(2, false), true, TStepOutcome::Failed,
         {"arp", "ask-start S2", "busy", "fail S2: broken", "idle"}},
        {"success", "A", Step(2), true, TStepOutcome::Done, {"arp", "ask-start S2", "busy", "idle", "done S2: ok"}},
    };
    for (const auto& c : cases) {
        TFakeHost host;
        TInspectionProcedure procedure(host);
        procedure.RunStep(Step(1));
        host.StartOk = c.startOk;
        host.Serial = c.serial;
        host.Events.clear();
        const TStepButtons before = procedure.Buttons();

        EXPECT_EQ(procedure.RunStep(c.step), c.outcome) << c.name;
        EXPECT_EQ(host.Events, c.events) << c.name;
        const bool done = c.outcome == TStepOutcome::Done;
        EXPECT_EQ(procedure.Steps().doneStep, done ? 2 : 1) << c.name;
        EXPECT_EQ(procedure.Buttons(), done ? StepButtonsAfter(2, false, true) : before) << c.name;
    }
}

TEST(InspectionProcedure, FailureTitleAndIconComeFromTheWork) {
    TFakeHost host;
    TInspectionProcedure procedure(host);
    TInspectionStep step = Step(3);
    step.chooseFile = nullptr;
    step.work = [] { return TStepWorkResult{false, true, "Other", "gone"}; };
    EXPECT_EQ(procedure.RunStep(step), TStepOutcome::Failed);
    EXPECT_EQ(host.Events, (std::vector<std::string>{"arp", "ask-start S3", "busy", "error Other: gone", "idle"}));
}

// A step whose work throws (the application reports it and goes on) gives
// the window and the processing notice back; the step stays undone.
TEST(InspectionProcedure, AStepThatThrowsGivesItsHoldsBack) {
    TFakeHost host;
    TInspectionProcedure procedure(host);
    TInspectionStep step = Step(1);
    step.work = []() -> TStepWorkResult { throw std::runtime_error("step"); };
    EXPECT_THROW(procedure.RunStep(step), std::runtime_error);
    EXPECT_EQ(host.Events, (std::vector<std::string>{"arp", "ask-start S1", "busy", "idle"}));
    EXPECT_EQ(procedure.Steps().doneStep, 0);
}

TEST(InspectionProcedure, LastStepLogsAndEndsTheCycle) {
    for (bool logOk : {true, false}) {
        TFakeHost host;
        host.LogOk = logOk;
        TInspectionProcedure procedure(host);
        procedure.ConfirmSerial();
        for (int number = 1; number <= 5; ++number) {
            ASSERT_TRUE(procedure.Buttons()[number - 1]) << number;
            ASSERT_EQ(procedure.RunStep(Step(number)), TStepOutcome::Done) << number;
        }
        std::vector<std::string> tail(host.Events.end() - 5, host.Events.end());
        std::vector<std::string> expected{"idle", "log", "done S5: ok", "clear-serial"};
        if (!logOk) expected.insert(expected.begin() + 2, "warn-log");
        else expected.insert(expected.begin(), "busy");
        EXPECT_EQ(tail, expected) << logOk;
        EXPECT_TRUE(host.Serial.empty());
        EXPECT_FALSE(procedure.SerialConfirmed());
        EXPECT_EQ(procedure.Steps().doneStep, 0);
        EXPECT_EQ(procedure.Buttons(), WaitingStepButtons());
    }
}

TEST(InspectionProcedure, HoldResetAndModelChange) {
    TFakeHost host;
    TInspectionProcedure procedure(host);
    procedure.EnterWaiting(false);
    procedure.ConfirmSerial();
    procedure.SetHoldReleased(true);
    EXPECT_EQ(procedure.Buttons(), (TStepButtons{true, true, false, true, true}));
    ASSERT_EQ(procedure.RunStep(Step(4)), TStepOutcome::Done);
    EXPECT_EQ(procedure.Buttons(), (TStepButtons{true, true, false, true, true}));

    procedure.ResetSteps();
    EXPECT_EQ(procedure.Steps().doneStep, 0);
    EXPECT_EQ(procedure.Buttons(), (TStepButtons{true, true, false, true, true}));
    procedure.SetHoldReleased(false);
    EXPECT_EQ(procedure.Buttons(), WaitingStepButtons());

    ASSERT_EQ(procedure.RunStep(Step(1)), TStepOutcome::Done);
    procedure.EnterWaiting(true);
    EXPECT_EQ(procedure.Steps().doneStep, 0);
    EXPECT_FALSE(procedure.Steps().holdReleased);
    EXPECT_FALSE(procedure.SerialConfirmed());
    EXPECT_EQ(procedure.Buttons(), WaitingStepButtons());
    EXPECT_EQ(host.Serial, "AB123");
}

}  // namespace InspectionProcedureTest

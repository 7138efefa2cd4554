#include "transport/TransferRoutine.h"

#include "support/FakeNet.h"
#include "support/MessageIds.h"
#include "support/ScriptedPrompt.h"
#include "support/TestBytes.h"
#include "transport/TftpPacket.h"
#include "ui/UiDispatcher.h"
#include "ui/WorkScope.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace TransferRoutineTest {

struct TRecordingView : TTransferView {
    std::vector<int> bars;
    std::vector<std::pair<int, int>> widths;
    std::vector<uint32_t> lamps;
    void SetProgressBarWidth(int px) override { bars.push_back(px); }
    void SetHeaderWidths(int a, int b) override { widths.emplace_back(a, b); }
    void SetProcessLamp(uint32_t c) override { lamps.push_back(c); }
};

struct Fixture {
    std::shared_ptr<TFakeNet> net = std::make_shared<TFakeNet>();
    TFakePrinter printer{net};
    TLanTarget target;
    TTransferContext ctx;
    TCommJobRoutine routine{ctx};
    TTransferRoutine transfer{routine};
    TScriptedPrompt prompt;
    std::vector<int> pauses;

    Fixture()
    {
        target.Set("10.0.0.2", 69);
        ctx.Target = &target;
        ctx.SocketFactory = net->Factory();
        ctx.ReceiveWaitMs = 40;
        ctx.JobStartWaitMs = 0;
        ctx.SendEndWaitMs = 0;
        routine.CancelDelayMs = 0;
        transfer.Pause = [this](int ms) { pauses.push_back(ms); };
    }
};

TEST(TransferRoutineTest, GetJobsFillTheirBuffer)
{
    struct Case { int job; TJobBuffer buffer; };
    for (const Case c : {Case{12, TJobBuffer::ParamSet1}, Case{14, TJobBuffer::ErrorHistory},
                         Case{16, TJobBuffer::SpeedRipple}, Case{19, TJobBuffer::ParamSet2},
                         Case{22, TJobBuffer::Transfer}}) {
        Fixture f;
        f.printer.Files["f.bin"] = Pattern(1500, 0);
        EXPECT_EQ(f.transfer.TransferFile(false, "f.bin", 530, c.job), TR_DONE) << c.job;
        EXPECT_EQ(f.ctx.Buffer(c.buffer), Pattern(1500, 0)) << c.job;
        EXPECT_EQ(f.ctx.State.load(), CJS_DONE);
        EXPECT_EQ(f.ctx.ErrorHistoryReceived, c.job == 14 ? 1 : 0);
        EXPECT_EQ(f.ctx.SpeedRippleReceived, c.job == 16 ? 1 : 0);
        EXPECT_EQ(f.ctx.TransferIdle.load(), 1);
        EXPECT_EQ(f.ctx.ShowTransferErrors, 1);
        EXPECT_EQ(f.ctx.LinkKind, 1);
    }
}

TEST(TransferRoutineTest, PutJobsSendTheirBuffer)
{
    struct Case { int job; TJobBuffer buffer; };
    for (const Case c : {Case{10, TJobBuffer::Transfer}, Case{13, TJobBuffer::ParamSet1},
                         Case{20, TJobBuffer::ParamSet2}, Case{23, TJobBuffer::Transfer}}) {
        Fixture f;
        f.ctx.Buffer(c.buffer) = Pattern(1024, 0);
        EXPECT_EQ(f.transfer.TransferFile(false, "up.bin", 531, c.job), TR_DONE) << c.job;
        EXPECT_EQ(f.printer.Received["up.bin"], Pattern(1024, 0)) << c.job;
    }
}

TEST(TransferRoutineTest, FirmwareSendDrawsItsProgressBar)
{
    Fixture f;
    TRecordingView view;
    f.ctx.View = &view;
    f.ctx.ProgressIntervalMs = 0;  // every block
    f.ctx.Buffer(TJobBuffer::Transfer) = Pattern(2000, 0);
    ASSERT_EQ(f.transfer.TransferFile(false, "engine.jfl", 524, 10), TR_DONE);
    // Acks of 0, 512, 1024, 1536 and 2000 bytes; then the bar is put away.
    EXPECT_EQ(view.bars, (std::vector<int>{0, 50, 102, 152, 200, 0}));
    EXPECT_EQ(view.widths.front(), (std::pair<int, int>{240, 0}));
    EXPECT_EQ(view.widths.back(), (std::pair<int, int>{0, 240}));
    EXPECT_EQ(view.lamps, (std::vector<uint32_t>{kLampBusy, kLampIdle}));
}

TEST(TransferRoutineTest, ProgressReachesTheUiAtMostEveryIntervalAndAlwaysAtTheEnd)
{
    using Clock = std::chrono::steady_clock;
    struct TStatusView : TRecordingView {
        int statuses = 0;
        void ShowStatus(const std::string&) override { ++statuses; }
    };
    // A firmware send to a printer that takes 2 ms per block, and a quick 1 MiB read.
    for (const int job : {10, 22}) {
        Fixture f;
        TStatusView view;
        f.ctx.View = &view;
        f.ctx.ProgressIntervalMs = 60;
        f.printer.AcceptData = [](uint16_t) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return true;
        };
        f.ctx.Buffer(TJobBuffer::Transfer) = Pattern(64 * 512 + 10, 1);
        f.printer.Files["big.bin"] = Pattern(2048 * 512 + 10, 2);
        const auto t0 = Clock::now();
        ASSERT_EQ(f.transfer.TransferFile(false, "big.bin", 530, job), TR_DONE) << job;
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0).count();
        const size_t bound = static_cast<size_t>(ms / 60 + 3);
        // Two set-up lines, then the counts.
        EXPECT_LE(static_cast<size_t>(view.statuses), 2 + bound) << job;
        EXPECT_GE(view.statuses, 4) << job;  // at least the first and the last count
        if (job == 10) {
            // The first count, the whole image, then the bar is put away.
            ASSERT_GE(view.bars.size(), 3u);
            EXPECT_LE(view.bars.size(), bound + 1);
            EXPECT_EQ(view.bars.front(), 0);
            EXPECT_EQ(view.bars[view.bars.size() - 2], 200);
            EXPECT_EQ(view.bars.back(), 0);
        } else {
            EXPECT_EQ(f.ctx.Buffer(TJobBuffer::Transfer), Pattern(2048 * 512 + 10, 2));
        }
    }
}

TEST(TransferRoutineTest, PrinterErrorTextsGiveTheirResults)
{
    struct Case { const char* text; int result; };
    const Case cases[] = {
        {"File Not Found", TR_REFUSED},
        {"Invalid request code", TR_REFUSED},
        {"Not allowed to write", TR_REFUSED},
        {"Could not open file", TR_REFUSED},
        {"not allowed to write", TR_REFUSED},  // unlisted: still a refusal, never success
        {"Disk full", TR_REFUSED},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.ctx.Buffer(TJobBuffer::Transfer) = {1, 2, 3};
        f.printer.Errors["x"].push_back(c.text);
        EXPECT_EQ(f.transfer.TransferFile(false, "x", 530, 22), c.result) << c.text;
        EXPECT_EQ(f.ctx.PrinterErrorText, c.text);
        EXPECT_EQ(f.ctx.Buffer(TJobBuffer::Transfer), (std::vector<uint8_t>{1, 2, 3}));
        EXPECT_EQ(f.printer.Requests("x"), 1);
        EXPECT_TRUE(f.pauses.empty());
    }
}

// A dispatcher whose waits also run what a window timer would run meanwhile.
struct TTimerDuringWait final : TUiDispatcher {
    std::function<void()> Timer;
    int Pumps = 0;
    void RunOnUi(const std::function<void()>& fn) override { fn(); }
    void PumpUntil(const std::function<bool()>& done) override
    {
        ++Pumps;
        if (Timer)
            Timer();
        TUiDispatcher::PumpUntil(done);
    }
};

TEST(TransferRoutineTest, ATransferStartedDuringAnothersWaitIsRefusedAndTheOuterKeepsItsData)
{
    // The outer get is served at once, or after one busy answer whose pause
    // also services the window.
    for (const bool busyFirst : {false, true}) {
        Fixture f;
        TTransferRoutine plainPause(f.routine);
        f.transfer.Pause = plainPause.Pause;
        f.transfer.BusyPauseMs = 20;
        f.printer.Files["param.prm"] = Pattern(2000, 3);
        f.printer.Files["Sys.rpt"] = Pattern(64, 4);
        if (busyFirst)
            f.printer.Errors["param.prm"] = {"Sorry. Occupied"};
        f.ctx.Buffer(TJobBuffer::Transfer) = Pattern(16, 5);

        TTimerDuringWait dispatcher;
        std::vector<int> nested;
        dispatcher.Timer = [&] {
            f.ctx.ShowTransferErrors = 0;  // as a quiet poll clears it before its call
            nested.push_back(f.transfer.TransferFile(false, "Sys.rpt", 530, 22));
            EXPECT_EQ(f.ctx.ShowTransferErrors, 0);
            EXPECT_EQ(f.ctx.TransferIdle.load(), 0);
            EXPECT_EQ(f.ctx.TransferFileName, "param.prm");
            f.ctx.ShowTransferErrors = 1;
        };
        TUiDispatcher* previous = SetUiDispatcher(&dispatcher);
        const int outer = f.transfer.TransferFile(false, "param.prm", 528, 12);
        SetUiDispatcher(previous);

        ASSERT_FALSE(nested.empty()) << busyFirst;
        EXPECT_EQ(nested, std::vector<int>(nested.size(), TR_BUSY)) << busyFirst;
        EXPECT_EQ(outer, TR_DONE) << busyFirst;
        EXPECT_EQ(f.ctx.Buffer(TJobBuffer::ParamSet1), Pattern(2000, 3)) << busyFirst;
        EXPECT_EQ(f.ctx.Buffer(TJobBuffer::Transfer), Pattern(16, 5)) << busyFirst;
        EXPECT_EQ(f.printer.Requests("Sys.rpt"), 0) << busyFirst;
        EXPECT_EQ(f.printer.Requests("param.prm"), busyFirst ? 2 : 1) << busyFirst;
        EXPECT_EQ(f.ctx.TransferIdle.load(), 1) << busyFirst;
        EXPECT_TRUE(f.prompt.Boxes().empty()) << busyFirst;
    }
}

TEST(TransferRoutineTest, BusyAnswersAreRetriedUpToTenAttempts)
{
    {
        Fixture f;
        for (int i = 0; i < 12; ++i)
            f.printer.Errors["param.prm"].push_back(i % 2 ? "Transfer not ready" : "Sorry. Occupied");
        EXPECT_EQ(f.transfer.TransferFile(false, "param.prm", 528, 19), TR_BUSY);
        EXPECT_EQ(f.printer.Requests("param.prm"), 10);
        EXPECT_EQ(f.pauses, std::vector<int>(9, 1000));
        EXPECT_TRUE(f.ctx.PrinterErrorText.empty());
    }
    {
        Fixture f;
        f.printer.Files["param.prm"] = Pattern(600, 0);
        f.printer.Errors["param.prm"] = {"Sorry. Occupied", "Sorry. Occupied"};
        EXPECT_EQ(f.transfer.TransferFile(false, "param.prm", 528, 19), TR_DONE);
        EXPECT_EQ(f.printer.Requests("param.prm"), 3);
        EXPECT_EQ(f.ctx.Buffer(TJobBuffer::ParamSet2), Pattern(600, 0));
    }
    {
        Fixture f;
        f.printer.Errors["Sys.rpt"] = {"Sorry. Occupied", "Sorry. Occupied"};
        EXPECT_EQ(f.transfer.TransferFile(false, "Sys.rpt", 530, 22), TR_BUSY);
        EXPECT_EQ(f.printer.Requests("Sys.rpt"), 1);
        EXPECT_TRUE(f.pauses.empty());
    }
}

TEST(TransferRoutineTest, UnansweredReadTimesOutAfterNineSends)
{
    Fixture f;
    f.printer.Silent["param.prm"] = true;
    f.ctx.ShowTransferErrors = 1;
    EXPECT_EQ(f.transfer.TransferFile(false, "param.prm", 528, 12), TR_FAILED);
    EXPECT_EQ(f.printer.Requests("param.prm"), 9);
    EXPECT_EQ(f.ctx.State.load(), CJS_ERROR);
    ASSERT_EQ(f.prompt.Boxes().size(), 1u);  // the thread's 1598 box
    EXPECT_EQ(f.prompt.Boxes()[0].flags & MB_ICONMASK, MB_ICONERROR);
}

TEST(TransferRoutineTest, ProbesAndQuickProbesFailAfterOneWait)
{
    for (const char* name : {"Ope.mod", "OrvikModuleId", "Main.ver"}) {
        Fixture f;
        f.printer.Silent[name] = true;
        f.ctx.RetryOnTimeout = std::string(name) == "Main.ver" ? 0 : 1;
        f.ctx.ShowTransferErrors = 0;
        EXPECT_EQ(f.transfer.TransferFile(false, name, 530, 22), TR_FAILED);
        EXPECT_EQ(f.printer.Requests(name), 1) << name;
        EXPECT_EQ(f.ctx.RetryOnTimeout, 1);
        EXPECT_TRUE(f.prompt.Boxes().empty());  // quiet: the caller cleared the notice
    }
}

TEST(TransferRoutineTest, LostAcksAreResentAndTheWriteCompletes)
{
    Fixture f;
    int dropped = 0;
    f.printer.AcceptData = [&](uint16_t block) { return !(block == 2 && dropped++ < 3); };
    f.ctx.Buffer(TJobBuffer::Transfer) = Pattern(3000, 0);
    EXPECT_EQ(f.transfer.TransferFile(false, "up", 531, 23), TR_DONE);
    EXPECT_EQ(f.printer.Received["up"], Pattern(3000, 0));
}

TEST(TransferRoutineTest, CancelDuringAWriteTellsThePrinterOnce)
{
    Fixture f;
    f.ctx.Buffer(TJobBuffer::Transfer) = Pattern(512 * 40, 0);
    f.printer.AcceptData = [&](uint16_t block) {
        if (block == 5)
            f.routine.Cancel();
        return true;
    };
    f.ctx.ShowTransferErrors = 1;
    EXPECT_EQ(f.transfer.TransferFile(false, "up", 531, 23), TR_FAILED);
    EXPECT_EQ(f.ctx.State.load(), CJS_CANCEL);
    const auto sent = f.net->Sent();
    const auto cancel = BuildTftpError(0, "User cancelled transfer");
    EXPECT_EQ(std::count(sent.begin(), sent.end(), cancel), 1);
    ASSERT_EQ(f.prompt.Boxes().size(), 1u);  // the routine's cancel notice only
    EXPECT_EQ(f.prompt.Boxes()[0].flags & MB_ICONMASK, MB_ICONINFORMATION);
}

// A cancel pressed once a write's last block has gone waits for the printer's
// answer and tells what the printer has: the whole file when it acknowledged
// it, maybe the whole file when no answer came; nothing more is sent either
// way (no resend of the last block). The function's earlier writes are told
// as held, and nothing after the cancel is.
TEST(TransferRoutineTest, ACancelPastTheLastBlockTellsWhatThePrinterHolds)
{
    const TMessageIds texts({{MSGBOX_TFTP_CANCEL_FILE_WHOLE, "whole %s"},
                             {MSGBOX_TFTP_CANCEL_FILE_MAYBE, "maybe %s"},
                             {MSGBOX_TFTP_CANCEL_FILES_HELD, "held %s"}});
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "answered" : "unanswered");
        Fixture f;
        const TWorkScope function;  // the function's work
        f.ctx.Buffer(TJobBuffer::Transfer) = Pattern(50, 1);
        ASSERT_EQ(f.transfer.TransferFile(false, "first.bin", 531, 23), TR_DONE);
        f.ctx.Buffer(TJobBuffer::Transfer) = Pattern(512 * 3 + 100, 0);
        f.printer.AcceptData = [&](uint16_t block) {
            if (block < 4)
                return true;
            f.routine.Cancel();
            return answered;
        };
        EXPECT_EQ(f.transfer.TransferFile(false, "up", 531, 23), TR_FAILED);
        EXPECT_EQ(f.ctx.State.load(), CJS_CANCEL);
        EXPECT_EQ(f.ctx.LateCancel.load(), answered ? TLateCancel::FileWhole : TLateCancel::FileMaybeWhole);
        // The last block went once: it is not sent again after the cancel.
        const auto sent = f.net->Sent();
        EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [](const TBytes& d) {
                      return d.size() == 104 && d[0] == 0 && d[1] == 3;
                  }),
                  1);
        ASSERT_EQ(f.prompt.Boxes().size(), 1u);
        EXPECT_EQ(f.prompt.Boxes()[0].text, std::string(answered ? "whole up" : "maybe up") + "\nheld first.bin");
        // Nothing the function does after it is sent.
        EXPECT_EQ(f.transfer.TransferFile(false, "next.bin", 531, 23), TR_FAILED);
        EXPECT_EQ(f.net->Sent().size(), sent.size());
        EXPECT_EQ(f.prompt.Boxes().size(), 1u);
    }
}

// A cancel pressed once the job's outcome is in but before its worker has
// ended (its last step, the lamp going idle) still ends the job cancelled:
// the outcome does not overwrite it, the one notice tells it (a write, that
// the printer holds the whole file; a read, the plain cancel), and the
// function goes no further.
TEST(TransferRoutineTest, ACancelAfterTheOutcomeBeforeTheWorkerEndsStillCancels)
{
    const TMessageIds texts({{MSGBOX_TFTP_CANCEL_FILE_WHOLE, "whole %s"}, {MSGBOX_TFTP_COMM_CANCEL, "cancelled"}});
    struct TCase { int job; const char* notice; TLateCancel late; };
    for (const TCase c : {TCase{23, "whole up", TLateCancel::FileWhole},
                          TCase{22, "cancelled", TLateCancel::None}}) {
        SCOPED_TRACE(c.job);
        Fixture f;
        const TWorkScope function;
        f.ctx.Buffer(TJobBuffer::Transfer) = Pattern(700, 0);
        f.printer.Files["up"] = Pattern(700, 1);
        struct TPressAtIdle : TTransferView {
            std::function<void()> Idle;
            void SetProcessLamp(uint32_t c) override
            {
                if (c == kLampIdle && Idle)
                    Idle();
            }
        } view;
        int stateAtPress = 0;
        bool runningAtPress = false;
        view.Idle = [&] {
            stateAtPress = f.ctx.State.load();
            runningAtPress = f.routine.Running();
            f.routine.Cancel();
        };
        f.ctx.View = &view;
        EXPECT_EQ(f.transfer.TransferFile(false, "up", 531, c.job), TR_FAILED);
        EXPECT_EQ(stateAtPress, CJS_DONE);
        EXPECT_TRUE(runningAtPress);
        EXPECT_EQ(f.ctx.State.load(), CJS_CANCEL);
        EXPECT_EQ(f.ctx.LateCancel.load(), c.late);
        ASSERT_EQ(f.prompt.Boxes().size(), 1u);
        EXPECT_EQ(f.prompt.Boxes()[0].text, c.notice);
        // Nothing the function does after it is sent or told.
        f.ctx.View = nullptr;
        const size_t sent = f.net->Sent().size();
        EXPECT_EQ(f.transfer.TransferFile(false, "next.bin", 531, 23), TR_FAILED);
        EXPECT_EQ(f.net->Sent().size(), sent);
        EXPECT_EQ(f.prompt.Boxes().size(), 1u);
    }
}

// The cancel of a window that closes with its transfer: the job stops as
// with the abort button, with no notice of the cancel.
TEST(TransferRoutineTest, AQuietCancelStopsTheJobWithoutItsNotice)
{
    Fixture f;
    f.ctx.Buffer(TJobBuffer::Transfer) = Pattern(512 * 40, 0);
    // Each write cancelled at its fifth block, the quiet way first.
    for (void (TCommJobRoutine::*cancel)() : {&TCommJobRoutine::CancelQuietly, &TCommJobRoutine::Cancel}) {
        f.printer.AcceptData = [&f, cancel](uint16_t block) {
            if (block == 5)
                (f.routine.*cancel)();
            return true;
        };
        EXPECT_EQ(f.transfer.TransferFile(false, "up", 531, 23), TR_FAILED);
        EXPECT_EQ(f.ctx.State.load(), CJS_CANCEL);
    }
    // Only the second, the abort button's, has its notice.
    EXPECT_EQ(f.prompt.Boxes().size(), 1u);
}

TEST(TransferRoutineTest, EmptyNameAndCodesWithoutAJobStartNothing)
{
    Fixture f;
    EXPECT_EQ(f.transfer.TransferFile(false, "", 530, 22), TR_FAILED);
    EXPECT_EQ(f.prompt.Boxes().size(), 1u);
    EXPECT_TRUE(f.net->Sent().empty());
    for (int job : {17, 18, 24, 25, 26, 6, -1, 27, 1000}) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(f.transfer.TransferFile(false, "x", 530, job), TR_FAILED) << job;
        EXPECT_EQ(f.ctx.State.load(), CJS_ERROR);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    }
    EXPECT_TRUE(f.net->Sent().empty());
}

TEST(TransferRoutineTest, SocketSetUpFailureReportsAnError)
{
    Fixture f;
    f.net->CreateResult = TSocketSetup::CreateFailed;
    f.ctx.ShowTransferErrors = 1;
    EXPECT_EQ(f.transfer.TransferFile(false, "x", 530, 22), TR_FAILED);
    EXPECT_EQ(f.prompt.Boxes().size(), 2u);  // the socket's box and the thread's
}

TEST(TransferRoutineTest, OutcomeOfADirectRun)
{
    EXPECT_EQ(TransferOutcome(CJS_DONE, ""), TR_DONE);
    EXPECT_EQ(TransferOutcome(CJS_ERROR, ""), TR_FAILED);
    EXPECT_EQ(TransferOutcome(CJS_CANCEL, ""), TR_FAILED);
    EXPECT_EQ(TransferOutcome(CJS_DONE, "Whatever"), TR_REFUSED);
    EXPECT_EQ(TransferOutcome(CJS_DONE, "Sorry. Occupied"), TR_BUSY);
}

TEST(TransferRoutineTest, RepeatedReadDeliversAndStops)
{
    Fixture f;
    f.printer.Files["Sys.rpt"] = Pattern(700, 0);
    f.ctx.LinkKind = 1;
    f.ctx.TransferFileName = "Sys.rpt";
    f.routine.SetJob(21);
    f.routine.Run();
    EXPECT_EQ(f.ctx.State.load(), CJS_DONE);
    EXPECT_EQ(f.ctx.Buffer(TJobBuffer::ParamSet1), Pattern(700, 0));
}

TEST(TransferRoutineTest, CountdownFollowsTheSerialTimeOut)
{
    struct TView : TCommDlgView {
        std::vector<std::string> texts;
        void SetCountdownText(const std::string& t) override { texts.push_back(t); }
    } view;
    TTransferContext ctx;
    TCommJobRoutine routine(ctx, &view);
    routine.RemainSeconds = 5000 / 1000;
    for (int i = 0; i < 6; ++i)
        routine.CountdownTick();
    EXPECT_EQ(routine.RemainSeconds, 0);
    ASSERT_EQ(view.texts.size(), 6u);
    EXPECT_FALSE(view.texts[4].empty());
    EXPECT_TRUE(view.texts[5].empty());
}

}  // namespace TransferRoutineTest

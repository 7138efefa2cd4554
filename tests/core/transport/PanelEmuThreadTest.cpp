// The panel emulator's loop, read and key threads against the in-memory
// printer: pacing after keys, cursor and blink clocks, failure counting and
// the panel reset, frame sizes, and the end of the loop.
#include "transport/PanelEmuThread.h"

#include "support/FakeNet.h"
#include "support/TestBytes.h"
#include "transport/PanelEmuHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace PanelEmuThreadTest {

struct TCycle {
    int label = 0;        // Label2
    int pacing = -1;      // Label1
    uint32_t colour = 0;  // Label1's colour (0: not set, the read failed)
    int pause = 0;
    bool drawn = false;
    uint8_t cursor = 0;
    uint8_t blink = 0;
};

// Records what the threads ask of the dialog. The loop runs on the test's
// direct dispatcher, so every call comes on the loop or a read/key thread,
// one at a time.
class TTestPanel : public TPanelEmuHost {
public:
    using TPanelEmuHost::TPanelEmuHost;

    std::vector<TCycle> cycles;
    std::vector<std::vector<uint8_t>> frames;
    std::vector<uint32_t> readLamps, writeLamps;
    std::vector<bool> enables;
    int resets = 0, unchecks = 0, ends = 0;
    std::vector<int> begins;
    // Called at the start of cycle n (1-based), before its read.
    std::function<void(int n)> OnCycle;
    int stopAfter = 1;
    PanelEmuThread* loop = nullptr;

    void ShowCycleCounter(int value) override
    {
        cycles.push_back({});
        cycles.back().label = value;
        const int n = static_cast<int>(cycles.size());
        if (OnCycle)
            OnCycle(n);
        if (n >= stopAfter)
            loop->RequestTerminate();
    }
    void ShowPacingCounter(int value) override { cycles.back().pacing = value; }
    void SetPacingColour(uint32_t colour) override { cycles.back().colour = colour; }
    void Sleep(int ms) override { cycles.back().pause = ms; }
    void DrawPanelData(uint8_t cursor, uint8_t blink, const std::vector<uint8_t>& frame) override
    {
        cycles.back().drawn = true;
        cycles.back().cursor = cursor;
        cycles.back().blink = blink;
        frames.push_back(frame);
    }
    void SetReadLamp(uint32_t c) override { readLamps.push_back(c); }
    void SetWriteLamp(uint32_t c) override { writeLamps.push_back(c); }
    void EnablePanel(bool on) override { enables.push_back(on); }
    void ResetPanel() override { ++resets; }
    void UncheckBootModeMenu() override { ++unchecks; }
    void BeginProcess(int kind) override { begins.push_back(kind); }
    void EndProcess() override { ++ends; }
};

struct Fixture {
    std::shared_ptr<TFakeNet> net = std::make_shared<TFakeNet>();
    TFakePrinter printer{net};
    TLanTarget target;
    TTransferContext ctx;
    std::mutex lock;
    TTestPanel panel{ctx, lock};

    Fixture()
    {
        target.Set("10.0.0.2", 69);
        ctx.Target = &target;
        ctx.SocketFactory = net->Factory();
        ctx.ReceiveWaitMs = 20;
        ctx.JobStartWaitMs = 0;
        ctx.SendEndWaitMs = 0;
        printer.Files["PnlDt"] = Pattern(kPanelFrameSize, 3);
    }

    // Runs the loop for n cycles; plan[i] 'F' makes read i+1 fail (printer refusal).
    void Run(int n, const std::string& plan = {})
    {
        panel.stopAfter = n;
        auto previous = panel.OnCycle;
        panel.OnCycle = [&, previous](int cycle) {
            if (static_cast<size_t>(cycle) <= plan.size() && plan[static_cast<size_t>(cycle) - 1] == 'F')
                printer.Errors["PnlDt"].push_back("Not allowed to access");
            if (previous)
                previous(cycle);
        };
        PanelEmuThread loop(panel, true);
        panel.loop = &loop;
        loop.Resume();
        panel.WaitForEnd(loop);
    }

    void SendKey(const std::vector<uint8_t>& key)
    {
        ctx.Buffer(TJobBuffer::RemoteKey) = key;
        panel.SendRemoteKey();
    }
};

std::vector<int> Pacing(const TTestPanel& p)
{
    std::vector<int> v;
    for (const TCycle& c : p.cycles)
        v.push_back(c.pacing);
    return v;
}

std::vector<int> Pauses(const TTestPanel& p)
{
    std::vector<int> v;
    for (const TCycle& c : p.cycles)
        v.push_back(c.pause);
    return v;
}

TEST(PanelEmuThreadTest, KeysPaceTheNextReadsFast)
{
    struct Case { int keys; int fast; };
    for (const Case c : {Case{1, 5}, Case{2, 10}}) {
        Fixture f;
        f.panel.OnCycle = [&](int n) {
            if (n == 1)
                for (int k = 0; k < c.keys; ++k)
                    f.SendKey({0x01, static_cast<uint8_t>(0x10 + k)});
        };
        f.Run(c.fast + 2);
        std::vector<int> pacing, pauses;
        for (int i = c.fast; i > 0; --i) {
            pacing.push_back(i);
            pauses.push_back(100);
        }
        pacing.insert(pacing.end(), {0, 0});
        pauses.insert(pauses.end(), {250, 250});
        EXPECT_EQ(Pacing(f.panel), pacing) << c.keys;
        EXPECT_EQ(Pauses(f.panel), pauses) << c.keys;
        for (size_t i = 0; i < f.panel.cycles.size(); ++i)
            EXPECT_EQ(f.panel.cycles[i].colour, i < static_cast<size_t>(c.fast) ? kPacingFastColour : kPacingSlowColour);
        EXPECT_EQ(f.printer.Received["RmtKey"], (std::vector<uint8_t>{0x01, static_cast<uint8_t>(0x10 + c.keys - 1)}));
        EXPECT_EQ(f.panel.KeyWriteFlag.load(), 0);
        std::vector<uint32_t> lamps;
        for (int k = 0; k < c.keys; ++k)
            lamps.insert(lamps.end(), {kPanelLampOff, kPanelLampOk});
        EXPECT_EQ(f.panel.writeLamps, lamps);
    }
}

TEST(PanelEmuThreadTest, CursorFlipsEveryThirdReadAndBlinkAfterFiveSeconds)
{
    Fixture f;
    f.Run(22);
    std::string cursors, blinks;
    for (const TCycle& c : f.panel.cycles) {
        ASSERT_TRUE(c.drawn);
        cursors += static_cast<char>('0' + c.cursor);
        blinks += static_cast<char>('0' + c.blink);
    }
    EXPECT_EQ(cursors, "0011100011100011100011");
    // 20 pauses of 250 ms make 5000 ms: the 21st read draws the other blink state.
    EXPECT_EQ(blinks, "0000000000000000000011");
    EXPECT_EQ(f.panel.cycles[3].label, 1);  // the counter restarts after the third read
    EXPECT_EQ(f.panel.frames.front(), Pattern(kPanelFrameSize, 3));
}

TEST(PanelEmuThreadTest, CursorFlipsEverySixthReadWhileKeysArePacedFast)
{
    Fixture f;
    f.panel.OnCycle = [&](int n) {
        if (n == 1)
            for (int k = 0; k < 2; ++k)
                f.SendKey({0x02});
    };
    f.Run(10);
    std::string cursors;
    for (const TCycle& c : f.panel.cycles)
        cursors += static_cast<char>('0' + c.cursor);
    EXPECT_EQ(cursors, "0000011111");
}

TEST(PanelEmuThreadTest, FifteenFailedReadsInARowResetThePanel)
{
    struct Case { std::string plan; int resets; };
    const std::string f14(14, 'F');
    for (const Case& c : {Case{f14 + "G" + f14, 0}, Case{std::string(15, 'F') + "G", 1},
                          Case{std::string(30, 'F'), 2}}) {
        Fixture f;
        f.Run(static_cast<int>(c.plan.size()), c.plan);
        EXPECT_EQ(f.panel.resets, c.resets) << c.plan;
        EXPECT_EQ(f.panel.unchecks, c.resets) << c.plan;
        ASSERT_EQ(f.panel.cycles.size(), c.plan.size());
        for (size_t i = 0; i < c.plan.size(); ++i) {
            const bool good = c.plan[i] == 'G';
            EXPECT_EQ(f.panel.cycles[i].drawn, good) << c.plan << " " << i;
            EXPECT_EQ(f.panel.readLamps[i], good ? kPanelLampOk : kPanelLampFailed);
            // A failed read is followed by the next one without a pause.
            EXPECT_EQ(f.panel.cycles[i].pause, good ? 250 : 0);
        }
        std::vector<bool> enables(static_cast<size_t>(c.resets), false);
        if (c.plan.find('G') != std::string::npos)
            enables.insert(enables.begin() + (c.resets ? 1 : 0), true);
        EXPECT_EQ(f.panel.enables, enables) << c.plan;
    }
}

TEST(PanelEmuThreadTest, FrameIsCutTo128BytesAndAShortReplyFails)
{
    for (const size_t size : {size_t{0}, size_t{100}, size_t{127}, size_t{128}, size_t{600}}) {
        Fixture f;
        f.printer.Files["PnlDt"] = Pattern(size, 5);
        std::vector<uint8_t> frame = {0x77};
        const bool whole = size >= kPanelFrameSize;
        {
            std::lock_guard lock(f.panel.Lock());
            ASSERT_EQ(f.panel.GetPanelData(frame), whole ? 0 : 1) << size;
        }
        std::vector<uint8_t> expected = {0x77};
        if (whole) {
            expected = Pattern(size, 5);
            expected.resize(kPanelFrameSize);
        }
        EXPECT_EQ(frame, expected) << size;
        // One request; a frame of one block is not acknowledged.
        EXPECT_EQ(f.printer.Requests("PnlDt"), 1);
        if (size < 512) {
            EXPECT_EQ(f.net->Sent().size(), 1u) << size;
        }
    }
}

TEST(PanelEmuThreadTest, FailedReadsAndSendsAreQuiet)
{
    Fixture f;
    f.printer.Silent["PnlDt"] = true;
    f.printer.Errors["RmtKey"].push_back("Sorry. Occupied");
    std::vector<uint8_t> frame;
    EXPECT_EQ(f.panel.GetPanelData(frame), 1);
    EXPECT_EQ(f.ctx.State.load(), CJS_ERROR);
    EXPECT_EQ(f.printer.Requests("PnlDt"), 1);  // no resend
    f.SendKey({0x03});
    EXPECT_EQ(f.panel.writeLamps, (std::vector<uint32_t>{kPanelLampOff, kPanelLampFailed}));
    EXPECT_EQ(f.panel.KeyWriteFlag.load(), 0);
    EXPECT_EQ(f.panel.KeyPacingCounter.load(), 0);
    EXPECT_EQ(f.ctx.PrinterErrorText, "Sorry. Occupied");
}

TEST(PanelEmuThreadTest, LoopShowsTheProcessingNoticeUntilItEnds)
{
    Fixture f;
    f.Run(3);
    EXPECT_EQ(f.panel.begins, (std::vector<int>{kPanelEmuProcessKind}));
    EXPECT_EQ(f.panel.ends, 1);
    // Termination asked for during the third cycle: its read still completed.
    EXPECT_EQ(f.panel.cycles.size(), 3u);
    EXPECT_TRUE(f.panel.cycles.back().drawn);
    EXPECT_EQ(f.printer.Requests("PnlDt"), 3);
}

TEST(PanelEmuThreadTest, PrinterRefusalsAreFailures)
{
    for (const std::string text : {"Not allowed to access", "File Not Found", "Sorry. Occupied"}) {
        Fixture f;
        f.printer.Errors["PnlDt"].push_back(text);
        f.printer.Errors["RmtKey"].push_back(text);
        std::vector<uint8_t> frame = {0x77};
        {
            std::lock_guard lock(f.panel.Lock());
            EXPECT_EQ(f.panel.GetPanelData(frame), 1) << text;
        }
        EXPECT_EQ(frame, std::vector<uint8_t>{0x77}) << text;
        f.SendKey(std::vector<uint8_t>(16, 0));
        EXPECT_EQ(f.panel.KeyWriteFlag.load(), 0) << text;
        EXPECT_EQ(f.panel.KeyPacingCounter.load(), 0) << text;
        EXPECT_EQ(f.panel.writeLamps.back(), kPanelLampFailed) << text;
    }
}

}  // namespace PanelEmuThreadTest

// The panel emulator's threads against the printer simulator on loopback:
// the polling loop reads the panel frame while keys are sent from another
// thread; the shared lock keeps every read and send whole.
#include "PanelPrinter.h"
#include "PrinterBehaviour.h"
#include "PrinterSim.h"

#include "net/UdpSock.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "support/TestBytes.h"
#include "transport/PanelEmuHost.h"
#include "transport/PanelEmuThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <thread>

namespace PanelEmuSimTest {

// Counts what the threads report; calls come from several threads.
class TCountingPanel : public TPanelEmuHost {
public:
    using TPanelEmuHost::TPanelEmuHost;

    int Drawn() const { std::lock_guard l(m_); return drawn_; }
    int ReadFailures() const { std::lock_guard l(m_); return readFailed_; }
    int KeysOk() const { std::lock_guard l(m_); return keysOk_; }
    int KeysFailed() const { std::lock_guard l(m_); return keysFailed_; }
    int Ends() const { std::lock_guard l(m_); return ends_; }
    std::vector<uint8_t> LastFrame() const { std::lock_guard l(m_); return frame_; }

    void DrawPanelData(uint8_t, uint8_t, const std::vector<uint8_t>& frame) override
    {
        std::lock_guard l(m_);
        ++drawn_;
        frame_ = frame;
    }
    void SetReadLamp(uint32_t c) override
    {
        std::lock_guard l(m_);
        readFailed_ += c == kPanelLampFailed;
    }
    void SetWriteLamp(uint32_t c) override
    {
        std::lock_guard l(m_);
        keysOk_ += c == kPanelLampOk;
        keysFailed_ += c == kPanelLampFailed;
    }
    void EndProcess() override
    {
        std::lock_guard l(m_);
        ++ends_;
    }

private:
    mutable std::mutex m_;
    int drawn_ = 0, readFailed_ = 0, keysOk_ = 0, keysFailed_ = 0, ends_ = 0;
    std::vector<uint8_t> frame_;
};

// Serves the printer's files but holds every answer until released.
class THeldPrinter : public TSimBehaviour {
public:
    explicit THeldPrinter(TSimBehaviour& printer) : printer_(printer) {}
    ~THeldPrinter() override { Release(); }

    bool Read(const std::string& name, std::vector<uint8_t>& bytes) override
    {
        {
            std::unique_lock l(m_);
            reading_ = true;
            changed_.notify_all();
            changed_.wait(l, [this] { return released_; });
        }
        return printer_.Read(name, bytes);
    }
    void Written(const std::string& name, const std::vector<uint8_t>& bytes) override
    {
        printer_.Written(name, bytes);
    }
    bool WaitForRead()
    {
        std::unique_lock l(m_);
        return changed_.wait_for(l, std::chrono::seconds(20), [this] { return reading_; });
    }
    void Release()
    {
        std::lock_guard l(m_);
        released_ = true;
        changed_.notify_all();
    }

private:
    TSimBehaviour& printer_;
    std::mutex m_;
    std::condition_variable changed_;
    bool reading_ = false, released_ = false;
};

class PanelEmuSimTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CUdpSock::Install();
        WriteBytes(dir / "PnlDt", Pattern(kPanelFrameSize, 9));
        TSimScript script;
        // The last block of a frame is never acknowledged: the printer's
        // session ends soon after its one resend.
        script.resendWaitMs = 100;
        script.resendLimit = 1;
        script.delayMs = 20;
        sim.SetScript(script);
        ASSERT_TRUE(sim.Start());
        target.Set("127.0.0.1", sim.Port());
        ctx.Target = &target;
        ctx.ReceiveWaitMs = 500;
        ctx.JobStartWaitMs = 0;
        ctx.SendEndWaitMs = 0;
    }

    TTempDir dir;
    TPrinterSim sim{dir.Path()};
    TScriptedPrompt prompt;
    TLanTarget target;
    TTransferContext ctx;
    std::mutex lock;
    TCountingPanel panel{ctx, lock};
};

TEST_F(PanelEmuSimTest, KeysSentDuringPollingNeverBreakAReadOrASend)
{
    PanelEmuThread loop(panel);
    for (int k = 0; k < 6; ++k) {
        ctx.Buffer(TJobBuffer::RemoteKey) = {0x01, static_cast<uint8_t>(k)};
        panel.SendRemoteKey();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    loop.RequestTerminate();
    panel.WaitForEnd(loop);

    EXPECT_EQ(panel.KeysOk(), 6);
    EXPECT_EQ(panel.KeysFailed(), 0);
    EXPECT_EQ(panel.ReadFailures(), 0);
    EXPECT_GT(panel.Drawn(), 0);
    EXPECT_EQ(panel.Drawn(), sim.Requests("PnlDt"));
    EXPECT_EQ(panel.LastFrame(), Pattern(kPanelFrameSize, 9));
    EXPECT_EQ(ReadBytes(dir / "RmtKey"), (std::vector<uint8_t>{0x01, 0x05}));
    EXPECT_EQ(sim.Requests("RmtKey"), 6);
    EXPECT_EQ(panel.Ends(), 1);
    EXPECT_TRUE(prompt.Texts().empty());
}

TEST_F(PanelEmuSimTest, TerminationDuringAReadLetsItComplete)
{
    TPrinterBehaviour printer{dir.Path()};
    THeldPrinter held{printer};
    sim.SetBehaviour(&held);
    PanelEmuThread loop(panel);
    // The first read is waiting for the printer's answer.
    ASSERT_TRUE(held.WaitForRead());
    loop.RequestTerminate();
    held.Release();
    panel.WaitForEnd(loop);
    EXPECT_EQ(sim.Requests("PnlDt"), 1);
    EXPECT_EQ(panel.Drawn(), 1);
    EXPECT_EQ(panel.Ends(), 1);
    // The lock is free again for a key.
    EXPECT_TRUE(lock.try_lock());
    lock.unlock();
}

TEST_F(PanelEmuSimTest, ScriptedFramesShortRepliesRefusalsAndKeysInOrder)
{
    TPrinterBehaviour printer{dir.Path()};
    TPanelPrinter panelPrinter{printer};
    sim.SetBehaviour(&panelPrinter);
    const std::vector<uint8_t> good = Pattern(kPanelFrameSize, 4);
    panelPrinter.SetFrames({{good, {}},
                            {Pattern(kPanelFrameSize - 1, 4), {}},
                            {{}, "Not allowed to access"},
                            {Pattern(200, 6), {}}});
    std::vector<int> results;
    std::vector<std::vector<uint8_t>> frames;
    for (int i = 0; i < 4; ++i) {
        std::vector<uint8_t> frame;
        std::lock_guard guard(lock);
        results.push_back(panel.GetPanelData(frame));
        frames.push_back(frame);
    }
    EXPECT_EQ(results, (std::vector<int>{0, 1, 1, 0}));
    EXPECT_EQ(frames[0], good);
    std::vector<uint8_t> cut = Pattern(200, 6);
    cut.resize(kPanelFrameSize);
    EXPECT_EQ(frames[3], cut);
    EXPECT_EQ(panelPrinter.FrameReads(), 4);

    const std::vector<std::vector<uint8_t>> keys = {{0, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFE}};
    for (const auto& key : keys) {
        ctx.Buffer(TJobBuffer::RemoteKey) = key;
        panel.SendRemoteKey();
    }
    EXPECT_EQ(panel.KeysOk(), 2);
    EXPECT_EQ(panelPrinter.KeyRecords(), keys);
    panel.KeyWriteFlag.store(0);
    panelPrinter.SetKeyRefusal("Not allowed to write");
    ctx.Buffer(TJobBuffer::RemoteKey) = keys[0];
    panel.SendRemoteKey();
    EXPECT_EQ(panel.KeysFailed(), 1);
    EXPECT_EQ(panel.KeyWriteFlag.load(), 0);
    EXPECT_EQ(panelPrinter.KeyRecords().size(), 2u);
}

}  // namespace PanelEmuSimTest

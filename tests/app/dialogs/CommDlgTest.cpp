// The communication dialog runs transfers to the printer simulator offscreen:
// hidden and modal, with its status line, the header's lamp and the abort button.
#include "dialogs/CommDlg.h"

#include "PrinterSim.h"
#include "common/Animate.h"
#include "net/UdpSock.h"
#include "support/ScriptedPrompt.h"
#include "support/GuiTestApp.h"
#include "support/TempDir.h"
#include "support/TestBytes.h"
#include "support/WaitFor.h"
#include "transport/TransferRoutine.h"
#include "ui/QtUiDispatcher.h"


#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>

namespace CommDlgTest {

struct THeader : TTransferView {
    std::vector<uint32_t> lamps;
    void SetProcessLamp(uint32_t c) override { lamps.push_back(c); }
};

class CommDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = SetUiDispatcher(&dispatcher);
        CUdpSock::Install();
        ASSERT_TRUE(sim.Start());
        target.Set("127.0.0.1", sim.Port());
        ctx.Target = &target;
        ctx.ReceiveWaitMs = 500;
        ctx.JobStartWaitMs = 0;
        ctx.SendEndWaitMs = 0;
        dlg.SetHeaderView(&header);
    }
    void TearDown() override { SetUiDispatcher(previous); }

    QApplication& app = GuiTestApp();  // before any widget
    TQtUiDispatcher dispatcher;
    TUiDispatcher* previous = nullptr;
    TTempDir dir;
    TPrinterSim sim{dir.Path()};
    TLanTarget target;
    TTransferContext ctx;
    TCommDlg dlg{ctx};
    TTransferRoutine transfer{dlg.Routine()};
    THeader header;
    TScriptedPrompt prompt;
};

TEST_F(CommDlgTest, ControlsCarryTheirNames)
{
    for (const char* name : {"StaticText1", "Label1", "Label2", "Button1", "ProgressBar1", "Animate1",
                             "BottomLinePanel"})
        EXPECT_NE(dlg.findChild<QWidget*>(name), nullptr) << name;
    EXPECT_EQ(dlg.windowTitle(), "[ 000 ]");
}

TEST_F(CommDlgTest, HiddenRunMovesTheFileAndNeverShows)
{
    WriteBytes(dir / "param.prm", Pattern(300 * 1024, 4));
    EXPECT_EQ(transfer.TransferFile(false, "param.prm", 528, 19), TR_DONE);
    EXPECT_EQ(ctx.Buffer(TJobBuffer::ParamSet2), Pattern(300 * 1024, 4));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.findChild<QLabel*>("Label1")->text().isEmpty());  // the progress line
    EXPECT_EQ(header.lamps, (std::vector<uint32_t>{kLampBusy, kLampIdle}));
    EXPECT_TRUE(prompt.Boxes().empty());
}

TEST_F(CommDlgTest, ModalRunShowsTheAnimationAndClosesItself)
{
    ctx.Buffer(TJobBuffer::Transfer) = Pattern(100 * 1024, 5);
    bool animationSeen = false;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (dlg.isVisible())
            animationSeen = animationSeen || (dlg.findChild<TAnimate*>("Animate1")->isVisible() &&
                                              dlg.findChild<TAnimate*>("Animate1")->Playing());
    });
    probe.start(5);
    EXPECT_EQ(transfer.TransferFile(true, "up.bin", 531, 23), TR_DONE);
    EXPECT_TRUE(animationSeen);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.findChild<TAnimate*>("Animate1")->Playing());
    EXPECT_EQ(ReadBytes(dir / "up.bin"), Pattern(100 * 1024, 5));
}

TEST_F(CommDlgTest, AbortButtonCancelsAndTellsThePrinter)
{
    TSimScript script;
    script.delayMs = 3;
    sim.SetScript(script);
    WriteBytes(dir / "big.bin", Pattern(1024 * 1024, 6));
    // Abort once the dialog shows and the first blocks have been acknowledged.
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (dlg.isVisible() && sim.TransferDatagrams() > 0) {
            probe.stop();
            dlg.findChild<QPushButton*>("Button1")->click();
        }
    });
    probe.start(5);
    EXPECT_EQ(transfer.TransferFile(true, "big.bin", 530, 22), TR_FAILED);
    EXPECT_EQ(dlg.State(), CJS_CANCEL);
    EXPECT_FALSE(dlg.isVisible());
    ASSERT_EQ(prompt.Boxes().size(), 1u);  // the cancel notice, once
    EXPECT_EQ(prompt.Boxes()[0].flags & MB_ICONMASK, MB_ICONINFORMATION);
    EXPECT_TRUE(WaitFor([&] { return sim.Cancels() > 0; }));
    EXPECT_EQ(sim.Cancels(), 1);
}

// The abort pressed as the dialog shows, before its job has started, ends the
// job before anything is sent, with the notice an abort during the job gives;
// the next job runs as usual.
TEST_F(CommDlgTest, AbortBeforeTheJobStartsSendsNothing)
{
    WriteBytes(dir / "read.bin", Pattern(600, 4));
    ctx.Buffer(TJobBuffer::Transfer) = Pattern(600, 5);
    const std::vector<std::pair<const char*, int>> jobs = {{"read.bin", CJ_LAN_DATA_GET},
                                                           {"written.bin", CJ_LAN_DATA_PUT}};
    for (const auto& [file, job] : jobs) {
        SCOPED_TRACE(file);
        prompt.Clear();
        const int datagrams = sim.TransferDatagrams();
        bool pressed = false;
        QTimer probe;
        QObject::connect(&probe, &QTimer::timeout, [&, job = job] {
            if (pressed || !dlg.isVisible())
                return;
            pressed = true;
            EXPECT_NE(dlg.State(), job);  // the job has not started
            dlg.findChild<QPushButton*>("Button1")->click();
        });
        probe.start(0);
        EXPECT_EQ(transfer.TransferFile(true, file, 530, job), TR_FAILED);
        EXPECT_TRUE(pressed);
        EXPECT_EQ(dlg.State(), CJS_CANCEL);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(sim.TransferDatagrams(), datagrams);
        EXPECT_FALSE(std::filesystem::exists(dir / "written.bin"));
        ASSERT_EQ(prompt.Boxes().size(), 1u);  // the cancel notice
        EXPECT_EQ(prompt.Boxes()[0].flags & MB_ICONMASK, MB_ICONINFORMATION);
    }
    EXPECT_EQ(transfer.TransferFile(false, "read.bin", 530, CJ_LAN_DATA_GET), TR_DONE);
    EXPECT_EQ(ctx.Buffer(TJobBuffer::Transfer), Pattern(600, 4));
}

// The abort (the button, and the header's job-cancel control that calls it)
// pressed while a busy printer's request waits for its next try ends the
// transfer there: no further request goes out, and it ends cancelled.
TEST_F(CommDlgTest, AbortDuringABusyPauseEndsTheRetries)
{
    TSimScript script;
    script.busy["busy.bin"] = 5;
    sim.SetScript(script);
    WriteBytes(dir / "busy.bin", Pattern(600, 3));
    int pauses = 0, datagramsAtAbort = -1;
    transfer.Pause = [&](int) {
        if (++pauses == 2) {
            datagramsAtAbort = sim.TransferDatagrams();
            dlg.Button1Click();
        }
    };
    EXPECT_EQ(transfer.TransferFile(false, "busy.bin", 530, CJ_LAN_DATA_GET), TR_FAILED);
    EXPECT_EQ(pauses, 2);
    EXPECT_EQ(dlg.State(), CJS_CANCEL);
    EXPECT_EQ(sim.TransferDatagrams(), datagramsAtAbort);
    ASSERT_EQ(prompt.Boxes().size(), 1u);  // the cancel notice, once
    EXPECT_EQ(prompt.Boxes()[0].flags & MB_ICONMASK, MB_ICONINFORMATION);
}

// The shown dialog runs its job and closes itself when the job has ended:
// Escape, its close box and a close from code, before the job has started
// or while it runs, wait for that, and the transfer's outcome is its own,
// never the word of the job before it.
TEST_F(CommDlgTest, ACloseWaitsForTheJobTheDialogRuns)
{
    TSimScript script;
    script.delayMs = 1;
    sim.SetScript(script);
    WriteBytes(dir / "before.bin", Pattern(600, 1));
    WriteBytes(dir / "read.bin", Pattern(64 * 1024, 7));
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"Escape", [&] { QTest::keyClick(&dlg, Qt::Key_Escape); }},
        {"close box", [&] { dlg.close(); }},
        {"reject", [&] { dlg.reject(); }},
        {"done", [&] { dlg.done(QDialog::Accepted); }},
    };
    for (bool started : {false, true})
        for (const auto& [name, close] : ways) {
            SCOPED_TRACE(std::string(name) + (started ? " during the job" : " before the job starts"));
            ASSERT_EQ(transfer.TransferFile(false, "before.bin", 530, 22), TR_DONE);  // the state word: done
            const int datagrams = sim.TransferDatagrams();
            bool closed = false, stayed = false;
            QTimer probe;
            QObject::connect(&probe, &QTimer::timeout, [&] {
                if (closed || !dlg.isVisible() || (started && sim.TransferDatagrams() == datagrams))
                    return;
                closed = true;
                close();
                stayed = dlg.isVisible();
            });
            probe.start(1);
            EXPECT_EQ(transfer.TransferFile(true, "read.bin", 530, 22), TR_DONE);
            EXPECT_TRUE(closed);
            EXPECT_TRUE(stayed);
            EXPECT_EQ(ctx.Buffer(TJobBuffer::Transfer), Pattern(64 * 1024, 7));
            EXPECT_FALSE(dlg.isVisible());
            EXPECT_TRUE(prompt.Boxes().empty());
        }
}

}  // namespace CommDlgTest

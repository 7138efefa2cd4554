// The communication dialog runs serial jobs against the serial peer on a
// pseudo-terminal: its progress bar and status colour follow the job.
#include "dialogs/CommDlg.h"

#include "PtyPair.h"
#include "SerialPeer.h"
#include "serial/Comm.h"
#include "support/ScriptedPrompt.h"
#include "support/GuiTestApp.h"
#include "ui/QtUiDispatcher.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace CommDlgSerialTest {

class CommDlgSerialTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = SetUiDispatcher(&dispatcher);
        comm.SelectPort(pty.SlavePath());
        comm.TimeoutMs = 300;
        ctx.LinkKind = 0;
        ctx.JobStartWaitMs = 0;
        host.View = &dlg;
        InstallSerialLink(&host, TSerialJobConfig::WithoutWaits());
    }
    void TearDown() override
    {
        InstallSerialLink(nullptr);
        peer.Stop();
        SetUiDispatcher(previous);
    }

    QApplication& app = GuiTestApp();  // before any widget
    TQtUiDispatcher dispatcher;
    TUiDispatcher* previous = nullptr;
    TPtyPair pty;
    Comm comm{pty.SlavePath()};
    TSerialPeer peer{pty};
    TTransferContext ctx;
    TCommDlg dlg{ctx};
    TTransferSerialHost host{ctx, &comm};
    TScriptedPrompt prompt;
};

TEST_F(CommDlgSerialTest, HiddenEraseRunShowsAFullBar)
{
    peer.Start(TPeerRole::Printer, {});
    dlg.SetJob(CJ_SERIAL_HISTORY_ERASE);
    dlg.Timer1Timer();
    EXPECT_EQ(dlg.State(), CJS_DONE);
    const auto* bar = dlg.findChild<QProgressBar*>("ProgressBar1");
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 100);
    EXPECT_FALSE(dlg.isVisible());
    peer.Stop();
    EXPECT_EQ(peer.Received(), (std::vector<uint8_t>{'H', 'E', 0x55}));
}

TEST_F(CommDlgSerialTest, ModalScanWithoutAbortButtonHandsOverTheLine)
{
    TPeerScript script;
    script.QrLine = {'R', '1', '.', '2', 0x0D};
    script.StartDelayMs = 50;
    peer.Start(TPeerRole::QrReader, script);
    dlg.ShowCancelButton(false);
    dlg.SetJob(CJ_QR_SCAN);
    EXPECT_TRUE(dlg.RunModal());
    EXPECT_EQ(dlg.State(), CJS_DONE);
    EXPECT_EQ(ctx.Buffer(TJobBuffer::ScanBuffer), (std::vector<uint8_t>{'R', '1', '.', '2'}));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(comm.IsOpen());
    // The label ends silver.
    EXPECT_TRUE(dlg.findChild<QLabel*>("Label1")->styleSheet().contains("c0c0c0", Qt::CaseInsensitive));
    EXPECT_TRUE(prompt.Boxes().empty());
}

}  // namespace CommDlgSerialTest

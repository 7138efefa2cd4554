// The panel emulator offscreen against the simulated printer: a start in
// self-diagnosis mode, painted frames, the exact key records of mouse and
// keyboard presses, the end record, and the help beside the emulator.
#include "FunctionPrinter.h"
#include "PanelPrinter.h"
#include "tools/printer-sim/ServiceFixture.h"

#include "common/Panel.h"
#include "common/TextTable.h"
#include "functions/FunctionContext.h"
#include "panel/PanelEmulatorDlg.h"
#include "panel/PanelEmulatorHelpDlg.h"
#include "panel/PanelEmulatorHost.h"
#include "panel/PanelStart.h"
#include "support/GuiTestApp.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <chrono>

namespace PanelEmulatorDlgTest {

// Holds references only, so the transfer and function contexts must outlive it. A test sets model
// between showings of the dialog to change what CurrentModelNumber() answers.
class TTestHost : public TPanelEmulatorHost {
public:
    TTestHost(TTransferContext& comm, TFunctionContext& functions) : comm_(comm), functions_(functions) {}
    TTransferContext& PanelComm() override { return comm_; }
    TFunctionContext& PanelFunctions() override { return functions_; }
    int CurrentModelNumber() override { return model; }
    int model = 1;

private:
    TTransferContext& comm_;
    TFunctionContext& functions_;
};

// Reads two digits at every third position, so one separator has to stand between pairs: "00 10 "
// gives the bytes 0x00 and 0x10. The last separator may be left out, an empty text gives no bytes,
// and a pair without a hex digit makes std::stoul throw.
std::vector<uint8_t> Hex(const std::string& text)
{
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < text.size(); i += 3)
        bytes.push_back(static_cast<uint8_t>(std::stoul(text.substr(i, 2), nullptr, 16)));
    return bytes;
}

// SetUp() gives each test a printer in mode DG and a dialog that is not shown yet. Members are
// destroyed in reverse order, so dlg goes before the host and the contexts it works on.
class PanelEmulatorDlgTest : public ServiceFixture {
protected:
    void SetUp() override
    {
        GuiTestApp();
        sim.SetBehaviour(&panelPrinter);
        ServiceFixture::SetUp();
        comm.ReceiveWaitMs = 500;
        comm.JobStartWaitMs = 0;
        comm.SendEndWaitMs = 0;
        paramSet2.IniFile = &settings;
        Select("KX-4712");
        Put("OrvikModuleId", Be32Bytes(0x10001002));
        Put("Ope.mod", Bytes("DG"));
        // The language record starts as 0, so the 1 that the start test reads back shows that the
        // start wrote it.
        Put("param.prm", ParamImage({SerialRecord("XQ7A123456"), {kPanelLanguageRecordId, {0}}}, 4096));
        dlg = std::make_unique<TPanelEmulatorDlg>(nullptr, host);
        dlg->RestartWait = [](int) {};
    }
    void TearDown() override
    {
        if (dlg->isVisible())
            dlg->close();
    }
    // Waits (servicing the window) until the condition holds; false after 20 s.
    bool WaitFor(const std::function<bool()>& done)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        UiDispatcher().PumpUntil([&] { return done() || std::chrono::steady_clock::now() > until; });
        // Asked once more after the pump, which also ends at the deadline: a timeout thus returns
        // the condition's own state. The condition is called repeatedly and must bear that.
        return done();
    }
    QString Cell(int n) { return dlg->findChild<QLabel*>(QString("Lcd_Label%1").arg(n))->text(); }
    QColor Colour(const char* name) { return dlg->findChild<TPanel*>(name)->Colour(); }
    // sendEvent() delivers at once, so the dialog has handled the key when this returns, and no
    // wait is needed between two keys.
    void Key(QEvent::Type type, int key, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QKeyEvent e(type, key, m);
        QApplication::sendEvent(dlg.get(), &e);
    }
    void Mouse(const char* label, QEvent::Type type, Qt::MouseButton button, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QLabel* l = dlg->findChild<QLabel*>(label);
        QMouseEvent e(type, QPointF(5, 5), l->mapToGlobal(QPointF(5, 5)), button, button, m);
        QApplication::sendEvent(l, &e);
    }

    TFunctionPrinter functionPrinter{printer};
    TPanelPrinter panelPrinter{functionPrinter};
    TZUFParamData paramSet3{&settings, nullptr};
    TFunctionContext fctx{ctx, paramSet3, nullptr};
    TTestHost host{comm, fctx};
    std::unique_ptr<TPanelEmulatorDlg> dlg;
};

// The frame starts as all zeros, and LEDs 1 and 9, which keep their 0, are expected lit. Offsets
// count from 0 but the widget names from 1: blink offset + 1 is Lcd_Label2, LED offset + 1 is
// Led_Shape2, and cursor position 19 is Lcd_Cursor20.
std::vector<uint8_t> ReadyFrame()
{
    std::vector<uint8_t> f(kPanelFrameBytes, 0);
    const std::string text = "READY&              ";
    std::copy(text.begin(), text.end(), f.begin() + kLcdCharsOffset);
    f[kLcdBlinkOffset + 1] = 1;          // "E" blinks
    f[kCursorOnOffset + 3] = 1;          // cursor on cell 20
    f[kCursorPosOffset + 3] = 19;
    f[kLedStateOffset + 1] = LED_OFF;    // LED 2 off
    f[kLed11Offset] = LED_SLOW_BLINK;    // LED 11 dark while the slow phase is 0
    return f;
}

// The start is finished when Menu_BM_DiagClick() returns, so its results are checked directly,
// while the painting comes later and has to be waited for. The key records are compared as a whole
// at the end, so a missing, extra or reordered one fails the test.
TEST_F(PanelEmulatorDlgTest, StartPaintKeysAndEnd)
{
    panelPrinter.SetFrames({{ReadyFrame(), {}}});
    dlg->show();
    prompt.QueueAnswer(IDOK);
    dlg->Menu_BM_DiagClick(true);
    EXPECT_EQ(Texts(), std::vector<std::string>{TMessageIds::Text(MSGBOX_PANELEMU_FIN_DG)});
    EXPECT_TRUE(dlg->EmuRunning());
    EXPECT_TRUE(dlg->Menu_BM_Diag->isChecked());
    EXPECT_EQ(sim.Requests("ReBoot.Dg"), 1);
    std::vector<uint8_t> language;
    TZUFParamData set;
    set.Image = Got("param.prm");
    ASSERT_TRUE(set.Parse(ImageTexts()));
    ASSERT_EQ(GetParamRecord(kPanelLanguageRecordId, 1, language, set.Records), 0);
    EXPECT_EQ(language, std::vector<uint8_t>{1});

    // Once the first cell is filled the frame has been painted, and the steady cells and colours
    // below can be read without waiting.
    ASSERT_TRUE(WaitFor([&] { return Cell(1) == "R"; }));
    EXPECT_EQ(Cell(6), "&");
    EXPECT_EQ(Cell(7), " ");
    EXPECT_TRUE(Cell(2) == "E" || Cell(2).isEmpty());
    EXPECT_EQ(Colour("Lcd_Cursor20"), RgbColour(kCursorOnColour));
    EXPECT_EQ(Colour("Lcd_Cursor1"), RgbColour(kCursorOffColour));
    EXPECT_EQ(Colour("Led_Shape1"), RgbColour(kLedGreen));
    EXPECT_EQ(Colour("Led_Shape2"), RgbColour(kLedOff));
    EXPECT_EQ(Colour("Led_Shape9"), RgbColour(kLedPink));
    EXPECT_EQ(Colour("Led_Shape11"), RgbColour(kLedOff));
    // Blinking: the blinking cell shows both phases while the loop polls.
    ASSERT_TRUE(WaitFor([&] { return Cell(2).isEmpty(); }));
    // Waiting for dark and then for lit shows that the blinking cell comes back and does not just
    // go out.
    ASSERT_TRUE(WaitFor([&] { return Cell(2) == "E"; }));

    Key(QEvent::KeyPress, Qt::Key_Return);                                  // short press
    Key(QEvent::KeyRelease, Qt::Key_Return);
    Key(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);                // long press of Left
    Key(QEvent::KeyPress, Qt::Key_Left, Qt::ShiftModifier);
    Key(QEvent::KeyRelease, Qt::Key_Left, Qt::ShiftModifier);
    Key(QEvent::KeyRelease, Qt::Key_Shift);
    Mouse("Btn_Label_Up", QEvent::MouseButtonPress, Qt::LeftButton, Qt::ControlModifier);  // ten presses
    Mouse("Btn_Label_Up", QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_EQ(dlg->Keys().Shown, pktShortPress);
    Mouse("Label_KeyStop", QEvent::MouseButtonPress, Qt::LeftButton);       // stop
    Mouse("Label_KeyStop", QEvent::MouseButtonRelease, Qt::LeftButton);
    Mouse("Btn_Label_Down", QEvent::MouseButtonPress, Qt::RightButton);     // right click
    dlg->Menu_EndClick();

    EXPECT_FALSE(dlg->EmuRunning());
    EXPECT_FALSE(dlg->isVisible());
    // The ten presses of Up with Ctrl make one record, the fourth, whose last byte 0A is the count
    // 10. The long press of Left makes two, the second and third, which both carry 01 in their
    // twelfth byte.
    const std::vector<std::vector<uint8_t>> expected = {
        Hex("00 00 00 00 00 00 00 01 80 00 00 00 00 00 00 00 "),
        Hex("00 00 00 00 00 00 00 10 80 00 00 01 00 00 00 00 "),
        Hex("00 00 00 00 FF FF FF FE 80 00 00 01 00 00 00 00 "),
        Hex("00 00 00 00 00 00 00 08 80 00 00 00 00 00 00 0A "),
        Hex("00 00 00 00 FF FF FF FE 80 00 00 00 00 00 00 00 "),
        Hex("00 00 00 00 FF FF FF FE 00 00 00 00 00 00 00 00 "),
        Hex("00 00 00 00 FF FF FF FF 00 00 00 00 00 00 00 00 "),
    };
    EXPECT_EQ(panelPrinter.KeyRecords(), expected);
    EXPECT_EQ(host.model, 1);
}

// PR replaces the mode DG that SetUp() stored. The refused start shows its one message, and the
// key pressed after it must leave no record, since the emulator is not running.
TEST_F(PanelEmulatorDlgTest, PrintModeStartsNothingAndClosingSendsNoEndRecord)
{
    Put("Ope.mod", Bytes("PR"));
    dlg->show();
    prompt.QueueAnswer(IDOK);
    dlg->Menu_BM_MentClick(false);
    EXPECT_EQ(Texts(), std::vector<std::string>{TMessageIds::Text(MSGBOX_PANELEMU_PRMODE)});
    EXPECT_FALSE(dlg->EmuRunning());
    Key(QEvent::KeyPress, Qt::Key_Return);
    dlg->close();
    EXPECT_TRUE(panelPrinter.KeyRecords().empty());
    EXPECT_EQ(sim.Requests("param.prm"), 0);
}

TEST_F(PanelEmulatorDlgTest, MaintenanceEntryHiddenForModelNine)
{
    // Model 9 comes first and 1 after it on the same dialog, so the entry has to be decided anew
    // at each showing and must come back.
    for (const int model : {9, 1}) {
        host.model = model;
        dlg->show();
        EXPECT_EQ(dlg->Menu_BM_Ment->isVisible(), model != 9) << model;
        dlg->close();
    }
}

TEST_F(PanelEmulatorDlgTest, HelpOpensBesideTheEmulatorAndClosesWithIt)
{
    dlg->show();
    dlg->move(100, 50);
    dlg->Menu_HelpClick();
    // The pointer is used again after dlg->close(), so closing has to hide the help and not delete
    // it.
    TPanelEmulatorHelpDlg* help = dlg->HelpDlg();
    ASSERT_TRUE(help->isVisible());
    // The help stands 10 pixels right of the emulator's frame: with a frame 600 wide, x is 100 +
    // 600 + 10 = 710, and y stays 50.
    EXPECT_EQ(help->pos(), QPoint(100 + dlg->frameGeometry().width() + 10, 50));
    EXPECT_TRUE(help->Memo->isReadOnly());
    EXPECT_EQ(help->Memo->toPlainText(), MessageQText(1181));
    EXPECT_EQ(sim.Requests("PnlDt"), 0);
    dlg->close();
    EXPECT_FALSE(help->isVisible());
}

}  // namespace PanelEmulatorDlgTest

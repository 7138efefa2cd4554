// A function's window closed while its transfer runs: the main window against
// the sample printer of a model, each page receive and send and each
// side-menu function the model offers started as a user starts it, and its
// window (its own dialog where one is open, else the main window) closed by
// Escape, by the close box or by code, or a second function started, at
// three points of one of its transfers: at the first event the function
// services, while the printer holds its answer to the request, and once the
// transfer has been answered. Whatever the point and the way, the function
// ends as after its normal end: the window usable, its busy count 0, no
// processing notice, no dialog of the function left and nothing of it
// running on; a main window closed meanwhile closes once the function has
// ended, not under its transfer. A close is a cancel: after it nothing more
// is written to the printer and no success is reported (Exit closed in its
// backup's own dialog stays, its backup cancelled).
#include "app/mainform/ClosingWalk.h"

namespace CloseDuringTransferTest {

class CloseDuringTransfer : public ::testing::TestWithParam<TFunction> {};

TEST_P(CloseDuringTransfer, EndsTheFunctionAsItsNormalEndDoes)
{
    const TFunction& fn = GetParam();
    TClosingWalk w(fn.Model);
    ASSERT_FALSE(HasFailure());
    const std::string name = fn.Name;
    if (name.find(' ') == std::string::npos) {
        ASSERT_TRUE(w.EntryOffered(name)) << fn.Model;
    }
    // The walk's own act in the dialog the close waits for.
    const std::function<void(QWidget*)> walk = *fn.InDialog ? w.dialogs.Act(fn.InDialog) : nullptr;
    for (TPoint point : {TPoint::FirstEvent, TPoint::Held, TPoint::Answered})
        for (TWay way : {TWay::Escape, TWay::CloseBox, TWay::Code, TWay::SecondFunction}) {
            SCOPED_TRACE(std::string(Name(way)) + " " + Name(point));
            w.Prepare(fn);
            ASSERT_FALSE(HasFatalFailure());
            bool armed = false;
            if (*fn.InDialog) {
                w.dialogs.On(fn.InDialog, [&](QWidget* d) {
                    w.gate.Arm(fn.Request, point == TPoint::Held);
                    armed = true;
                    if (walk)
                        walk(d);
                });
            } else {
                w.gate.Arm(fn.Request, point == TPoint::Held);
                armed = true;
            }
            bool acted = false, reached = false, working = false, shownAfter = false, dialogClosed = false;
            size_t boxesBefore = 0, writtenBefore = 0;
            w.endedByDriver = false;
            QWidget* front = nullptr;
            auto act = [&] {
                acted = true;
                reached = w.gate.Reached();
                working = w.form->Working();
                boxesBefore = w.walk.Boxes();
                writtenBefore = w.gate.WrittenFiles().size();
                front = QApplication::activeModalWidget();
                // A start of the panel mirror takes no key and no second start.
                if (auto* panel = qobject_cast<TPanelEmulatorDlg*>(front); panel && point == TPoint::Held) {
                    EXPECT_FALSE(panel->Label_KeyType->isEnabled());
                    EXPECT_FALSE(panel->findChild<QMenu*>("Menu_BootMode")->menuAction()->isEnabled());
                }
                w.Act(way);
                shownAfter = w.form->isVisible();
                // The dialog took the close: it has gone, or waits for its work.
                if (front && way != TWay::SecondFunction) {
                    const auto* dialog = qobject_cast<TWykDialog*>(front);
                    dialogClosed =
                        !front->isVisible() || (dialog && dialog->CloseWaiting() && dialog->CloseCancelsWork());
                }
                w.gate.Release();
            };
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, [&] {
                if (acted)
                    return;
                const bool ready = armed && (point == TPoint::FirstEvent || (point == TPoint::Held && w.gate.Reached()) ||
                                             (point == TPoint::Answered && w.gate.Reached() && w.TransferEnded()));
                if (ready)
                    act();
            });
            watch.start(1);
            w.Start(name);
            watch.stop();
            // The transfer the close was meant for came at the function's end.
            if (!acted)
                act();
            w.gate.Release();
            EXPECT_TRUE(reached || point == TPoint::FirstEvent) << fn.Request << " never asked for:" << w.lastStep.Texts();

            // The function has ended; a close of the main window meanwhile
            // took effect after it, never under the transfer.
            EXPECT_TRUE(WaitProcessingEvents([&] { return !w.form->Working() && !QApplication::activeModalWidget(); }));
            if (w.frontClosed && working) {
                EXPECT_TRUE(shownAfter) << "closed under its transfer";
            }
            // The act closed a window the function works in: its own dialog,
            // or the main window.
            const bool closed = w.frontClosed || dialogClosed;
            if (w.frontClosed || (name == "Exit" && !closed)) {
                EXPECT_TRUE(WaitProcessingEvents([&] { return !w.form->isVisible(); }));
            }
            if (closed && working) {
                const std::vector<std::string> written = w.gate.WrittenFiles();
                EXPECT_EQ(written.size(), writtenBefore) << "written after the close: " << written.back();
                for (size_t i = boxesBefore; i < w.lastStep.Boxes.size(); ++i)
                    EXPECT_NE(w.lastStep.Boxes[i].flags & MB_ICONMASK, unsigned(MB_ICONINFORMATION))
                        << "reported after the close: " << w.lastStep.Boxes[i].text;
            }
            EXPECT_EQ(w.form->Busy().Depth(), 0);
            // No work is left open, and new work begins uncancelled.
            EXPECT_TRUE(WaitProcessingEvents([&] { return Work().Depth() == 0 && !Work().Silenced(); }))
                << Work().Depth();
            EXPECT_FALSE(w.form->ProcessOpen());
            EXPECT_EQ(w.form->findChild<QLabel*>("ProcessLabel")->text(), "");
            EXPECT_TRUE(w.Idle());
            for (const char* panel : {"TabPagePanel", "MainMenu_BasePanel", "MainHeaderPanel"})
                EXPECT_TRUE(w.form->findChild<QWidget*>(panel)->isEnabled()) << panel;
            for (QWidget* top : QApplication::topLevelWidgets())
                EXPECT_FALSE(qobject_cast<QDialog*>(top) && top->isVisible()) << top->objectName().toStdString();
            // Nothing of a closed launcher runs on.
            const auto* launcher = w.form->findChild<TPrinterMonitoringDlg*>();
            EXPECT_FALSE(launcher && launcher->SysRptGetTimer.isActive());
            // A function its dialog's close ended shows nothing after it.
            if (fn.DialogEndsIt && front && working && !w.endedByDriver) {
                EXPECT_EQ(w.lastStep.Boxes.size(), boxesBefore) << w.lastStep.Texts();
            }
            if (HasFailure())
                return;
        }
}

// The main window closed while a receive waits for the printer's answer says
// in its header that it closes when the transfer has ended, keeps the job's
// cancel control for the keyboard and the mouse, and closes once the receive
// has returned; a busy hold that outlived its function does not keep it open.
TEST(CloseDuringTransferWait, TheHeaderSaysSoAndABusyHoldLeftOverDoesNotKeepTheWindow)
{
    TClosingWalk w("IWL-4763CG-F");
    ASSERT_FALSE(HasFailure());
    w.gate.Arm("R param.prm", true);
    QString text;
    bool cancelReachable = false, stayed = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!w.gate.Reached() || stayed)
            return;
        w.form->close();
        stayed = w.form->isVisible();
        text = w.form->findChild<QLabel*>("ProcessLabel")->text();
        auto* cancel = w.form->findChild<QWidget*>("CommCancelLabel");
        cancelReachable = cancel && cancel->isVisible() && cancel->isEnabled() &&
                          cancel->focusPolicy() != Qt::NoFocus;
        w.gate.Release();
    });
    watch.start(1);
    w.Start("BPE receive");
    watch.stop();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(text.toStdString(), TMessageIds::Text(1993));
    EXPECT_TRUE(cancelReachable);
    EXPECT_TRUE(WaitProcessingEvents([&] { return !w.form->isVisible(); }));
    EXPECT_EQ(w.form->findChild<QLabel*>("ProcessLabel")->text(), "");

    // A hold left over: the close is not kept waiting for it.
    w.form->show();
    QApplication::processEvents();
    w.form->SetUiEnabled(false);
    w.form->close();
    EXPECT_FALSE(w.form->isVisible());
    w.form->SetUiEnabled(true);
}

// The header's closing text shows whole in every language, as the close
// comes (before the work it waits for has returned), and goes with the close.
TEST(CloseDuringTransferWait, TheClosingTextShowsWholeInEveryLanguage)
{
    for (const char* language : {"English", "Japanese", "Korean", "Chinese"}) {
        SCOPED_TRACE(language);
        TSimMainWindow w("IWL-4763CG-F", language);
        auto* label = w.form->findChild<QLabel*>("ProcessLabel");
        {
            const TWorkScope work;  // a function of the window works
            w.form->close();
            ASSERT_TRUE(w.form->isVisible());
            EXPECT_FALSE(label->text().isEmpty());
            QApplication::processEvents();
            const QRect room = label->contentsRect();
            const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
            EXPECT_LE(needed.width(), room.width()) << label->text().toStdString();
            EXPECT_LE(needed.height(), room.height()) << label->text().toStdString();
        }
        EXPECT_TRUE(WaitProcessingEvents([&] { return !w.form->isVisible(); }));
        EXPECT_EQ(label->text(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFunction, CloseDuringTransfer, ::testing::ValuesIn(kFunctions), FunctionTestName);

}  // namespace CloseDuringTransferTest

// Every dialog the main window makes opens with the focus on a control inside
// it, so that the keys a user presses go to the dialog, and not on a read-only
// note where the dialog has a control to operate: the dialogs a tool
// that looks at every form makes (the main window's dialogs, the monitors
// and their launcher), with those the window makes only when it opens them
// (the panel emulator with its help, the version and member-service
// dialogs), each shown as the program shows it for a model. Enter presses the
// button a user expects there, and no chart is a stop of the keyboard.
#include "support/ButtonPresses.h"
#include "support/MadeDialogs.h"
#include "support/UserKeys.h"

#include <QApplication>
#include <QDialog>
#include <QGraphicsView>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace DialogOpeningFocusTest {

std::string Name(const QWidget* w)
{
    return w ? w->objectName().toStdString() : std::string();
}

TEST(DialogOpeningFocus, EveryDialogOpensWithTheFocusOnAControlInsideIt)
{
    TMadeDialogs dialogs;
    std::set<std::string> opened, notices;
    dialogs.ForEach([&](QDialog& dialog) {
        const std::string name = dialog.objectName().toStdString();
        // A notice without a control (the processing notice) has nothing to
        // focus; the panel emulator takes the keys itself.
        bool controls = dialog.focusPolicy() != Qt::NoFocus;
        for (QWidget* w : dialog.findChildren<QWidget*>())
            controls = controls || (w->focusPolicy() != Qt::NoFocus && w->isVisible() && w->isEnabled());
        QWidget* focus = QApplication::focusWidget();
        if (controls) {
            EXPECT_TRUE(focus && (focus == &dialog || dialog.isAncestorOf(focus)))
                << "the focus is on " << (focus ? focus->objectName().toStdString() : std::string("nothing"));
            auto* note = qobject_cast<QPlainTextEdit*>(focus);
            bool others = false;
            for (QWidget* w : dialog.findChildren<QWidget*>())
                others = others || (w != focus && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled());
            EXPECT_FALSE(note && note->isReadOnly() && others) << "the dialog opens on its note " << focus->objectName().toStdString();
        } else {
            notices.insert(name);
        }
        opened.insert(name);
    });
    for (const char* name : {"PrinterModelListDlg", "HdRnkEntryDlg", "SerialEntryDlg", "PanelEmulatorHelpDlg",
                             "PrinterMonitoringDlg", "ConfigDlg"})
        EXPECT_TRUE(opened.count(name)) << name;
    EXPECT_EQ(notices, std::set<std::string>{"ProcessDispDlg"});
}

// The dialog's default button, the one Enter presses wherever the focus is
// on none of its buttons: the OK, Entry or Close of its kind, never a "..."
// nor a button that writes to the printer; and the button Enter presses at
// the focus the dialog opens with (a focused button is pressed itself).
// What the buttons start is not this test's: a press is seen and goes no
// further.
TEST(DialogOpeningFocus, EnterPressesTheDefaultButtonOrTheFocusedOne)
{
    struct TCase {
        const char* defaultButton;  // "" none
        const char* entered;        // the button Enter presses at the opening focus, "" none
    };
    const std::map<std::string, TCase> cases = {
        {"AkLRTmpDiffLoggingDlg", {"StartButton", "StartButton"}},
        {"AkTmpShiftLoggingDlg", {"StartButton", "StartButton"}},
        {"AkTmpShiftMonitorDlg", {"CancelButton", "CancelButton"}},
        {"BoardRepWizardDlg", {"TS_STA_NextButton", "TS_STA_NextButton"}},
        {"CSmartMonitorDlg", {"CancelBtn", "CancelBtn"}},
        {"CommDlg", {"Button1", "Button1"}},
        {"ConfigDlg", {"OkButton", "OkButton"}},
        {"EraseBlockCntSetDlg", {"OkButton", "OkButton"}},
        {"HdRnkEntryDlg", {"EntryButton", "EntryButton"}},
        {"HdRnkInputDlg", {"InputButton", "InputButton"}},
        {"HdTmpShiftLogging1Dlg", {"StartButton", "StartButton"}},
        {"HdTmpShiftLogging2Dlg", {"StartButton", "StartButton"}},
        {"HdTmpShiftMonitorDlg", {"CancelButton", "CancelButton"}},
        {"HdVoltTempMonitorDlg", {"CancelBtn", "CancelBtn"}},
        {"HeadRankDigitSelDlg", {"OkButton", "OkButton"}},
        {"HeaterMonitorDlg", {"CancelBtn", "CancelBtn"}},
        {"HeaterTmpShiftLoggingDlg", {"StartButton", "StartButton"}},
        {"HeaterTmpShiftMonitorDlg", {"CancelButton", "CancelButton"}},
        {"InkCreditMonitorDlg", {"CancelBtn", "CancelBtn"}},
        {"InkSysMonitorDlg", {"CancelBtn", "CancelBtn"}},
        // Neither of its buttons is the default, so Enter closes nothing.
        {"InstSubContFwSelDlg", {"", ""}},
        {"LoggingSetupDlg", {"OkButton", "OkButton"}},
        // No default: Cancel would drop the names typed, Receive read them
        // again over them and Update write them.
        {"MediaTypeEditDlg", {"", ""}},
        {"MemberServiceDlg", {"OkButton", "OkButton"}},
        {"ModelSwitchDlg", {"StartButton", "StartButton"}},
        {"NvramSizeSetDlg", {"OkButton", "OkButton"}},
        {"OqInkSysMonitorDlg", {"CancelBtn", "CancelBtn"}},
        {"PanelEmulatorDlg", {"", ""}},
        {"PanelEmulatorHelpDlg", {"", ""}},
        {"PrinterLinkDlg", {"LinkCancelButton", "LinkCancelButton"}},
        {"PrinterModelListDlg", {"", ""}},
        // Each of its buttons opens a monitor; it closes by its menu.
        {"PrinterMonitoringDlg", {"", "InkSysMonBitBtn"}},
        // Its boxes take Enter for themselves.
        {"PrmRecordEditDlg", {"", ""}},
        {"ProcessDispDlg", {"", ""}},
        {"RtcSetDateEntryDlg", {"OK_Button", "OK_Button"}},
        {"SensorMonitorDlg", {"CancelBtn", "CancelBtn"}},
        {"SerialEntryDlg", {"EntryButton", "CancelButton"}},
        {"SerialTagListDlg", {"CloseButton", "CloseButton"}},
        {"SthInkSysMonitorDlg", {"CancelBtn", "CancelBtn"}},
        {"UvTmpShiftLoggingDlg", {"StartButton", "StartButton"}},
        {"UvTmpShiftMonitorDlg", {"CancelButton", "CancelButton"}},
        {"VersionDlg", {"Button1", "Button1"}},
    };
    TMadeDialogs dialogs;
    std::set<std::string> seen;
    dialogs.ForEach([&](QDialog& dialog) {
        const std::string name = dialog.objectName().toStdString();
        seen.insert(name);
        const auto c = cases.find(name);
        ASSERT_NE(c, cases.end()) << "no case for " << name;
        std::vector<QPushButton*> buttons;
        for (QPushButton* b : dialog.findChildren<QPushButton*>())
            if (b->window() == &dialog)
                buttons.push_back(b);
        TButtonPresses presses(buttons);
        PressKey(Qt::Key_Return);
        EXPECT_EQ(presses.Pressed(), c->second.entered) << "Enter at " << Name(QApplication::focusWidget());
        // The default once the focus has left its buttons.
        if (auto* focus = qobject_cast<QPushButton*>(QApplication::focusWidget()))
            focus->clearFocus();
        std::string defaults;
        for (QPushButton* b : buttons)
            if (b->isDefault() && b->isVisible())
                defaults += (defaults.empty() ? "" : " ") + b->objectName().toStdString();
        EXPECT_EQ(defaults, c->second.defaultButton);
    });
    for (const auto& [name, c] : cases)
        EXPECT_TRUE(seen.count(name)) << name << " was not made";
}

// The charts of the monitors and the logging dialogs show readings and
// operate nothing: Tab passes them by, as it passes the waveform page's flag
// charts.
TEST(DialogOpeningFocus, NoChartOfADialogIsAStopOfTheKeyboard)
{
    TMadeDialogs dialogs;
    int charts = 0;
    std::set<std::string> stops;
    dialogs.ForEach([&](QDialog& dialog) {
        for (QGraphicsView* chart : dialog.findChildren<QGraphicsView*>()) {
            ++charts;
            if (chart->focusPolicy() & Qt::TabFocus)
                stops.insert(dialog.objectName().toStdString() + " " + Name(chart));
        }
        for (int i = 0; i < 60 && QApplication::activeWindow() == &dialog; ++i) {
            if (qobject_cast<QGraphicsView*>(QApplication::focusWidget()))
                stops.insert(dialog.objectName().toStdString() + " Tab to " + Name(QApplication::focusWidget()));
            PressKey(Qt::Key_Tab);
        }
    });
    EXPECT_GT(charts, 10);
    EXPECT_EQ(stops, std::set<std::string>{});
}

}  // namespace DialogOpeningFocusTest

// The serial-number fields of the serial entry and of the board wizard's
// serial page take what their rule allows however the text comes in: typed
// (also over a text Tab selected), pasted with Ctrl+V, Shift+Insert and the
// context menu, dropped, and, on X11, middle-clicked from the primary
// selection. A text the rule refuses (a letter in the number, a sign, a
// shorter number) does not go in at all; one it allows goes in upper case.
#include "support/BringText.h"
#include "support/MainWithDialogs.h"
#include "support/UserKeys.h"

#include "dialogs/SerialEntryDlg.h"
#include "mainform/ServiceFunctionMenu.h"
#include "wizard/BoardRepWizardDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace SerialFieldInputTest {

// A field holding start, all of it selected as Tab leaves it, or with the
// caret after it.
struct TCase {
    const char* Field;
    const char* Start;
    bool Selected;
    TWay Way;
    const char* Brought;
    const char* Text;  // the field's text afterwards
};

// The cases of one way on the serial entry (in the layout of an unknown
// model, where the header is typed) and on the wizard's serial page.
std::vector<TCase> Cases(TWay way)
{
    // A paste replaces the selection; a drop and a middle-click put their
    // text at a point, so they go in only where a field has room.
    const bool atPoint = way == TWay::Drop || way == TWay::MiddleClick;
    std::vector<TCase> cases = {
        {"NewSerialNumEdit", "******", !atPoint, way, "Z!z12", "******"},
        {"NewSerialNumEdit", "******", !atPoint, way, "1234", "******"},
        {"NewSerialDestEdit", "*", !atPoint, way, "7", "*"},
        {"NewSerialModelCmbBox", "A", false, way, "Z!z", "A"},
        {"NewSerialModelCmbBox", "A", false, way, "b2", "AB2"},
        {"TS_NSS_NewSerialNumEdit", "******", !atPoint, way, "Z!z", "******"},
        {"TS_NSS_NewSerialDestEdit", "*", !atPoint, way, "!", "*"},
    };
    if (!atPoint) {
        cases.push_back({"NewSerialNumEdit", "******", true, way, "654321", "654321"});
        cases.push_back({"NewSerialDestEdit", "*", true, way, "w", "W"});
        cases.push_back({"TS_NSS_NewSerialNumEdit", "12****", true, way, "654321", "654321"});
        // What the field's limit leaves of a longer text, as in any field.
        cases.push_back({"TS_NSS_NewSerialDestEdit", "*", true, way, "k1", "K"});
    }
    return cases;
}

// The main window of an unknown model with its dialogs, the serial entry's
// new fields enabled as its opener enables them.
struct TSerialFields : TMainWithDialogs {
    TSerialFields() : TMainWithDialogs("unknown")
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == "SerialEntryDlg")
                entry = qobject_cast<TSerialEntryDlg*>(top);
            if (top->objectName() == "BoardRepWizardDlg")
                wizard = qobject_cast<TBoardRepWizardDlg*>(top);
        }
        for (QWidget* w : {static_cast<QWidget*>(entry->NewSerialModelCmbBox),
                           static_cast<QWidget*>(entry->NewSerialDestEdit),
                           static_cast<QWidget*>(entry->NewSerialNumEdit), static_cast<QWidget*>(entry->EntryButton)})
            w->setEnabled(true);
    }

    // The field, in its dialog shown as the active window (the wizard on its
    // serial page); for the header its combo box's edit.
    QLineEdit* Show(const char* name)
    {
        QDialog* dialog = QString(name).startsWith("TS_NSS") ? static_cast<QDialog*>(wizard) : entry;
        QWidget* field = dialog->findChild<QWidget*>(name);
        if (QApplication::activeWindow() != dialog && !ShowWindowOf(field))
            return nullptr;
        auto* combo = qobject_cast<QComboBox*>(field);
        return combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(field);
    }

    // Runs the cases: each field focused by a click, holding its start text.
    void Run(const std::vector<TCase>& cases)
    {
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(c.Field) + " " + c.Start + (c.Selected ? " selected, " : ", ") +
                         WayName(c.Way) + " \"" + c.Brought + "\"");
            QLineEdit* edit = Show(c.Field);
            ASSERT_NE(edit, nullptr);
            ASSERT_TRUE(edit->isVisible() && edit->isEnabled() && !edit->isReadOnly());
            QTest::mouseClick(edit, Qt::LeftButton, {}, AfterText(edit));
            ASSERT_EQ(QApplication::focusWidget(), edit->parentWidget() == entry->NewSerialModelCmbBox
                                                       ? static_cast<QWidget*>(entry->NewSerialModelCmbBox)
                                                       : edit);
            edit->setText(c.Start);
            if (c.Selected)
                edit->selectAll();
            else
                edit->end(false);
            Bring(edit, c.Way, c.Brought);
            EXPECT_EQ(edit->text().toStdString(), c.Text);
        }
    }

    TSerialEntryDlg* entry = nullptr;
    TBoardRepWizardDlg* wizard = nullptr;
};

TEST(SerialFieldInput, PastedAndDroppedTextGoesInAsTheRuleAllows)
{
    TSerialFields f;
    ASSERT_NE(f.wizard, nullptr);
    for (TWay way : {TWay::CtrlV, TWay::ShiftInsert, TWay::MenuPaste, TWay::Drop})
        f.Run(Cases(way));
}

// The primary selection, which a middle-click pastes, is X11's: ctest runs
// this under an X server of its own (app.serial_fields_middle_click).
TEST(SerialFieldInputX11, MiddleClickedTextGoesInAsTheRuleAllows)
{
    GuiTestApp();
    if (!QApplication::clipboard()->supportsSelection())
        GTEST_SKIP() << "no primary selection on " << QApplication::platformName().toStdString();
    TSerialFields f;
    f.Run(Cases(TWay::MiddleClick));
}

// Tab selects a field's text; what is typed then overtypes it from its
// start, as after Home, and Entry takes the serial number so typed.
TEST(SerialFieldInput, TypingAfterTabOvertypesTheSelectedText)
{
    GuiTestApp();
    TScriptedPrompt prompt;
    TMemorySettingsStore store;
    TMainForm main(nullptr, &store);
    main.show();
    main.SelectModel("unknown");
    QApplication::processEvents();
    TSerialEntryForm form;
    form.OldSerialModel = "XQ7";
    form.OldSerialDest = "A";
    form.OldSerialNum = "000001";
    form.EntryEnabled = true;
    bool ran = false;
    const auto type = [&](TSerialEntryDlg* dlg) {
        ran = true;
        ASSERT_TRUE(WaitProcessingEvents([&] { return QApplication::activeWindow() == dlg; }));
        ASSERT_EQ(QApplication::focusWidget(), dlg->NewSerialModelCmbBox);
        PressKey(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), dlg->NewSerialDestEdit);
        EXPECT_EQ(dlg->NewSerialDestEdit->selectedText(), "*");
        QTest::keyClicks(KeyTarget(), "w");
        EXPECT_EQ(dlg->NewSerialDestEdit->text(), "W");
        PressKey(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), dlg->NewSerialNumEdit);
        EXPECT_EQ(dlg->NewSerialNumEdit->selectedText(), "******");
        QTest::keyClicks(KeyTarget(), "654321");
        EXPECT_EQ(dlg->NewSerialNumEdit->text(), "654321");
        // Tabbed into again: the same digits typed over themselves move on,
        // a new one replaces the third.
        PressKey(Qt::Key_Backtab);
        PressKey(Qt::Key_Tab);
        ASSERT_EQ(dlg->NewSerialNumEdit->selectedText(), "654321");
        QTest::keyClicks(KeyTarget(), "659");
        EXPECT_EQ(dlg->NewSerialNumEdit->text(), "659321");
        // Back to the header, "***" selected.
        PressKey(Qt::Key_Backtab);
        PressKey(Qt::Key_Backtab);
        ASSERT_EQ(QApplication::focusWidget(), dlg->NewSerialModelCmbBox);
        EXPECT_EQ(dlg->NewSerialModelCmbBox->lineEdit()->selectedText(), "***");
        QTest::keyClicks(KeyTarget(), "q!u2");
        EXPECT_EQ(dlg->NewSerialModelCmbBox->currentText(), "QU2");
        PressKey(Qt::Key_Return);
    };
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<TSerialEntryDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        type(dlg);
        if (dlg->isVisible())
            dlg->CancelButton->click();
    });
    ASSERT_TRUE(main.ServiceMenu().SerialEntryDialog(form));
    EXPECT_TRUE(ran);
    EXPECT_EQ(form.NewSerialModel + form.NewSerialDest + form.NewSerialNum, "QU2W659321");
}

// The wizard's serial page as well: Tab into the letter and the number
// selects them, and the typed serial overtypes them.
TEST(SerialFieldInput, TypingAfterTabOvertypesOnTheWizardsSerialPage)
{
    TSerialFields f;
    QLineEdit* dest = f.Show("TS_NSS_NewSerialDestEdit");
    ASSERT_NE(dest, nullptr);
    QLineEdit* num = f.wizard->findChild<QLineEdit*>("TS_NSS_NewSerialNumEdit");
    int presses = 0;
    do
        PressKey(Qt::Key_Tab);
    while (QApplication::focusWidget() != dest && ++presses < 20);
    ASSERT_EQ(QApplication::focusWidget(), dest);
    EXPECT_EQ(dest->selectedText(), "*");
    QTest::keyClicks(KeyTarget(), "u");
    PressKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), num);
    EXPECT_EQ(num->selectedText(), "******");
    QTest::keyClicks(KeyTarget(), "12a3456");
    EXPECT_EQ(dest->text().toStdString() + num->text().toStdString(), "U123456");
}

}  // namespace SerialFieldInputTest

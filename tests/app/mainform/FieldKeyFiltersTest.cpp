// Every field of the window with a key rule of its own rules only the
// characters typed into it: Tab and Shift+Tab move the focus on and back,
// Escape goes on to the window (and closes a dialog that Escape closes),
// Ctrl+A selects the field's text, Ctrl+C copies it and Ctrl+V pastes, as in
// a plain line edit. The keys go to the window's focus widget, the field
// focused by a click. On the waveform grid's flag cells Tab, Shift+Tab and
// Escape move or go on and write nothing into the cell.
#include "support/MainWithDialogs.h"
#include "support/UserKeys.h"

#include "dialogs/HdRnkInputDlg.h"
#include "pages/DischargeWaveFormEditTabPage.h"
#include "wave/WaveTexts.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace FieldKeyFiltersTest {

// Counts the Escape presses that reach a window from its controls.
struct TEscapeSpy : QObject {
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            ++Seen;
        return false;
    }
    int Seen = 0;
};

struct TField {
    const char* Model;
    const char* Window;  // a dialog's name, "" for a page of the main window
    const char* Field;
    const char* Text;    // what the field holds
    const char* Pasted;  // the clipboard's text for Ctrl+V
    const char* AfterPaste;
    bool EscapeCloses;
};

// A field's text, a combo box's that of its edit.
QLineEdit* EditOf(QWidget* field)
{
    auto* combo = qobject_cast<QComboBox*>(field);
    return combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(field);
}

TEST(FieldKeyFilters, TabEscapeAndTheShortcutsDoWhatTheyDoInAPlainField)
{
    const TField fields[] = {
        // The serial entry: the new serial (a typed header in an unknown
        // model's layout) and the old one, read-only.
        {"unknown", "SerialEntryDlg", "NewSerialModelCmbBox", "QU2", "XQ7", "XQ7", true},
        {"unknown", "SerialEntryDlg", "NewSerialDestEdit", "W", "k", "K", true},
        {"unknown", "SerialEntryDlg", "NewSerialNumEdit", "123456", "654321", "654321", true},
        {"unknown", "SerialEntryDlg", "OldSerialNumEdit", "000001", "654321", "000001", true},
        // The pages first: the wizard, once open, holds the main window.
        {"KX-7515K", "", "PrmRecordSearchBox", "07", "1F", "1F", false},
        // The wizard's serial page; Escape does not close the wizard.
        {"KX-7515K", "BoardRepWizardDlg", "TS_NSS_NewSerialDestEdit", "W", "k", "K", false},
        {"KX-7515K", "BoardRepWizardDlg", "TS_NSS_NewSerialNumEdit", "123456", "654321", "654321", false},
        {"KX-7515K", "NvramSizeSetDlg", "NvramSizeEdit", "16372", "81908", "81908", true},
        {"KX-7515K", "ConfigDlg", "IpEdit1", "192", "10", "10", true},
        {"KX-7515K", "ConfigDlg", "IpEdit4", "253", "7", "7", true},
        {"KX-7515K", "ConfigDlg", "ComboBox5", "KX-7515K", "KX-5812", "KX-5812", true},
        {"KX-7515K", "ConfigDlg", "SerialHdCmbBox", "XQ7", "QU2", "QU2", true},
        {"KX-7515K", "HdRnkEntryDlg", "Edit1", "AB12", "CD34", "CD34", true},
        {"KX-7515K", "HdRnkInputDlg", "RankEdit1", "AB12", "CD34", "CD34", true},
        {"KX-7515K", "PrmRecordEditDlg", "IDEdit", "01F4", "0A0B", "0A0B", true},
        {"KX-7515K", "PrmRecordEditDlg", "SizeEdit", "12", "34", "34", true},
        {"KX-7515K", "LoggingSetupDlg", "SetLoggingTimeEdit", "3", "12", "12", true},
        // The media names take no paste (Ctrl+V does nothing there).
        {"KX-7515K", "MediaTypeEditDlg", "Edit1", "PaperGloss", "Film", "PaperGloss", true},
        {"KX-5812", "", "WE_SpData_Edit", "C0000001", "1A2B", "1A2B", false},
    };
    QClipboard* clipboard = QApplication::clipboard();
    TModelWindows windows;
    for (const TField& f : fields) {
        SCOPED_TRACE(std::string(f.Window) + "/" + f.Field);
        TMainWithDialogs* w = &windows.Of(f.Model);
        QWidget* field = w->Find(f.Window, f.Field);
        ASSERT_NE(field, nullptr);
        QWidget* window = field->window();
        // What the openers set: the length of the rank to put in, the
        // serial entry's new serial enabled.
        if (auto* input = dynamic_cast<THdRnkInputDlg*>(window))
            input->RankLength = 8;
        field->setEnabled(true);
        ASSERT_TRUE(ShowWindowOf(field));
        if (std::string(f.Field) == "WE_SpData_Edit") {
            // A new waveform opens the page's controls.
            w->prompt.QueueAnswer(IDOK);
            window->findChild<QPushButton*>("WE_NewButton")->click();
        }
        ASSERT_TRUE(field->isVisible() && field->isEnabled());
        QLineEdit* edit = EditOf(field);
        ASSERT_NE(edit, nullptr);
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        ASSERT_EQ(QApplication::focusWidget(), field);
        edit->setText(f.Text);
        // Left once and clicked again, so that what leaving the field does
        // to the window (the record editor opens its data box after a size)
        // is done before the keys go to it.
        field->clearFocus();
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        ASSERT_EQ(QApplication::focusWidget(), field);

        PressKey(Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(edit->selectedText().toStdString(), f.Text);
        clipboard->setText("before");
        PressKey(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard->text().toStdString(), f.Text);
        clipboard->setText(f.Pasted);
        PressKey(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text().toStdString(), f.AfterPaste);
        edit->setText(f.Text);

        // Tab and Shift+Tab leave the field; the other one comes back to it
        // where Tab stops at it.
        const bool stop = field->focusPolicy() & Qt::TabFocus;
        for (const auto& [away, back] : {std::pair{Qt::NoModifier, Qt::ShiftModifier},
                                         std::pair{Qt::ShiftModifier, Qt::NoModifier}}) {
            PressKey(Qt::Key_Tab, away);
            EXPECT_NE(QApplication::focusWidget(), field) << (away ? "Shift+Tab" : "Tab");
            EXPECT_TRUE(QApplication::focusWidget() && QApplication::focusWidget()->window() == window);
            if (!stop) {
                QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
                continue;
            }
            PressKey(Qt::Key_Tab, back);
            EXPECT_EQ(QApplication::focusWidget(), field) << (away ? "Tab" : "Shift+Tab");
        }
        EXPECT_EQ(edit->text().toStdString(), f.Text);

        TEscapeSpy spy;
        window->installEventFilter(&spy);
        ASSERT_EQ(QApplication::focusWidget(), field);
        PressKey(Qt::Key_Escape);
        window->removeEventFilter(&spy);
        EXPECT_EQ(spy.Seen, 1);
        EXPECT_EQ(window->isVisible(), !f.EscapeCloses);
        EXPECT_EQ(edit->text().toStdString(), f.Text);
    }
}

// A flag cell of the waveform grid takes "0" and "1" and turns every other
// typed character into "0"; Tab and Shift+Tab move from it as in any grid and
// Escape goes on to the window, none of them writing into the cell.
TEST(FieldKeyFilters, TabAndEscapeWriteNothingIntoAWaveGridFlagCell)
{
    TMainWithDialogs w("KX-5812", true);
    auto* grid = w.Find<QTableWidget>("", "WE_StringGrid");
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(ShowWindowOf(grid));
    w.prompt.QueueAnswer(IDOK);
    grid->window()->findChild<QPushButton*>("WE_NewButton")->click();
    ASSERT_TRUE(grid->isEnabled());
    auto* page = dynamic_cast<TDischargeWaveFormEditTabPage*>(w.main.Page("DWE"));
    ASSERT_NE(page, nullptr);
    page->Grid().SetCell(2, WaveRowLat, "1");
    page->Grid().SetCell(3, WaveRowLat, "1");
    grid->setCurrentCell(WaveRowLat, 2);
    grid->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), grid);
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(grid->currentColumn(), 3);
    PressKey(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(grid->currentColumn(), 2);
    TEscapeSpy spy;
    w.main.installEventFilter(&spy);
    PressKey(Qt::Key_Escape);
    w.main.removeEventFilter(&spy);
    EXPECT_EQ(spy.Seen, 1);
    EXPECT_EQ(page->Grid().Cell(2, WaveRowLat), "1");
    EXPECT_EQ(page->Grid().Cell(3, WaveRowLat), "1");
    // A typed character is still the cell's.
    PressKey(Qt::Key_X);
    EXPECT_EQ(page->Grid().Cell(2, WaveRowLat), "0");
}

}  // namespace FieldKeyFiltersTest

// The read-only boxes and memos of the dialogs whose text the mouse selects
// take the focus at a click, as a plain read-only line edit does, so that
// Ctrl+C copies what a double-click selected and Ctrl+A selects the whole
// text; Tab passes them by. The old serial number of the serial entry also
// copies through its context menu.
#include "support/GuiTestApp.h"
#include "support/MainWithDialogs.h"
#include "support/PointerGestures.h"
#include "support/ScriptedPrompt.h"
#include "support/ShownCaption.h"
#include "support/UserKeys.h"

#include "common/ProgramFolder.h"
#include "mainform/MainForm.h"
#include "mainform/MainPanelEmulatorHost.h"
#include "panel/PanelEmulatorDlg.h"
#include "settings/MemorySettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace ReadOnlyBoxCopyTest {

// The box's dialog shown as the active window, with the page of its page
// stack that holds the box.
QDialog* ShowDialogOf(QWidget* box)
{
    auto* dialog = qobject_cast<QDialog*>(box->window());
    if (!dialog)
        return nullptr;
    if (QApplication::activeWindow() != dialog) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != dialog && qobject_cast<QDialog*>(top))
                top->hide();
        dialog->show();
        dialog->activateWindow();
    }
    for (QWidget* w = box; w != dialog; w = w->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
            stack->setCurrentWidget(w);
    return WaitProcessingEvents([&] { return QApplication::activeWindow() == dialog; }) ? dialog : nullptr;
}

// The main window of KX-7515K with the dialogs it makes.
struct TMadeDialogs : TMainWithDialogs {
    TMadeDialogs() : TMainWithDialogs("KX-7515K") {}
};

struct TBox {
    const char* Dialog;
    const char* Control;
};

TEST(ReadOnlyBoxCopy, ADoubleClickGivesTheFocusAndCtrlCAndCtrlACopy)
{
    TMadeDialogs made;
    TMainPanelEmulatorHost panelHost(made.main);
    TPanelEmulatorDlg panel(&made.main, panelHost);
    QClipboard* clipboard = QApplication::clipboard();

    const TBox boxes[] = {
        {"SerialEntryDlg", "OldSerialModelEdit"}, {"SerialEntryDlg", "OldSerialDestEdit"},
        {"SerialEntryDlg", "OldSerialNumEdit"},   {"HdRnkEntryDlg", "Memo2"},
        {"PrmRecordEditDlg", "CommentEdit"},      {"PanelEmulatorHelpDlg", "Memo"},
        {"BoardRepWizardDlg", "TS_NSS_NewSerialModelEdit"}, {"EraseBlockCntSetDlg", "MP_Memo"},
        {"HeadRankDigitSelDlg", "Memo1"},                   {"MediaTypeEditDlg", "Memo2"},
    };
    for (const TBox& b : boxes) {
        const std::string name = std::string(b.Dialog) + "/" + b.Control;
        SCOPED_TRACE(name);
        QWidget* box = made.Find(b.Dialog, b.Control);
        ASSERT_NE(box, nullptr);
        QDialog* dialog = ShowDialogOf(box);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(box->isVisible());
        auto* line = qobject_cast<QLineEdit*>(box);
        auto* memo = qobject_cast<QPlainTextEdit*>(box);
        ASSERT_TRUE((line && line->isReadOnly()) || (memo && memo->isReadOnly()));
        if (line && line->text().isEmpty())
            line->setText("QU2");  // a header the wizard's skip sets
        const QString whole = line ? line->text() : memo->toPlainText();
        // What is selected, its paragraphs in lines as a copy gives them.
        const auto selected = [&] {
            return line ? line->selectedText()
                        : memo->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n');
        };

        // The first word of the text, where it is drawn.
        if (line)
            DoubleClickAt(line, line->width() / 2);
        else
            DoubleClickAt(memo->viewport(), memo->cursorRect(QTextCursor(memo->document())).center() + QPoint(4, 0));
        ASSERT_EQ(QApplication::focusWidget(), box);
        ASSERT_FALSE(selected().isEmpty());
        clipboard->setText("before");
        PressKey(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard->text().toStdString(), selected().toStdString());
        PressKey(Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(selected().toStdString(), whole.toStdString());
        clipboard->setText("before");
        PressKey(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard->text().toStdString(), whole.toStdString());

        // Tab goes round the dialog's stops and passes the box by (the panel
        // emulator's help has no stop but its memo).
        bool stops = false;
        for (QWidget* w : dialog->findChildren<QWidget*>())
            stops = stops || (w != box && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled());
        for (int i = 0; stops && i < 2 * int(dialog->findChildren<QWidget*>().size()); ++i) {
            PressKey(Qt::Key_Tab);
            ASSERT_NE(QApplication::focusWidget(), box);
        }
    }
}

// The old serial number's context menu offers Copy, which copies what is
// selected of it.
TEST(ReadOnlyBoxCopy, TheOldSerialNumberCopiesThroughItsContextMenu)
{
    TMadeDialogs made;
    for (const char* name : {"OldSerialModelEdit", "OldSerialDestEdit", "OldSerialNumEdit"}) {
        SCOPED_TRACE(name);
        auto* box = made.Find<QLineEdit>("SerialEntryDlg", name);
        ASSERT_NE(box, nullptr);
        QDialog* dialog = ShowDialogOf(box);
        ASSERT_NE(dialog, nullptr);
        DoubleClickAt(box, box->width() / 2);
        ASSERT_TRUE(box->hasSelectedText());
        // A right press sends the box the event a window sends it.
        const QPoint at = box->rect().center();
        QContextMenuEvent rightPress(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
        QApplication::sendEvent(box, &rightPress);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* copy = nullptr;
        for (QAction* a : menu->actions())
            if (WithoutMnemonic(a->text()).startsWith("Copy"))
                copy = a;
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->isEnabled());
        QApplication::clipboard()->setText("before");
        copy->trigger();
        menu->close();
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), box->selectedText().toStdString());
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), box->text().toStdString());
    }
}

}  // namespace ReadOnlyBoxCopyTest

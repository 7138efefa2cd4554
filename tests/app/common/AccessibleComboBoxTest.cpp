// What a screen reader hears of every combo box that shows a choice, in the
// main window's pages and in every dialog, in each language, through the
// accessible tree Qt builds while a screen reader runs: its caption (the
// label its relations name, else a name that is a caption shown) apart from
// its current item, which is its value and the one line of text the reader
// reads on focus; no description hides the item; and a new item is told as
// a caret move to a line that is the new item.
#include "support/AccessibleCaption.h"
#include "support/MadeDialogs.h"
#include "support/ScreenReaderOn.h"
#include "support/WhereFaults.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace AccessibleComboBoxTest {

const char* const kLanguages[] = {"English", "Japanese", "Korean", "Chinese"};

// The faults of the choice combo boxes that root shows, each with where.
void CheckComboBoxes(QWidget* root, const std::string& where, TScreenReaderOn& reader,
                     TWhereFaults& faults, int& checked)
{
    const std::set<QString> shown = ShownCaptions(root->window());
    for (QComboBox* box : root->findChildren<QComboBox*>()) {
        if (box->isEditable() || !OnScreen(box, root->window()))
            continue;
        // One with no item chosen yet is heard by its caption.
        if (box->currentText().isEmpty() &&
            HeardCaption(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name)).isEmpty())
            faults[box->objectName().toStdString() + " has no item and no name"].insert(where);
        if (box->count() == 0)
            continue;
        ++checked;
        auto fault = [&](const std::string& what, const QString& heard) {
            faults[box->objectName().toStdString() + " " + what].insert(where + ": \"" + heard.toStdString() + "\"");
        };
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(box);
        const QString item = box->currentText();
        if (i->text(QAccessible::Value) != item)
            fault("does not read its item as its value", i->text(QAccessible::Value));
        const QString described = HeardCaption(i->text(QAccessible::Description));
        if (!described.isEmpty() && described != HeardCaption(box->toolTip()))
            fault("is described by a text that is not its hint", described);
        const std::string caption = AccessibleCaptionFault(box, shown);
        if (!caption.empty())
            fault(caption, i->text(QAccessible::Name));
        QAccessibleTextInterface* text = i->textInterface();
        if (!text) {
            fault("offers no line of text with its item", {});
            continue;
        }
        int start = 0, end = 0;
        if (text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end) != item)
            fault("reads another line than its item", text->textAtOffset(0, QAccessible::LineBoundary, &start, &end));
        // Another item, chosen under the focus.
        const int was = box->currentIndex();
        box->setFocus();
        for (int step = 1; step <= 2 && box->count() > 1; ++step) {
            reader.Clear();
            box->setCurrentIndex((box->currentIndex() + 1) % box->count());
            const QString line = text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
            if (!reader.Heard(box, {QAccessible::TextCaretMoved}) || line != box->currentText())
                fault("changes unheard", line);
        }
        box->setCurrentIndex(was);
    }
}

class AccessibleComboBox : public ::testing::TestWithParam<const char*> {};

TEST_P(AccessibleComboBox, EveryChoiceIsHeardWithItsCaptionAndItsItemAndANewItemIsHeard)
{
    TMadeDialogs dialogs(GetParam());
    TScreenReaderOn reader;
    TWhereFaults faults;
    int checked = 0;
    dialogs.ForEachPageAndDialog([&](QWidget& window, const std::string& where) {
        CheckComboBoxes(&window, where, reader, faults, checked);
    });
    EXPECT_GT(checked, 50);
    ReportWhereFaults(faults);
}

INSTANTIATE_TEST_SUITE_P(Languages, AccessibleComboBox, ::testing::ValuesIn(kLanguages));

}  // namespace AccessibleComboBoxTest

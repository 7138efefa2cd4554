// What a screen reader reads for every stop of every dialog the window makes,
// the monitors and logging dialogs included, through the accessible tree Qt
// builds, in each language: on every page of each of a dialog's page stacks,
// every control Tab stops at, or will once it is enabled, and every value box
// a click selects, has a name that is a caption the dialog shows for it (its
// label, its group box's title, its own text, a chart's title) or captions
// it shows (a value's row and column), its hint, or for a control that shows
// none a text kept for screen readers, and none is read as static text; and
// every box, combo box, value and lamp is read with its captions in the order
// the screen shows them (support/ScreenOrderCaptions.h).
#include "support/AccessibleCaption.h"
#include "support/MadeDialogs.h"
#include "support/ScreenOrderCaptions.h"
#include "support/WhereFaults.h"

#include "lang/MessageText.h"
#include "wizard/BoardRepWizardDlg.h"
#include "wizard/BoardRepWizardPages.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace AccessibleDialogsTest {

const char* const kLanguages[] = {"English", "Japanese", "Korean", "Chinese"};

class AccessibleDialogs : public ::testing::TestWithParam<const char*> {};

TEST_P(AccessibleDialogs, EveryStopOfEveryDialogIsNamedByACaptionTheDialogShows)
{
    TMadeDialogs dialogs(GetParam());
    std::map<std::string, std::vector<std::string>> faults;
    int stops = 0, opened = 0, ordered = 0;
    dialogs.ForEach([&](QDialog& dialog) {
        ++opened;
        auto check = [&](const std::string& where) {
            for (const auto& [control, wrong] : ScreenOrderFaults(&dialog, ordered))
                faults[control + " " + wrong].push_back(where);
            const std::set<QString> shown = ShownCaptions(&dialog);
            std::vector<QWidget*> controls = ScreenReaderStops(&dialog);
            for (QLineEdit* box : dialog.findChildren<QLineEdit*>())
                if (box->isReadOnly() && OnScreen(box, &dialog) && !(box->focusPolicy() & Qt::TabFocus))
                    controls.push_back(box);
            for (QWidget* stop : controls) {
                ++stops;
                const std::string fault = AccessibleCaptionFault(stop, shown);
                if (!fault.empty())
                    faults[dialog.objectName().toStdString() + " " + stop->objectName().toStdString() + " (" +
                           stop->metaObject()->className() + "): " + fault]
                        .push_back(where);
            }
        };
        check(dialog.objectName().toStdString());
        for (QStackedWidget* stack : dialog.findChildren<QStackedWidget*>()) {
            const int was = stack->currentIndex();
            for (int i = 0; i < stack->count(); ++i) {
                if (i == was)
                    continue;
                stack->setCurrentIndex(i);
                QApplication::processEvents();
                check(dialog.objectName().toStdString() + " " + stack->widget(i)->objectName().toStdString());
            }
            stack->setCurrentIndex(was);
        }
    });
    EXPECT_GT(opened, 40);
    EXPECT_GT(stops, 150);
    EXPECT_GT(ordered, 300);
    for (const auto& [fault, where] : faults)
        ADD_FAILURE() << fault << " (" << where.size() << " pages: " << where.front() << "...)";
}

// What a screen reader finds on the accessible tree is what the window shows,
// in each language, for KX-7515K and OQ-8368ZR, in the main window's pages
// and every dialog: no control stands shown past its window's edge (a unit
// the model does not have is hidden); a tab widget whose tab bar is hidden
// does not offer the bar; and a page stack that names nothing is no layered
// pane a screen reader announces.
TEST_P(AccessibleDialogs, WhatIsOnTheTreeIsWhatIsShown)
{
    TWhereFaults faults;
    int windows = 0;
    auto check = [&](QWidget* window, const std::string& where) {
        ++windows;
        auto fault = [&](const QWidget* w, const std::string& what) {
            faults[window->objectName().toStdString() + " " + w->objectName().toStdString() + " (" +
                   w->metaObject()->className() + "): " + what]
                .insert(where);
        };
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (w->window() != window || !w->isVisibleTo(window))
                continue;
            // A shown control wholly past its window's or its parent's edge
            // is hidden from the eye only.
            if (const QWidget* parent = w->parentWidget(); parent && !w->size().isEmpty() &&
                                                          (!OnScreen(w, window) ||
                                                           !parent->rect().intersects(w->geometry())))
                fault(w, "stands shown past its window's edge");
            if (auto* tabs = qobject_cast<QTabWidget*>(w); tabs && tabs->tabBar()->isHidden()) {
                QAccessibleInterface* i = QAccessible::queryAccessibleInterface(tabs);
                for (int c = 0; c < i->childCount(); ++c)
                    if (i->child(c)->object() == tabs->tabBar())
                        fault(w, "offers its hidden tab bar");
            }
            if (auto* stack = qobject_cast<QStackedWidget*>(w); stack && stack->accessibleName().isEmpty() &&
                                                               QAccessible::queryAccessibleInterface(stack)->role() ==
                                                                   QAccessible::LayeredPane)
                fault(w, "is announced as a layered pane that names nothing");
        }
    };
    for (const char* model : {"KX-7515K", "OQ-8368ZR"}) {
        TMadeDialogs dialogs(GetParam(), model);
        dialogs.ForEachPageAndDialog(
            [&](QWidget& window, const std::string& where) { check(&window, std::string(model) + ", " + where); });
    }
    EXPECT_GT(windows, 80);
    ReportWhereFaults(faults);
}

std::string Read(QWidget* w, QAccessible::Text t = QAccessible::Name)
{
    QAccessibleInterface* i = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    return i ? HeardCaption(i->text(t)).toStdString() : "(none)";
}

// Each page of the board wizard is a section a screen reader enters: named by
// its heading, with the texts of its steps under it, read as the page shows;
// the focus goes to the first control of the page Next shows.
TEST_P(AccessibleDialogs, TheBoardWizardReadsEachPageByItsHeadingAndSteps)
{
    TMadeDialogs dialogs(GetParam());
    auto* wizard = dialogs.main->findChild<TBoardRepWizardDlg*>();
    ASSERT_NE(wizard, nullptr);
    auto* stack = wizard->findChild<QStackedWidget*>("BRW_PageControl");
    wizard->show();
    int headings = 0, steps = 0;
    for (const TWizardPageDef& def : WizardPageDefs()) {
        SCOPED_TRACE(def.Name);
        wizard->ShowPage(def.Page);
        QWidget* page = stack->currentWidget();
        QAccessibleInterface* section = QAccessible::queryAccessibleInterface(page);
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->role(), QAccessible::Grouping);
        auto* title = page->findChild<QLabel*>(QString("TS_%1_TitleLabel").arg(def.Code));
        ASSERT_NE(title, nullptr);
        headings += !title->text().isEmpty();
        // Its name: the heading, then the steps the page shows, in the order
        // they stand, each a label of the section (read once, with it).
        QStringList lines;
        if (!title->text().isEmpty())
            lines << title->text().trimmed();
        const QString code = QString("TS_%1_").arg(def.Code);
        for (const QString& name : {code + "MsgMemo", code + "Memo", QString("TS_STA_OpeMemo")}) {
            auto* memo = page->findChild<QLabel*>(name);
            if (!memo || memo->text().isEmpty())
                continue;
            ++steps;
            lines << memo->text().trimmed();
            const auto labelled = QAccessible::queryAccessibleInterface(memo)->relations(QAccessible::Labelled);
            ASSERT_EQ(labelled.size(), 1) << name.toStdString();
            EXPECT_EQ(labelled[0].first, section);
        }
        EXPECT_EQ(section->text(QAccessible::Name), lines.join('\n'));
    }
    EXPECT_GT(headings, 8);
    EXPECT_GT(steps, 8);

    // Next shows a page with the focus on its first control.
    wizard->activateWindow();
    ASSERT_TRUE(WaitProcessingEvents([&] { return QApplication::activeWindow() == wizard; }));
    wizard->ShowPage(TWizardPage::Start);
    wizard->Button(TWizardPage::Start, "NextButton")->setFocus();
    wizard->Button(TWizardPage::Start, "NextButton")->click();
    ASSERT_NE(wizard->CurrentPage(), TWizardPage::Start);
    WaitProcessingEvents([&] { return wizard->CurrentPage() != TWizardPage::Progress; });
    QWidget* shown = stack->currentWidget();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(shown->isAncestorOf(focus)) << focus->objectName().toStdString();
    QWidget* first = shown->nextInFocusChain();
    while (first != focus && !((first->focusPolicy() & Qt::TabFocus) && first->isVisibleTo(shown) && first->isEnabled()))
        first = first->nextInFocusChain();
    EXPECT_EQ(first, focus) << focus->objectName().toStdString();
    wizard->hide();
}

// The serial entry's old and new numbers and the board wizard's new one tell
// their parts apart: each read with its row's caption and then its own name,
// written in the language (the header of the new number is a combo box, read
// with its caption as its label and its part as its description).
TEST_P(AccessibleDialogs, TheSerialNumberPartsAreToldApartInTheLanguage)
{
    TMadeDialogs dialogs(GetParam());
    const std::string language = GetParam();
    const std::map<int, std::string> english = {{809, "header"}, {810, "destination letter"}, {811, "number"}};
    for (const auto& [id, text] : english) {
        const std::string written = GetMessageText(id);
        EXPECT_EQ(written.find("[ 00"), std::string::npos) << id;
        EXPECT_EQ(written == text, language == "English") << id << ": " << written;
    }
    struct TPart {
        const char* Dialog;
        const char* Box;
        const char* Caption;
        int Part;
    };
    const TPart parts[] = {
        {"SerialEntryDlg", "OldSerialModelEdit", "OldSerialLabel", 809},
        {"SerialEntryDlg", "OldSerialDestEdit", "OldSerialLabel", 810},
        {"SerialEntryDlg", "OldSerialNumEdit", "OldSerialLabel", 811},
        {"SerialEntryDlg", "NewSerialModelCmbBox", "NewSerialLabel", 809},
        {"SerialEntryDlg", "NewSerialDestEdit", "NewSerialLabel", 810},
        {"SerialEntryDlg", "NewSerialNumEdit", "NewSerialLabel", 811},
        {"BoardRepWizardDlg", "TS_NSS_NewSerialModelEdit", "TS_NSS_NewSerialLabel", 809},
        {"BoardRepWizardDlg", "TS_NSS_NewSerialDestEdit", "TS_NSS_NewSerialLabel", 810},
        {"BoardRepWizardDlg", "TS_NSS_NewSerialNumEdit", "TS_NSS_NewSerialLabel", 811},
    };
    std::set<std::string> heard;
    for (const TPart& p : parts) {
        SCOPED_TRACE(p.Box);
        auto* dialog = dialogs.main->findChild<QDialog*>(p.Dialog);
        ASSERT_NE(dialog, nullptr);
        QWidget* box = dialog->findChild<QWidget*>(p.Box);
        auto* caption = dialog->findChild<QLabel*>(p.Caption);
        ASSERT_TRUE(box && caption);
        const std::string row = HeardCaption(caption->text()).toStdString();
        const std::string part = GetMessageText(p.Part);
        if (qobject_cast<QComboBox*>(box)) {
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(box);
            const auto labels = i->relations(QAccessible::Label);
            ASSERT_EQ(labels.size(), 1);
            EXPECT_EQ(HeardCaption(labels[0].first->text(QAccessible::Name)).toStdString(), row);
            EXPECT_EQ(Read(box, QAccessible::Description), part);
            heard.insert(std::string(p.Dialog) + ": " + row + ", " + Read(box, QAccessible::Description));
        } else {
            EXPECT_EQ(Read(box), row + ", " + part);
            heard.insert(std::string(p.Dialog) + ": " + Read(box));
        }
    }
    EXPECT_EQ(heard.size(), std::size(parts));
}

INSTANTIATE_TEST_SUITE_P(Languages, AccessibleDialogs, ::testing::ValuesIn(kLanguages));

}  // namespace AccessibleDialogsTest

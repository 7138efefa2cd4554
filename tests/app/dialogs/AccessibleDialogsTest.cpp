// What a screen reader reads for every stop of every dialog the window makes,
// the monitors and logging dialogs included, through the accessible tree Qt
// builds, in each language: on every page of each of a dialog's page stacks,
// every control Tab stops at, or will once it is enabled, and every value box
// a click selects, has a name that is a caption the dialog shows for it (its
// label, its group box's title, its own text, a chart's title) or captions
// it shows (a value's row and column), its hint, or for a control that shows
// none a text kept for screen readers, and none is read as static text.
#include "support/AccessibleCaption.h"
#include "support/MadeDialogs.h"

#include <QLineEdit>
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
    int stops = 0, opened = 0;
    dialogs.ForEach([&](QDialog& dialog) {
        ++opened;
        auto check = [&](const std::string& where) {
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
    std::map<std::string, std::set<std::string>> faults;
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
    for (const auto& [fault, where] : faults)
        ADD_FAILURE() << fault << " (" << *where.begin() << (where.size() > 1 ? " and more" : "") << ")";
}

INSTANTIATE_TEST_SUITE_P(Languages, AccessibleDialogs, ::testing::ValuesIn(kLanguages));

}  // namespace AccessibleDialogsTest

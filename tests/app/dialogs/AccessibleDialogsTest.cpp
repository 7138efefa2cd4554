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

#include <gtest/gtest.h>

#include <map>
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

INSTANTIATE_TEST_SUITE_P(Languages, AccessibleDialogs, ::testing::ValuesIn(kLanguages));

}  // namespace AccessibleDialogsTest

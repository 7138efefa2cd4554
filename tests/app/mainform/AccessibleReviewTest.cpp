// What a screen reader's review of the main window reads (Orca's flat
// review, support/AccessibleReview.h): no object below the window is a
// frame, and every text it shows is read, the header (S/N, F/W, IP), its
// panels and status row, on every page of one model of each page set. The
// monitors' review is held in AccessibleMonitorEventsTest's walk.
#include "support/AccessibleReview.h"
#include "support/EveryPage.h"
#include "support/SimMainWindow.h"

#include <QLabel>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>

namespace AccessibleReviewTest {

TEST(AccessibleReview, TheReviewReadsEveryTextOfTheMainWindowOnEveryPage)
{
    TSimMainWindow window("KX-7515K", "English");
    TMainForm& form = *window.form;
    form.setUpdatesEnabled(false);
    TWhereFaults faults;
    int texts = 0;
    ForEachPageOfEachPageSet(form, [&](const std::string& model, const std::string& page, QWidget*) {
        CheckReviewedWindow(&form, model + " " + page, faults, texts);
        // A tab's caption is read by the tab alone, and the processing text,
        // empty, is no text to review.
        for (QLabel* caption : form.findChildren<QLabel*>(QRegularExpression("^(PC1_.*_DummyLabel|ProcessLabel)$")))
            if (OnScreen(caption, &form) && !QAccessible::queryAccessibleInterface(caption)->state().invisible &&
                (caption->objectName() != "ProcessLabel" || caption->text().isEmpty()))
                faults[caption->objectName().toStdString() + " is reviewed apart from what it names"].insert(
                    model + " " + page);
    });
    EXPECT_GT(texts, 1000);
    ReportWhereFaults(faults);
}

}  // namespace AccessibleReviewTest

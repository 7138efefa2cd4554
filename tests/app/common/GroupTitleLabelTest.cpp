// Every group box of every form shows its caption once. Where a group box
// has a title label (named as the box plus "Label"), the form's text setter
// gives the label the box's caption as it gives the box its title; the box's
// title draws it, and the label, kept for what reads it, is not shown, where
// it drew the caption a second time inside the frame. The forms are those a
// tool that looks at every form makes: the main window with every page, and
// every dialog and monitor, each dialog shown once so that the texts it sets
// at its showing are set.
#include "support/GuiTestApp.h"
#include "support/ScriptedPrompt.h"

#include "common/ProgramFolder.h"
#include "mainform/MainForm.h"
#include "mainform/MainLiveMonitors.h"
#include "mainform/ServiceFunctionMenu.h"
#include "monitors/LiveMonitorDlg.h"
#include "monitors/PrinterMonitoringDlg.h"
#include "settings/MemorySettingsStore.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace GroupTitleLabelTest {

// The group boxes of a form that show their caption other than once.
class TTitleCheck {
public:
    void Form(const QString& form, QWidget* window)
    {
        for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
            if (box->window() != window)
                continue;  // a dialog of the window, looked at on its own
            const auto* label = box->findChild<QLabel*>(box->objectName() + "Label");
            if (!label)
                continue;
            const QString title = box->title().trimmed();
            const QString caption = label->text().trimmed();
            const std::string where = (form + ": " + box->objectName()).toStdString();
            if (!title.isEmpty() && caption == title)
                titled.insert(box->objectName().toStdString());
            if (label->isVisibleTo(box) && !caption.isEmpty())
                faults.push_back(where + " shows \"" + caption.toStdString() + "\" in its title label, beside its title \"" +
                                 title.toStdString() + "\"");
            else if (title.isEmpty() && !caption.isEmpty())
                faults.push_back(where + " has no title; its caption \"" + caption.toStdString() +
                                 "\" is in its unshown title label alone");
        }
    }

    std::set<std::string> titled;  // the boxes whose title label holds their title
    std::vector<std::string> faults;
};

TEST(GroupTitleLabel, EveryGroupBoxOfEveryFormShowsItsTitleOnce)
{
    GuiTestApp();
    SetProgramFolder(WYK_BIN_DIR);
    const QWidgetList earlier = QApplication::topLevelWidgets();
    TScriptedPrompt prompt;
    TMemorySettingsStore store;
    TMainForm main(nullptr, &store);
    main.show();
    QApplication::processEvents();
    main.MakePages();
    main.MakeDialogs();
    main.ServiceMenu().LiveMonitors().MakeAll();
    main.SelectModel("KX-7515K");
    QApplication::processEvents();

    TTitleCheck check;
    check.Form("main window", &main);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(top);
        if (!dialog || earlier.contains(top))
            continue;
        // The monitors and their launcher run polls once shown; their texts
        // are set when they are made.
        const bool shows = !qobject_cast<TLiveMonitorDlg*>(top) && !qobject_cast<TPrinterMonitoringDlg*>(top);
        if (shows) {
            dialog->show();
            QApplication::processEvents();
        }
        check.Form(top->objectName(), dialog);
        if (shows)
            dialog->hide();
    }
    for (const std::string& fault : check.faults)
        ADD_FAILURE() << fault;
    // The forms with title labels were met, their captions set.
    for (const char* box : {"BC_BsnGroupBox", "BC_OpeGroupBox", "BC_OptGroupBox", "BC_HstGroupBox", "TS_MFI_GroupBox",
                            "TS_BDS_GroupBox", "GroupBox1"})
        EXPECT_TRUE(check.titled.count(box)) << box;
}

}  // namespace GroupTitleLabelTest

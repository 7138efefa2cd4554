/*
 * Checks that the functions applying tables of texts, hints, fonts and column captions to named
 * controls report each row that finds no control, and that the real forms leave no such row. The
 * first test applies small tables to a hand-made form and compares the returned names with those
 * gathered by a TMissingControls scope. The second makes the main form with its pages, then runs a
 * table of setters, each inside a scope of its own. The setters return nothing to the test, so the
 * scope is its only view of their misses.
 */
#include "support/GuiTestApp.h"
#include "common/ProgramFolder.h"
#include "common/TextTable.h"
#include "dialogs/CommDlg.h"
#include "dialogs/ConfigDlg.h"
#include "dialogs/LoggingSetupDlg.h"
#include "dialogs/ModelSwitchDlg.h"
#include "dialogs/PrinterLinkDlg.h"
#include "dialogs/PrmRecordEditDlg.h"
#include "dialogs/ProcessDispDlg.h"
#include "dialogs/ProcessDispHost.h"
#include "dialogs/SerialEntryDlg.h"
#include "dialogs/SerialTagListDlg.h"
#include "dialogs/UniversalProgressDlg.h"
#include "dialogs/VersionDlg.h"
#include "mainform/MainForm.h"
#include "mainform/MainFormTexts.h"
#include "mainform/MainLiveMonitors.h"
#include "mainform/ServiceFunctionMenu.h"
#include "monitors/AkTmpShiftLoggingDlg.h"
#include "monitors/AkTmpShiftMonitorDlg.h"
#include "monitors/CSmartMonitorDlg.h"
#include "monitors/HdTmpShiftLogging1Dlg.h"
#include "monitors/HdTmpShiftLogging2Dlg.h"
#include "monitors/HdTmpShiftMonitorDlg.h"
#include "monitors/HdVoltTempMonitorDlg.h"
#include "monitors/HeaterMonitorDlg.h"
#include "monitors/InkCreditMonitorDlg.h"
#include "monitors/InkSysMonitorDlg.h"
#include "monitors/OqInkSysMonitorDlg.h"
#include "monitors/SthInkSysMonitorDlg.h"
#include "monitors/UvTmpShiftLoggingDlg.h"
#include "monitors/UvTmpShiftMonitorDlg.h"
#include "settings/MemorySettingsStore.h"
#include "support/ScriptedPrompt.h"

#include <QLabel>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>

namespace TextTableTest {

TEST(TextTable, ReportsRowsThatReachNoControl)
{
    // Comes before the first widget, since Qt needs its application object to exist before a
    // QWidget is made.
    GuiTestApp();
    QWidget form;
    // Rows find controls by object name, so "Known" and "List" are the only names here that can
    // match. Both controls are children of form and are deleted with it.
    auto* label = new QLabel(&form);
    label->setObjectName("Known");
    auto* list = new QTreeWidget(&form);
    list->setObjectName("List");
    // Two columns against the three captions applied below make the last caption one too many.
    list->setColumnCount(2);

    TMissingControls outer;
    // Declared outside the block because scope, and the names it holds, end at the closing brace.
    std::vector<std::string> inner;
    {
        TMissingControls scope;
        // Each call mixes a name that exists with one that doesn't, and only the latter may come
        // back. The "Known" row carries -1 and its own text, and that text is what the label shows
        // afterwards.
        EXPECT_EQ(ApplyTextRows(&form, {{"Known", -1, FontNone, "x"}, {"Gone", 1}}), std::vector<std::string>{"Gone"});
        EXPECT_EQ(ApplyHintRows(&form, {{"Known", 1}, {"AlsoGone", 2}}), std::vector<std::string>{"AlsoGone"});
        EXPECT_EQ(ApplyFonts(&form, {"Known", "NoFont"}, 1), std::vector<std::string>{"NoFont"});
        // A surplus of captions is reported as a phrase with both counts, here 3 and 2, while an
        // absent control is reported by its bare name.
        EXPECT_EQ(ApplyColumnRows(&form, {{"List", {{-1, nullptr, "a"}, {-1, nullptr, "b"}, {-1, nullptr, "c"}}},
                                          {"NoList", {{1}}}}),
                  (std::vector<std::string>{"List: 3 captions for 2 columns", "NoList"}));
        inner = scope.Names();
    }
    EXPECT_EQ(label->text(), "x");
    EXPECT_EQ(list->headerItem()->text(1), "b");  // the captions that fit are still set
    // Five entries: Gone, AlsoGone, NoFont, the caption count of List, and NoList.
    EXPECT_EQ(inner.size(), 5u);
    EXPECT_TRUE(outer.Names().empty());  // the innermost scope gathers
}

// Every form's text setter reaches a control with each of its rows.
TEST(TextTable, EveryFormsSetterReachesItsControls)
{
    GuiTestApp();
    SetProgramFolder(WYK_BIN_DIR);
    TScriptedPrompt prompt;
    // Declared before main, which is given its address, so that it is destroyed after the form.
    TMemorySettingsStore store;
    TMainForm main(nullptr, &store);
    main.MakePages();  // the pages not shown at start
    int job = 0, result = 0;

    // Name serves only the failure message. SetTexts is run by the loop, not while the table is
    // built.
    struct TForm {
        const char* Name;
        std::function<void()> SetTexts;
    };
    // The lambdas capture by reference, so main, job and result must outlive the loop. Some rows
    // use a dialog obtained from main; others construct one that lasts only for the call, inside
    // the loop's scope.
    const TForm forms[] = {
        {"MainForm", [&] { SetMainFormTexts(&main); }},
        {"CommDlg", [&] { main.CommDialog().SetCommDlgTexts(); }},
        {"ConfigDlg", [&] { SetConfigDlgTexts(main.ConfigDialog()); }},
        {"LoggingSetupDlg", [&] { SetLoggingSetupDlgTexts(main.LoggingSetupDialog()); }},
        {"ModelSwitchDlg", [&] { main.ModelSwitchDialog()->SetModelSwitchDlgTexts(); }},
        {"PrinterLinkDlg", [&] { main.PrinterLinkDialog()->SetPrinterLinkDlgTexts(); }},
        {"PrmRecordEditDlg", [&] { TPrmRecordEditDlg dlg(&main); SetPrmRecordEditDlgTexts(&dlg); }},
        {"ProcessDispDlg", [&] { TProcessDispHost host; TProcessDispDlg dlg(&main, host); dlg.SetProcessDispDlgFont(); }},
        {"SerialEntryDlg",
         [&] {
             TSerialEntryDlg dlg(&main, main.ServiceMenu().Functions());
             SetSerialEntryDlgTexts(&dlg);
         }},
        {"SerialTagListDlg", [&] { SetSerialTagListDlgTexts(main.SerialTagListDialog()); }},
        {"UniversalProgressDlg", [&] { TUniversalProgressDlg dlg(&main, job, result); dlg.SetUniversalProgressDlgFont(); }},
        {"VersionDlg", [&] { TVersionDlg dlg(&main); dlg.SetVersionDlgTexts(); }},
        {"HdTmpShiftMonitorDlg",
         [&] { main.ServiceMenu().LiveMonitors().HdTmpShiftMonitor().SetHdTmpShiftMonitorDlgTexts(); }},
        {"AkTmpShiftMonitorDlg",
         [&] { main.ServiceMenu().LiveMonitors().AkTmpShiftMonitor().SetAkTmpShiftMonitorDlgTexts(); }},
        {"UvTmpShiftMonitorDlg",
         [&] { main.ServiceMenu().LiveMonitors().UvTmpShiftMonitor().SetUvTmpShiftMonitorDlgTexts(); }},
        {"HeaterMonitorDlg", [&] { main.ServiceMenu().LiveMonitors().HeaterMonitor().SetHeaterMonitorDlgTexts(); }},
        {"HdVoltTempMonitorDlg",
         [&] { main.ServiceMenu().LiveMonitors().HdVoltTempMonitor().SetHdVoltTempMonitorDlgTexts(); }},
        {"CSmartMonitorDlg", [&] { main.ServiceMenu().LiveMonitors().CSmartMonitor().SetCSmartMonitorDlgTexts(); }},
        {"InkCreditMonitorDlg",
         [&] { main.ServiceMenu().LiveMonitors().InkCreditMonitor().SetInkCreditMonitorDlgTexts(); }},
        {"InkSysMonitorDlg", [&] { main.ServiceMenu().LiveMonitors().InkSysMonitor().SetInkSysMonitorDlgTexts(); }},
        {"SthInkSysMonitorDlg",
         [&] { main.ServiceMenu().LiveMonitors().SthInkSysMonitor().SetSthInkSysMonitorDlgTexts(); }},
        {"HdTmpShiftLogging1Dlg",
         [&] { main.ServiceMenu().LiveMonitors().HdTmpShiftLogging1().SetHdTmpShiftLogging1DlgTexts(); }},
        {"HdTmpShiftLogging2Dlg",
         [&] { main.ServiceMenu().LiveMonitors().HdTmpShiftLogging2().SetHdTmpShiftLogging2DlgTexts(); }},
        {"AkTmpShiftLoggingDlg",
         [&] { main.ServiceMenu().LiveMonitors().AkTmpShiftLogging().SetAkTmpShiftLoggingDlgTexts(); }},
        {"UvTmpShiftLoggingDlg",
         [&] { main.ServiceMenu().LiveMonitors().UvTmpShiftLogging().SetUvTmpShiftLoggingDlgTexts(); }},
        {"OqInkSysMonitorDlg",
         [&] { main.ServiceMenu().LiveMonitors().OqInkSysMonitor().SetOqInkSysMonitorDlgTexts(); }},
    };
    for (const TForm& f : forms) {
        // A fresh scope on each pass keeps one form's misses from being charged to the next.
        TMissingControls missing;
        f.SetTexts();
        std::string names;
        // Two misses, A and B, would read "A; B; " in the message.
        for (const std::string& n : missing.Names())
            names += n + "; ";
        // EXPECT rather than ASSERT lets the loop go on, so one run lists the misses of all the
        // forms.
        EXPECT_TRUE(missing.Names().empty()) << f.Name << ": " << names;
    }
}

}  // namespace TextTableTest

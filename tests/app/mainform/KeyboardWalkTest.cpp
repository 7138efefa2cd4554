// The main window by keyboard, as a user's keys go to the window's focus
// widget. Tab goes round every page of one model of each page set (the models
// whose tab flags are alike), in each language: from the ☰ button through the
// header's model name and icons, the side menu from the top, the page tab row
// and, on a parameter page, the parameter tab row from the left, then the
// page's own controls, its information panel's picture first, and back to the
// ☰ button; Shift+Tab walks the same stops the other way round, and every
// control the window lets Tab reach is one stop, once. Enter and the arrows on
// the tab rows and the side menu, Space and Enter on the header's and the
// information panel's pictures, Enter on every page's buttons; the job's
// cancel control while the window is busy; the waveform grid left by Tab;
// every stop shows the focus, also after the pointer passed over it; an
// entry gets the focus back when the boxes and dialogs of its function close.
#include "support/ButtonPresses.h"
#include "support/EveryPage.h"
#include "support/SimMainWindow.h"
#include "support/UserKeys.h"

#include "common/ClickLabel.h"
#include "common/Panel.h"
#include "dialogs/CommDlg.h"
#include "mainform/FunctionMenuLayout.h"
#include "models/GuiControlRecord.h"
#include "models/PrinterInfoRecord.h"

#include <QDialog>
#include <QEnterEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace KeyboardWalkTest {

const char* const kLanguages[] = {"English", "Japanese", "Korean", "Chinese"};

std::string Name(const QWidget* w)
{
    return w ? w->objectName().toStdString() : "(none)";
}

std::string Names(const std::vector<QWidget*>& stops)
{
    std::string text;
    for (const QWidget* w : stops)
        text += (text.empty() ? "" : " ") + Name(w);
    return text;
}

// The stops Tab (or Shift+Tab) visits from the focus widget, pressed at the
// window's focus widget each time, until the focus is back where it started;
// a stop met again before that, or no way back within bounds, ends the walk
// with the stop it was stuck on last.
std::vector<QWidget*> Walk(QWidget* first, bool forward)
{
    // The compact layout shows the window anew, and the offscreen platform
    // does not tell the application that it is the active window again.
    if (!first->isActiveWindow())
        QApplication::setActiveWindow(first->window());
    first->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> stops{QApplication::focusWidget()};
    for (int i = 0; i < 300; ++i) {
        PressKey(Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        QWidget* now = QApplication::focusWidget();
        if (now == first)
            return stops;
        const bool again = std::find(stops.begin(), stops.end(), now) != stops.end();
        stops.push_back(now);
        if (again)
            break;
    }
    stops.push_back(nullptr);  // not back at the first
    return stops;
}

// Cancels the modal dialog that opens while it runs, keeping its name.
struct TDialogCancel {
    TDialogCancel()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                shown = dialog->objectName();
                dialog->reject();
            }
        });
        timer.start();
    }
    QString shown;
    QTimer timer;
};

class KeyboardWalk : public ::testing::TestWithParam<const char*> {};

TEST_P(KeyboardWalk, TabAndShiftTabGoRoundTheSameStopsOnEveryPageOfEachPageSet)
{
    TSimMainWindow window("KX-4712", GetParam());
    TMainForm& form = *window.form;
    // Only the focus moves: the window is not painted.
    form.setUpdatesEnabled(false);
    form.activateWindow();
    auto find = [&form](const QString& name) { return form.findChild<QWidget*>(name); };
    QWidget* const split = find("SplitMenuDummyButton");
    ASSERT_NE(split, nullptr);
    std::map<std::string, std::vector<std::string>> faults;
    int pages = 0;

    // The rows' stops as they stand on screen: the side menu from the top,
    // each tab row from the left.
    auto rowStops = [&](const char* prefix, const std::vector<TTabLayout>& tabs) {
        std::vector<std::pair<int, QWidget*>> row;
        for (const TTabLayout& tab : tabs) {
            const QString key = QString::fromLatin1(prefix) + tab.Def->Code;
            QWidget* button = find(key + "_DummyButton");
            if (tab.Shown && button && button->isEnabled())
                row.push_back({find(key + "_DummyPanel")->x(), button});
        }
        std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<QWidget*> stops;
        for (const auto& [x, button] : row)
            stops.push_back(button);
        return stops;
    };
    auto walkPage = [&](const std::string& model, const std::string& page, QWidget* sheet) {
        ++pages;
        const std::string where = model + " " + page;
        // The header's stops from the left: ☰ (which the compact window has
        // not), the model's name and the three icons.
        std::vector<QWidget*> header;
        for (const char* name : {"SplitMenuDummyButton", "PModelLabel", "OptionDummyLabel", "InformationDummyLabel",
                                 "FormSizeSwDummyLabel"})
            if (QWidget* w = find(name); w && w->isVisibleTo(&form))
                header.push_back(w);
        std::sort(header.begin(), header.end(),
                  [&form](QWidget* a, QWidget* b) { return a->mapTo(&form, QPoint()).x() < b->mapTo(&form, QPoint()).x(); });
        QWidget* first = header.empty() ? nullptr : header.front();
        for (const TMenuEntryLayout& e : form.MenuLayout().Entries)
            if (!first && e.Offered)
                first = find(QString::fromLatin1(e.Def->Base) + "Button");
        const std::vector<QWidget*> forward = Walk(first, true);
        const std::vector<QWidget*> backward = Walk(first, false);
        if (forward.back() == nullptr || backward.back() == nullptr) {
            faults["Tab or Shift+Tab does not come back to the first stop: Tab " + Names(forward) + "; Shift+Tab " +
                   Names(backward)]
                .push_back(where);
            return;
        }
        std::vector<QWidget*> reversed{first};
        reversed.insert(reversed.end(), backward.rbegin(), backward.rend() - 1);
        if (reversed != forward)
            faults["Shift+Tab " + Names(backward) + " is not Tab " + Names(forward) + " backwards"].push_back(where);
        const std::set<QWidget*> walked(forward.begin(), forward.end());
        for (QWidget* w : TabStops(&form))
            if (!walked.count(w))
                faults["Tab never reaches " + Name(w)].push_back(where);

        // The header, the side menu, the tab rows, then the page's controls.
        std::vector<std::pair<int, QWidget*>> menu;
        for (const TMenuEntryLayout& e : form.MenuLayout().Entries)
            if (e.Offered)
                menu.push_back({find(QString::fromLatin1(e.Def->Base) + "Panel")->y(),
                                find(QString::fromLatin1(e.Def->Base) + "Button")});
        std::sort(menu.begin(), menu.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<QWidget*> expected = header;
        // The job's cancel control heads the side menu.
        if (QWidget* cancel = find("CommCancelLabel"); cancel->isVisibleTo(&form))
            expected.push_back(cancel);
        for (const auto& [y, button] : menu)
            expected.push_back(button);
        const TFunctionMenuLayout& layout = form.MenuLayout();
        for (QWidget* w : rowStops("PC1_TS_", layout.PageTabs))
            expected.push_back(w);
        if (sheet && find("TabSheet_PRM")->isAncestorOf(sheet))
            for (QWidget* w : rowStops("PC1_PR_TS_", layout.ParamTabs))
                expected.push_back(w);
        const std::vector<QWidget*> head(forward.begin(), forward.begin() + std::min(forward.size(), expected.size()));
        if (head != expected)
            faults["the walk begins " + Names(head) + " where the screen has " + Names(expected)].push_back(where);
        // A page's information panel stands above its other controls: its
        // picture is the page's first stop.
        if (sheet)
            for (QWidget* w : sheet->findChildren<QWidget*>(QRegularExpression("Info_(Close|Open)Image$")))
                if (w->isVisibleTo(&form) && (forward.size() <= expected.size() || forward[expected.size()] != w))
                    faults["the page's first stop is not " + Name(w)].push_back(where);
        for (size_t i = expected.size(); i < forward.size(); ++i)
            if (!sheet || !sheet->isAncestorOf(forward[i]))
                faults["after the tab rows " + Name(forward[i]) + " is no control of the page"]
                    .push_back(where);
    };

    ForEachPageOfEachPageSet(form, walkPage);
    EXPECT_GT(pages, 30);
    for (const auto& [fault, where] : faults)
        ADD_FAILURE() << fault << " (" << where.size() << " pages: " << where.front() << "...)";
}

INSTANTIATE_TEST_SUITE_P(Languages, KeyboardWalk, ::testing::ValuesIn(kLanguages));

// Enter (Return and the keypad's Enter) opens the focused tab or side-menu
// entry as Space and a click do; Left and Right go from tab to tab within a
// row, Up and Down from entry to entry in the side menu, past the entries
// and tabs the model does not show, and stop at the row's ends; the arrows
// across a row (Up and Down on a tab, Left and Right on an entry) do nothing.
TEST(KeyboardKeys, EnterOpensAFocusedTabOrEntryAndTheArrowsMoveWithinItsRow)
{
    struct TCase {
        const char* shown;  // the tab clicked first
        const char* from;   // the focus the keys start at
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
        const char* focus;  // where the focus is then
        const char* pages;  // the control that shows the pages...
        const char* page;   // ...and the page it shows then
        std::vector<TMenuAction> started;
    };
    const auto right = std::pair{Qt::Key_Right, Qt::KeyboardModifiers()};
    const auto left = std::pair{Qt::Key_Left, Qt::KeyboardModifiers()};
    const auto up = std::pair{Qt::Key_Up, Qt::KeyboardModifiers()};
    const auto down = std::pair{Qt::Key_Down, Qt::KeyboardModifiers()};
    const auto enter = std::pair{Qt::Key_Return, Qt::KeyboardModifiers()};
    const auto keypadEnter = std::pair{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)};
    // KX-7515K shows no waveform tab after MBC and no sub-board entry after SubconIstl.
    const TCase cases[] = {
        {"PC1_TS_PRM", "PC1_TS_PRM", {right}, "PC1_TS_ELR", "PageControl1", "TabSheet_PRM", {}},
        {"PC1_TS_PRM", "PC1_TS_PRM", {right, right, left}, "PC1_TS_ELR", "PageControl1", "TabSheet_PRM", {}},
        {"PC1_TS_PRM", "PC1_TS_PRM", {left}, "PC1_TS_PRM", "PageControl1", "TabSheet_PRM", {}},
        {"PC1_TS_PRM", "PC1_TS_MBC", {right}, "PC1_TS_MBC", "PageControl1", "TabSheet_PRM", {}},
        {"PC1_TS_PRM", "PC1_TS_PRM", {right, enter}, "PC1_TS_ELR", "PageControl1", "TabSheet_ELR", {}},
        {"PC1_TS_PRM", "PC1_TS_ELR", {right, keypadEnter}, "PC1_TS_PNR", "PageControl1", "TabSheet_PNR", {}},
        {"PC1_PR_TS_BPE", "PC1_PR_TS_BPE", {right}, "PC1_PR_TS_BPC", "PR_PageControl", "TabSheet_BPE", {}},
        {"PC1_PR_TS_BPE", "PC1_PR_TS_LGA", {right}, "PC1_PR_TS_LGA", "PR_PageControl", "TabSheet_BPE", {}},
        {"PC1_PR_TS_BPE", "PC1_PR_TS_BPE", {right, right, enter}, "PC1_PR_TS_SIR", "PR_PageControl", "TabSheet_SIR",
         {}},
        {"PC1_PR_TS_SIR", "PRPC_SU_CD_CNT", {right, enter}, "PRPC_SU_CD_UTP", "SU_CardPanel", "Card_UTP", {}},
        {"PC1_PR_TS_SIR", "PRPC_SU_CD_CNT", {right, left, keypadEnter}, "PRPC_SU_CD_CNT", "SU_CardPanel", "Card_CNT",
         {}},
        {"PC1_TS_PRM", "DateTimeEntry", {down}, "MediaTypeEdit", "PageControl1", "TabSheet_PRM", {}},
        {"PC1_TS_PRM", "DateTimeEntry", {down, up}, "DateTimeEntry", "PageControl1", "TabSheet_PRM", {}},
        {"PC1_TS_PRM", "DateTimeEntry", {up}, "DateTimeEntry", "PageControl1", "TabSheet_PRM", {}},
        {"PC1_TS_PRM", "SubconIstl", {down}, "PrmRecv", "PageControl1", "TabSheet_PRM", {}},
        {"PC1_TS_PRM", "Exit", {down}, "Exit", "PageControl1", "TabSheet_PRM", {}},
        {"PC1_TS_PRM", "SubconIstl", {down, enter}, "PrmRecv", "PageControl1", "TabSheet_PRM", {TMenuAction::PrmRecv}},
        {"PC1_TS_PRM", "BootCodeErase", {keypadEnter, down, enter}, "Exit", "PageControl1", "TabSheet_PRM",
         {TMenuAction::BootCodeErase, TMenuAction::Exit}},
        {"PC1_TS_PRM", "PC1_TS_MBC", {down}, "PC1_TS_MBC", "PageControl1", "TabSheet_PRM", {}},
        {"PC1_TS_PRM", "PC1_TS_PRM", {up}, "PC1_TS_PRM", "PageControl1", "TabSheet_PRM", {}},
        {"PC1_TS_PRM", "PC1_TS_ELR", {down, down, up}, "PC1_TS_ELR", "PageControl1", "TabSheet_PRM", {}},
        {"PC1_PR_TS_BPE", "PC1_PR_TS_LGA", {down}, "PC1_PR_TS_LGA", "PR_PageControl", "TabSheet_BPE", {}},
        {"PC1_PR_TS_BPE", "PC1_PR_TS_BPE", {up}, "PC1_PR_TS_BPE", "PR_PageControl", "TabSheet_BPE", {}},
        {"PC1_PR_TS_SIR", "PRPC_SU_CD_CNT", {down}, "PRPC_SU_CD_CNT", "SU_CardPanel", "Card_CNT", {}},
        {"PC1_TS_PRM", "Exit", {right}, "Exit", "PageControl1", "TabSheet_PRM", {}},
        {"PC1_TS_PRM", "DateTimeEntry", {left}, "DateTimeEntry", "PageControl1", "TabSheet_PRM", {}},
        {"PC1_TS_PRM", "MediaTypeEdit", {right, left, right}, "MediaTypeEdit", "PageControl1", "TabSheet_PRM", {}},
    };
    TSimMainWindow window("KX-7515K");
    TMainForm& form = *window.form;
    form.activateWindow();
    std::vector<TMenuAction> started;
    for (const TMenuEntryLayout& e : form.MenuLayout().Entries)
        form.SetMenuActionHandler(e.Action, [&started, action = e.Action] { started.push_back(action); });
    // A tab's or an entry's keyboard button.
    auto button = [&form](const QString& name) {
        auto* b = form.findChild<QPushButton*>(name + (name.contains("_") ? "_DummyButton" : "Button"));
        EXPECT_NE(b, nullptr) << name.toStdString();
        return b;
    };
    int n = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE("case " + std::to_string(n++) + " from " + c.from);
        started.clear();
        if (QString(c.shown).startsWith("PC1_PR_TS_"))
            button("PC1_TS_PRM")->click();
        button(c.shown)->click();
        if (QString(c.from).startsWith("PRPC_SU_CD_"))
            button("PRPC_SU_CD_CNT")->click();
        button(c.from)->setFocus(Qt::TabFocusReason);
        for (const auto& [key, modifiers] : c.keys)
            PressKey(key, modifiers);
        EXPECT_EQ(Name(QApplication::focusWidget()), Name(button(c.focus)));
        auto* pages = form.findChild<QWidget*>(c.pages);
        QWidget* shown = qobject_cast<QTabWidget*>(pages) ? qobject_cast<QTabWidget*>(pages)->currentWidget()
                                                          : qobject_cast<QStackedWidget*>(pages)->currentWidget();
        EXPECT_EQ(Name(shown), c.page);
        EXPECT_EQ(started, c.started);
    }
}

// The header's model name and icons and a page's information panel, which the
// mouse clicks, are stops that Space and Enter press as a click does: the
// model name asks whether to find the model, the icons open the options and
// the version dialogs and switch the window's size, and the panel's pictures
// close and open it, the picture that takes the pressed one's place taking
// the focus too.
TEST(KeyboardKeys, SpaceAndEnterPressTheHeadersAndTheInformationPanelsPictures)
{
    struct TCase {
        const char* stop;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* dialog;  // the dialog it opens, cancelled; "" none
        size_t boxes;        // the boxes it asks, cancelled
        int screenFill;      // the window-size switch then
        bool panelOpen;      // the parameter page's information panel then
        const char* focus;   // where the focus is then
    };
    const Qt::KeyboardModifiers none, keypad(Qt::KeypadModifier);
    const TCase cases[] = {
        {"PModelLabel", Qt::Key_Return, none, "", 1, 0, true, "PModelLabel"},
        {"OptionDummyLabel", Qt::Key_Space, none, "ConfigDlg", 0, 0, true, "OptionDummyLabel"},
        {"InformationDummyLabel", Qt::Key_Enter, keypad, "VersionDlg", 0, 0, true, "InformationDummyLabel"},
        {"FormSizeSwDummyLabel", Qt::Key_Space, none, "", 0, 1, true, "FormSizeSwDummyLabel"},
        {"FormSizeSwDummyLabel", Qt::Key_Return, none, "", 0, 0, true, "FormSizeSwDummyLabel"},
        {"BP_Info_CloseImage", Qt::Key_Space, none, "", 0, 0, false, "BP_Info_OpenImage"},
        {"BP_Info_OpenImage", Qt::Key_Return, none, "", 0, 0, true, "BP_Info_CloseImage"},
    };
    TSimMainWindow window("KX-7515K");
    TMainForm& form = *window.form;
    form.ScreenInfo = [] { return TMainForm::TScreenInfo{1920, 1080, 0, 1040, 1920, 1080}; };
    // The version dialog, which the program's start sets up.
    form.ShowVersionDialog = [&form] {
        QDialog version(&form);
        version.setObjectName("VersionDlg");
        version.exec();
    };
    form.activateWindow();
    QWidget* panel = window.ShowPage("BPE")->findChild<QWidget*>("BP_InfoPanel");
    QWidget* title = panel->findChild<QWidget*>("BP_InfoTitlePanel");
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.stop) + " " + QKeySequence(c.key).toString().toStdString());
        window.prompt.Clear();
        window.prompt.QueueAnswer(IDCANCEL);
        TDialogCancel cancel;
        QWidget* stop = form.findChild<QWidget*>(c.stop);
        ASSERT_NE(stop, nullptr);
        stop->setFocus(Qt::TabFocusReason);
        PressKey(c.key, c.modifiers);
        cancel.timer.stop();
        if (!form.isActiveWindow())
            QApplication::setActiveWindow(&form);
        EXPECT_EQ(cancel.shown.toStdString(), c.dialog);
        EXPECT_EQ(window.prompt.Texts().size(), c.boxes);
        EXPECT_EQ(form.ScreenFillFlag, c.screenFill);
        EXPECT_EQ(panel->height() > title->height(), c.panelOpen);
        EXPECT_EQ(Name(QApplication::focusWidget()), c.focus);
    }
}

// Enter (Return and the keypad's Enter) presses every button of every page
// that Tab stops at, as it presses a tab, and the header's ☰: the press is
// seen, and what the button starts held back.
TEST(KeyboardKeys, EnterPressesEveryButtonOfEachPage)
{
    TSimMainWindow window("KX-7515K", "English");
    TMainForm& form = *window.form;
    form.setUpdatesEnabled(false);
    form.activateWindow();
    auto find = [&form](const QString& name) { return form.findChild<QWidget*>(name); };
    std::set<std::string> pages, faults;
    int pressed = 0;
    auto pressEach = [&](const std::string& where, QWidget* root) {
        std::vector<QAbstractButton*> buttons;
        for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
            if ((qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)) && b->isVisibleTo(&form) &&
                b->isEnabled() && (b->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
                buttons.push_back(b);
        for (QAbstractButton* b : buttons) {
            const bool keypad = ++pressed % 2 == 0;
            TButtonPresses presses(std::vector<QAbstractButton*>{b});
            b->setFocus(Qt::TabFocusReason);
            PressKey(keypad ? Qt::Key_Enter : Qt::Key_Return, keypad ? Qt::KeypadModifier : Qt::NoModifier);
            if (presses.Pressed() != b->objectName().toStdString())
                faults.insert(where + " " + b->objectName().toStdString());
        }
    };
    pressEach("header", find("MainHeaderPanel"));
    // Each page once, with the setup page's second card where its page is new.
    bool fresh = false;
    ForEachPageOfEachPageSet(form, [&](const std::string& model, const std::string& page, QWidget* sheet) {
        if (!sheet)
            return;
        if (page.find(' ') == std::string::npos)
            fresh = pages.insert(page).second;
        if (fresh)
            pressEach(model + " " + page, sheet);
    });
    EXPECT_GE(pages.size(), 10u);
    EXPECT_GT(pressed, 40);
    EXPECT_EQ(faults, std::set<std::string>{});
}

// The job's cancel control is a stop while the window is busy and a job
// runs, the one stop then: Tab from the busy window reaches it, and Space or
// Enter there cancels the job as its click does. With the side menu closed it
// stands in the header after the model's name, and Tab reaches it there.
TEST(KeyboardKeys, TheJobsCancelControlIsAStopThatSpaceAndEnterPress)
{
    TSimMainWindow window("KX-4712");
    TMainForm& form = *window.form;
    TSimScript script = window.sim.Script();
    script.silent["S_Key"] = true;
    window.sim.SetScript(script);
    form.CommDialog().Routine().CancelDelayMs = 0;
    form.activateWindow();
    QWidget* cancel = form.findChild<QWidget*>("CommCancelLabel");
    auto* lamp = form.findChild<TPanel*>("ProcessShape");
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        QString reached;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &form, [&] {
            if (lamp->Colour() == QColor(0xFF, 0xFF, 0xFF))
                return;  // the job has not begun
            watch.stop();
            PressKey(Qt::Key_Tab);
            reached = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "(none)";
            PressKey(key);
        });
        watch.start(10);
        // As a function runs its transfer: the window busy meanwhile.
        form.SetUiEnabled(false);
        window.prompt.QueueAnswer(IDOK);  // the transfer's own box, if it shows one
        const int result = form.TransferFile(false, "S_Key", COMM_STEXT_TFTP_DATAUL_CAP, 22);
        form.SetUiEnabled(true);
        EXPECT_EQ(reached.toStdString(), "CommCancelLabel");
        EXPECT_EQ(result, TR_FAILED);
        EXPECT_EQ(form.TransferComm().State.load(), 45);
    }
    // In the header, between the model's name and the options icon.
    QWidget* model = form.findChild<QWidget*>("PModelLabel");
    form.findChild<QAbstractButton*>("SplitMenuDummyButton")->click();
    QApplication::processEvents();
    ASSERT_TRUE(form.findChild<QWidget*>("MainMenu_ProcessPanel_SplClose")->isAncestorOf(cancel));
    model->setFocus(Qt::TabFocusReason);
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(Name(QApplication::focusWidget()), "CommCancelLabel");
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(Name(QApplication::focusWidget()), "OptionDummyLabel");
    PressKey(Qt::Key_Tab, Qt::ShiftModifier);
    PressKey(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Name(QApplication::focusWidget()), "PModelLabel");
    // Back at the top of the side menu, after the header's icons.
    form.findChild<QAbstractButton*>("SplitMenuDummyButton")->click();
    QApplication::processEvents();
    form.findChild<QWidget*>("FormSizeSwDummyLabel")->setFocus(Qt::TabFocusReason);
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(Name(QApplication::focusWidget()), "CommCancelLabel");
}

// With a waveform opened, Tab and Shift+Tab go from cell to cell of the
// waveform grid, and past its last cell and before its first on to the
// window's next and previous stops, where the grid took them round to its
// other end.
TEST(KeyboardKeys, TabLeavesTheFilledWaveformGridPastItsEnds)
{
    TSimMainWindow window("KX-7515K");
    TMainForm& form = *window.form;
    form.activateWindow();
    QWidget* sheet = window.ShowPage("DWE");
    window.prompt.QueuePath(WYK_SOURCE_DIR "/tools/screenshot/fixtures/waveform.wfd");
    window.prompt.QueueAnswer(IDOK);
    sheet->findChild<QAbstractButton*>("WE_OpenButton")->click();
    auto* grid = sheet->findChild<QTableWidget*>("WE_StringGrid");
    ASSERT_TRUE(grid->isEnabled());
    ASSERT_FALSE(grid->item(1, 1)->text().isEmpty());
    const int last = grid->columnCount() - 1, bottom = grid->rowCount() - 1;
    struct TCase {
        int row, column;  // the current cell
        bool forward;
        int toRow, toColumn;  // the cell Tab goes to; -1: the grid is left
    };
    const TCase cases[] = {
        {1, 1, true, 1, 2},
        {1, 2, false, 1, 1},
        {1, last, true, 2, 0},
        {bottom, last - 1, true, bottom, last},
        {bottom, last, true, -1, -1},
        {0, 1, false, 0, 0},
        {0, 0, false, -1, -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column) + (c.forward ? " Tab" : " Shift+Tab"));
        grid->setFocus(Qt::TabFocusReason);
        grid->setCurrentCell(c.row, c.column);
        PressKey(Qt::Key_Tab, c.forward ? Qt::NoModifier : Qt::ShiftModifier);
        if (c.toRow < 0) {
            EXPECT_NE(QApplication::focusWidget(), grid);
            EXPECT_NE(QApplication::focusWidget(), nullptr);
            // And back into the grid the other way.
            PressKey(Qt::Key_Tab, c.forward ? Qt::ShiftModifier : Qt::NoModifier);
            EXPECT_EQ(QApplication::focusWidget(), grid);
        } else {
            EXPECT_EQ(QApplication::focusWidget(), grid);
            EXPECT_EQ(grid->currentRow(), c.toRow);
            EXPECT_EQ(grid->currentColumn(), c.toColumn);
        }
    }
}

// What a stop shows of itself on screen: the face over a tab's or an entry's
// keyboard button, else the stop itself; in the window's coordinates.
QRect ShownRect(QWidget* window, QWidget* stop)
{
    QWidget* shown = stop;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->property("FocusTarget").toString() == stop->objectName())
            shown = w;
    return QRect(shown->mapTo(window, QPoint(0, 0)), shown->size());
}

// The pixels of two pictures of one size that differ clearly.
int ChangedPixels(const QImage& a, const QImage& b)
{
    int changed = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            if (std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())}) >
                32)
                ++changed;
        }
    return changed;
}

// Every stop Tab reaches on every page of a model of each kind of page shows
// that it holds the focus: its picture then differs from its picture once
// Tab has moved the focus on. The scroll areas that show the side menu, the
// information panels and the waveform page are no stops.
TEST(KeyboardFocus, EveryStopShowsThatItHoldsTheFocus)
{
    TSimMainWindow window("KX-7515K", "English");
    TMainForm& form = *window.form;
    form.activateWindow();
    std::map<std::string, std::vector<std::string>> faults;
    for (const char* model : {"KX-7515K", "IWL-4763CG-F"}) {
        form.SelectModel(model);
        const TFunctionMenuLayout& layout = form.MenuLayout();
        for (const auto& [prefix, tabs] : {std::pair{"PC1_TS_", &layout.PageTabs}, {"PC1_PR_TS_", &layout.ParamTabs}})
            for (const TTabLayout& tab : *tabs) {
                const QString code = QString::fromLatin1(tab.Def->Code);
                auto* button = form.findChild<QPushButton*>(prefix + code + "_DummyButton");
                if (!tab.Shown || code == "PRM" || !button || !button->isEnabled())
                    continue;
                if (QString(prefix) == "PC1_PR_TS_")
                    form.findChild<QPushButton*>("PC1_TS_PRM_DummyButton")->click();
                button->click();
                QApplication::processEvents();
                const std::string where = std::string(model) + " " + code.toStdString();
                // Tab brings the focus to the ☰ button, as the keyboard brings it.
                QWidget* first = form.findChild<QWidget*>("SplitMenuDummyButton");
                first->setFocus(Qt::TabFocusReason);
                PressKey(Qt::Key_Tab);
                PressKey(Qt::Key_Tab, Qt::ShiftModifier);
                // Once round: the picture of each stop, then Tab, then its picture again.
                for (int i = 0; i < 100; ++i) {
                    QWidget* stop = QApplication::focusWidget();
                    if (QString(stop->metaObject()->className()) == "QScrollArea")
                        faults[Name(stop) + " is a stop"].push_back(where);
                    const QRect rect = ShownRect(&form, stop);
                    QApplication::processEvents();
                    const QImage focused = form.grab(rect).toImage();
                    PressKey(Qt::Key_Tab);
                    QApplication::processEvents();
                    if (ChangedPixels(form.grab(rect).toImage(), focused) < 10)
                        faults[Name(stop) + " shows nothing of the focus"].push_back(where);
                    if (QApplication::focusWidget() == first)
                        break;
                }
            }
    }
    for (const auto& [fault, where] : faults)
        ADD_FAILURE() << fault << " (" << where.size() << " pages: " << where.front() << "...)";
}

// An entry or a tab that holds the focus shows it, however the focus came and
// wherever the pointer went: the side-menu entry the pointer passed over,
// which took the focus, once the pointer has left it; a tab that the keyboard
// focused, after the pointer passed over it; the shown tab that a click
// focused. Each differs from its picture once the focus has gone.
TEST(KeyboardFocus, TheFocusShowsAfterThePointerPassedOrAClickBroughtIt)
{
    TSimMainWindow window("KX-7515K", "English");
    TMainForm& form = *window.form;
    form.activateWindow();
    auto find = [&form](const QString& name) { return form.findChild<QWidget*>(name); };
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QEvent leave(QEvent::Leave);
    QWidget* away = find("SplitMenuDummyButton");
    auto picture = [&form](QWidget* face) {
        QApplication::processEvents();
        return form.grab(QRect(face->mapTo(&form, QPoint()), face->size())).toImage();
    };
    // How the stop looks with the focus against without it.
    auto expectShown = [&](const char* what, QWidget* stop, QWidget* face) {
        SCOPED_TRACE(what);
        EXPECT_EQ(QApplication::focusWidget(), stop);
        const QImage focused = picture(face);
        away->setFocus(Qt::MouseFocusReason);
        EXPECT_GE(ChangedPixels(picture(face), focused), 10) << "the focus shows nothing";
    };

    QWidget* entry = find("MediaTypeEditButton");
    QApplication::sendEvent(find("MediaTypeEditLabel"), &enter);
    QApplication::sendEvent(find("MediaTypeEditLabel"), &leave);
    expectShown("the entry the pointer passed", entry, find("MediaTypeEditPanel"));

    QWidget* tab = find("PC1_TS_ELR_DummyButton");
    tab->setFocus(Qt::TabFocusReason);
    QApplication::sendEvent(find("PC1_TS_ELR_DummyLabel"), &enter);
    QApplication::sendEvent(find("PC1_TS_ELR_DummyLabel"), &leave);
    expectShown("a tab the keyboard focused, after the pointer", tab, find("PC1_TS_ELR_DummyPanel"));

    QWidget* label = find("PC1_TS_PNR_DummyLabel");
    QTest::mouseClick(label, Qt::LeftButton);
    QApplication::sendEvent(label, &leave);
    ASSERT_EQ(form.findChild<QTabWidget*>("PageControl1")->currentWidget(), find("TabSheet_PNR"));
    expectShown("the shown tab a click focused", find("PC1_TS_PNR_DummyButton"), find("PC1_TS_PNR_DummyPanel"));
}

// A side-menu entry that the keyboard starts gets the focus back when its
// function ends: after its boxes, and after a dialog it opened closes, the
// focus is on the entry again, not on the side menu's scroll area nor on the
// window's first stop (disabled while the window was busy, the entry had lost
// the focus).
TEST(KeyboardFocus, AnEntryGetsTheFocusBackWhenItsBoxesAndDialogsClose)
{
    struct TCase {
        const char* entry;
        std::vector<int> answers;  // of the function's boxes
        const char* dialog;        // the dialog the function opens, cancelled; "" none
    };
    const TCase cases[] = {
        {"Exit", {IDNO}, ""},                              // stays
        {"DateTimeEntry", {IDCANCEL}, ""},                 // not started
        {"BootCodeErase", {IDOK}, "EraseBlockCntSetDlg"},  // the count of blocks to erase
    };
    TSimMainWindow window("KX-7515K");
    TMainForm& form = *window.form;
    form.activateWindow();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.entry);
        window.prompt.Clear();
        for (int answer : c.answers)
            window.prompt.QueueAnswer(answer);
        TDialogCancel cancel;
        QWidget* entry = form.findChild<QWidget*>(QString(c.entry) + "Button");
        entry->setFocus(Qt::TabFocusReason);
        PressKey(Qt::Key_Return);
        cancel.timer.stop();
        EXPECT_EQ(cancel.shown.toStdString(), c.dialog);
        EXPECT_EQ(window.prompt.Texts().size(), c.answers.size());
        // The window is active again, as a window manager makes it once its
        // dialog has gone; the offscreen platform does not tell the application.
        if (!form.isActiveWindow())
            QApplication::setActiveWindow(&form);
        EXPECT_EQ(Name(QApplication::focusWidget()), Name(entry));
    }
}

// A box that takes the activation from the window, as a window manager gives
// it to a box, and leaves no window active when it goes (the manager gives
// the activation back only later, after the next window of the work has
// shown). Its answers are the scripted prompt's.
class TActivatingPrompt final : public TUserPrompt {
public:
    explicit TActivatingPrompt(TScriptedPrompt& answers) : answers_(answers), previous_(SetUserPrompt(this)) {}
    ~TActivatingPrompt() override { SetUserPrompt(previous_); }
    TActivatingPrompt(const TActivatingPrompt&) = delete;
    TActivatingPrompt& operator=(const TActivatingPrompt&) = delete;

    int MessageBox(const TMessageBoxRequest& request) override
    {
        QDialog box;
        box.setObjectName("MessageBox");
        box.show();
        QApplication::setActiveWindow(&box);
        QApplication::processEvents();
        box.hide();
        QApplication::setActiveWindow(nullptr);
        return answers_.MessageBox(request);
    }
    bool FileDialog(const TFileDialogRequest& request, std::string& path) override
    {
        return answers_.FileDialog(request, path);
    }

private:
    TScriptedPrompt& answers_;
    TUserPrompt* previous_;
};

// Every function gives the focus back to the entry that started it, also one
// that asks its first question before it turns the window busy, while the box
// is the active window: the board replacement wizard, closed by its Cancel,
// leaves the focus on its entry, not on the window's first stop.
TEST(KeyboardFocus, AnEntryGetsTheFocusBackWhenItsFirstBoxTookTheWindowsActivation)
{
    struct TCase {
        const char* model;
        const char* entry;
        std::vector<int> answers;  // of the function's boxes
        const char* dialog;        // the dialog the function opens, closed by its Cancel
        const char* cancel;        // that Cancel
    };
    const TCase cases[] = {
        {"IWL-4763CG-F", "BoardRepWizard", {IDOK, IDOK}, "BoardRepWizardDlg", "TS_STA_CancelButton"},
        {"KX-7515K", "Exit", {IDNO}, "", ""},
        {"KX-7515K", "BootCodeErase", {IDOK}, "EraseBlockCntSetDlg", "CancelButton"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.entry);
        TSimMainWindow window(c.model);
        TMainForm& form = *window.form;
        form.activateWindow();
        ASSERT_TRUE(WaitProcessingEvents([&] { return form.isActiveWindow(); }));
        TActivatingPrompt boxes(window.prompt);
        for (int answer : c.answers)
            window.prompt.QueueAnswer(answer);
        QString shown;
        QTimer close;
        close.setInterval(10);
        QObject::connect(&close, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                if (auto* cancel = dialog->findChild<QAbstractButton*>(c.cancel); cancel && cancel->isVisible()) {
                    shown = dialog->objectName();
                    cancel->click();
                }
        });
        close.start();
        QWidget* entry = form.findChild<QWidget*>(QString(c.entry) + "Button");
        entry->setFocus(Qt::TabFocusReason);
        PressKey(Qt::Key_Return);
        close.stop();
        EXPECT_EQ(shown.toStdString(), c.dialog);
        EXPECT_EQ(window.prompt.Texts().size(), c.answers.size());
        // The window manager makes the window active again.
        QApplication::setActiveWindow(&form);
        EXPECT_EQ(Name(QApplication::focusWidget()), Name(entry));
    }
}

}  // namespace KeyboardWalkTest

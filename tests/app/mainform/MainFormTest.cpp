/*
 * Each test drives a real main window over settings held in memory and checks what the window
 * shows, does and stores. A store is first seeded through a short-lived settings object, then a
 * form is built on it, shown, and worked through its methods or its named child widgets. Results
 * are read from the form while it lives, or from a fresh settings object once it is gone. The
 * store is declared before the form that gets its address, so it is destroyed after it.
 */
#include "support/GuiTestApp.h"

#include "mainform/MainForm.h"
#include "pages/ParamListView.h"
#include "pages/ParamRecordEditTabPage.h"
#include "param/ZufParamData.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "support/ScriptedPrompt.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <memory>

namespace MainFormTest {

// Settings in memory, prepared through a settings object as a previous run left them.
void Prepare(TMemorySettingsStore& store, const std::function<void(TZUFIniFile&)>& edit)
{
    // The edits reach the store when this object goes at the end of the function, so a form must
    // be built only after Prepare has returned.
    TZUFIniFile ini(store);
    edit(ini);
}

std::unique_ptr<TMainForm> ShownForm(TMemorySettingsStore& store)
{
    // Qt needs its application object before the first widget is constructed.
    GuiTestApp();
    auto form = std::make_unique<TMainForm>(nullptr, &store);
    form->show();
    // Delivers the events the showing has queued, so callers find the stored model selected and
    // the window laid out.
    QApplication::processEvents();
    return form;
}

QString ModelLabel(TMainForm& f)
{
    return f.findChild<QLabel*>("PModelLabel")->text();
}

TEST(MainForm, FirstShowingSelectsTheConfiguredModel)
{
    struct Case { const char* stored; const char* selected; };
    // Names match by exact case: "kz-234y" is not "KZ-234Y" and ends as "unknown", just like a
    // name no model has. "disconnect" is a selection of its own and the one here with LinkState
    // -1.
    const Case cases[] = {{"KZ-234Y", "KZ-234Y"}, {"no such model", "unknown"}, {"kz-234y", "unknown"},
                          {"disconnect", "disconnect"}};
    for (const auto& c : cases) {
        // A new store for each case, since the form writes the name it falls back to into its
        // settings.
        TMemorySettingsStore store;
        Prepare(store, [&](TZUFIniFile& ini) { ini.FileName = c.stored; });
        auto form = ShownForm(store);
        EXPECT_EQ(ModelLabel(*form).toStdString(), c.selected) << c.stored;
        EXPECT_EQ(form->IniFile()->FileName, c.selected) << c.stored;
        EXPECT_EQ(form->IniFile()->CurrentModelName, c.selected) << c.stored;
        // The std::string makes this a comparison of characters; two const char pointers would
        // compare addresses.
        EXPECT_EQ(form->LinkState, std::string(c.selected) == "disconnect" ? -1 : 1) << c.stored;
    }
}

TEST(MainForm, SelectingAnUnknownNameAddsNothingToTheModelMap)
{
    TMemorySettingsStore store;
    auto form = ShownForm(store);
    // Looking up a missing key with operator[] would insert it into a map; an equal size
    // afterwards rules that out.
    const std::size_t before = form->IniFile()->ModelMap.size();
    int rebuilds = 0;
    // Connected after the first showing, so the selection made there is not counted.
    QObject::connect(form.get(), &TMainForm::ModelSelected, [&] { ++rebuilds; });
    form->SelectModel("");
    EXPECT_EQ(form->IniFile()->FileName, "unknown");
    EXPECT_EQ(ModelLabel(*form), "unknown");
    EXPECT_EQ(form->IniFile()->ModelMap.size(), before);
    EXPECT_EQ(rebuilds, 1);
}

TEST(MainForm, ModelChangeRebuildsTheSideMenu)
{
    TMemorySettingsStore store;
    auto form = ShownForm(store);
    auto offered = [&] {
        int n = 0;
        // An entry counts as offered by its Tag of 1, not by its visibility. The name and parent
        // tests keep buttons of the pages out of the count.
        for (QPushButton* b : form->findChildren<QPushButton*>())
            if (b->objectName().endsWith("Button") && b->parentWidget()->objectName() == "MainMenu_BasePanel" &&
                b->property("Tag").toInt() == 1)
                ++n;
        return n;
    };
    form->SelectModel("KZ-234Y");
    const int kz = offered();
    EXPECT_GT(kz, 1);
    // The panel fits its offered entries, 28 px each and 1 px over: five entries would give 141.
    EXPECT_EQ(form->findChild<QWidget*>("MainMenu_BasePanel")->height(), 1 + 28 * kz);
    EXPECT_EQ(form->findChild<QPushButton*>("ExitButton")->property("Tag").toInt(), 1);
    EXPECT_EQ(form->findChild<QPushButton*>("GetMenteInfoButton")->property("Tag").toInt(), 0);
}

TEST(MainForm, BusyStateIsCountedAndTheNoticeEndsOnlyItsOwnHold)
{
    TMemorySettingsStore store;
    auto form = ShownForm(store);
    // True only when both menus and all three panels are enabled, so a false result means at least
    // one of the five is held. isEnabledTo looks at the states below the form and leaves out the
    // form's own.
    auto enabled = [&] {
        bool all = form->findChild<QMenu*>("Setup1")->menuAction()->isEnabled() &&
                   form->findChild<QMenu*>("Help1")->menuAction()->isEnabled();
        for (const char* n : {"MainHeaderPanel", "MainMenu_BasePanel", "TabPagePanel"})
            all = all && form->findChild<QWidget*>(n)->isEnabledTo(form.get());
        return all;
    };
    {
        // A side-menu function holds the window; its checks open and end
        // their notices (one check ends twice, one never begins).
        const TBusyScope function(form->Busy());
        EXPECT_FALSE(enabled());
        EXPECT_TRUE(form->findChild<QMenu*>("File1")->isEnabled());
        form->BeginProcess(3);
        form->BeginProcess(0);
        form->EndProcess();
        EXPECT_FALSE(enabled());
        form->EndProcess();
        // The third end against two begins. If it released a hold it did not own, it would take
        // the scope's, and the window would be enabled here.
        form->EndProcess();
        EXPECT_FALSE(enabled());
        {
            // A scope over SetUiEnabled counts on the same counter as one over Busy(): the outer
            // scope and this one make 2, and the notices have left nothing behind.
            const TBusyScope inner([&](bool on) { form->SetUiEnabled(on); });
            EXPECT_EQ(form->Busy().Depth(), 2);
        }
        EXPECT_FALSE(enabled());
    }
    EXPECT_EQ(form->Busy().Depth(), 0);
    EXPECT_TRUE(enabled());

    // A scope gives the state back when the work throws.
    try {
        // Unwinding destroys the scope before the handler is entered, so the hold is already gone
        // after the catch.
        const TBusyScope failing(form->Busy());
        throw std::runtime_error("boom");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(enabled());
    form->SetUiEnabled(true);  // a leave with nothing open does not count ahead
    // Goes from 0 to 1. Had the leave above counted down to -1, this would only reach 0 and the
    // window would stay enabled.
    form->SetUiEnabled(false);
    EXPECT_FALSE(enabled());
    form->SetUiEnabled(true);
    EXPECT_TRUE(enabled());
}

TEST(MainForm, PlacementAndColumnWidthsSurviveARun)
{
    TMemorySettingsStore store;
    Prepare(store, [](TZUFIniFile& ini) {
        ini.Top = 120;
        ini.Left = 140;
        // One width per column, from column 0: 201 belongs to column 1, 241 to column 3.
        ini.ColSize = "61,201,51,241,101,81,71,41";
        ini.SortState = 0;
        ini.ColumnToSort = 1;
    });
    {
        auto form = ShownForm(store);
        auto* list = form->findChild<QTreeView*>("PE_ListView");
        EXPECT_EQ(list->columnWidth(1), 201);
        EXPECT_EQ(form->width(), 1200);
        EXPECT_EQ(form->height(), 730);
        // QPoint takes x first, so Left comes before Top.
        EXPECT_EQ(form->pos(), QPoint(140, 120));
        EXPECT_EQ(form->findChild<QLabel*>("PE_SRT_StatusBarPanel")->text(),
                  form->ParamEditPage()->ListView()->SortStatusText());
        EXPECT_EQ(form->ParamEditPage()->ListView()->ColumnToSort, 1);
        list->setColumnWidth(3, 300);
        // Set on the view, not in the settings: closing has to collect it, as it does the width of
        // column 3.
        form->ParamEditPage()->ListView()->SortState = 1;
        form->close();
    }
    // Read only after the form is destroyed, so this sees what the run left in the store.
    TZUFIniFile after(store);
    EXPECT_EQ(after.ColSize, "61,201,51,300,101,81,71,41");
    EXPECT_EQ(after.SortState, 1);
    EXPECT_EQ(after.Width, 1200);
}

// The window stands in a frame (offscreen, the platform's frame of 2 px about
// it): its place is the frame's. Moved by the user, then closed, it opens at
// the next start exactly where it stood, normal or maximised at the close,
// its place stored as the frame's.
TEST(MainForm, TheWindowOpensWhereItWasClosed)
{
    // One store serves all runs: the maximised pass starts from the place the first pass saved.
    TMemorySettingsStore store;
    Prepare(store, [](TZUFIniFile& ini) { ini.Top = 120; ini.Left = 140; });
    const QPoint moved(300, 250);
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "closed maximised" : "closed in its normal state");
        {
            auto form = ShownForm(store);
            // Without a frame both corners coincide and the test could not tell which one is
            // stored. With 2 px of frame, saving the client corner would give 302, 252 instead of
            // 300, 250.
            ASSERT_NE(form->geometry().topLeft(), form->frameGeometry().topLeft()) << "the window has no frame";
            form->move(moved);
            QApplication::processEvents();
            ASSERT_EQ(form->frameGeometry().topLeft(), moved);
            if (maximised) {
                form->showMaximized();
                QApplication::processEvents();
            }
            form->close();
        }
        TZUFIniFile after(store);
        EXPECT_EQ(after.Top, moved.y());
        EXPECT_EQ(after.Left, moved.x());
        // Saved when this object goes, so the next form opens in its normal state and its place
        // can be compared.
        after.State = 0;
    }
    auto form = ShownForm(store);
    EXPECT_EQ(form->frameGeometry().topLeft(), moved);
    EXPECT_EQ(form->pos(), moved);
}

// Back from the screen fill, the window stands exactly where it stood, its
// frame and its client area; the saved place is the frame's.
TEST(MainForm, TheScreenFillSwitchComesBackToTheWindowsPlace)
{
    TMemorySettingsStore store;
    auto form = ShownForm(store);
    form->ScreenInfo = [] { return TMainForm::TScreenInfo{1920, 1080, 0, 1040, 1920, 1080}; };
    form->setMinimumSize(0, 0);
    form->move(300, 250);
    QApplication::processEvents();
    const QRect frame = form->frameGeometry(), client = form->geometry();
    ASSERT_NE(frame.topLeft(), client.topLeft()) << "the window has no frame";
    form->MaximizeSpdBtnClick();
    // The order is top, left, width, height. The place is the frame's but the size is the client
    // area's, the same pair that QWidget's move and resize take.
    EXPECT_EQ(form->SavedBounds, (TWinRect{250, 300, client.width(), client.height()}));
    EXPECT_NE(form->frameGeometry(), frame);
    form->MaximizeSpdBtnClick();
    EXPECT_EQ(form->frameGeometry(), frame);
    // Using the saved corner as the client's would put it at 300, 250 and shift the window by its
    // frame.
    EXPECT_EQ(form->geometry(), client);
}

TEST(MainForm, ColumnWidthsWithAMissingEntryKeepTheDesignedWidths)
{
    TMemorySettingsStore store;
    // Seven widths for eight columns: the whole list is refused, so even column 0 does not become
    // 10. A Top of 5000 likewise resets both coordinates to 100.
    Prepare(store, [](TZUFIniFile& ini) { ini.ColSize = "10,10,10,10,10,10,10"; ini.Top = 5000; });
    auto form = ShownForm(store);
    auto* list = form->findChild<QTreeView*>("PE_ListView");
    EXPECT_NE(list->columnWidth(0), 10);
    EXPECT_EQ(form->pos(), QPoint(100, 100));
}

TEST(MainForm, LanguageChangeAsksAndClosesOnOk)
{
    TMemorySettingsStore store;
    Prepare(store, [](TZUFIniFile& ini) { ini.Language = "English"; });
    auto form = ShownForm(store);
    {
        TScriptedPrompt prompt;
        // The answer is queued first because the click asks and takes it before returning.
        prompt.QueueAnswer(IDCANCEL);
        form->SetJapClick();
        EXPECT_EQ(form->IniFile()->Language, "English");
        EXPECT_TRUE(form->isVisible());
        prompt.QueueAnswer(IDOK);
        form->SetJapClick();
        EXPECT_EQ(prompt.Boxes().size(), 2u);
    }
    EXPECT_EQ(form->IniFile()->Language, "Japanese");
    EXPECT_FALSE(form->isVisible());
}

TEST(MainForm, AutomaticBehaviourTogglesKeepMarkAndSettingTogether)
{
    TMemorySettingsStore store;
    auto form = ShownForm(store);
    QAction* rtc = form->findChild<QAction*>("Menu_Setup_Fwrtc");
    // The test starts from whatever the default is, and two triggers must lead back to it.
    const bool start = form->IniFile()->RtcSetAuto;
    EXPECT_EQ(rtc->isChecked(), start);
    rtc->trigger();
    EXPECT_EQ(form->IniFile()->RtcSetAuto, !start);
    EXPECT_EQ(rtc->isChecked(), !start);
    rtc->trigger();
    EXPECT_EQ(form->IniFile()->RtcSetAuto, start);
    QAction* backup = form->findChild<QAction*>("Menu_Setup_Prninfobu");
    backup->trigger();
    EXPECT_EQ(form->IniFile()->PriInfoBuAuto, backup->isChecked());
}

TEST(MainForm, ScreenFillSwitchUsesTheTaskbarAndRestores)
{
    TMemorySettingsStore store;
    auto form = ShownForm(store);
    // A fixed screen report makes the result independent of the machine: of its 1080 px of height
    // the window fills 1040.
    form->ScreenInfo = [] { return TMainForm::TScreenInfo{1920, 1080, 0, 1040, 1920, 1080}; };
    form->setMinimumSize(0, 0);
    const QRect before = form->geometry();
    form->MaximizeSpdBtnClick();
    EXPECT_EQ(form->geometry(), QRect(0, 0, 1920, 1040));
    EXPECT_EQ(form->ScreenFillFlag, 1);
    form->MaximizeSpdBtnClick();
    EXPECT_EQ(form->geometry(), before);
    EXPECT_EQ(form->ScreenFillFlag, 0);
}

TEST(MainForm, CompactLayoutToggleAndBack)
{
    TMemorySettingsStore store;
    Prepare(store, [](TZUFIniFile& ini) { ini.FileName = "GV-787T"; });
    auto form = ShownForm(store);
    // The toggle is checked from the full layout, so a model that shows no tab pages would not do
    // here.
    ASSERT_TRUE(form->findChild<QWidget*>("TabPagePanel")->isVisible());
    form->MainUnderPanelDblClick();
    EXPECT_EQ(form->FullLayoutFlag, 0);
    EXPECT_EQ(form->width(), 280);
    // Equal limits lock the width while the layout is compact.
    EXPECT_EQ(form->minimumWidth(), form->maximumWidth());
    EXPECT_FALSE(form->acceptDrops());
    form->MainUnderPanelDblClick();
    EXPECT_EQ(form->FullLayoutFlag, 1);
    EXPECT_EQ(form->size(), QSize(1200, 730));
    EXPECT_EQ(form->minimumSize(), QSize(1200, 730));
    EXPECT_TRUE(form->acceptDrops());
}

TEST(MainForm, DroppedFilesReachThePageOnlyWhileIdle)
{
    TMemorySettingsStore store;
    auto form = ShownForm(store);
    QStringList got;
    form->SetDropHandler([&](const QStringList& files) { got = files; });
    // 409 characters, well beyond the 260 of MAX_PATH; the path must arrive uncut.
    const QString longPath = "/tmp/" + QString(400, 'a') + ".prm";
    form->IdleFlag = 0;
    form->HandleDroppedFiles({longPath});
    EXPECT_TRUE(got.isEmpty());
    form->IdleFlag = 1;
    form->HandleDroppedFiles({longPath});
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0], longPath);
}

TEST(MainForm, SideMenuEntriesRunTheirRegisteredFunction)
{
    TMemorySettingsStore store;
    Prepare(store, [](TZUFIniFile& ini) { ini.FileName = "KZ-234Y"; });
    auto form = ShownForm(store);
    int runs = 0;
    // Without a function for what the entry starts, its own handler runs.
    form->SetMenuActionHandler(TMenuAction::Exit, nullptr);
    // The key is the button's object name without its "Button" ending.
    form->SetMenuHandler("Exit", [&] { ++runs; });
    form->findChild<QPushButton*>("ExitButton")->click();
    EXPECT_EQ(runs, 1);
    // The registered function ran in place of closing the window.
    EXPECT_TRUE(form->isVisible());
}

TEST(MainForm, ClearWorkParamSetEmptiesOnlySetTwo)
{
    TMemorySettingsStore store;
    auto form = ShownForm(store);
    form->ParamSet(2)->Image = {1, 2, 3};
    // One byte, so that clearing this set too would show as a size of 0.
    form->ParamSet(1)->Image = {4};
    form->ClearWorkParamSet();
    EXPECT_TRUE(form->ParamSet(2)->Image.empty());
    EXPECT_TRUE(form->ParamSet(2)->Records.empty());
    EXPECT_EQ(form->ParamSet(1)->Image.size(), 1u);
}

}  // namespace MainFormTest

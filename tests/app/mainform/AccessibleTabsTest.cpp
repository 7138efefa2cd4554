// What a screen reader reads of the main window's drawn controls, through
// the accessible tree Qt builds: the side menu's entries and the tab rows by
// the captions their faces show, the rows' tabs as page tabs with the shown
// one selected, and the header's and the information panel's pictures as
// buttons named by what pressing them does, in each language; a change of
// language or of model renames them.
#include "support/SimMainWindow.h"

#include "support/AtSpiSignals.h"

#include "support/AccessibleCaption.h"
#include "support/ScriptedPrompt.h"

#include "lang/MessageText.h"
#include "mainform/FunctionMenuLayout.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace AccessibleTabsTest {

const char* const kLanguages[] = {"English", "Japanese", "Korean", "Chinese"};

QAccessibleInterface* Accessible(QWidget* w)
{
    return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
}

std::string NameOf(QWidget* w)
{
    QAccessibleInterface* i = Accessible(w);
    return i ? i->text(QAccessible::Name).toStdString() : "(no interface)";
}

std::string Caption(const QLabel* label)
{
    return label->text().trimmed().toStdString();
}

// The captions of the side menu's shown entries (with the "JB" badge an entry
// shows) and of the shown tabs of both rows, by the name of the control a
// screen reader reads for each.
std::map<std::string, std::string> RowCaptions(TMainForm& form)
{
    std::map<std::string, std::string> captions;
    for (const TMenuEntryLayout& e : form.MenuLayout().Entries)
        if (e.Offered) {
            std::string& caption = captions[std::string(e.Def->Base) + "Button"];
            caption = Caption(form.findChild<QLabel*>(QString::fromLatin1(e.Def->Base) + "Label"));
            // The family's badge on the entry is heard after its caption.
            if (const auto* jb = form.findChild<QLabel*>(QString::fromLatin1(e.Def->Base) + "PomJbImage");
                jb && jb->isVisibleTo(&form))
                caption += ", " + Caption(jb);
        }
    for (const auto& [prefix, tabs] :
         {std::pair{"PC1_TS_", &form.MenuLayout().PageTabs}, {"PC1_PR_TS_", &form.MenuLayout().ParamTabs}})
        for (const TTabLayout& tab : *tabs)
            if (tab.Shown)
                captions[std::string(prefix) + tab.Def->Code + "_DummyButton"] = Caption(
                    form.findChild<QLabel*>(QString::fromLatin1(prefix) + tab.Def->Code + "_DummyLabel"));
    return captions;
}

class AccessibleTabs : public ::testing::TestWithParam<const char*> {};

TEST_P(AccessibleTabs, EntriesTabsAndPicturesReadAsWhatTheyAreByTheirCaptions)
{
    TSimMainWindow window("KX-4712", GetParam());
    TMainForm& form = *window.form;
    auto find = [&form](const std::string& name) { return form.findChild<QWidget*>(QString::fromStdString(name)); };

    const std::map<std::string, std::string> captions = RowCaptions(form);
    ASSERT_GT(captions.size(), 20u);
    for (const auto& [control, caption] : captions) {
        SCOPED_TRACE(control);
        ASSERT_FALSE(caption.empty());
        EXPECT_EQ(NameOf(find(control)), caption);
        const bool tab = control.find("_DummyButton") != std::string::npos;
        EXPECT_EQ(Accessible(find(control))->role(), tab ? QAccessible::PageTab : QAccessible::Button);
    }

    // The header and the information panel: buttons, named by what pressing
    // them does (a hint where they have one), the model's name by itself.
    const std::map<std::string, std::string> pictures = {
        {"SplitMenuDummyButton", GetMessageText(2010)}, {"OptionDummyLabel", GetMessageText(2011)},
        {"InformationDummyLabel", GetMessageText(2012)}, {"FormSizeSwDummyLabel", GetMessageText(480)},
        {"CommCancelLabel", GetMessageText(2013)},       {"PModelLabel", "KX-4712"},
        {"BP_Info_CloseImage", GetMessageText(2014)},    {"BP_Info_OpenImage", GetMessageText(2015)},
    };
    for (const auto& [control, name] : pictures) {
        SCOPED_TRACE(control);
        EXPECT_EQ(NameOf(find(control)), name);
        // The side menu's switch reads as checked while the menu shows.
        EXPECT_EQ(Accessible(find(control))->role(),
                  control == "SplitMenuDummyButton" ? QAccessible::CheckBox : QAccessible::Button);
    }
    EXPECT_EQ(Accessible(find("PModelLabel"))->text(QAccessible::Description).toStdString(), GetMessageText(415));
}

INSTANTIATE_TEST_SUITE_P(Languages, AccessibleTabs, ::testing::ValuesIn(kLanguages));

// The tab whose page shows reads as selected, the others not, as the shown
// page changes by a click, in both rows.
TEST(AccessibleTabs, TheShownTabReadsAsSelectedAndTheOthersDoNot)
{
    TSimMainWindow window("KX-4712");
    TMainForm& form = *window.form;
    auto selected = [&form] {
        std::set<std::string> tabs;
        for (QPushButton* b : form.findChildren<QPushButton*>())
            if (QAccessibleInterface* i = Accessible(b); i && i->role() == QAccessible::PageTab && b->isVisibleTo(&form)) {
                EXPECT_TRUE(i->state().selectable) << b->objectName().toStdString();
                if (i->state().selected)
                    tabs.insert(b->objectName().toStdString());
            }
        return tabs;
    };
    // On a parameter page its tab and the parameters tab both show theirs.
    const std::pair<const char*, std::set<std::string>> cases[] = {
        {"PC1_TS_ELR", {"PC1_TS_ELR_DummyButton"}},
        {"PC1_TS_PRM", {"PC1_TS_PRM_DummyButton", "PC1_PR_TS_BPE_DummyButton"}},
        {"PC1_PR_TS_APR", {"PC1_TS_PRM_DummyButton", "PC1_PR_TS_APR_DummyButton"}},
        {"PC1_TS_RPL", {"PC1_TS_RPL_DummyButton"}},
    };
    for (const auto& [shown, expected] : cases) {
        form.findChild<QPushButton*>(QString(shown) + "_DummyButton")->click();
        EXPECT_EQ(selected(), expected) << shown;
    }
}

// A page chosen by Enter on its tab is told as a screen reader receives it
// over AT-SPI: the chosen tab selected (the parameter page's tab too when a
// parameter tab is chosen), each tab whose page went hidden not selected, and
// no other tab; and the chosen tab checked, on which the screen reader reads
// it again, by its caption: the shown page's name.
TEST_P(AccessibleTabs, APageChosenByEnterIsToldAsSelectedAsTheBridgeDeliversIt)
{
    TSimMainWindow window("KX-4712", GetParam());
    TMainForm& form = *window.form;
    TAtSpiSignals bus;
    auto tab = [&form](const std::string& name) {
        return form.findChild<QPushButton*>(QString::fromStdString(name) + "_DummyButton");
    };
    auto caption = [&form](const std::string& name) {
        return HeardCaption(form.findChild<QLabel*>(QString::fromStdString(name) + "_DummyLabel")->text());
    };
    struct TCase {
        const char* Chosen;
        std::map<std::string, int> Selected;  // tab: the "selected" signal's detail1
    };
    const TCase cases[] = {
        {"PC1_TS_ELR", {{"PC1_TS_ELR", 1}, {"PC1_TS_RPL", 0}}},
        {"PC1_TS_PRM", {{"PC1_TS_PRM", 1}, {"PC1_TS_ELR", 0}, {"PC1_PR_TS_BPE", 1}}},
        {"PC1_PR_TS_APR", {{"PC1_PR_TS_APR", 1}, {"PC1_PR_TS_BPE", 0}}},
        {"PC1_PR_TS_APR", {{"PC1_PR_TS_APR", 1}}},
        {"PC1_TS_RPL", {{"PC1_TS_RPL", 1}, {"PC1_TS_PRM", 0}, {"PC1_PR_TS_APR", 0}}},
    };
    tab("PC1_TS_RPL")->click();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Chosen);
        QPushButton* chosen = tab(c.Chosen);
        ASSERT_TRUE(chosen);
        chosen->setFocus(Qt::TabFocusReason);
        (void)bus.Take();
        QTest::keyClick(chosen, Qt::Key_Return);
        std::map<std::string, int> selected;
        int checked = 0;
        for (const TAtSpiSignal& s : bus.Take()) {
            if (!s.Object)
                continue;  // a cell of a list, say: no tab
            const std::string name = s.Object->objectName().remove("_DummyButton").toStdString();
            if (s.Name == "selected") {
                EXPECT_TRUE(selected.emplace(name, s.Detail1).second) << name << " told twice";
            }
            if (s.Name == "checked" && s.Object == chosen)
                checked = s.Detail1;
        }
        EXPECT_EQ(selected, c.Selected);
        EXPECT_EQ(checked, 1);
        EXPECT_EQ(HeardCaption(Accessible(chosen)->text(QAccessible::Name)), caption(c.Chosen));
        EXPECT_FALSE(caption(c.Chosen).isEmpty());
    }
}

// A page chosen by Enter sends only the events of what shows: no hidden tab
// bar (a page stack's own, whose tabs bear the same captions) tells a tab
// selected or not, and the chosen tab is never told "not selected"; every
// page tab of a row tells a place of its own, its face's.
TEST_P(AccessibleTabs, APageChangeSendsOnlyTheShownTabsEventsAndEachTabItsOwnPlace)
{
    TSimMainWindow window("KX-4712", GetParam());
    TMainForm& form = *window.form;
    TAtSpiSignals bus;
    auto tab = [&form](const std::string& name) {
        return form.findChild<QPushButton*>(QString::fromStdString(name) + "_DummyButton");
    };
    auto nameOf = [](const TAtSpiSignal& s) {
        QAccessibleInterface* i = s.Object ? Accessible(qobject_cast<QWidget*>(s.Object.data())) : nullptr;
        if (!i && s.Source && s.Child >= 0)
            if (QAccessibleInterface* source = QAccessible::queryAccessibleInterface(s.Source))
                i = source->child(s.Child);
        return i ? HeardCaption(i->text(QAccessible::Name)) : QString();
    };
    const char* const chosen[] = {"PC1_TS_ELR", "PC1_TS_PRM", "PC1_PR_TS_APR", "PC1_PR_TS_SIR", "PC1_TS_RPL",
                                  "PC1_TS_PNR"};
    for (const char* name : chosen) {
        SCOPED_TRACE(name);
        QPushButton* button = tab(name);
        ASSERT_TRUE(button);
        if (!button->isVisibleTo(&form) && !Accessible(button)->state().invisible)
            continue;
        button->setFocus(Qt::TabFocusReason);
        (void)bus.Take();
        QTest::keyClick(button, Qt::Key_Return);
        const QString caption =
            HeardCaption(form.findChild<QLabel*>(QString(name) + "_DummyLabel")->text());
        for (const TAtSpiSignal& s : bus.Take()) {
            auto* source = qobject_cast<QWidget*>(s.Source.data());
            if (source && !source->isVisible() && qobject_cast<QTabBar*>(source))
                ADD_FAILURE() << source->objectName().toStdString() << " (hidden) sent " << s.Name << " "
                              << s.Detail1 << " for \"" << nameOf(s).toStdString() << "\"";
            if (s.Name == "selected" && s.Detail1 == 0 && nameOf(s) == caption)
                ADD_FAILURE() << "the chosen tab told not selected by " << (source ? source->objectName().toStdString() : "");
        }
    }
    // Each shown page tab where its face shows.
    std::set<std::pair<int, int>> places;
    int tabs = 0;
    for (QPushButton* b : form.findChildren<QPushButton*>(QRegularExpression("_DummyButton$"))) {
        QAccessibleInterface* i = Accessible(b);
        if (!i || i->role() != QAccessible::PageTab || i->state().invisible)
            continue;
        const QWidget* face = form.findChild<QWidget*>(b->objectName().replace("_DummyButton", "_DummyPanel"));
        ASSERT_NE(face, nullptr);
        ++tabs;
        EXPECT_EQ(i->rect(), QRect(face->mapToGlobal(QPoint(0, 0)), face->size())) << b->objectName().toStdString();
        places.insert({i->rect().x(), i->rect().y()});
    }
    EXPECT_GT(tabs, 5);
    EXPECT_EQ(int(places.size()), tabs);
}

// Setup > Language changes the captions at the next start: the names of the
// entries and tabs are then the new captions; a model change renames an
// entry its model words otherwise.
TEST(AccessibleTabs, ALanguageOrAModelChangeRenamesTheEntriesAndTabs)
{
    TSimMainWindow window("KX-4712");
    const std::map<std::string, std::string> english = RowCaptions(*window.form);
    window.prompt.QueueAnswer(IDOK);
    window.form->SetJapClick();
    ASSERT_FALSE(window.form->isVisible());
    window.form.reset();
    window.form = std::make_unique<TMainForm>(nullptr, &window.store);
    window.form->show();
    window.form->SelectModel("KX-4712");
    TMainForm& japanese = *window.form;
    const std::map<std::string, std::string> captions = RowCaptions(japanese);
    int renamed = 0;
    for (const auto& [control, caption] : captions) {
        EXPECT_EQ(NameOf(japanese.findChild<QWidget*>(QString::fromStdString(control))), caption) << control;
        renamed += english.count(control) && english.at(control) != caption;
    }
    EXPECT_GT(renamed, 20);

    // The entries whose caption the model words otherwise follow it.
    int reworded = 0;
    for (const char* model : {"KX-212JB_100V", "IWL-4763CG-F"}) {
        const std::map<std::string, std::string> before = RowCaptions(japanese);
        japanese.SelectModel(model);
        for (const auto& [control, caption] : RowCaptions(japanese)) {
            EXPECT_EQ(NameOf(japanese.findChild<QWidget*>(QString::fromStdString(control))), caption) << control;
            reworded += before.count(control) && before.at(control) != caption;
        }
    }
    EXPECT_GT(reworded, 0);
}

}  // namespace AccessibleTabsTest

#include "support/GuiTestApp.h"

#include "common/Panel.h"
#include "mainform/MainForm.h"
#include "mainform/TabNavigation.h"
#include "models/PrinterInfoRecord.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "support/ScriptedPrompt.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace FunctionMenuTest {

struct TShownForm {
    TShownForm()
    {
        GuiTestApp();
        form = std::make_unique<TMainForm>(nullptr, &store);
        form->show();
        QApplication::processEvents();
        form->MakePages();  // the pages the tests look into, shown or not
    }
    template <typename T = QWidget>
    T* W(const QString& name) const
    {
        return form->findChild<T*>(name);
    }
    QString Sheet(const char* control) const
    {
        auto* tabs = W<QTabWidget>(control);
        return tabs->currentWidget() ? tabs->currentWidget()->objectName() : QString();
    }
    QColor Face(const QString& name) const { return W<TPanel>(name)->Colour(); }
    QColor Caption(const QString& name) const { return W<QLabel>(name)->palette().color(QPalette::WindowText); }

    TScriptedPrompt prompt;
    TMemorySettingsStore store;
    std::unique_ptr<TMainForm> form;
};

const QColor kHover(0x35, 0x30, 0x2F);

TEST(FunctionMenu, EveryModelShowsTheComputedMenuTabsAndLinkState)
{
    TShownForm f;
    for (const TModelDefineRow& row : ModelDefineTable()) {
        SCOPED_TRACE(row.modelName);
        f.form->SelectModel(row.modelName);
        const TFunctionMenuLayout& l = f.form->MenuLayout();
        ASSERT_EQ(l.ModelName, row.modelName);
        for (const TMenuEntryLayout& e : l.Entries) {
            const QString base = e.Def->Base;
            auto* button = f.W<QPushButton>(base + "Button");
            auto* panel = f.W(base + "Panel");
            EXPECT_EQ(button->property("Tag").toInt(), e.Offered ? 1 : 0) << e.Def->Base;
            EXPECT_EQ(panel->isVisibleTo(f.form.get()), e.Offered) << e.Def->Base;
            if (e.Offered) {
                EXPECT_EQ(panel->y(), e.Top) << e.Def->Base;
            }
        }
        EXPECT_EQ(f.W("MainMenu_BasePanel")->height(), l.MenuHeight);
        EXPECT_EQ(f.W("TabPagePanel")->isVisibleTo(f.form.get()), l.TabArea);
        // Shown tabs stand side by side from the left in row order.
        int x = 0;
        for (const TTabLayout& t : l.PageTabs) {
            QWidget* face = f.W(QString("PC1_TS_") + t.Def->Code + "_DummyPanel");
            EXPECT_EQ(face->isVisibleTo(f.form.get()), t.Shown) << t.Def->Code;
            if (!t.Shown)
                continue;
            EXPECT_EQ(face->x(), x) << t.Def->Code;
            x += face->width();
        }
        if (!l.SelectedPageTab.empty()) {
            EXPECT_EQ(f.Sheet("PageControl1").toStdString(), "TabSheet_" + l.SelectedPageTab);
        }
        if (!l.SelectedParamTab.empty()) {
            EXPECT_EQ(f.Sheet("PR_PageControl").toStdString(), "TabSheet_" + l.SelectedParamTab);
        }
        EXPECT_EQ(f.form->LinkState, l.LinkState);
        // Receive follows the link on every page that receives.
        for (const char* recv :
             {"RecvButton", "MN_RecvButton", "PN_RecvButton", "EL_RecvButton", "SU_RecvButton", "LA_RecvButton"})
            EXPECT_EQ(f.W(recv)->isEnabled(), l.LinkState != -1) << recv;
        if (!l.TabArea) {
            EXPECT_EQ(f.form->width(), 280);
        }
    }
}

TEST(FunctionMenu, SelectedTabsArePaintedAndThePrmRowFollows)
{
    TShownForm f;
    f.form->SelectModel("IWL-4763CG-F");
    EXPECT_EQ(f.Face("PC1_TS_PRM_DummyPanel"), QColor(0x4B, 0x45, 0x43));
    EXPECT_EQ(f.Face("PC1_TS_ELR_DummyPanel"), QColor(0x25, 0x22, 0x21));
    EXPECT_EQ(f.Face("PC1_PR_TS_BPE_DummyPanel"), QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(f.Caption("PC1_PR_TS_BPE_DummyLabel"), QColor(0x30, 0x30, 0x30));
    EXPECT_FALSE(f.W("PC1_TS_PRM_TabImageL")->isVisibleTo(f.form.get()));  // leftmost tab
    EXPECT_TRUE(f.W("PC1_TS_PRM_TabImageR")->isVisibleTo(f.form.get()));
    EXPECT_TRUE(f.W("PC1_PR_TS_DmyPnlBasePanel")->isVisibleTo(f.form.get()));
    // The parameter row starts under the PRM tab, less its right corner.
    EXPECT_EQ(f.W("PC1_PR_TS_BPE_DummyPanel")->x(), f.W("PC1_TS_PRM_DummyPanel")->width() - 12);
    // The setup sub-tabs start on their first card.
    EXPECT_EQ(f.W<QStackedWidget>("SU_CardPanel")->currentWidget()->objectName(), "Card_CNT");
}

TEST(FunctionMenu, MouseSelectsTabsAndHoverLeavesTheShownTabAlone)
{
    TShownForm f;
    f.form->SelectModel("IWL-4763CG-F");
    auto* elr = f.W<QLabel>("PC1_TS_ELR_DummyLabel");
    QTest::mouseMove(elr);
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(elr, &enter);
    EXPECT_EQ(f.Face("PC1_TS_ELR_DummyPanel"), kHover);
    EXPECT_TRUE(f.W("PC1_TS_ELR_SelTabImageL")->isVisibleTo(f.form.get()));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(elr, &leave);
    EXPECT_EQ(f.Face("PC1_TS_ELR_DummyPanel"), QColor(0x25, 0x22, 0x21));
    EXPECT_FALSE(f.W("PC1_TS_ELR_SelTabImageR")->isVisibleTo(f.form.get()));

    QTest::mouseClick(elr, Qt::LeftButton);
    EXPECT_EQ(f.Sheet("PageControl1"), "TabSheet_ELR");
    EXPECT_EQ(f.Face("PC1_TS_ELR_DummyPanel"), QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(f.Face("PC1_TS_ELR_BtmPanel"), QColor(0xF0, 0xF0, 0xF0));
    EXPECT_TRUE(f.W("PC1_TS_ELR_TabImageL")->isVisibleTo(f.form.get()));
    EXPECT_EQ(f.Face("PC1_TS_PRM_DummyPanel"), QColor(0x25, 0x22, 0x21));
    // Hovering the shown tab changes nothing.
    QApplication::sendEvent(elr, &enter);
    EXPECT_EQ(f.Face("PC1_TS_ELR_DummyPanel"), QColor(0xF0, 0xF0, 0xF0));

    // A parameter tab brings the parameter pages back; the page row is not repainted.
    QTest::mouseClick(f.W("PC1_PR_TS_LGA_DummyLabel"), Qt::LeftButton);
    EXPECT_EQ(f.Sheet("PageControl1"), "TabSheet_PRM");
    EXPECT_EQ(f.Sheet("PR_PageControl"), "TabSheet_LGA");
    EXPECT_EQ(f.Face("PC1_TS_ELR_DummyPanel"), QColor(0xF0, 0xF0, 0xF0));

    // The setup sub-tab shows the setup page and its card.
    QTest::mouseClick(f.W("PRPC_SU_CD_UTP_DummyLabel"), Qt::LeftButton);
    EXPECT_EQ(f.Sheet("PR_PageControl"), "TabSheet_SIR");
    EXPECT_EQ(f.W<QStackedWidget>("SU_CardPanel")->currentWidget()->objectName(), "Card_UTP");
    EXPECT_EQ(f.Face("PRPC_SU_CD_UTP_DummyPanel"), QColor(0xD0, 0xD0, 0xD0));
    EXPECT_EQ(f.Face("PRPC_SU_CD_CNT_DummyPanel"), QColor(0xF0, 0xF0, 0xF0));
}

TEST(FunctionMenu, SetupSubTabsHoldTheirCaptionsFromTheFirstModelOn)
{
    TShownForm f;
    // The first model of the run, then models whose user-definition tab reads otherwise.
    for (const char* model : {"IWL-7593CG", "GV-787R", "IWL-7593HG"}) {
        SCOPED_TRACE(model);
        f.form->SelectModel(model);
        auto* cnt = f.W<QLabel>("PRPC_SU_CD_CNT_DummyLabel");
        auto* utp = f.W<QLabel>("PRPC_SU_CD_UTP_DummyLabel");
        for (QLabel* tab : {cnt, utp}) {
            ASSERT_FALSE(tab->text().isEmpty());
            EXPECT_GT(tab->width(), tab->fontMetrics().horizontalAdvance(tab->text())) << tab->text().toStdString();
        }
        EXPECT_EQ(f.W("PRPC_SU_CD_UTP_DummyPanel")->x(), f.W("PRPC_SU_CD_CNT_DummyPanel")->geometry().right() + 1);
    }
}

TEST(FunctionMenu, KeyboardWalksTheTabButtonsAndSelectsWithSpace)
{
    TShownForm f;
    f.form->SelectModel("IWL-4763CG-F");
    f.form->activateWindow();
    auto* pnr = f.W<QPushButton>("PC1_TS_PNR_DummyButton");
    pnr->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(f.Face("PC1_TS_PNR_DummyPanel"), kHover);
    QTest::keyClick(pnr, Qt::Key_Space);
    EXPECT_EQ(f.Sheet("PageControl1"), "TabSheet_PNR");
    EXPECT_EQ(f.Face("PC1_TS_PNR_DummyPanel"), QColor(0xF0, 0xF0, 0xF0));
    // Focus leaving a tab that is not shown restores its rest look.
    auto* mon = f.W<QPushButton>("PC1_TS_MON_DummyButton");
    mon->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.Face("PC1_TS_MON_DummyPanel"), kHover);
    pnr->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.Face("PC1_TS_MON_DummyPanel"), QColor(0x25, 0x22, 0x21));
    // A face that takes the focus hands it to its button.
    f.W("PC1_TS_RPL_DummyPanel")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), f.W("PC1_TS_RPL_DummyButton"));
}

TEST(FunctionMenu, SideMenuHoverTakesTheModelColourAndTheFocus)
{
    TShownForm f;
    f.form->SelectModel("IWL-7593HG");
    f.form->activateWindow();
    auto* label = f.W<QLabel>("PrmRecvLabel");
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(label, &enter);
    EXPECT_EQ(f.Face("PrmRecvPanel"), kHover);
    EXPECT_EQ(f.Face("PrmRecvSelPanel"), f.Face("ModelImgColorPanel"));
    EXPECT_EQ(QApplication::focusWidget(), f.W("PrmRecvButton"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    // The focus is still on the entry's button, so its look stays until the focus moves.
    f.W("ExitButton")->setFocus();
    EXPECT_EQ(f.Face("PrmRecvPanel"), QColor(0x25, 0x22, 0x21));
    EXPECT_EQ(f.Face("ExitPanel"), kHover);
    // The upload entry's badge swaps pictures under hover.
    QApplication::sendEvent(f.W("KxClubUploadLabel"), &enter);
    EXPECT_TRUE(f.W("KxClubUploadCntEntImage")->isVisibleTo(f.W("KxClubUploadCntPanel")));
    EXPECT_FALSE(f.W("KxClubUploadCntImage")->isVisibleTo(f.W("KxClubUploadCntPanel")));
    // A disabled entry takes the look but not the focus.
    f.W("ExitButton")->setFocus();
    f.W("DateTimeEntryLabel")->setEnabled(false);
    QApplication::sendEvent(f.W("DateTimeEntryLabel"), &enter);
    EXPECT_EQ(f.Face("DateTimeEntryPanel"), kHover);
    EXPECT_EQ(QApplication::focusWidget(), f.W("ExitButton"));
}

TEST(FunctionMenu, ClicksStartWhatTheEntryStartsForTheModel)
{
    TShownForm f;
    std::vector<TMenuAction> started;
    for (TMenuAction a : {TMenuAction::FirmIstl, TMenuAction::PanelAppIstl, TMenuAction::SerialEntry,
                          TMenuAction::SerialEntryJb})
        f.form->SetMenuActionHandler(a, [&started, a] { started.push_back(a); });
    f.form->SelectModel("KX-212JB_100V");
    QTest::mouseClick(f.W("FirmIstlLabel"), Qt::LeftButton);
    f.W<QPushButton>("SerialEntryButton")->click();
    EXPECT_TRUE(f.W("FirmIstlPomJbImage")->isVisibleTo(f.W("FirmIstlPanel")));
    f.form->SelectModel("IWL-7593HG");
    QTest::mouseClick(f.W("FirmIstlLabel"), Qt::LeftButton);
    f.W<QPushButton>("SerialEntryButton")->click();
    EXPECT_FALSE(f.W("FirmIstlPomJbImage")->isVisibleTo(f.W("FirmIstlPanel")));
    EXPECT_EQ(started, (std::vector<TMenuAction>{TMenuAction::PanelAppIstl, TMenuAction::SerialEntryJb,
                                                 TMenuAction::FirmIstl, TMenuAction::SerialEntry}));
}

TEST(FunctionMenu, PageLayoutsFollowTheModel)
{
    TShownForm f;
    f.form->SelectModel("GV-787T");
    // Only the sensor panel: it moves up to the first place.
    QWidget* menu = f.W("MN_MenuBasePanel");
    EXPECT_FALSE(f.W("MN_Menu_HeaterSysPanel")->isVisibleTo(menu));
    EXPECT_TRUE(f.W("MN_Menu_SensorPanel")->isVisibleTo(menu));
    EXPECT_EQ(f.W("MN_Menu_SensorPanel")->y(), 5);
    auto* combo = f.W<QComboBox>("LT_BrowseTgtComboBox");
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(f.W<QStackedWidget>("LA_CardPanel")->currentWidget()->objectName(), "Card_FVU");
    EXPECT_EQ(f.W<QComboBox>("UT_ListUpTgtComboBox")->count(), 1);

    f.form->SelectModel("IWL-6974HY");
    EXPECT_EQ(f.W<QLabel>("HeaterSysLabel")->text(), QString::fromUtf8("UVランプ"));
    EXPECT_EQ(f.W("MN_Menu_SmtChipPanel")->y(), f.W("MN_Menu_InkSysPanel")->y() + f.W("MN_Menu_InkSysPanel")->height());
    EXPECT_EQ(f.W<QComboBox>("UT_ListUpTgtComboBox")->count(), 16);
}

}  // namespace FunctionMenuTest

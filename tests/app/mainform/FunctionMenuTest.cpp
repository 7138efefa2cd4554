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
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace FunctionMenuTest {

struct TShownForm {
    explicit TShownForm(const std::string& language = {})
    {
        GuiTestApp();
        if (!language.empty()) {
            TZUFIniFile ini(store);  // stored when it goes
            ini.Language = language;
        }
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

// A paint device that keeps where text is drawn on it: each run of text
// (a script's stretch in one font) with the point its pen starts from.
class TTextRuns : public QPaintDevice {
public:
    struct TRun {
        QPointF Pen;
        QString Text;
        QFont Font;
    };

    explicit TTextRuns(const QWidget* like) : like_(like) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    const std::vector<TRun>& Runs() const { return engine_.Runs; }

protected:
    // The widget's own measures, so fonts take the same sizes as on screen.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return like_->width();
        case PdmHeight: return like_->height();
        case PdmWidthMM: return like_->widthMM();
        case PdmHeightMM: return like_->heightMM();
        case PdmNumColors: return like_->colorCount();
        case PdmDepth: return like_->depth();
        case PdmDpiX: return like_->logicalDpiX();
        case PdmDpiY: return like_->logicalDpiY();
        case PdmPhysicalDpiX: return like_->physicalDpiX();
        case PdmPhysicalDpiY: return like_->physicalDpiY();
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class TEngine : public QPaintEngine {
    public:
        TEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & QPaintEngine::DirtyTransform)
                transform_ = state.transform();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawRects(const QRectF*, int) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            Runs.push_back({transform_.map(p), item.text(), item.font()});
        }
        std::vector<TRun> Runs;

    private:
        QTransform transform_;
    };

    const QWidget* like_;
    mutable TEngine engine_;
};

// Where a label draws the first letter of its text that is not a blank, in
// the coordinates of `in`: the pen of the first run of text holding a letter,
// moved on by the blanks before the letter in that run (laid out as the run
// is, in its font: blanks take the font of the letter after them).
qreal FirstLetterX(QLabel* label, const QWidget* in)
{
    TTextRuns device(label);
    label->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    for (const TTextRuns::TRun& run : device.Runs()) {
        qsizetype blanks = 0;
        while (blanks < run.Text.size() && run.Text[blanks].isSpace())
            ++blanks;
        if (blanks == run.Text.size())
            continue;
        QTextLayout layout(run.Text, run.Font, &device);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1e6);
        layout.endLayout();
        return label->mapTo(in, QPoint()).x() + run.Pen.x() + line.cursorToX(static_cast<int>(blanks));
    }
    ADD_FAILURE() << label->objectName().toStdString() << " draws no letter";
    return -1;
}

TEST(FunctionMenu, EveryEntryCaptionStartsAtTheSameXInEveryLanguage)
{
    // Every caption of every model's menu, by where its first letter stands.
    std::map<qreal, std::set<std::string>> starts;
    // Where a plain label in an entry's place draws an English caption after
    // the three blanks, as the English menu has always drawn its entries.
    qreal english = -1;
    for (const char* language : {"English", "Japanese", "Korean", "Chinese"}) {
        TShownForm f(language);
        QWidget* menu = f.W("MainMenu_BasePanel");
        for (const TModelDefineRow& row : ModelDefineTable()) {
            f.form->SelectModel(row.modelName);
            for (const TMenuEntryLayout& e : f.form->MenuLayout().Entries) {
                if (!e.Offered)
                    continue;
                auto* label = f.W<QLabel>(QString::fromLatin1(e.Def->Base) + "Label");
                ASSERT_NE(label, nullptr) << e.Def->Base;
                // The caption keeps its blanks.
                EXPECT_TRUE(label->text().startsWith("   ")) << label->text().toStdString();
                starts[FirstLetterX(label, menu)].insert(std::string(language) + ": " + label->text().toStdString());
                if (english < 0) {
                    QLabel plain("   Exit", label->parentWidget());
                    plain.setFont(label->font());
                    plain.setGeometry(label->geometry());
                    english = FirstLetterX(&plain, menu);
                }
            }
        }
    }
    std::string listing;
    for (const auto& [x, captions] : starts) {
        listing += "x " + std::to_string(x) + ":\n";
        for (const std::string& caption : captions)
            listing += "  " + caption + "\n";
    }
    ASSERT_EQ(starts.size(), 1u) << listing;
    EXPECT_EQ(starts.begin()->first, english);
}

}  // namespace FunctionMenuTest

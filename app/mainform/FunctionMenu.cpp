// The main window follows the current model: side menu, tab rows, link state,
// window size mode and the reset of every page, as BuildFunctionMenuLayout
// computes them.
#include "mainform/MainForm.h"

#include "common/AccessibleControl.h"
#include "common/CaptionRoom.h"
#include "common/ClickLabel.h"
#include "common/ControlIndex.h"
#include "common/Panel.h"
#include "common/TextTable.h"
#include "mainform/MainErrorLogHost.h"
#include "mainform/TabNavigation.h"
#include "pages/TabPage.h"
#include "settings/ZufIniFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int kTabExtra = 36;         // button and label room beside a tab caption
constexpr int kLeastTabExtra = 28;    // the least of it, where the row is short of room: the
                                      // shown tab's corner pictures inside its edges and a little
constexpr int kOpeningTabRoom = 920;  // the tab area's width at the window's opening size

// Page objects reset at each model change, in this order.
const char* const kPageResetOrder[] = {"BPE", "BPC", "SIR", "APR", "LGA", "ELR", "PNR", "MON", "RPL", "MBC", "DWE"};

}  // namespace

void TMainForm::SetMenuActionHandler(TMenuAction action, std::function<void()> fn)
{
    actionHandlers_[action] = std::move(fn);
}

void TMainForm::BuildFunctionMenu()
{
    menuLayout_ = std::make_unique<TFunctionMenuLayout>(BuildFunctionMenuLayout(*iniFile_));
    ApplyFunctionMenu(*menuLayout_);
}

void TMainForm::ApplyEntryWording(const TMenuEntryLayout& e)
{
    const QString base = QString::fromLatin1(e.Def->Base);
    QObject* label = FindControlAs<QObject*>(this, base + "Label");
    QObject* button = FindControlAs<QObject*>(this, base + "Button");
    if (!e.FixedLabel.empty()) {
        SetControlCaption(label, QString::fromStdString(e.FixedLabel));
        SetControlHint(label, QString::fromStdString(e.FixedHint));
        SetControlHint(button, QString::fromStdString(e.FixedHint));
    } else if (e.LabelCaptionId != 0) {
        SetControlCaption(label, "   " + MessageQText(e.LabelCaptionId));
        SetControlHint(label, MessageQText(e.HintId));
        SetControlHint(button, MessageQText(e.HintId));
    }
    if (e.ButtonCaptionId != 0)
        SetControlCaption(button, MessageQText(e.ButtonCaptionId));
    if (e.Badge != TEntryBadge::None) {
        const bool family = e.Badge == TEntryBadge::Family;
        if (QWidget* jb = FindControlAs<QWidget*>(this, base + "PomJbImage"))
            jb->setVisible(family);
        if (QWidget* standard = FindControlAs<QWidget*>(this, base + "PomImage"))
            standard->setVisible(!family);
    }
}

void TMainForm::LineUpTabs(const TFunctionMenuLayout& layout)
{
    // Each shown tab is as wide as its caption in the gauge's font plus the
    // room of its button, side by side from the row's start. Where a larger
    // desktop font makes the row wider than the tab area at the window's
    // opening size (or the area as it stands, when wider), the tabs share the
    // room beside their captions, down to the room of the shown tab's corner
    // pictures, and where that is not enough their captions are drawn a
    // little smaller, so that every tab shows its caption whole.
    const QWidget* area = FindControlAs<QWidget*>(this, "TabPagePanel");
    const int room = std::max(area ? area->width() : 0, kOpeningTabRoom);
    auto lineUp = [this, room](const std::vector<TTabLayout>& row, const char* prefix, const char* gaugeName, int x0) {
        auto* gauge = FindControlAs<QLabel*>(this, gaugeName);
        // A caption's font at its own size times the scale (the size it had
        // before a line-up first scaled it).
        const auto captionFont = [](const QLabel* label, qreal scale) {
            QFont font = label->font();
            const QVariant own = label->property("WykTabPoints");
            if (own.isValid())
                font.setPointSizeF(own.toReal() * scale);
            else if (scale < 1)
                font.setPointSizeF(font.pointSizeF() * scale);
            return font;
        };
        // A tab's width: its caption in the gauge's font and the room beside
        // it, and at the least its caption as drawn and the least room.
        const auto tabWidth = [&](const QLabel* label, int extra, qreal scale) {
            QFont measure = gauge ? gauge->font() : label->font();
            if (scale < 1)
                measure.setPointSizeF(measure.pointSizeF() * scale);
            return std::max(QFontMetrics(measure).horizontalAdvance(label->text()) + extra,
                            QFontMetrics(captionFont(label, scale)).horizontalAdvance(label->text()) + kLeastTabExtra);
        };
        std::vector<QLabel*> labels;  // the shown tabs' captions
        for (const TTabLayout& t : row)
            if (auto* label = FindControlAs<QLabel*>(this, QString::fromLatin1(prefix) + t.Def->Code + "_DummyLabel");
                label && t.Shown)
                labels.push_back(label);
        const auto rowWidth = [&](int extra, qreal scale) {
            int x = x0;
            for (const QLabel* label : labels)
                x += tabWidth(label, extra, scale);
            return x;
        };
        int extra = kTabExtra;
        qreal scale = 1;
        if (rowWidth(extra, scale) > room) {
            while (extra > kLeastTabExtra && rowWidth(extra, scale) > room)
                --extra;
            for (int step = 0; step < 20 && rowWidth(extra, scale) > room; ++step)
                scale *= 0.98;
        }
        int x = x0;
        for (const TTabLayout& t : row) {
            const QString key = QString::fromLatin1(prefix) + t.Def->Code + "_";
            QWidget* face = FindControlAs<QWidget*>(this, key + "DummyPanel");
            auto* label = FindControlAs<QLabel*>(this, key + "DummyLabel");
            if (QWidget* button = FindControlAs<QWidget*>(this, key + "DummyButton"))
                button->setEnabled(t.Shown);
            if (!face || !label)
                continue;
            face->setVisible(t.Shown);
            if (!t.Shown)
                continue;
            if (scale < 1 || label->property("WykTabPoints").isValid()) {
                const QFont font = captionFont(label, scale);
                if (!label->property("WykTabPoints").isValid())
                    label->setProperty("WykTabPoints", label->font().pointSizeF());
                label->setFont(font);
            }
            const int width = tabWidth(label, extra, scale);
            const int height = face->parentWidget() ? face->parentWidget()->height() : 30;
            face->setGeometry(x, 0, width, height);
            label->setGeometry(0, 0, width, height - 1);
            if (QWidget* btm = FindControlAs<QWidget*>(this, key + "BtmPanel"))
                btm->setGeometry(0, height - 1, width, 1);
            x += width;
        }
    };
    lineUp(layout.PageTabs, "PC1_TS_", "TabWidthGgLabel", 0);
    // The parameter row starts under the PRM tab, less its right corner.
    QWidget* prm = FindControlAs<QWidget*>(this, "PC1_TS_PRM_DummyPanel");
    QWidget* sep = FindControlAs<QWidget*>(this, "PC1_PR_TS_SEP_TabImageR");
    const int x0 = prm ? prm->width() - (sep ? sep->width() : 12) : 0;
    if (QWidget* sepPanel = FindControlAs<QWidget*>(this, "PC_PR_TS_L_SepPanel"))
        sepPanel->setGeometry(0, 0, x0, sepPanel->height());
    lineUp(layout.ParamTabs, "PC1_PR_TS_", "PC1_PR_TabWidthGgLabel", x0);
}

void TMainForm::PlaceMenuEntry(QWidget* button, QWidget* panel, int& tabOrder, int& top)
{
    if (button->property("Tag").toInt() != 1) {
        button->hide();
        panel->hide();
        return;
    }
    button->show();
    panel->show();
    button->move(button->x(), top);
    panel->move(panel->x(), top);
    top += MenuEntryHeight;
    button->setProperty("TabOrder", tabOrder);
    panel->setProperty("TabOrder", tabOrder + 50);
    ++tabOrder;
}

void TMainForm::ApplyFunctionMenu(const TFunctionMenuLayout& layout)
{
    // A page made while its tab is selected below gets the layout with the others.
    const QScopedValueRollback<bool> applying(applyingLayout_, true);
    // The window's controls by name in one walk of its tree, for the many
    // looked up below; a page made on the way is searched for directly.
    const TControlIndex controls(this);
    // Side menu: Tag and wording of every entry, then the entries stacked
    // from the top with their keyboard order.
    int tabOrder = 0;
    int top = MenuFirstTop;
    QWidget* previous = nullptr;
    for (const TMenuEntryLayout& e : layout.Entries) {
        const QString base = QString::fromLatin1(e.Def->Base);
        auto* button = FindControlAs<QPushButton*>(this, base + "Button");
        QWidget* panel = FindControlAs<QWidget*>(this, base + "Panel");
        if (!button || !panel)
            continue;
        button->setProperty("Tag", e.Offered ? 1 : 0);
        button->setEnabled(true);
        if (QWidget* label = FindControlAs<QWidget*>(this, base + "Label"))
            label->setEnabled(true);
        ApplyEntryWording(e);
        PlaceMenuEntry(button, panel, tabOrder, top);
        if (e.Offered) {
            if (previous)
                setTabOrder(previous, button);
            previous = button;
        }
    }
    menuBase_->setFixedHeight(top);
    // A caption wider than its entry in the desktop's font is drawn a little smaller.
    for (const TMenuEntryLayout& e : layout.Entries)
        for (const char* part : {"Label", "PomJbImage"})
            if (auto* label = FindControlAs<QLabel*>(this, QString::fromLatin1(e.Def->Base) + part))
                FitCaptionFont(label);

    // Tab area and the tab rows with their first tabs selected.
    tabPagePanel_->setVisible(layout.TabArea);
    if (auto* tab = FindControlAs<QLabel*>(this, "PC1_TS_MBC_DummyLabel"))
        tab->setText(MessageQText(131));
    LineUpTabs(layout);
    navigation_->ResetPageTabRow();
    if (!layout.SelectedPageTab.empty()) {
        navigation_->SelectTab(TTabNavigation::PageRow, QString::fromStdString(layout.SelectedPageTab));
    }
    const bool prm = layout.SelectedPageTab == "PRM";
    for (const char* n : {"PC1_PR_TS_DmyPnlBasePanel", "PC1_PR_TS_DmyBtnToolBar"})
        if (QWidget* w = FindControlAs<QWidget*>(this, n))
            w->setVisible(prm);
    navigation_->ResetParamTabRow();
    if (!layout.SelectedParamTab.empty()) {
        // Selecting a parameter tab also shows the PRM sheet; keep the page row's choice.
        auto* pages = FindControlAs<QTabWidget*>(this, "PageControl1");
        QWidget* shown = pages ? pages->currentWidget() : nullptr;
        navigation_->SelectTab(TTabNavigation::ParamRow, QString::fromStdString(layout.SelectedParamTab));
        if (pages && shown)
            pages->setCurrentWidget(shown);
    }
    if (MadePage("SIR"))  // the setup page holds the sub-tab row
        navigation_->ResetSetupSubTabRow();

    // Every page made so far lays itself out for the model (a page made
    // later does when it is made); the receive commands follow the link state.
    LinkState = layout.LinkState;
    for (const char* code : kPageResetOrder)
        if (TTabPage* page = MadePage(code))
            ApplyModelToPage(*page);

    ApplyLayoutMode(layout.TabArea);

    for (const char* code : kPageResetOrder)
        if (TTabPage* page = MadePage(code))
            page->Clear(true);
    // A page not made yet holds no data; the error history's tab shows
    // that as its cleared page would.
    if (pageMakers_.count("ELR"))
        errorLogHost_->SetTabMark(false, QColor());
    if (auto* pages = FindControlAs<QWidget*>(this, "PageControl1"))
        pages->update();
    // The model may have changed captions that name controls.
    TAccessibleControl::NameByCaptions(this);
}

void TMainForm::ApplyModelToPage(TTabPage& page)
{
    page.ModelChanged(*menuLayout_);
    for (const TTabPage::TCommandButton& b : page.CommandButtons())
        if (b.Button && b.Operation == TPageOperation::Recv)
            b.Button->setEnabled(menuLayout_->ReceiveEnabled && page.Offers(TPageOperation::Recv));
}

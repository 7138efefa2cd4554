/*
 * Builds the frame the sheet pages share: a column layout with an optional tool bar made from a
 * button table, and an optional information panel. Derived pages then append their own controls to
 * the same layout. The free helpers give each control an object name, which is the key for later
 * lookups.
 */
#include "pages/SheetTabPage.h"

#include "mainform/GuiControl.h"
#include "pages/PageHost.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

QLabel* SheetLabel(const QString& name, QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QPushButton* SheetButton(const QString& name, QWidget* parent, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

// Accepts null, so a lookup result can be passed directly. Working on a copy of the palette keeps
// the label's other colours.
void SetTextColour(QWidget* label, const QColor& colour)
{
    if (!label)
        return;
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

QTreeWidget* SheetList(const QString& name, QWidget* parent, int columns)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setColumnCount(columns);
    list->setRootIsDecorated(false);
    // Spares the view from measuring every row, on the condition that all rows have the same
    // height.
    list->setUniformRowHeights(true);
    list->setAlternatingRowColors(true);
    QPalette pal = list->palette();
    pal.setColor(QPalette::Base, QColor(240, 240, 240));
    pal.setColor(QPalette::AlternateBase, QColor(230, 230, 230));
    list->setPalette(pal);
    return list;
}

// The font button is no shared command, so its Open value is only a filler that the constructor
// never reads.
const std::vector<TSheetTabPage::TToolButton> TSheetTabPage::ListPageToolBar = {
    {"OpenButton", "Open", true, TPageOperation::Open},
    {"SaveButton", "Save", true, TPageOperation::Save, TStart::Disabled},
    {"RecvButton", "Receive", true, TPageOperation::Recv},
    {"ClearButton", "Clear", true, TPageOperation::Clear},
    {"SetFontButton", "Font", false, TPageOperation::Open},
};

const std::vector<TSheetTabPage::TToolButton> TSheetTabPage::InfoPageToolBar = {
    {"OpenButton", "Open", true, TPageOperation::Open},
    {"RecvButton", "Receive", true, TPageOperation::Recv},
    {"ClearButton", "Clear", true, TPageOperation::Clear},
    {"SaveButton", "Save", true, TPageOperation::Save, TStart::Hidden},
};

// The sheet becomes the page's QObject parent and deletes the page along with itself.
TSheetTabPage::TSheetTabPage(TPageHost& host, QWidget* sheet, const QString& prefix,
                             const std::vector<TToolButton>& buttons, bool infoPanel)
    : QObject(sheet), host_(host), sheet_(sheet)
{
    layout_ = new QVBoxLayout(sheet);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    if (!buttons.empty()) {
        toolBar_ = new QWidget(sheet);
        toolBar_->setObjectName(prefix + "ToolBar");
        auto* h = new QHBoxLayout(toolBar_);
        h->setContentsMargins(8, 4, 8, 4);
        for (const TToolButton& b : buttons) {
            QPushButton* button = SheetButton(prefix + b.Name, toolBar_, QString::fromUtf8(b.Text));
            h->addWidget(button);
            // Only Shown starts enabled; Disabled is visible but greyed, and Hidden is both
            // disabled and invisible.
            button->setEnabled(b.Start == TStart::Shown);
            button->setVisible(b.Start != TStart::Hidden);
            // A hidden button is recorded too, so its command can still be bound.
            if (b.Command)
                commandButtons_.push_back({button, b.Operation});
        }
        h->addStretch(1);
        layout_->addWidget(toolBar_);
    }
    if (infoPanel)
        TGuiControl::BuildInfoPanel(sheet, prefix);
}

// Expects the full object name with the page prefix, such as "SU_SaveButton". Returns null when
// the page has no tool bar or no such button.
QPushButton* TSheetTabPage::ToolButton(const char* name) const
{
    return toolBar_ ? toolBar_->findChild<QPushButton*>(name) : nullptr;
}

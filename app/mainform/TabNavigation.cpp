#include "mainform/TabNavigation.h"

#include "common/AccessibleControl.h"
#include "common/ClickLabel.h"
#include "common/ControlIndex.h"
#include "common/FocusMark.h"
#include "common/Panel.h"
#include "common/ShellIcons.h"
#include "common/TextTable.h"
#include "mainform/FunctionMenuLayout.h"
#include "mainform/MainForm.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const QColor kPageRest(0x25, 0x22, 0x21);
const QColor kParamRest(0x4B, 0x45, 0x43);
const QColor kSetupRest(0xF0, 0xF0, 0xF0);
const QColor kHoverFace(0x35, 0x30, 0x2F);
const QColor kHoverCaption(0xB0, 0xB0, 0xB0);
const QColor kRestCaption(0xE0, 0xE0, 0xE0);
const QColor kSetupRestCaption(0x70, 0x70, 0x70);
const QColor kSelectedFace(0xF0, 0xF0, 0xF0);
const QColor kSelectedCaption(0x30, 0x30, 0x30);
const QColor kSetupSelectedFace(0xD0, 0xD0, 0xD0);
const QColor kPageBottomRest(0x05, 0x05, 0x05);
const QColor kMenuRestCaption(0xEE, 0xEE, 0xEE);

const char* const kSetupCodes[] = {"CNT", "UTP"};

const char* Prefix(TTabNavigation::TRow row)
{
    switch (row) {
    case TTabNavigation::PageRow: return "PC1_TS_";
    case TTabNavigation::ParamRow: return "PC1_PR_TS_";
    default: return "PRPC_SU_CD_";
    }
}

QStringList Codes(TTabNavigation::TRow row)
{
    QStringList codes;
    if (row == TTabNavigation::PageRow)
        for (const TTabDef& d : PageTabDefs)
            codes << d.Code;
    else if (row == TTabNavigation::ParamRow)
        for (const TTabDef& d : ParamTabDefs)
            codes << d.Code;
    else
        for (const char* c : kSetupCodes)
            codes << c;
    return codes;
}

QColor RestFace(TTabNavigation::TRow row)
{
    return row == TTabNavigation::PageRow ? kPageRest : row == TTabNavigation::ParamRow ? kParamRest : kSetupRest;
}

void SetCaptionColour(QWidget* label, const QColor& colour)
{
    if (label)
        SetFontColour(label, colour);
}

}  // namespace

TTabNavigation::TTabNavigation(TMainForm& form) : QObject(&form), form_(form) {}

QWidget* TTabNavigation::RowPanel(TRow row) const
{
    static const char* const names[] = {"PC1_TS_DmyPnlBasePanel", "PC1_PR_TS_DmyPnlBasePanel", "PRPC_SU_CD_BasePanel"};
    QPointer<QWidget>& panel = rowPanels_[static_cast<std::size_t>(row)];
    if (!panel)
        panel = FindControlAs<QWidget*>(&form_, names[row]);
    return panel;
}

QWidget* TTabNavigation::Control(TRow row, const QString& code, const char* suffix) const
{
    QWidget* panel = RowPanel(row);
    if (!panel)
        return nullptr;
    const QString name = QString::fromLatin1(Prefix(row)) + code + suffix;
    // The window's name index gives the control when it lies under the row.
    if (TControlIndex::Current(&form_))
        if (auto* control = FindControlAs<QWidget*>(&form_, name); control && panel->isAncestorOf(control))
            return control;
    return panel->findChild<QWidget*>(name);
}

bool TTabNavigation::IsCurrent(TRow row, const QString& code) const
{
    if (row == SetupRow) {
        auto* cards = FindControlAs<QStackedWidget*>(&form_, "SU_CardPanel");
        return cards && cards->currentWidget() && cards->currentWidget()->objectName() == "Card_" + code;
    }
    auto* tabs = FindControlAs<QTabWidget*>(&form_, row == PageRow ? "PageControl1" : "PR_PageControl");
    return tabs && tabs->currentWidget() && tabs->currentWidget()->objectName() == "TabSheet_" + code;
}

bool TTabNavigation::PageShows(TRow row, const QString& code) const
{
    if (!IsCurrent(row, code))
        return false;
    if (row == SetupRow)
        return IsCurrent(PageRow, "PRM") && IsCurrent(ParamRow, "SIR");
    return row == PageRow || IsCurrent(PageRow, "PRM");
}

void TTabNavigation::Paint(TRow row, const QString& code, const QColor& face, const QColor& caption)
{
    if (auto* panel = qobject_cast<TPanel*>(Control(row, code, "_DummyPanel")))
        panel->SetColour(face);
    QWidget* label = Control(row, code, "_DummyLabel");
    const bool marked = row != SetupRow && label && label->property("Tag").toInt() == 1;
    if (!marked)
        SetCaptionColour(label, caption);
}

void TTabNavigation::ShowCorners(TRow row, const QString& code, const char* left, const char* right, bool on)
{
    QWidget* face = Control(row, code, "_DummyPanel");
    const QColor background = row == PageRow ? kPageRest : kParamRest;
    auto* l = qobject_cast<QLabel*>(Control(row, code, (QString("_") + left).toLatin1().constData()));
    auto* r = qobject_cast<QLabel*>(Control(row, code, (QString("_") + right).toLatin1().constData()));
    if (!face || !l || !r)
        return;
    // Hidden corners keep the picture they have; a corner is drawn when it shows.
    if (!on) {
        l->setVisible(false);
        r->setVisible(false);
        return;
    }
    const QColor faceColour = qobject_cast<TPanel*>(face) ? qobject_cast<TPanel*>(face)->Colour() : background;
    l->setPixmap(TabCorner(true, faceColour, background, face->height()));
    r->setPixmap(TabCorner(false, faceColour, background, face->height()));
    l->setGeometry(0, 0, 12, face->height());
    r->setGeometry(face->width() - 12, 0, 12, face->height());
    // On the page row the left corner of a tab at the row's left edge stays hidden.
    l->setVisible(row != PageRow || face->x() != 0);
    r->setVisible(true);
    l->raise();
    r->raise();
}

QColor TTabNavigation::PlainCaption(TRow row, const QString& code) const
{
    // Of the faces a page-row or parameter-row tab shows, the selected and
    // the hovered one have captions of their own; the rest, and the selected
    // PRM tab in the parameter row's colour, the light one.
    auto* face = qobject_cast<TPanel*>(Control(row, code, "_DummyPanel"));
    const QColor colour = face ? face->Colour() : RestFace(row);
    if (colour == kSelectedFace)
        return kSelectedCaption;
    if (colour == kHoverFace)
        return kHoverCaption;
    return kRestCaption;
}

void TTabNavigation::MarkTab(TRow row, const QString& code, bool on, const QColor& colour)
{
    QWidget* label = Control(row, code, "_DummyLabel");
    if (!label || row == SetupRow)
        return;
    label->setProperty("Tag", on ? 1 : 0);
    SetCaptionColour(label, on ? colour : PlainCaption(row, code));
}

void TTabNavigation::ResetPageTabRow()
{
    for (const QString& code : Codes(PageRow)) {
        Paint(PageRow, code, kPageRest, kRestCaption);
        if (auto* btm = qobject_cast<TPanel*>(Control(PageRow, code, "_BtmPanel")))
            btm->SetColour(kPageBottomRest);
        ShowCorners(PageRow, code, "TabImageL", "TabImageR", false);
        ShowCorners(PageRow, code, "SelTabImageL", "SelTabImageR", false);
    }
}

void TTabNavigation::ResetParamTabRow()
{
    for (const QString& code : Codes(ParamRow)) {
        Paint(ParamRow, code, kParamRest, kRestCaption);
        ShowCorners(ParamRow, code, "TabImageL", "TabImageR", false);
        ShowCorners(ParamRow, code, "SelTabImageL", "SelTabImageR", false);
    }
}

void TTabNavigation::ResetSetupSubTabRow()
{
    for (const QString& code : Codes(SetupRow)) {
        Paint(SetupRow, code, kSetupRest, kSetupRestCaption);
        if (auto* btm = qobject_cast<TPanel*>(Control(SetupRow, code, "_BtmPanel")))
            btm->SetColour(kSetupSelectedFace);
    }
}

void TTabNavigation::SelectTab(TRow row, const QString& code)
{
    // Which tab of each row shows its page now: a screen reader is told of
    // those that change, and of the chosen one again.
    struct TShown {
        TRow Row;
        QString Code;
        QWidget* Button;
        bool Before;
    };
    std::vector<TShown> tabs;
    for (TRow r : {PageRow, ParamRow, SetupRow})
        for (const QString& tab : Codes(r))
            if (QWidget* button = Control(r, tab, "_DummyButton"))
                tabs.push_back({r, tab, button, PageShows(r, tab)});
    auto* pages = FindControlAs<QTabWidget*>(&form_, "PageControl1");
    auto* params = FindControlAs<QTabWidget*>(&form_, "PR_PageControl");
    auto activate = [this](QTabWidget* tabs, const QString& sheet) {
        if (QWidget* w = tabs ? tabs->findChild<QWidget*>(sheet) : nullptr)
            tabs->setCurrentWidget(w);
        else
            (void)this;
    };
    if (row == PageRow) {
        ResetPageTabRow();
        const bool prm = code == "PRM";
        const QColor face = prm ? kParamRest : kSelectedFace;
        Paint(row, code, face, prm ? kRestCaption : kSelectedCaption);
        if (auto* btm = qobject_cast<TPanel*>(Control(row, code, "_BtmPanel")))
            btm->SetColour(face);
        ShowCorners(row, code, "TabImageL", "TabImageR", true);
        activate(pages, "TabSheet_" + code);
    } else if (row == ParamRow) {
        ResetParamTabRow();
        Paint(row, code, kSelectedFace, kSelectedCaption);
        ShowCorners(row, code, "TabImageL", "TabImageR", true);
        activate(pages, "TabSheet_PRM");
        activate(params, "TabSheet_" + code);
    } else {
        ResetSetupSubTabRow();
        Paint(row, code, kSetupSelectedFace, kSelectedCaption);
        activate(pages, "TabSheet_PRM");
        activate(params, "TabSheet_SIR");
        if (auto* cards = FindControlAs<QStackedWidget*>(&form_, "SU_CardPanel"))
            if (QWidget* card = cards->findChild<QWidget*>("Card_" + code))
                cards->setCurrentWidget(card);
    }
    for (const TShown& tab : tabs) {
        const bool now = PageShows(tab.Row, tab.Code);
        if (now != tab.Before || (now && tab.Row == row && tab.Code == code))
            TAccessibleControl::PageShown(tab.Button, now);
    }
}

void TTabNavigation::HoverTab(TRow row, const QString& code, bool on)
{
    if (IsCurrent(row, code))
        return;
    if (on)
        Paint(row, code, kHoverFace, kHoverCaption);
    else
        Paint(row, code, RestFace(row), row == SetupRow ? kSetupRestCaption : kRestCaption);
    if (row != SetupRow)
        ShowCorners(row, code, "SelTabImageL", "SelTabImageR", on);
}

void TTabNavigation::MenuLook(const QString& base, bool on)
{
    auto* face = FindControlAs<TPanel*>(&form_, base + "Panel");
    auto* bar = FindControlAs<TPanel*>(&form_, base + "SelPanel");
    auto* colour = FindControlAs<TPanel*>(&form_, "ModelImgColorPanel");
    if (face)
        face->SetColour(on ? kHoverFace : kPageRest);
    if (bar)
        bar->SetColour(on && colour ? colour->Colour() : kPageRest);
    SetCaptionColour(FindControlAs<QWidget*>(&form_, base + "Label"), on ? kHoverCaption : kMenuRestCaption);
    if (base == "KxClubUpload") {
        if (auto* rest = FindControlAs<QWidget*>(&form_, "KxClubUploadCntImage"))
            rest->setVisible(!on);
        if (auto* hover = FindControlAs<QWidget*>(&form_, "KxClubUploadCntEntImage"))
            hover->setVisible(on);
    }
}

void TTabNavigation::BindTab(TRow row, const QString& code)
{
    auto* label = qobject_cast<TClickLabel*>(Control(row, code, "_DummyLabel"));
    auto* button = qobject_cast<QPushButton*>(Control(row, code, "_DummyButton"));
    QWidget* face = Control(row, code, "_DummyPanel");
    if (!label || !button || !face)
        return;
    // The form's own bindings give way to these.
    label->disconnect(&form_);
    button->disconnect(&form_);
    connect(label, &TClickLabel::MouseEntered, this, [this, row, code] { HoverTab(row, code, true); });
    // A tab that holds the focus keeps the look the focus gave it.
    connect(label, &TClickLabel::MouseLeft, this,
            [this, row, code, button] { HoverTab(row, code, button->hasFocus()); });
    connect(label, &TClickLabel::Clicked, this, [this, row, code, button] {
        button->setFocus(Qt::MouseFocusReason);
        SelectTab(row, code);
    });
    connect(button, &QPushButton::clicked, this, [this, row, code] { SelectTab(row, code); });
    button->setProperty("TabRow", static_cast<int>(row));
    button->setProperty("TabCode", code);
    // A screen reader reads the button as the row's page tab of the caption
    // on its face, selected while its page shows.
    TAccessibleControl::MakePageTab(button, label, [button] { button->click(); },
                                    [this, row, code] { return PageShows(row, code); });
    button->setFocusPolicy(Qt::StrongFocus);
    // Enter presses the focused tab as Space does.
    button->setAutoDefault(true);
    button->installEventFilter(this);
    // The selected tab keeps its look under the focus: the mark shows it, on
    // every tab alike, however the focus came (a click on the tab gives it
    // too). Its sides keep clear of the tab's corner pictures.
    new TFocusMark(button, face, QMargins(12, 4, 12, 4), TFocusMark::AnyFocus);
    // The face is no stop of its own; a focus given to it goes to its button.
    face->setProperty("FocusTarget", button->objectName());
    face->installEventFilter(this);
}

void TTabNavigation::BindMenuEntry(const QString& base)
{
    auto* label = FindControlAs<TClickLabel*>(&form_, base + "Label");
    auto* button = FindControlAs<QPushButton*>(&form_, base + "Button");
    auto* face = FindControlAs<QWidget*>(&form_, base + "Panel");
    if (!label || !button || !face)
        return;
    // Clicks stay with the form; the looks are these.
    disconnect(label, &TClickLabel::MouseEntered, &form_, nullptr);
    disconnect(label, &TClickLabel::MouseLeft, &form_, nullptr);
    connect(label, &TClickLabel::MouseEntered, this, [this, base, label, button] {
        MenuLook(base, true);
        if (label->isEnabled())
            button->setFocus(Qt::MouseFocusReason);
    });
    // The entry the pointer passed keeps the focus, and shows it.
    connect(label, &TClickLabel::MouseLeft, this, [this, base, button] { MenuLook(base, button->hasFocus()); });
    button->setProperty("MenuBase", base);
    // A screen reader reads the entry's caption as the button's name.
    TAccessibleControl::NameByCaption(button, label, [button] { button->click(); });
    // The family's "JB" badge on the entry is read after its caption.
    if (auto* badge = FindControlAs<QLabel*>(&form_, base + "PomJbImage"))
        TAccessibleControl::AddBadge(button, badge);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAutoDefault(true);
    button->installEventFilter(this);
    face->setProperty("FocusTarget", button->objectName());
    face->installEventFilter(this);
}

void TTabNavigation::Install()
{
    // The window's controls by name in one walk of its tree, for the many looked up here.
    const TControlIndex controls(&form_);
    for (TRow row : {PageRow, ParamRow, SetupRow})
        BindRow(row);
    for (const TMenuEntryDef& def : MenuEntryDefs)
        BindMenuEntry(QString::fromLatin1(def.Base));
}

void TTabNavigation::BindRow(TRow row)
{
    for (const QString& code : Codes(row))
        BindTab(row, code);
}

QWidget* TTabNavigation::Neighbour(QWidget* button, bool next) const
{
    // The row's stops as they stand: the side menu's shown entries from the
    // top, a tab row's shown tabs from the left.
    std::vector<std::pair<int, QWidget*>> stops;
    const QString base = button->property("MenuBase").toString();
    if (!base.isEmpty()) {
        for (const TMenuEntryDef& def : MenuEntryDefs)
            if (auto* entry = FindControlAs<QWidget*>(&form_, QString::fromLatin1(def.Base) + "Button"))
                if (auto* face = FindControlAs<QWidget*>(&form_, QString::fromLatin1(def.Base) + "Panel");
                    face && !face->isHidden() && entry->isEnabled())
                    stops.push_back({face->y(), entry});
    } else {
        const auto row = static_cast<TRow>(button->property("TabRow").toInt());
        for (const QString& code : Codes(row))
            if (QWidget* tab = Control(row, code, "_DummyButton"))
                if (QWidget* face = Control(row, code, "_DummyPanel"); face && !face->isHidden() && tab->isEnabled())
                    stops.push_back({face->x(), tab});
    }
    std::sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto at = std::find_if(stops.begin(), stops.end(), [button](const auto& s) { return s.second == button; });
    if (at == stops.end())
        return nullptr;
    if (next)
        return at + 1 == stops.end() ? nullptr : (at + 1)->second;
    return at == stops.begin() ? nullptr : (at - 1)->second;
}

bool TTabNavigation::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool menu = watched->property("MenuBase").isValid();
    if (type == QEvent::KeyPress && (menu || watched->property("TabRow").isValid())) {
        // Up and Down go from entry to entry in the side menu, Left and Right
        // from tab to tab in a row; the row's ends stay where they are. The
        // other two arrows do nothing, as a tab bar ignores the arrows across it.
        const auto* keys = static_cast<QKeyEvent*>(event);
        if ((keys->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        const int key = keys->key();
        if (key == (menu ? Qt::Key_Left : Qt::Key_Up) || key == (menu ? Qt::Key_Right : Qt::Key_Down))
            return true;
        const bool back = key == (menu ? Qt::Key_Up : Qt::Key_Left);
        if (!back && key != (menu ? Qt::Key_Down : Qt::Key_Right))
            return false;
        if (QWidget* to = Neighbour(static_cast<QWidget*>(watched), !back)) {
            // A focus the keyboard moved, as Tab moves it.
            form_.setAttribute(Qt::WA_KeyboardFocusChange);
            to->setFocus(Qt::TabFocusReason);
            if (menu)
                if (auto* scroll = FindControlAs<QScrollArea*>(&form_, "MainMenu_ScrollBox"))
                    scroll->ensureWidgetVisible(to, 0, 0);
        }
        return true;
    }
    if (type != QEvent::FocusIn && type != QEvent::FocusOut)
        return QObject::eventFilter(watched, event);
    const bool in = type == QEvent::FocusIn;
    // A face that takes the focus hands it to its button.
    const QString target = watched->property("FocusTarget").toString();
    if (!target.isEmpty()) {
        if (in)
            if (auto* button = FindControlAs<QWidget*>(&form_, target))
                button->setFocus(Qt::TabFocusReason);
        return false;
    }
    const QString base = watched->property("MenuBase").toString();
    if (!base.isEmpty()) {
        MenuLook(base, in);
        return false;
    }
    const QVariant row = watched->property("TabRow");
    if (row.isValid())
        HoverTab(static_cast<TRow>(row.toInt()), watched->property("TabCode").toString(), in);
    return false;
}

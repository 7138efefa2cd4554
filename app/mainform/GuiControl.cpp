#include "mainform/GuiControl.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>

namespace {

constexpr int kTitleHeight = 32;
constexpr int kBorderWidth = 8;
constexpr int kBodyMargin = 12;
constexpr int kRowHeight = 24;
constexpr int kColumnWidth = 268;
constexpr int kPathWidth = 3 * kColumnWidth;
constexpr int kDesignedHeight = 144;
constexpr int kRippleDesignedHeight = 96;
constexpr int kScrollBarHeight = 18;
constexpr int kTitleWidth = 114;
constexpr int kColonWidth = 5;
constexpr int kValueIndent = 8;
constexpr int kValueInset = kTitleWidth + kColonWidth + kValueIndent;  // 127, before a value's text
constexpr int kColumnGap = 16;  // after the longest value of a widened column, before the next title

struct TInfoItem {
    const char* Name;
    const char* Title;
    int Row;
    int Left;
};
const TInfoItem kItems[] = {
    {"FilePath", "File Path", 0, 0},
    {"CreDate", "Creation Date", 1, 0},
    {"AppVer", "Application Ver.", 1, 268},
    {"ActTag", "WYK Action Tag", 1, 536},
    {"Serial", "Serial No.", 2, 0},
    {"FpgaDigaVer", "FPGA / DIGA Ver.", 2, 268},
    {"FirmVer", "Firmware Ver.", 2, 536},
    {"ColorType", "Ink Color / Type", 3, 0},
    {"TotalPrint", "Total Print Area", 3, 268},
    {"OpeTime", "Operation Time", 3, 536},
};
// The speed-ripple panel: path, then serial number and firmware in one row.
const TInfoItem kRippleItems[] = {
    {"FilePath", "File Path", 0, 0},
    {"Serial", "Serial No.", 1, 0},
    {"FirmVer", "Firmware Ver.", 1, 268},
};
const char* const kVariableCells[] = {"FilePath", "ActTag", "FirmVer", "OpeTime"};
// The cells below the path, row by row in their columns.
using TRowGroup = std::array<const char*, 3>;
const TRowGroup kRowGroups[] = {
    {"CreDate", "AppVer", "ActTag"}, {"Serial", "FpgaDigaVer", "FirmVer"}, {"ColorType", "TotalPrint", "OpeTime"}};
const TRowGroup kRippleRowGroups[] = {{"Serial", "FirmVer", nullptr}};

bool IsRipple(const QString& prefix) { return prefix == "SR_"; }
std::span<const TInfoItem> Items(const QString& prefix)
{
    return IsRipple(prefix) ? std::span<const TInfoItem>(kRippleItems) : std::span<const TInfoItem>(kItems);
}
std::span<const TRowGroup> RowGroups(const QString& prefix)
{
    return IsRipple(prefix) ? std::span<const TRowGroup>(kRippleRowGroups) : std::span<const TRowGroup>(kRowGroups);
}
bool IsVariableCell(const char* item)
{
    return std::any_of(std::begin(kVariableCells), std::end(kVariableCells),
                       [item](const char* cell) { return std::strcmp(cell, item) == 0; });
}

// The font of the value labels, in which the measuring label sizes texts:
// the platform's face of that family, semibold, whatever the label's parent
// uses.
QFont ValueFont(QFont f)
{
    f.setFamily("Yu Gothic UI Semibold");
    f.setPixelSize(11);
    f.setWeight(QFont::DemiBold);
    return f;
}

QLabel* Label(const QString& name, QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// What a panel does by itself: its open and close pictures open and close it,
// and while it is open it lays itself out again whenever its body is resized.
class TInfoPanelEvents : public QObject {
public:
    TInfoPanelEvents(QWidget* panel, QWidget* sheet) : QObject(panel), panel_(panel), gui_(sheet) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QString name = watched->objectName();
        if (event->type() == QEvent::MouseButtonRelease) {
            if (name.endsWith("Info_OpenImage"))
                gui_.InfoOpenImageClick(static_cast<QWidget*>(watched));
            else if (name.endsWith("Info_CloseImage"))
                gui_.InfoCloseImageClick(static_cast<QWidget*>(watched));
        } else if (event->type() == QEvent::Resize && name.endsWith("InfoBasePanel")) {
            const QString p = name.left(name.size() - QString("InfoBasePanel").size());
            if (auto* open = panel_->findChild<QWidget*>(p + "Info_OpenImage"); open && open->isHidden())
                gui_.LayoutInfoPanel(panel_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* panel_;
    TGuiControl gui_;
};

}  // namespace

QString TGuiControl::Prefix(const QWidget* w, const QString& marker)
{
    QString name = w ? w->objectName() : QString();
    return name.remove(marker, Qt::CaseSensitive);
}

QWidget* TGuiControl::Find(const QString& name) const
{
    return form_ ? form_->findChild<QWidget*>(name) : nullptr;
}

void TGuiControl::ClearInfoPanel(QWidget* panel) const
{
    const QString p = Prefix(panel, "InfoPanel");
    for (const TInfoItem& item : Items(p))
        if (auto* l = qobject_cast<QLabel*>(Find(p + item.Name + "Label")))
            l->clear();
    if (QWidget* f = Find(p + "FilePathPanel"))
        f->resize(kPathWidth, f->height());
    for (const TInfoItem& item : Items(p))
        if (QWidget* c = Find(p + item.Name + "Panel"); c && item.Row > 0)
            c->setGeometry(item.Left, c->y(), kColumnWidth, c->height());
    // The narrower rows need no scroll bar any more: the panel that shows
    // takes their height at once (a collapsed one stays collapsed).
    if (!IsRipple(p)) {
        FitInfoBody(p);
        FitShownPanel(panel, false);
    }
}

void TGuiControl::SetInfoPanelMode(QWidget* panel, bool received) const
{
    const QString p = Prefix(panel, "InfoPanel");
    QWidget* path = Find(p + "FilePathPanel");
    if (!path || !panel)
        return;
    const int h = path->height();
    path->setVisible(!received);
    if (IsRipple(p)) {
        // The speed-ripple panel: one row of serial number and firmware,
        // below the path when there is one.
        panel->setFixedHeight(received ? kRippleDesignedHeight - h : kRippleDesignedHeight + kScrollBarHeight);
        for (const char* item : {"Serial", "FirmVer"})
            if (QWidget* c = Find(p + item + "Panel"))
                c->move(c->x(), received ? 0 : h);
        return;
    }
    for (int row = 0; row < 3; ++row)
        for (const char* item : kRowGroups[row])
            if (QWidget* c = Find(p + item + "Panel"))
                c->move(c->x(), (received ? row : row + 1) * h);
    if (auto* t = qobject_cast<QLabel*>(Find(p + "T_CreDateLabel")))
        t->setText(received ? "Receive Date" : "Creation Date");
    // Full height for the rows shown; a panel on the screen with its scroll
    // bar when the rows are wider than its body, so that the controls below
    // it stay clear of it.
    if (!FitShownPanel(panel, true)) {
        FitInfoBody(p);
        panel->setFixedHeight(received ? kDesignedHeight - h : kDesignedHeight);
    }
}

int TGuiControl::ValueCellWidth(const QWidget* cell, const QString& text) const
{
    // In the value labels' font: the window's measuring label's when there
    // is one, else the cell's. The text takes its advance or, where a
    // glyph's ink reaches past it, its ink, to the whole pixel: its last
    // pixel column lies inside the value label.
    const auto* gauge = qobject_cast<const QLabel*>(Find("TS_InfoItemDummyLabel"));
    const QFontMetricsF metrics(gauge ? gauge->font() : ValueFont(cell->font()));
    return int(std::ceil(std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right()))) + kValueInset;
}

void TGuiControl::FitInfoValuePanel(QWidget* cell, const QString& text) const
{
    if (cell)
        cell->resize(ValueCellWidth(cell, text), cell->height());
}

void TGuiControl::FitInfoColumns(const QString& p) const
{
    int left = 0;
    for (size_t column = 0; column < 3; ++column) {
        int width = kColumnWidth;
        for (const TRowGroup& row : RowGroups(p)) {
            if (!row[column] || IsVariableCell(row[column]))
                continue;
            auto* value = qobject_cast<QLabel*>(Find(p + row[column] + "Label"));
            if (QWidget* cell = Find(p + row[column] + "Panel"); cell && value)
                width = std::max(width, ValueCellWidth(cell, value->text()) + kColumnGap);
        }
        // A cell that is sized to its value keeps its width.
        for (const TRowGroup& row : RowGroups(p))
            if (QWidget* cell = row[column] ? Find(p + row[column] + "Panel") : nullptr)
                cell->setGeometry(left, cell->y(), IsVariableCell(row[column]) ? cell->width() : width,
                                  cell->height());
        left += width;
    }
}

void TGuiControl::ArrangeInfoCells(QWidget* panel) const
{
    const QString p = Prefix(panel, "InfoPanel");
    FitInfoColumns(p);
    FitInfoBody(p);
    FitShownPanel(panel, false);
}

void TGuiControl::ExpandInfoPanel(QWidget* panel) const
{
    const QString p = Prefix(panel, "InfoPanel");
    FitInfoColumns(p);
    int right = 0;
    for (const char* cell : kVariableCells)
        if (QWidget* c = Find(p + cell + "Panel"))
            right = std::max(right, c->x() + c->width());
    for (const char* cell : kVariableCells)
        if (QWidget* c = Find(p + cell + "Panel"))
            c->resize(right - c->x(), c->height());
    LayoutInfoPanel(panel);
    if (QWidget* open = Find(p + "Info_OpenImage"))
        open->hide();
    if (QWidget* close = Find(p + "Info_CloseImage"))
        close->show();
}

void TGuiControl::LayoutInfoPanel(QWidget* panel) const
{
    const QString p = Prefix(panel, "InfoPanel");
    QWidget* title = Find(p + "InfoTitlePanel");
    QWidget* base = Find(p + "InfoBasePanel");
    QWidget* path = Find(p + "FilePathPanel");
    if (!panel || !title || !base || !path)
        return;
    // Setting the height resizes the body, whose resizing lays the panel out
    // again: that inner pass finds the same height and leaves it.
    if (panel->property("InfoLayoutRunning").toBool())
        return;
    const int border = base->property("BorderWidth").toInt();
    const int loss = 2 * border + 2 * kBodyMargin;
    const int rows = FitInfoBody(p);
    int height = rows * path->height() + title->height() + 2 * border;
    if (base->width() - loss < path->width()) {
        // The scroll bar below the rows, as high as the style draws it.
        int bar = kScrollBarHeight;
        if (auto* scroll = qobject_cast<QScrollArea*>(Find(p + "InfoBodyScrollBox")))
            bar = std::max(bar, scroll->horizontalScrollBar()->sizeHint().height());
        height += bar;
    }
    panel->setProperty("InfoLayoutRunning", true);
    panel->setFixedHeight(height);
    panel->setProperty("InfoLayoutRunning", false);
}

int TGuiControl::FitInfoBody(const QString& p) const
{
    QWidget* panel = Find(p + "InfoPanel");
    QWidget* path = Find(p + "FilePathPanel");
    if (!panel || !path)
        return 0;
    int rows = path->isVisibleTo(panel) ? 4 : 3;
    if (IsRipple(p))
        rows -= 2;
    // The rows' extent, so that the body scrolls sideways when they are wider.
    if (QWidget* content = Find(p + "InfoBodyContent")) {
        int right = 0;
        for (QObject* o : content->children())
            if (auto* c = qobject_cast<QWidget*>(o))
                right = std::max(right, c->x() + c->width());
        content->setFixedSize(right, rows * path->height());
    }
    return rows;
}

bool TGuiControl::FitShownPanel(QWidget* panel, bool collapsedToo) const
{
    const QString p = Prefix(panel, "InfoPanel");
    QWidget* title = Find(p + "InfoTitlePanel");
    QWidget* base = Find(p + "InfoBasePanel");
    // A body not on the screen has no width of its own yet; showing it lays
    // the panel out.
    if (!panel || !title || !base || !base->isVisible())
        return false;
    if (!collapsedToo && panel->height() <= title->height())
        return true;
    LayoutInfoPanel(panel);
    return true;
}

void TGuiControl::InfoOpenImageClick(QWidget* image) const
{
    const QString p = Prefix(image, "Info_OpenImage");
    LayoutInfoPanel(Find(p + "InfoPanel"));
    image->hide();
    if (QWidget* close = Find(p + "Info_CloseImage"))
        close->show();
}

void TGuiControl::InfoCloseImageClick(QWidget* image) const
{
    const QString p = Prefix(image, "Info_CloseImage");
    QWidget* panel = Find(p + "InfoPanel");
    QWidget* title = Find(p + "InfoTitlePanel");
    if (panel && title)
        panel->setFixedHeight(title->height());
    if (QWidget* open = Find(p + "Info_OpenImage"))
        open->show();
    image->hide();
}

QWidget* TGuiControl::BuildInfoPanel(QWidget* sheet, const QString& p)
{
    const bool ripple = IsRipple(p);
    auto* panel = new QFrame(sheet);
    panel->setObjectName(p + "InfoPanel");
    panel->setFixedHeight(ripple ? kRippleDesignedHeight : kDesignedHeight);
    panel->setAutoFillBackground(true);
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    auto* title = new QFrame(panel);
    title->setObjectName(p + "InfoTitlePanel");
    title->setFixedHeight(kTitleHeight);
    Label(p + "InfoTitleLabel", title, "Information")->setGeometry(20, 8, 200, 20);
    auto* close = Label(p + "Info_CloseImage", title, QString::fromUtf8("\u25BE"));
    auto* open = Label(p + "Info_OpenImage", title, QString::fromUtf8("\u25B8"));
    for (QLabel* img : {close, open}) {
        img->setGeometry(1, 14, 14, 14);
        img->setCursor(Qt::PointingHandCursor);
    }
    open->hide();
    v->addWidget(title);

    auto* base = new QFrame(panel);
    base->setObjectName(p + "InfoBasePanel");
    base->setProperty("BorderWidth", kBorderWidth);
    auto* bv = new QVBoxLayout(base);
    bv->setContentsMargins(kBorderWidth + kBodyMargin, kBorderWidth, kBorderWidth + kBodyMargin, kBorderWidth);
    auto* scroll = new QScrollArea(base);
    scroll->setObjectName(p + "InfoBodyScrollBox");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    content->setObjectName(p + "InfoBodyContent");
    for (const TInfoItem& item : Items(p)) {
        const QString name = QString::fromLatin1(item.Name);
        auto* cell = new QWidget(content);
        cell->setObjectName(p + name + "Panel");
        cell->setGeometry(item.Left, item.Row * kRowHeight, name == "FilePath" ? kPathWidth : kColumnWidth,
                          kRowHeight);
        auto* h = new QHBoxLayout(cell);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(0);
        auto* t = Label(p + "T_" + name + "Label", cell, item.Title);
        t->setFixedWidth(kTitleWidth);
        auto* c = Label(p + "TC_" + name + "Label", cell, ":");
        c->setFixedWidth(kColonWidth);
        auto* value = Label(p + name + "Label", cell, "**********");
        value->setIndent(kValueIndent);
        value->setFont(ValueFont(value->font()));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        h->addWidget(t);
        h->addWidget(c);
        h->addWidget(value, 1);
    }
    content->setFixedSize(kPathWidth, (ripple ? 2 : 4) * kRowHeight);
    scroll->setWidget(content);
    bv->addWidget(scroll);
    v->addWidget(base, 1);

    auto* events = new TInfoPanelEvents(panel, sheet);
    for (QLabel* img : {close, open})
        img->installEventFilter(events);
    base->installEventFilter(events);

    if (auto* layout = qobject_cast<QBoxLayout*>(sheet->layout()))
        layout->insertWidget(0, panel);
    return panel;
}

QLabel* TGuiControl::BuildMeasureLabel(QWidget* parent)
{
    auto* gauge = Label("TS_InfoItemDummyLabel", parent, {});
    gauge->setFont(ValueFont(gauge->font()));
    gauge->hide();
    return gauge;
}

#include "mainform/GuiControl.h"

#include "common/AccessibleControl.h"
#include "common/ClickLabel.h"
#include "common/ScreenReaderStop.h"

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
#include <climits>
#include <cmath>
#include <cstring>
#include <span>

namespace GuiControl {

// The names of the information panel's close and open pictures.
enum : int { INFO_ACC_PANEL_CLOSE = 2014, INFO_ACC_PANEL_OPEN = 2015 };

}  // namespace GuiControl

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
constexpr int kColumnGap = 16;  // after the longest value of a column, before the next column's titles
constexpr int kLeastColumnGap = 8;  // the same where the last column moves left to end inside the body
// The width a cell sized to its value holds for it (its cell may be wider,
// to the right edge it shares with the others).
const char* const kValueWidth = "InfoValueWidth";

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

// The font of the value labels: the platform's face of that family,
// semibold, whatever the label's parent uses.
QFont ValueFont(QFont f)
{
    f.setFamily("Yu Gothic UI Semibold");
    f.setPixelSize(11);
    f.setWeight(QFont::DemiBold);
    return f;
}

// The value label of a value cell (P + item + "Label" in P + item + "Panel").
const QLabel* ValueLabelOf(const QWidget* cell)
{
    QString name = cell->objectName();
    name.chop(int(std::strlen("Panel")));
    return cell->findChild<const QLabel*>(name + "Label", Qt::FindDirectChildrenOnly);
}

// Before a value's text: its cell's title and colon (127 px as designed) and
// the value's indent.
int ValueInset(const QWidget* cell)
{
    const QLabel* value = ValueLabelOf(cell);
    int inset = kValueIndent;
    for (const QLabel* label : cell->findChildren<const QLabel*>(Qt::FindDirectChildrenOnly))
        if (label != value)
            inset += label->minimumWidth();
    return inset;
}

// The width of a value cell that shows the text whole, measured in the font
// its value label draws in: the text's advance or, where a glyph's ink
// reaches past it, its ink, to the whole pixel, so that its last pixel column
// lies inside the value label.
int ValueCellWidth(const QWidget* cell, const QString& text)
{
    const QLabel* value = ValueLabelOf(cell);
    const QFontMetricsF metrics(value ? value->font() : cell->font());
    return int(std::ceil(std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right()))) +
           ValueInset(cell);
}

// The width a caption takes in its label's font.
int CaptionWidth(const QLabel* label, const QString& text)
{
    return int(std::ceil(QFontMetricsF(label->font()).horizontalAdvance(text)));
}

// The width a cell sized to its value was fitted to (its own width before any).
int FittedWidth(const QWidget* cell)
{
    const QVariant fitted = cell->property(kValueWidth);
    return fitted.isValid() ? fitted.toInt() : cell->width();
}

QLabel* Label(const QString& name, QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// What a panel does by itself: while it is open it lays itself out again
// whenever its body is resized or shown.
class TInfoPanelEvents : public QObject {
public:
    TInfoPanelEvents(QWidget* panel, QWidget* sheet) : QObject(panel), panel_(panel), gui_(sheet) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QString name = watched->objectName();
        if ((event->type() == QEvent::Resize || event->type() == QEvent::Show) && name.endsWith("InfoBasePanel") &&
            static_cast<QWidget*>(watched)->isVisible()) {
            // A body being shown gets its pending resize before it is
            // visible: a height set then would never reach its layout, so
            // it is laid out once it shows.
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
    for (const TInfoItem& item : Items(p))
        if (QWidget* c = Find(p + item.Name + "Panel")) {
            const int width = item.Row == 0 ? kPathWidth : kColumnWidth;
            c->setGeometry(item.Left, c->y(), width, c->height());
            if (IsVariableCell(item.Name))
                c->setProperty(kValueWidth, width);
        }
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

void TGuiControl::SetInfoValue(QWidget* panel, const QString& item, const QString& text) const
{
    const QString p = Prefix(panel, "InfoPanel");
    auto* value = qobject_cast<QLabel*>(Find(p + item + "Label"));
    if (!value)
        return;
    value->setText(text);
    if (!IsVariableCell(item.toLatin1().constData()))
        return;
    // The cell sized to its value, measured in its value label's font.
    FitInfoTitles(p);
    if (QWidget* cell = Find(p + item + "Panel")) {
        const int width = ValueCellWidth(cell, text);
        cell->setProperty(kValueWidth, width);
        cell->resize(width, cell->height());
    }
}

void TGuiControl::FitInfoTitles(const QString& p) const
{
    // The titles as wide as designed, or as the widest of them (either name
    // of the date) needs in the desktop's font; the colons the same.
    int title = kTitleWidth, colon = kColonWidth;
    for (const TInfoItem& item : Items(p)) {
        if (auto* t = qobject_cast<QLabel*>(Find(p + "T_" + item.Name + "Label"))) {
            title = std::max(title, CaptionWidth(t, t->text()));
            if (std::strcmp(item.Name, "CreDate") == 0)
                for (const char* name : {"Receive Date", "Creation Date"})
                    title = std::max(title, CaptionWidth(t, name));
        }
        if (auto* c = qobject_cast<QLabel*>(Find(p + "TC_" + item.Name + "Label")))
            colon = std::max(colon, CaptionWidth(c, c->text()));
    }
    for (const TInfoItem& item : Items(p)) {
        QWidget* t = Find(p + "T_" + item.Name + "Label");
        QWidget* c = Find(p + "TC_" + item.Name + "Label");
        if (!t || !c || (t->minimumWidth() == title && c->minimumWidth() == colon))
            continue;
        // A cell sized to its value keeps its value's room.
        const int wider = title + colon - t->minimumWidth() - c->minimumWidth();
        t->setFixedWidth(title);
        c->setFixedWidth(colon);
        if (QWidget* cell = Find(p + item.Name + "Panel"); cell && IsVariableCell(item.Name))
            cell->setProperty(kValueWidth, FittedWidth(cell) + wider);
    }
}

void TGuiControl::PlaceInfoCells(const QString& p) const
{
    QWidget* path = Find(p + "FilePathPanel");
    QWidget* base = Find(p + "InfoBasePanel");
    if (!path || !base)
        return;
    FitInfoTitles(p);
    const std::span<const TRowGroup> groups = RowGroups(p);
    const size_t last = IsRipple(p) ? 1 : 2;  // the column of the cells sized to their values
    // Each cell and the width its value needs: a cell sized to its value
    // the width it was fitted to, another its value's.
    struct TCell {
        QWidget* Cell = nullptr;
        int Need = 0;
    };
    std::vector<std::array<TCell, 3>> rows;
    for (const TRowGroup& group : groups) {
        std::array<TCell, 3>& row = rows.emplace_back();
        for (size_t column = 0; column <= last; ++column) {
            QWidget* cell = group[column] ? Find(p + group[column] + "Panel") : nullptr;
            if (!cell)
                continue;
            const QLabel* value = ValueLabelOf(cell);
            const int need = IsVariableCell(group[column]) ? FittedWidth(cell)
                                                           : ValueCellWidth(cell, value ? value->text() : QString());
            row[column] = {cell, need};
        }
    }
    // The widest value of each column before the last.
    std::array<int, 3> widestOf{};
    for (size_t column = 0; column < last; ++column)
        for (const auto& row : rows)
            if (row[column].Cell)
                widestOf[column] = std::max(widestOf[column], row[column].Need);
    // The designed places, a column widened to its widest value and some air
    // moving the ones after it along; and the least places, each column right
    // after its neighbour's widest value and the least air.
    std::array<int, 3> designed{}, least{}, left{};
    for (size_t column = 0; column < last; ++column) {
        designed[column + 1] = designed[column] + std::max(kColumnWidth, widestOf[column] + kColumnGap);
        least[column + 1] = least[column] + widestOf[column] + kLeastColumnGap;
    }
    // The body's width while it is on the screen; a body not shown keeps the
    // designed places until it shows.
    const int loss = 2 * base->property("BorderWidth").toInt() + 2 * kBodyMargin;
    const int body = base->isVisible() ? base->width() - loss : INT_MAX;
    // The last column moves left, as far as needed and as its neighbours'
    // values allow, so that its values end inside the body; a value that the
    // rows cannot hold there takes a line of its own under its row, from the
    // left (unless even the body's width would not hold it).
    std::vector<bool> ownLine(rows.size(), false);
    for (;;) {
        int widest = 0;
        for (size_t r = 0; r < rows.size(); ++r)
            if (rows[r][last].Cell && !ownLine[r])
                widest = std::max(widest, rows[r][last].Need);
        left[last] = body == INT_MAX ? designed[last] : std::min(designed[last], std::max(least[last], body - widest));
        // The columns before it follow only as far as they must, keeping
        // their full air where they can.
        for (size_t column = last - 1; column > 0; --column)
            left[column] = std::max(least[column],
                                    std::min(designed[column], left[column + 1] - widestOf[column] - kColumnGap));
        int wrap = -1;
        for (size_t r = 0; r < rows.size(); ++r) {
            const TCell& c = rows[r][last];
            if (c.Cell && !ownLine[r] && left[last] + c.Need > body && c.Need <= body &&
                (wrap < 0 || c.Need > rows[size_t(wrap)][last].Need))
                wrap = int(r);
        }
        if (wrap < 0)
            break;
        ownLine[size_t(wrap)] = true;
    }
    // The rows from the top, below the path when it shows.
    const int h = path->height();
    int line = path->isHidden() ? 0 : 1;
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t column = 0; column <= last; ++column) {
            const TCell& c = rows[r][column];
            if (!c.Cell)
                continue;
            const bool own = column == last && ownLine[r];
            const int width = column == last ? c.Need : left[column + 1] - left[column];
            c.Cell->setGeometry(own ? 0 : left[column], (own ? line + 1 : line) * h, width, h);
        }
        line += ownLine[r] ? 2 : 1;
    }
    path->setGeometry(0, 0, FittedWidth(path), h);
    if (!IsRipple(p)) {
        // The cells sized to their values end at one right edge.
        int right = 0;
        for (const char* item : kVariableCells)
            if (QWidget* c = Find(p + item + "Panel"); c && !c->isHidden())
                right = std::max(right, c->x() + c->width());
        for (const char* item : kVariableCells)
            if (QWidget* c = Find(p + item + "Panel"); c && !c->isHidden())
                c->resize(right - c->x(), c->height());
    }
}

void TGuiControl::ArrangeInfoCells(QWidget* panel) const
{
    const QString p = Prefix(panel, "InfoPanel");
    PlaceInfoCells(p);
    FitInfoBody(p);
    FitShownPanel(panel, false);
}

void TGuiControl::ExpandInfoPanel(QWidget* panel) const
{
    const QString p = Prefix(panel, "InfoPanel");
    // The cells are placed and their right edges aligned as the panel is laid out.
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
    PlaceInfoCells(p);
    const int border = base->property("BorderWidth").toInt();
    const int loss = 2 * border + 2 * kBodyMargin;
    const QSize rows = FitInfoBody(p);
    int height = rows.height() + title->height() + 2 * border;
    if (base->width() - loss < rows.width()) {
        // The rows are wider than the body, which shows its scroll bar below
        // them, as high as the style draws it.
        int bar = kScrollBarHeight;
        if (auto* scroll = qobject_cast<QScrollArea*>(Find(p + "InfoBodyScrollBox")))
            bar = std::max(bar, scroll->horizontalScrollBar()->sizeHint().height());
        height += bar;
    }
    panel->setProperty("InfoLayoutRunning", true);
    panel->setFixedHeight(height);
    panel->setProperty("InfoLayoutRunning", false);
}

QSize TGuiControl::FitInfoBody(const QString& p) const
{
    // The extent of the cells shown (rows of the cells' height), so that the
    // body scrolls sideways when they are wider.
    QWidget* content = Find(p + "InfoBodyContent");
    if (!content)
        return {};
    QSize extent;
    for (QObject* o : content->children())
        if (auto* c = qobject_cast<QWidget*>(o); c && !c->isHidden())
            extent = extent.expandedTo(QSize(c->x() + c->width(), c->y() + c->height()));
    content->setFixedSize(extent);
    return extent;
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
    SwapInfoImage(image, Find(p + "Info_CloseImage"));
}

void TGuiControl::InfoCloseImageClick(QWidget* image) const
{
    const QString p = Prefix(image, "Info_CloseImage");
    QWidget* panel = Find(p + "InfoPanel");
    QWidget* title = Find(p + "InfoTitlePanel");
    // The open picture shows first: a body resized while the close picture
    // shows lays the panel out open again.
    SwapInfoImage(image, Find(p + "Info_OpenImage"));
    if (panel && title)
        panel->setFixedHeight(title->height());
}

void TGuiControl::SwapInfoImage(QWidget* shown, QWidget* other)
{
    // The picture that takes the place of the pressed one takes its focus too.
    if (other) {
        other->show();
        if (shown->hasFocus())
            other->setFocus(Qt::OtherFocusReason);
    }
    shown->hide();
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
    // Its close and open pictures close and open it, by a click or, as the
    // only way to do so, by the keyboard.
    auto* close = new TClickLabel(p + "Info_CloseImage", title);
    auto* open = new TClickLabel(p + "Info_OpenImage", title);
    close->setText(QString::fromUtf8("\u25BE"));
    open->setText(QString::fromUtf8("\u25B8"));
    // What pressing them does, for a screen reader: the triangles say nothing.
    close->setAccessibleName(MessageQText(GuiControl::INFO_ACC_PANEL_CLOSE));
    open->setAccessibleName(MessageQText(GuiControl::INFO_ACC_PANEL_OPEN));
    const TGuiControl gui(sheet);
    for (TClickLabel* img : {close, open}) {
        img->setGeometry(1, 14, 14, 14);
        img->MakeKeyStop();
    }
    QObject::connect(close, &TClickLabel::Clicked, close, [gui, close] { gui.InfoCloseImageClick(close); });
    QObject::connect(open, &TClickLabel::Clicked, open, [gui, open] { gui.InfoOpenImageClick(open); });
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
    // It shows values; the keyboard operates nothing here.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget;
    content->setObjectName(p + "InfoBodyContent");
    for (const TInfoItem& item : Items(p)) {
        const QString name = QString::fromLatin1(item.Name);
        auto* cell = new QWidget(content);
        cell->setObjectName(p + name + "Panel");
        const int width = name == "FilePath" ? kPathWidth : kColumnWidth;
        cell->setGeometry(item.Left, item.Row * kRowHeight, width, kRowHeight);
        if (IsVariableCell(item.Name))
            cell->setProperty(kValueWidth, width);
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
        TScreenReaderStop::Make(value);
        TAccessibleControl::SetValueCaptions(value, {t});  // read as its row's caption and its value
        h->addWidget(t);
        h->addWidget(c);
        h->addWidget(value, 1);
    }
    content->setFixedSize(kPathWidth, (ripple ? 2 : 4) * kRowHeight);
    scroll->setWidget(content);
    bv->addWidget(scroll);
    v->addWidget(base, 1);

    base->installEventFilter(new TInfoPanelEvents(panel, sheet));

    if (auto* layout = qobject_cast<QBoxLayout*>(sheet->layout()))
        layout->insertWidget(0, panel);
    // Standing above the sheet's other controls, its pictures come before
    // them in Tab's order.
    for (QWidget* w = sheet->nextInFocusChain(); w != sheet; w = w->nextInFocusChain())
        if (sheet->isAncestorOf(w) && !panel->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
            // The order is set after a control that takes a focus.
            QWidget* before = w->previousInFocusChain();
            while (before->focusPolicy() == Qt::NoFocus && before != w)
                before = before->previousInFocusChain();
            QWidget::setTabOrder(before, close);
            QWidget::setTabOrder(close, open);
            break;
        }
    return panel;
}

#include "common/CaptionRoom.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace CaptionRoom {

// The font size the forms are laid out for, where every caption fits.
constexpr qreal kLaidOutPoints = 9;

// What a control lacks for its caption, in its own coordinates: the width
// and height, and the column and row at which the room opens (a row above
// the row's controls where Above is set).
struct TShort {
    int Width = 0;
    int Height = 0;
    int AtX = 0;
    int AtY = 0;
};

QString WithoutMnemonic(QString text)
{
    text.replace("&&", QString(QChar(0xE000)));
    text.remove('&');
    return text.replace(QChar(0xE000), '&');
}

}  // namespace CaptionRoom

QRect ShownPart(const QWidget* w, QRect r, bool inView)
{
    r &= w->rect();
    QPoint offset;  // w's origin in the coordinates of the parent looked at
    for (const QWidget* c = w; !c->isWindow() && c->parentWidget(); c = c->parentWidget()) {
        const QWidget* p = c->parentWidget();
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
            !inView && area && area->viewport() == p)
            break;
        offset += c->pos();
        r &= p->rect().translated(-offset);
    }
    return r;
}

TLaidOutText LayOutText(const QFont& font, QString text, int wrapWidth)
{
    text.replace('\n', QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(wrapWidth > 0 ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal width = 0, height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrapWidth > 0 ? wrapWidth : 1e6);
        line.setPosition(QPointF(0, height));
        height += line.height();
        width = std::max(width, line.naturalTextWidth());
    }
    layout.endLayout();
    TLaidOutText out{QSize(int(std::ceil(width)), int(std::ceil(height))), {}};
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            out.Ink |= run.rawFont().boundingRect(glyphs[i]).translated(places[i]);
    }
    return out;
}

namespace CaptionRoom {

// A caption drawn in room with the alignment (and a picture of extra width
// before it): what it lacks, in the room's width or in the part of the
// control its parents show. Of a line's height only its letters count.
TShort TextShort(const QWidget* w, const QString& text, QRect room, Qt::Alignment align, bool wrap = false,
                 int extra = 0)
{
    TShort s;
    if (text.trimmed().isEmpty() || room.isEmpty() || ShownPart(w, w->rect()).isEmpty())
        return s;
    const TLaidOutText laid = LayOutText(w->font(), text, wrap ? room.width() : 0);
    const QSize need(laid.Size.width() + extra, laid.Size.height());
    if (need.width() > room.width()) {
        s.Width = need.width() - room.width();
        s.AtX = room.right();
        return s;
    }
    const QRect block = QStyle::alignedRect(w->layoutDirection(), align, need, room);
    const QRect ink = laid.Ink.translated(block.topLeft() + QPoint(extra, 0)).toRect();
    const QRect shown = ShownPart(w, ink);
    if (shown.isEmpty())
        return s;
    // A letter's edge may end within a pixel, which antialiasing blends in.
    if (shown.right() < ink.right() - 1) {
        s.Width = ink.right() - shown.right();
        s.AtX = shown.right();
    } else if (shown.bottom() < ink.bottom() - 1) {
        s.Height = ink.bottom() - shown.bottom();
        s.AtY = shown.bottom();
    } else if (shown.top() > ink.top() + 1) {
        s.Height = shown.top() - ink.top();
        s.AtY = shown.top() - 1;
    }
    return s;
}

TShort LabelShort(const QLabel* label)
{
    if (label->text().isEmpty() || !label->pixmap().isNull() || label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
        return {};
    const QString text = label->buddy() ? WithoutMnemonic(label->text()) : label->text();
    return TextShort(label, text, LabelTextRoom(label), label->alignment(), label->wordWrap());
}

TShort ButtonShort(const QAbstractButton* button)
{
    if (button->text().isEmpty())
        return {};
    int picture = 0;
    const QRect room = ButtonTextRoom(button, &picture);
    if (room.isNull())
        return {};
    return TextShort(button, WithoutMnemonic(button->text()), room, Qt::AlignCenter, false, picture);
}

// A group box laid out by hand: its title whole, and no control of the box
// over it.
TShort GroupShort(const QGroupBox* group)
{
    if (group->title().isEmpty())
        return {};
    const QRect title = GroupTitleRect(group);
    const QRect room(title.left(), title.top(), group->width() - 2 * title.left(), title.height());
    TShort s = TextShort(group, WithoutMnemonic(group->title()), room, Qt::AlignLeft | Qt::AlignVCenter);
    if (s.Width > 0 || s.Height > 0 || group->layout())
        return s;
    // No control of the box over the title's letters (a label by its own).
    const TLaidOutText laid = LayOutText(group->font(), WithoutMnemonic(group->title()), 0);
    const QRect letters = laid.Ink.translated(
        QStyle::alignedRect(group->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, laid.Size, room).topLeft()).toRect();
    int top = group->height();
    int lowest = -1;
    for (QObject* o : group->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || c->isWindow() || c->isHidden())
            continue;
        QRect drawn = c->geometry();
        if (auto* label = qobject_cast<QLabel*>(c); label && label->pixmap().isNull()) {
            if (label->text().isEmpty())
                continue;
            const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
            drawn = label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text()).translated(c->pos());
        }
        if (drawn.intersects(letters) && drawn.top() < top) {
            top = drawn.top();
            lowest = c->y();
        }
    }
    if (lowest >= 0) {
        s.Height = letters.bottom() + 1 - top;
        s.AtY = lowest - 1;
    }
    return s;
}

TShort MenuBarShort(const QMenuBar* bar)
{
    TShort s;
    const int need = bar->sizeHint().height();
    if (!bar->actions().isEmpty() && need > bar->height()) {
        s.Height = need - bar->height();
        s.AtY = bar->height() - 1;
    }
    return s;
}

TShort ShortOf(const QWidget* w)
{
    if (w->width() <= 0 || w->height() <= 0)
        return {};
    if (auto* label = qobject_cast<const QLabel*>(w))
        return LabelShort(label);
    if (auto* group = qobject_cast<const QGroupBox*>(w))
        return GroupShort(group);
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return ButtonShort(button);
    if (auto* bar = qobject_cast<const QMenuBar*>(w))
        return MenuBarShort(bar);
    return {};
}

// A control that lays out what lies inside it itself.
bool Whole(const QWidget* w)
{
    if (qobject_cast<const QScrollArea*>(w))
        return false;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QMenuBar*>(w) ||
           qobject_cast<const QProgressBar*>(w) || qobject_cast<const QAbstractSlider*>(w);
}

bool InLayout(const QLayout* layout, const QWidget* w)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w || (item->layout() && InLayout(item->layout(), w)))
            return true;
    }
    return false;
}

// Placed by its parent's layout.
bool Laid(const QWidget* w)
{
    const QWidget* p = w->parentWidget();
    return p && p->layout() && InLayout(p->layout(), w);
}

// The control dw wider and dh higher: a control of fixed size keeps it fixed,
// one a layout places asks it for that much at the least.
void Grow(QWidget* w, int dw, int dh)
{
    const QSize size = w->size() + QSize(std::max(dw, 0), std::max(dh, 0));
    const bool laid = Laid(w);
    const auto grow = [laid](int grown, int& least, int& most) {
        if (least == most)
            least = most = grown;
        else if (laid)
            least = std::max(least, grown);
        else
            most = std::max(most, grown);
    };
    QSize least = w->minimumSize(), most = w->maximumSize();
    if (dw > 0)
        grow(size.width(), least.rwidth(), most.rwidth());
    if (dh > 0)
        grow(size.height(), least.rheight(), most.rheight());
    w->setMinimumSize(least);
    w->setMaximumSize(most);
    if (!laid)
        w->resize(size);
}

// Opens a column dw wide at x (or a row dh high at y) of w, in w's
// coordinates: what lies past it moves on, what lies across it grows.
void Open(QWidget* w, int x, int dw, int y, int dh)
{
    if (!Whole(w))
        for (QObject* o : w->children()) {
            auto* c = qobject_cast<QWidget*>(o);
            if (!c || c->isWindow())
                continue;
            const QRect g = c->geometry();
            if (dw > 0) {
                if (g.left() > x) {
                    if (!Laid(c))
                        c->move(g.x() + dw, g.y());
                } else if (g.right() >= x) {
                    Open(c, x - g.left(), dw, 0, 0);
                }
            } else {
                if (g.top() > y) {
                    if (!Laid(c))
                        c->move(g.x(), g.y() + dh);
                } else if (g.bottom() >= y) {
                    Open(c, 0, 0, y - g.top(), dh);
                }
            }
        }
    Grow(w, dw, dh);
}

// The layouts placed anew at once, and a window laid out by one as large as
// its layout needs; false when it was so already.
bool SettleLayouts(QWidget* window)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QLayout* layout = window->layout();
    if (!layout)
        return false;
    layout->activate();
    const QSize least = layout->totalMinimumSize();
    if (least.width() > window->width() || least.height() > window->height()) {
        const QSize size = window->size().expandedTo(least);
        Grow(window, size.width() - window->width(), size.height() - window->height());
        layout->activate();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return true;
    }
    return false;
}

// The first control of the window short of room for its caption.
const QWidget* FirstShort(QWidget* window, TShort& lack)
{
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisibleTo(window))
            continue;
        lack = ShortOf(w);
        if (lack.Width > 0 || lack.Height > 0)
            return w;
    }
    return nullptr;
}

}  // namespace CaptionRoom

QRect GroupTitleRect(const QGroupBox* group)
{
    QStyleOptionGroupBox opt;
    opt.initFrom(group);
    opt.text = group->title();
    opt.lineWidth = 1;
    opt.textAlignment = group->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (group->isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (group->isFlat())
        opt.features |= QStyleOptionFrame::Flat;
    return group->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, group);
}

QRect LabelTextRoom(const QLabel* label)
{
    QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const Qt::Alignment align = label->alignment();
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        else if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
    }
    return room;
}

QRect ButtonTextRoom(const QAbstractButton* button, int* picture)
{
    QStyle* style = button->style();
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    opt.icon = button->icon();
    opt.iconSize = button->iconSize();
    QRect room;
    if (qobject_cast<const QCheckBox*>(button)) {
        room = style->subElementRect(QStyle::SE_CheckBoxContents, &opt, button);
    } else if (qobject_cast<const QRadioButton*>(button)) {
        room = style->subElementRect(QStyle::SE_RadioButtonContents, &opt, button);
    } else if (auto* push = qobject_cast<const QPushButton*>(button)) {
        if (push->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        if (push->menu())
            opt.features |= QStyleOptionButton::HasMenu;
        if (push->autoDefault() || push->isDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
        room = style->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
        if (push->menu())
            room.setRight(room.right() - style->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, button));
    } else if (auto* tool = qobject_cast<const QToolButton*>(button)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return {};
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, button);
        room = button->rect().adjusted(frame, frame, -frame, -frame);
    } else {
        room = button->rect();
    }
    if (picture)
        *picture =
            !button->icon().isNull() && !qobject_cast<const QToolButton*>(button) ? button->iconSize().width() + 4 : 0;
    return room;
}

QRect HeaderSectionRoom(const QHeaderView* header, int section, QFont* font)
{
    QAbstractItemModel* model = header->model();
    const Qt::Orientation orientation = header->orientation();
    QStyleOptionHeader opt;
    opt.initFrom(header);
    opt.section = section;
    opt.orientation = orientation;
    opt.text = model->headerData(section, orientation, Qt::DisplayRole).toString();
    opt.rect = orientation == Qt::Horizontal ? QRect(0, 0, header->sectionSize(section), header->height())
                                             : QRect(0, 0, header->width(), header->sectionSize(section));
    if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section)
        opt.sortIndicator =
            header->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown : QStyleOptionHeader::SortUp;
    if (font) {
        *font = header->font();
        const QVariant role = model->headerData(section, orientation, Qt::FontRole);
        if (role.canConvert<QFont>())
            *font = qvariant_cast<QFont>(role).resolve(*font);
    }
    return header->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, header);
}

bool HeaderSectionCut(const QHeaderView* header, int section, int* need, int* room)
{
    const QString text = header->model()->headerData(section, header->orientation(), Qt::DisplayRole).toString();
    if (text.isEmpty())
        return false;
    QFont font;
    const int width = HeaderSectionRoom(header, section, &font).width();
    const int advance = QFontMetrics(font).horizontalAdvance(text);
    if (need)
        *need = advance;
    if (room)
        *room = width;
    // A section set narrower than the header's margins is folded away on purpose.
    return width > 0 && advance > width;
}

bool MakeRoomForCaptions(QWidget* window)
{
    using namespace CaptionRoom;
    const QSize before = window->size();
    for (QHeaderView* header : window->findChildren<QHeaderView*>())
        if (header->window() == window && header->isVisibleTo(window))
            FitHeaderSections(header);
    const QWidget* last = nullptr;
    TShort lastLack;
    for (int round = 0; round < 64; ++round) {
        TShort lack;
        const QWidget* w = FirstShort(window, lack);
        if (!w)
            break;
        // A control whose room does not grow (its form lays it out again at
        // once) is left as it is.
        if (w == last && lack.Width >= lastLack.Width && lack.Height >= lastLack.Height)
            break;
        last = w;
        lastLack = lack;
        // A control a layout squeezes below what its layout needs gets it first.
        if (Laid(w) && SettleLayouts(window))
            continue;
        const QPoint at = w->mapTo(window, QPoint(lack.AtX, lack.AtY));
        if (lack.Width > 0)
            Open(window, at.x(), lack.Width, 0, 0);
        else
            Open(window, 0, 0, at.y(), lack.Height);
        SettleLayouts(window);
    }
    return window->size() != before;
}

void MakeRoomForCaptionsOnceShown(QWidget* window)
{
    QTimer::singleShot(0, window, [window] { MakeRoomForCaptions(window); });
}

QSize CaptionShort(const QWidget* control)
{
    const CaptionRoom::TShort lack = CaptionRoom::ShortOf(control);
    return {lack.Width, lack.Height};
}

void FitCaptionFont(QLabel* label)
{
    using CaptionRoom::kLaidOutPoints;
    const char* const kOwnPoints = "CaptionOwnPoints";
    QFont font = label->font();
    const QVariant own = label->property(kOwnPoints);
    const qreal points = own.isValid() ? own.toReal() : font.pointSizeF();
    if (points <= kLaidOutPoints)
        return;
    if (font.pointSizeF() != points) {
        font.setPointSizeF(points);
        label->setFont(font);
    }
    for (qreal size = points; size > kLaidOutPoints && !CaptionShort(label).isNull();) {
        size = std::max(kLaidOutPoints, size - 0.25);
        label->setProperty(kOwnPoints, points);
        font.setPointSizeF(size);
        label->setFont(font);
    }
}

namespace CaptionRoom {

// Fits a label's font each time its parent's layout places the label anew
// (its text changed).
class TFontFit : public QObject {
public:
    explicit TFontFit(QLabel* label) : QObject(label), label_(label) { label->parentWidget()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest && label_->text() != fitted_) {
            fitted_ = label_->text();
            FitCaptionFont(label_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel* label_;
    QString fitted_;
};

// Keeps a header's last section, which fills the list's width, as wide as its
// caption once the list shows it narrower (it then no longer fills the list).
class TLastSectionKept : public QObject {
public:
    explicit TLastSectionKept(QHeaderView* header) : QObject(header), header_(header)
    {
        header->installEventFilter(this);
        connect(header, &QHeaderView::sectionResized, this, [this] { Keep(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Resize)
            QTimer::singleShot(0, this, [this] { Keep(); });
        return QObject::eventFilter(watched, event);
    }

private:
    void Keep()
    {
        // In the laid-out font a narrow last column is the user's own width.
        if (header_->font().pointSizeF() <= kLaidOutPoints)
            return;
        const int last = header_->count() - 1;
        int need = 0, room = 0;
        for (int round = 0; round < 3 && last >= 0 && header_->isVisible() &&
                            HeaderSectionCut(header_, last, &need, &room);
             ++round) {
            header_->setStretchLastSection(false);
            header_->resizeSection(last, header_->sectionSize(last) + need - room);
        }
    }

    QHeaderView* header_;
};

}  // namespace CaptionRoom

void KeepCaptionFontFitting(QLabel* label)
{
    if (label->parentWidget() && !label->property("CaptionFontKept").toBool()) {
        label->setProperty("CaptionFontKept", true);
        new CaptionRoom::TFontFit(label);
    }
}

void FitHeaderSections(QHeaderView* header)
{
    QAbstractItemModel* model = header->model();
    // In the laid-out font every caption fits as the forms give the widths,
    // and a narrower section is the user's own width, kept as it stands.
    if (!model || header->orientation() != Qt::Horizontal || header->font().pointSizeF() <= CaptionRoom::kLaidOutPoints)
        return;
    const int last = header->count() - 1;
    for (int section = 0; section <= last; ++section) {
        if (header->isSectionHidden(section) || header->sectionSize(section) <= 0 ||
            header->sectionResizeMode(section) == QHeaderView::Stretch ||
            header->sectionResizeMode(section) == QHeaderView::ResizeToContents ||
            (header->stretchLastSection() && section == last))
            continue;
        int need = 0, room = 0;
        if (HeaderSectionCut(header, section, &need, &room))
            header->resizeSection(section, header->sectionSize(section) + need - room);
    }
    // The last section, which fills the list's width, stops filling it where
    // the list shows it narrower than its caption, and keeps its caption's width.
    if (header->stretchLastSection() && !header->property("LastSectionKept").toBool()) {
        header->setProperty("LastSectionKept", true);
        new CaptionRoom::TLastSectionKept(header);
    }
}

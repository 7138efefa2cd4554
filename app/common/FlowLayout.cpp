#include "common/FlowLayout.h"


#include <algorithm>

TFlowLayout::TFlowLayout(QWidget* parent, int itemSpacing, int groupSpacing, int lineSpacing)
    : QLayout(parent), itemSpacing_(itemSpacing), groupSpacing_(groupSpacing), lineSpacing_(lineSpacing)
{
}

TFlowLayout::~TFlowLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void TFlowLayout::AddGroup(std::initializer_list<QWidget*> widgets)
{
    groupStarts_.append(int(items_.size()));
    for (QWidget* w : widgets)
        addWidget(w);
}

void TFlowLayout::addItem(QLayoutItem* item)
{
    if (groupStarts_.isEmpty())
        groupStarts_.append(0);
    items_.append(item);
}

int TFlowLayout::count() const
{
    return int(items_.size());
}

QLayoutItem* TFlowLayout::itemAt(int index) const
{
    return index >= 0 && index < items_.size() ? items_[index] : nullptr;
}

QLayoutItem* TFlowLayout::takeAt(int index)
{
    if (index < 0 || index >= items_.size())
        return nullptr;
    QLayoutItem* item = items_.takeAt(index);
    for (int& start : groupStarts_)
        if (start > index)
            --start;
    // A group left without items goes.
    for (qsizetype g = groupStarts_.size() - 1; g >= 0; --g)
        if (groupStarts_[g] >= items_.size() || (g + 1 < groupStarts_.size() && groupStarts_[g] == groupStarts_[g + 1]))
            groupStarts_.removeAt(g);
    return item;
}

Qt::Orientations TFlowLayout::expandingDirections() const
{
    return {};
}

int TFlowLayout::Height() const
{
    // Before its first width: every group on one line.
    return width_ < 0 ? Arrange(QRect(0, 0, sizeHint().width(), 0), false) : height_;
}

QSize TFlowLayout::minimumSize() const
{
    // The widest group on a line of its own.
    const QMargins m = contentsMargins();
    int width = 0;
    for (qsizetype g = 0; g < groupStarts_.size(); ++g) {
        const int end = g + 1 < groupStarts_.size() ? groupStarts_[g + 1] : int(items_.size());
        int group = 0;
        for (int i = groupStarts_[g]; i < end; ++i)
            if (!items_[i]->isEmpty())
                group += (group > 0 ? itemSpacing_ : 0) + items_[i]->minimumSize().width();
        width = std::max(width, group);
    }
    return QSize(width + m.left() + m.right(), Height());
}

QSize TFlowLayout::sizeHint() const
{
    // Every group on one line.
    const QMargins m = contentsMargins();
    int width = 0;
    for (qsizetype g = 0; g < groupStarts_.size(); ++g) {
        const int end = g + 1 < groupStarts_.size() ? groupStarts_[g + 1] : int(items_.size());
        bool first = true;
        for (int i = groupStarts_[g]; i < end; ++i) {
            if (items_[i]->isEmpty())
                continue;
            if (width > 0)
                width += first ? groupSpacing_ : itemSpacing_;
            width += items_[i]->sizeHint().width();
            first = false;
        }
    }
    return QSize(width + m.left() + m.right(), width_ < 0 ? Arrange(QRect(0, 0, width + m.left() + m.right(), 0), false)
                                                          : height_);
}

void TFlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    if (rect.width() != width_) {
        // A new width may take another number of lines: the row asks for
        // their height, and the layout it lies in places it again.
        width_ = rect.width();
        const int height = Arrange(rect, false);
        if (height != height_) {
            height_ = height;
            invalidate();
        }
    }
    Arrange(rect, true);
}

int TFlowLayout::Arrange(const QRect& rect, bool place) const
{
    const QRect room = rect.marginsRemoved(contentsMargins());
    // The groups as lines: each line the groups that fit beside each other,
    // a group wider than the room alone on its line.
    struct TLine {
        int First, End, Height;
    };
    QList<TLine> lines;
    int x = 0;
    for (qsizetype g = 0; g < groupStarts_.size(); ++g) {
        const int first = groupStarts_[g];
        const int end = g + 1 < groupStarts_.size() ? groupStarts_[g + 1] : int(items_.size());
        int width = 0, height = 0;
        for (int i = first; i < end; ++i) {
            if (items_[i]->isEmpty())
                continue;
            width += (width > 0 ? itemSpacing_ : 0) + items_[i]->sizeHint().width();
            height = std::max(height, items_[i]->sizeHint().height());
        }
        if (width == 0)
            continue;
        if (lines.isEmpty() || x + groupSpacing_ + width > room.width()) {
            lines.append({first, end, height});
            x = width;
        } else {
            lines.last().End = end;
            lines.last().Height = std::max(lines.last().Height, height);
            x += groupSpacing_ + width;
        }
    }
    int y = room.top();
    for (const TLine& line : lines) {
        int left = room.left();
        bool firstOfLine = true;
        for (qsizetype g = 0; g < groupStarts_.size(); ++g) {
            const int first = groupStarts_[g];
            if (first < line.First || first >= line.End)
                continue;
            const int end = g + 1 < groupStarts_.size() ? groupStarts_[g + 1] : int(items_.size());
            bool firstOfGroup = true;
            for (int i = first; i < end; ++i) {
                QLayoutItem* item = items_[i];
                if (item->isEmpty())
                    continue;
                if (!firstOfLine)
                    left += firstOfGroup ? groupSpacing_ : itemSpacing_;
                firstOfLine = firstOfGroup = false;
                // Its own width where there is room, as in a box row, else
                // what is left of the line down to its least; the line's
                // height, which a control that may not grow upright takes
                // centred at its own.
                const int least = item->minimumSize().width();
                const int width = std::clamp(item->sizeHint().width(), least, std::max(least, room.right() + 1 - left));
                if (place)
                    item->setGeometry(QRect(left, y, width, line.Height));
                left += width;
            }
        }
        y += line.Height + lineSpacing_;
    }
    const QMargins m = contentsMargins();
    return (lines.isEmpty() ? 0 : y - lineSpacing_ - room.top()) + m.top() + m.bottom();
}

#include "common/MemoText.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include <cmath>

namespace MemoText {

// The rows of the memo's lines laid out a text width wide, as the memo lays
// out its rows (in its font and text options, the row's leading included):
// their count and height, and the widest row's width.
struct TRows {
    int Count = 0;
    qreal Height = 0;
    qreal Widest = 0;
    qreal ShortestLast = 1e6;  // the last row of a line that wraps, the shortest
};

TRows Rows(const QPlainTextEdit* memo, qreal textWidth)
{
    const QTextDocument* doc = memo->document();
    TRows rows;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        QTextLayout layout(block.text(), doc->defaultFont());
        layout.setTextOption(doc->defaultTextOption());
        layout.beginLayout();
        int count = 0;
        qreal last = 0;
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
            row.setLeadingIncluded(true);
            row.setLineWidth(textWidth);
            ++count;
            last = row.naturalTextWidth();
            rows.Height += row.height();
            rows.Widest = std::max(rows.Widest, last);
        }
        layout.endLayout();
        rows.Count += count;
        if (count > 1)
            rows.ShortestLast = std::min(rows.ShortestLast, last);
    }
    return rows;
}

// The text's margins and the memo's frame, on both sides.
int Margins(const QPlainTextEdit* memo)
{
    return 2 * static_cast<int>(std::ceil(memo->document()->documentMargin())) + 2 * memo->frameWidth();
}

// The memo asks for a scroll bar unless a pixel is left below the margin
// under its last row; a row is as wide as its text and a pixel.
int Room(const QPlainTextEdit* memo, qreal rows)
{
    return static_cast<int>(std::ceil(rows)) + Margins(memo) + 1;
}

constexpr qreal kOneRow = 1e6;

}  // namespace MemoText

void MakeReadOnlyMemo(QPlainTextEdit* memo)
{
    memo->setReadOnly(true);
    memo->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
}

int MemoTextHeight(const QPlainTextEdit* memo)
{
    using namespace MemoText;
    return Room(memo, Rows(memo, kOneRow).Height);
}

int MemoTextWidth(const QPlainTextEdit* memo)
{
    using namespace MemoText;
    return Room(memo, Rows(memo, kOneRow).Widest);
}

QSize MemoWrappedSize(const QPlainTextEdit* memo, int maxWidth)
{
    using namespace MemoText;
    const auto rowsAt = [memo](int width) { return Rows(memo, width - Margins(memo)); };
    const TRows widest = rowsAt(maxWidth);
    const int count = widest.Count;
    int width = maxWidth;
    // A last row of less than a quarter of the text's width leaves a word or
    // two alone.
    if (widest.ShortestLast < (maxWidth - Margins(memo)) / 4.0) {
        // The narrowest width that wraps into no more rows, whose rows are
        // as even as they come.
        int narrow = Margins(memo) + 1;
        while (narrow < width) {
            const int middle = (narrow + width) / 2;
            if (rowsAt(middle).Count > count)
                narrow = middle + 1;
            else
                width = middle;
        }
    }
    return {width, Room(memo, rowsAt(width).Height)};
}

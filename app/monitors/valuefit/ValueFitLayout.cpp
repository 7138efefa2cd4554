/*
 * Lays a value out in one line and works out at_, the point that line is drawn from. LayOutBox
 * also sets the clip, LayOutLabel the text rect, flags and line height; each replaces the layout
 * before it. CursorAt and LabelSpan read the line back, so one of the two must have run first.
 */
#include "monitors/valuefit/ValueFitLayout.h"

#include "monitors/valuefit/ValueControlFrames.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTextOption>
#include <QtMath>

#include <algorithm>

void TValueFitLayout::LayOutBox(const QLineEdit* box, const QRect& contents, const TShownValue& shown)
{
    clip_ = contents.marginsRemoved(shown.Margins);

    layout_ = std::make_unique<QTextLayout>(shown.Text, shown.Font);
    layout_->setCacheEnabled(true);
    QTextOption textOption;
    textOption.setTextDirection(box->layoutDirection());
    textOption.setFlags(QTextOption::IncludeTrailingSpaces);
    layout_->setTextOption(textOption);
    layout_->beginLayout();
    const QTextLine textLine = layout_->createLine();
    layout_->endLayout();

    const QFontMetrics metrics(shown.Font);
    const int height = std::max(metrics.boundingRect(shown.Text).height(), metrics.height());
    const Qt::Alignment align = QStyle::visualAlignment(box->layoutDirection(), box->alignment());
    int top = clip_.y() + (clip_.height() - height + 1) / 2;
    if (align & Qt::AlignBottom)
        top = clip_.y() + clip_.height() - height - kLineEditVerticalMargin;
    else if (align & Qt::AlignTop)
        top = clip_.y() + kLineEditVerticalMargin;
    const QRect lineRect(clip_.x() + kLineEditMargin, top, clip_.width() - 2 * kLineEditMargin, height);

    const int used = qRound(textLine.naturalTextWidth()) + 1;
    const int cursorX = qRound(textLine.cursorToX(int(shown.Text.size())));
    int scroll = 0;
    // Spare room gives a negative scroll, which moves the line right: a line of 40 centred in 100
    // scrolls by -30.
    if (used <= lineRect.width()) {
        if (align & Qt::AlignRight)
            scroll = used - lineRect.width() + 1;
        else if (align & Qt::AlignHCenter)
            scroll = (used - lineRect.width()) / 2;
    } else if (cursorX >= lineRect.width()) {
        // Puts the cursor on the last pixel of the room: at 120 in a room of 100 the scroll is 21,
        // so it shows at 99.
        scroll = cursorX - lineRect.width() + 1;
    }
    // The line's ascent can exceed the font's, as when a fallback font supplies a character;
    // taking off the difference keeps the baseline in place.
    at_ = lineRect.topLeft() - QPoint(scroll, qRound(textLine.ascent()) - metrics.ascent());
}

void TValueFitLayout::LayOutLabel(const QLabel* label, const TShownValue& shown)
{
    const QString whole = label->text();
    const bool rightToLeft = whole.isRightToLeft();
    const Qt::Alignment align =
        QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, label->alignment());
    labelFlags_ = int(align) | (rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    // Taken from the whole value, as in the measure, even when the shown text is elided.
    labelRect_ = ValueLabelTextRect(label, whole);

    layout_ = std::make_unique<QTextLayout>(shown.Text, shown.Font);
    layout_->beginLayout();
    const QTextLine textLine = layout_->createLine();
    layout_->endLayout();
    const QFontMetrics metrics(shown.Font);
    const QSize block(qCeil(textLine.naturalTextWidth()), metrics.height());
    // The alignment is already visual, so LeftToRight leaves it as it is.
    const QRect at = QStyle::alignedRect(Qt::LeftToRight, align, block, labelRect_);
    at_ = at.topLeft();
    lineHeight_ = at.height();
}

int TValueFitLayout::CursorAt(int x) const
{
    return layout_->lineAt(0).xToCursor(x - at_.x(), QTextLine::CursorBetweenCharacters);
}

QRect TValueFitLayout::LabelSpan(int from, int to) const
{
    const QTextLine line = layout_->lineAt(0);
    const int left = at_.x() + qRound(line.cursorToX(from));
    const int right = at_.x() + qRound(line.cursorToX(to));
    // Cut to the text rect, so that a span does not reach past the label's text area.
    return QRect(left, at_.y(), right - left, lineHeight_).intersected(labelRect_);
}

/*
 * Draws a value box or a value label from a layout that is already finished, keeping nothing
 * between calls. The control's frame goes first, through its own style, and the value is drawn
 * over it. The selection comes in as a start and an end in the shown text, and an end not past the
 * start means that nothing is selected.
 */
#include "monitors/valuefit/ValueFitPaint.h"

#include "monitors/valuefit/ValueControlFrames.h"
#include "monitors/valuefit/ValueFitLayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

void TValueFitPaint::PaintBox(QLineEdit* box, const TValueFitLayout& layout, std::pair<int, int> selected)
{
    QPainter painter(box);
    const QStyleOptionFrame option = ValueBoxFrame(box);
    box->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, box);
    // Set after the panel is drawn, so that the clip holds the line but cuts nothing off the
    // panel.
    painter.setClipRect(layout.Clip());
    const QPalette palette = box->palette();
    QList<QTextLayout::FormatRange> selections;
    if (selected.second > selected.first) {
        QTextLayout::FormatRange range;
        // A selection {2, 5} becomes start 2 and length 3, the characters 2 to 4.
        range.start = selected.first;
        range.length = selected.second - selected.first;
        range.format.setBackground(palette.brush(QPalette::Highlight));
        range.format.setForeground(palette.brush(QPalette::HighlightedText));
        selections.append(range);
    }
    painter.setPen(palette.text().color());
    layout.Line().draw(&painter, layout.LineAt(), selections, layout.Clip());
}

void TValueFitPaint::PaintLabel(QLabel* label, const TValueFitLayout& layout, const TShownValue& shown,
                                std::pair<int, int> selected)
{
    QPainter painter(label);
    if (label->frameShape() != QFrame::NoFrame) {
        const QStyleOptionFrame frame = ValueLabelFrame(label);
        label->style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, label);
    }
    QStyleOption option;
    option.initFrom(label);
    painter.setFont(shown.Font);
    label->style()->drawItemText(&painter, layout.LabelRect(), layout.LabelFlags(), option.palette,
                                 label->isEnabled(), shown.Text, label->foregroundRole());
    if (selected.second <= selected.first)
        return;
    // The selected characters on the highlight, where the text is drawn.
    const QRect span = layout.LabelSpan(selected.first, selected.second);
    // The text is drawn a second time over this fill, in the same rect and with the same flags, so
    // that its characters land where the first pass put them; the clip to the span leaves those
    // outside it in the plain colour.
    painter.fillRect(span, option.palette.brush(QPalette::Highlight));
    painter.setClipRect(span);
    label->style()->drawItemText(&painter, layout.LabelRect(), layout.LabelFlags(), option.palette,
                                 label->isEnabled(), shown.Text, QPalette::HighlightedText);
}

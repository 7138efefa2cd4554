/*
 * Rebuilds from a control's public properties the frame option and text rect that the control
 * works out for itself. The measure asks the style for a box's room through ValueBoxFrame; a
 * label's measure and layout both use ValueLabelTextRect, so that a value is placed in the room it
 * was measured for.
 */
#include "monitors/valuefit/ValueControlFrames.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

QStyleOptionFrame ValueBoxFrame(const QLineEdit* box)
{
    QStyleOptionFrame option;
    // Must come first: it fills rect and state from the widget, and the lines below replace the
    // one and add to the other.
    option.initFrom(box);
    option.rect = box->contentsRect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (box->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    return option;
}

QStyleOptionFrame ValueLabelFrame(const QLabel* label)
{
    QStyleOptionFrame option;
    option.initFrom(label);
    option.frameShape = label->frameShape();
    option.rect = label->frameRect();
    switch (label->frameShape()) {
    case QFrame::Box:
    case QFrame::HLine:
    case QFrame::VLine:
    case QFrame::StyledPanel:
    case QFrame::Panel:
        option.lineWidth = label->lineWidth();
        option.midLineWidth = label->midLineWidth();
        break;
    default:
        // Shapes such as WinPanel take the frame's total width here, and the mid-line width keeps
        // its default.
        option.lineWidth = label->frameWidth();
        break;
    }
    if (label->frameShadow() == QFrame::Sunken)
        option.state |= QStyle::State_Sunken;
    else if (label->frameShadow() == QFrame::Raised)
        option.state |= QStyle::State_Raised;
    return option;
}

QRect ValueLabelTextRect(const QLabel* label, const QString& text)
{
    const int margin = label->margin();
    QRect r = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const Qt::Alignment align =
        QStyle::visualAlignment(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, label->alignment());
    int indent = label->indent();
    // A negative indent means none was set. With a frame, an x 8 pixels wide and a margin of 2, it
    // becomes 8 / 2 - 2 = 2.
    if (indent < 0 && label->frameWidth())
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        if (align & Qt::AlignLeft)
            r.setLeft(r.left() + indent);
        if (align & Qt::AlignRight)
            r.setRight(r.right() - indent);
        if (align & Qt::AlignTop)
            r.setTop(r.top() + indent);
        if (align & Qt::AlignBottom)
            r.setBottom(r.bottom() - indent);
    }
    return r;
}

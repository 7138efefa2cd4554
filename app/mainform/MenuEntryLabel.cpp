#include "mainform/MenuEntryLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

#include <cmath>

void TMenuEntryLabel::paintEvent(QPaintEvent* event)
{
    const QString caption = text();
    qsizetype blanks = 0;
    while (blanks < caption.size() && caption[blanks] == QLatin1Char(' '))
        ++blanks;
    const bool rich = textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(caption));
    if (blanks == 0 || blanks == caption.size() || rich || !pixmap().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    // The blanks alone are laid out in the label's font; the caption after
    // them is drawn as the label draws its text, that much further right.
    const qreal indent = QFontMetricsF(font()).horizontalAdvance(caption.left(blanks));
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    painter.translate(indent, 0);
    const QRect room = contentsRect().adjusted(0, 0, -static_cast<int>(std::ceil(indent)), 0);
    const int flags = QStyle::visualAlignment(layoutDirection(), alignment()) | Qt::TextForceLeftToRight;
    style()->drawItemText(&painter, room, flags, option.palette, isEnabled(), caption.mid(blanks),
                          foregroundRole());
}

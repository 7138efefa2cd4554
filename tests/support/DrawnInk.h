// Whether a control shows its text whole, judged by the ink it draws: the
// columns its picture inks against the picture of the same text drawn by a
// hidden copy of the control (font, colours, frame, margins) with room to
// spare, and the part of that ink the control's parents show.
#pragma once

#include "support/DrawnOver.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

// A picture of what a control draws over its parent.
inline QImage ControlPicture(QWidget* w)
{
    QImage picture(w->size(), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    w->render(&picture, QPoint(), QRegion(), QWidget::RenderFlags());
    return picture;
}

// The picture of what a box draws inside the ring its style draws about a
// framed box that holds the focus (3 pixels deep in the tests' style), so
// that a box with the focus and one without it compare by their line.
inline QImage LinePicture(QLineEdit* box)
{
    const int ring = box->hasFrame() ? 3 : 0;
    return ControlPicture(box).copy(box->rect().adjusted(ring, ring, -ring, -ring));
}

// How many pixels of a picture are of a colour (a selection's highlight).
inline int PixelsOf(const QImage& picture, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            n += picture.pixelColor(x, y).rgb() == colour.rgb();
    return n;
}

// A hidden sibling of a control that draws as it does (font, colours,
// frame, margins), with another text and width, left-aligned; in another
// font where the control draws its text in one.
inline std::unique_ptr<QWidget> DrawingProbe(QWidget* w, const QString& text, int width, const QFont& font)
{
    std::unique_ptr<QWidget> probe;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        auto* box = new QLineEdit(w->parentWidget());
        box->setFrame(edit->hasFrame());
        box->setReadOnly(edit->isReadOnly());
        box->setTextMargins(edit->textMargins());
        box->setText(text);
        box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        probe.reset(box);
    } else {
        auto* label = new QLabel(text, w->parentWidget());
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        probe.reset(label);
    }
    probe->setFont(font);
    probe->setPalette(w->palette());
    probe->setAutoFillBackground(w->autoFillBackground());
    probe->resize(width, w->height());
    return probe;
}

inline std::unique_ptr<QWidget> DrawingProbe(QWidget* w, const QString& text, int width)
{
    return DrawingProbe(w, text, width, w->font());
}

// The columns where the picture of a text differs from the picture of the
// same control without it: the text's ink (left > right: none).
inline std::pair<int, int> InkColumns(const QImage& withText, const QImage& without)
{
    int left = withText.width(), right = -1;
    for (int y = 0; y < withText.height(); ++y)
        for (int x = 0; x < withText.width(); ++x) {
            const QRgb p = withText.pixel(x, y), q = without.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            if (d > 32) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    return {left, right};
}

// The ink columns of the text as the control would draw it in a font with
// room to spare.
inline std::pair<int, int> TextInkColumns(QWidget* w, const QString& text, const QFont& font)
{
    const int room = QFontMetrics(font).horizontalAdvance(text) + 40;
    return InkColumns(ControlPicture(DrawingProbe(w, text, room, font).get()),
                      ControlPicture(DrawingProbe(w, QString(), room, font).get()));
}

inline std::pair<int, int> TextInkColumns(QWidget* w, const QString& text)
{
    return TextInkColumns(w, text, w->font());
}

// What a control draws of a text: the columns of its ink (Ink, in the
// control's coordinates; empty when it draws none) and how many columns the
// text inks when it has room to spare (Whole; 0 for blanks).
struct TDrawnText {
    QRect Ink;
    int Whole = 0;
};

inline TDrawnText DrawnText(QWidget* w, const QString& text, const QFont& font)
{
    const auto [left, right] = InkColumns(ControlPicture(w), ControlPicture(DrawingProbe(w, QString(), w->width()).get()));
    const auto [textLeft, textRight] = TextInkColumns(w, text, font);
    TDrawnText drawn;
    if (right >= left)
        drawn.Ink = QRect(left, 0, right - left + 1, w->height());
    drawn.Whole = textRight >= textLeft ? textRight - textLeft + 1 : 0;
    return drawn;
}

inline TDrawnText DrawnText(QWidget* w, const QString& text)
{
    return DrawnText(w, text, w->font());
}

// Why the control does not show what it drew of its text whole, or "" when
// it does: it drew less ink than the text given room (slack: the pixels that
// may go to antialiasing at the cut), or a parent cuts the ink off.
inline std::string InkCut(const QWidget* w, const TDrawnText& drawn, int slack)
{
    if (drawn.Whole == 0)
        return {};  // nothing to see: blanks
    if (drawn.Ink.isEmpty() || drawn.Ink.width() < drawn.Whole - slack)
        return QString("shows %1 of its %2 px").arg(drawn.Ink.width()).arg(drawn.Whole).toStdString();
    const QRect part = ShownPart(w, drawn.Ink);
    if (part.left() > drawn.Ink.left() || part.right() < drawn.Ink.right())
        return QString("shows %1 of its %2 px inside its parents").arg(part.width()).arg(drawn.Ink.width()).toStdString();
    return {};
}

inline std::string InkCut(QWidget* w, const QString& text, int slack)
{
    return InkCut(w, DrawnText(w, text), slack);
}

// The same for a text the control draws in a font of its own choosing.
inline std::string InkCut(QWidget* w, const QString& text, const QFont& font, int slack)
{
    return InkCut(w, DrawnText(w, text, font), slack);
}

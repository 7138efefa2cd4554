/*
 * Paints a fill, as a rectangle or a circle, with a caption over it, and turns mouse events into
 * signals. The setters store a value and ask for a repaint; those for colour and caption return
 * early on an unchanged value and otherwise may tell a screen reader that the name changed. The
 * free functions put colours into a widget's palette or unpack them from a number.
 */
#include "common/Panel.h"

#include "common/AccessibleControl.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

TPanel::TPanel(const QString& name, QWidget* parent, QColor colour) : QFrame(parent), colour_(colour)
{
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
}

void TPanel::SetColour(const QColor& colour)
{
    if (colour_ == colour)
        return;
    colour_ = colour;
    update();
    // A lamp is heard by its colour's meaning: a screen reader hears it anew,
    // as it hears a label's new text. Any other panel's colour is no text.
    if (QAccessible::isActive() && accessibleName().isEmpty() && TAccessibleControl::Registered(this)) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TPanel::SetCaption(const QString& caption)
{
    if (caption_ == caption)
        return;
    caption_ = caption;
    update();
    // The text it paints is its name.
    if (QAccessible::isActive() && accessibleName().isEmpty()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TPanel::SetCaptionColour(const QColor& colour)
{
    captionColour_ = colour;
    update();
}

void TPanel::SetRound(bool round)
{
    round_ = round;
    update();
}

void TPanel::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const QColor fill = isEnabled() ? colour_ : colour_.darker(115);
    // An invalid colour, the constructor's default, draws no fill, so what lies behind shows
    // through.
    if (colour_.isValid() && round_) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(0x60, 0x5A, 0x56));
        p.setBrush(fill);
        p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    } else if (colour_.isValid()) {
        p.fillRect(rect(), fill);
    }
    if (!caption_.isEmpty()) {
        p.setPen(captionColour_);
        p.setFont(font());
        p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, caption_);
    }
    QFrame::paintEvent(event);
}

void TPanel::mouseReleaseEvent(QMouseEvent* event)
{
    // A release after dragging off the panel is no click. A double click gives Clicked,
    // DoubleClicked and Clicked again, since its second release comes here too.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
    QFrame::mouseReleaseEvent(event);
}

void TPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit DoubleClicked();
    QFrame::mouseDoubleClickEvent(event);
}

void SetFontColour(QWidget* widget, const QColor& colour)
{
    QPalette pal = widget->palette();
    // Labels draw their text in WindowText, edit fields in Text and buttons in ButtonText, so
    // setting all three serves any of them.
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Text, colour);
    pal.setColor(QPalette::ButtonText, colour);
    widget->setPalette(pal);
}

void SetBackgroundColour(QWidget* widget, const QColor& colour)
{
    // Without this a child widget such as a label leaves its Window colour unpainted.
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    widget->setPalette(pal);
}

QColor RgbColour(unsigned rgb)
{
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

QColor BgrColour(unsigned bgr)
{
    // The lowest byte is red: 0x00FF8000 gives red 0x00, green 0x80, blue 0xFF, where RgbColour
    // reads red 0xFF, green 0x80, blue 0x00.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

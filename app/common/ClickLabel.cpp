/*
 * Turns mouse and keyboard events into signals; Space and Enter count as clicks only after
 * MakeKeyStop has been called.
 */
#include "common/ClickLabel.h"

#include "common/AccessibleControl.h"
#include "common/FocusMark.h"

#include <QKeyEvent>
#include <QMouseEvent>

TClickLabel::TClickLabel(const QString& name, QWidget* parent) : QLabel(parent)
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
}

void TClickLabel::MakeKeyStop()
{
    // A second call would put another focus mark on the label.
    if (keyStop_)
        return;
    keyStop_ = true;
    setFocusPolicy(Qt::StrongFocus);
    new TFocusMark(this, this);
    // Read as the button it is, not as static text.
    TAccessibleControl::MakeButton(this, [this] { emit Clicked(); });
}

void TClickLabel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool press = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, so that one is masked out; Ctrl+Enter still goes
    // to QLabel.
    if (keyStop_ && press && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // A held key clicks once, but its repeats are accepted too and so do not pass to the
        // parent.
        if (!event->isAutoRepeat())
            emit Clicked();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void TClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that began here and is released outside the label is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
    QLabel::mouseReleaseEvent(event);
}

void TClickLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit DoubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

void TClickLabel::enterEvent(QEnterEvent* event)
{
    emit MouseEntered();
    QLabel::enterEvent(event);
}

void TClickLabel::leaveEvent(QEvent* event)
{
    emit MouseLeft();
    QLabel::leaveEvent(event);
}

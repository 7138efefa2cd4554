#include "common/ClickLabel.h"

#include <QMouseEvent>

TClickLabel::TClickLabel(const QString& name, QWidget* parent) : QLabel(parent)
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
}

void TClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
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

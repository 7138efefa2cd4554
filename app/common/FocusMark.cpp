/*
 * Shows a focus frame as a child widget lying over the cover, so the control's own painting stays
 * untouched. An event filter on the control, and on the cover where that is another widget, passes
 * focus changes and resizes to Follow. Follow alone decides whether the frame shows and fits it to
 * the cover; paintEvent draws its outline.
 */
#include "common/FocusMark.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>

TFocusMark::TFocusMark(QWidget* control, QWidget* cover, const QMargins& inset, TShown shown)
    : QWidget(cover), control_(control), cover_(cover), inset_(inset), shown_(shown)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    control_->installEventFilter(this);
    if (cover_ != control_)
        cover_->installEventFilter(this);
}

void TFocusMark::MarkViews(QWidget* root)
{
    for (QWidget* w : root->findChildren<QWidget*>()) {
        // StrongFocus and WheelFocus contain the TabFocus bits and pass; ClickFocus does not.
        const bool view = qobject_cast<QAbstractItemView*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                          qobject_cast<QTextEdit*>(w) || qobject_cast<QGraphicsView*>(w);
        // A combo box's list lies in a window of its own.
        if (view && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->window() == root->window())
            new TFocusMark(w, w);
    }
}

bool TFocusMark::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (watched == control_)
            Follow();
        break;
    case QEvent::Resize:
        // A hidden mark can skip the resize, as Follow fits it to the cover whenever it shows it.
        if (watched == cover_ && isVisible())
            Follow();
        break;
    default:
        break;
    }
    return false;
}

void TFocusMark::Follow()
{
    const bool on = control_->hasFocus() &&
                    (shown_ == AnyFocus || control_->window()->testAttribute(Qt::WA_KeyboardFocusChange));
    if (on) {
        setGeometry(cover_->rect().marginsRemoved(inset_));
        raise();
    }
    setVisible(on);
}

void TFocusMark::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), 2));
    p.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on its path, so an inset of 1 keeps its outer half within the
    // widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 2, 2);
}

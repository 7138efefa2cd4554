/*
 * Waits as an event filter, owned by the label, for its first Show event, then sets the drawn
 * picture and retires.
 */
#include "common/PixmapOnShow.h"

#include <QEvent>
#include <QLabel>

#include <utility>

void TPixmapOnShow::Install(QLabel* label, std::function<QPixmap()> draw)
{
    label->installEventFilter(new TPixmapOnShow(label, std::move(draw)));
}

TPixmapOnShow::TPixmapOnShow(QLabel* label, std::function<QPixmap()> draw) : QObject(label), draw_(std::move(draw)) {}

bool TPixmapOnShow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        static_cast<QLabel*>(watched)->setPixmap(draw_());
        watched->removeEventFilter(this);
        // Deletion is deferred because this object's own eventFilter is still running.
        deleteLater();
    }
    return false;
}

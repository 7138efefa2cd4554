#include "common/ShellIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QtMath>

namespace {

QPixmap DrawTabCorner(bool left, const QColor& face, const QColor& background, int height);

}  // namespace

QPixmap ShellIcon(TShellIcon kind, const QColor& colour, int size)
{
    const qreal dpr = 2.0;
    QPixmap pm(QSize(size, size) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    QPen pen(colour, qMax<qreal>(1.6, s / 14.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    switch (kind) {
    case TShellIcon::Option: {
        // A gear: eight teeth around a ring.
        const QPointF c(s / 2, s / 2);
        const qreal r1 = s * 0.30, r2 = s * 0.42;
        QPainterPath path;
        for (int i = 0; i < 16; ++i) {
            const qreal a0 = (i * 22.5 - 6) * M_PI / 180, a1 = (i * 22.5 + 6) * M_PI / 180;
            const qreal r = (i % 2 == 0) ? r2 : r1;
            const QPointF q0 = c + QPointF(std::cos(a0) * r, std::sin(a0) * r);
            const QPointF q1 = c + QPointF(std::cos(a1) * r, std::sin(a1) * r);
            if (i == 0)
                path.moveTo(q0);
            else
                path.lineTo(q0);
            path.lineTo(q1);
        }
        path.closeSubpath();
        p.drawPath(path);
        p.drawEllipse(c, s * 0.12, s * 0.12);
        break;
    }
    case TShellIcon::Information: {
        p.drawEllipse(QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8));
        p.drawLine(QPointF(s / 2, s * 0.44), QPointF(s / 2, s * 0.70));
        p.setBrush(colour);
        p.drawEllipse(QPointF(s / 2, s * 0.30), s * 0.03, s * 0.03);
        break;
    }
    case TShellIcon::FormSize: {
        const qreal a = s * 0.18, b = s * 0.82, k = s * 0.22;
        p.drawLine(QPointF(a, a), QPointF(a + k, a));
        p.drawLine(QPointF(a, a), QPointF(a, a + k));
        p.drawLine(QPointF(b, a), QPointF(b - k, a));
        p.drawLine(QPointF(b, a), QPointF(b, a + k));
        p.drawLine(QPointF(a, b), QPointF(a + k, b));
        p.drawLine(QPointF(a, b), QPointF(a, b - k));
        p.drawLine(QPointF(b, b), QPointF(b - k, b));
        p.drawLine(QPointF(b, b), QPointF(b, b - k));
        break;
    }
    case TShellIcon::Menu:
        for (qreal y : {0.3, 0.5, 0.7})
            p.drawLine(QPointF(s * 0.2, s * y), QPointF(s * 0.8, s * y));
        break;
    case TShellIcon::Cancel:
        p.drawEllipse(QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8));
        p.drawLine(QPointF(s * 0.35, s * 0.35), QPointF(s * 0.65, s * 0.65));
        p.drawLine(QPointF(s * 0.65, s * 0.35), QPointF(s * 0.35, s * 0.65));
        break;
    case TShellIcon::Badge:
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(QRectF(0, 0, s, s));
        break;
    case TShellIcon::Logo: {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        QPainterPath path;
        path.moveTo(s * 0.1, s * 0.2);
        path.lineTo(s * 0.3, s * 0.8);
        path.lineTo(s * 0.5, s * 0.35);
        path.lineTo(s * 0.7, s * 0.8);
        path.lineTo(s * 0.9, s * 0.2);
        path.lineTo(s * 0.78, s * 0.2);
        path.lineTo(s * 0.68, s * 0.52);
        path.lineTo(s * 0.5, s * 0.1);
        path.lineTo(s * 0.32, s * 0.52);
        path.lineTo(s * 0.22, s * 0.2);
        path.closeSubpath();
        p.drawPath(path);
        break;
    }
    }
    return pm;
}

QPixmap TabCorner(bool left, const QColor& face, const QColor& background, int height)
{
    // The tab rows ask for the same few corners at every selection: each is
    // drawn once and handed out shared.
    const QString key = QStringLiteral("wyk-tab-corner-%1-%2-%3-%4")
                            .arg(int(left))
                            .arg(face.rgba(), 0, 16)
                            .arg(background.rgba(), 0, 16)
                            .arg(height);
    QPixmap pm;
    if (!QPixmapCache::find(key, &pm)) {
        pm = DrawTabCorner(left, face, background, height);
        QPixmapCache::insert(key, pm);
    }
    return pm;
}

namespace {

QPixmap DrawTabCorner(bool left, const QColor& face, const QColor& background, int height)
{
    const int w = 12;
    QPixmap pm(w, height);
    pm.fill(background);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    QPainterPath path;
    if (left) {
        path.moveTo(0, height);
        path.quadTo(w, height, w, height - w);
        path.lineTo(w, height);
    } else {
        path.moveTo(w, height);
        path.quadTo(0, height, 0, height - w);
        path.lineTo(0, height);
    }
    path.closeSubpath();
    p.drawPath(path);
    return pm;
}

}  // namespace

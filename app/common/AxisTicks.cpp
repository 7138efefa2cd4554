/*
 * Chooses the tick count of value axes from their range and the plot's height, and again when
 * either changes.
 */
#include "common/AxisTicks.h"

#include <QChart>
#include <QFontMetrics>
#include <QValueAxis>

#include <cmath>
#include <vector>

void FitAxisTicks(QValueAxis* axis, double plotHeight)
{
    if (!axis)
        return;
    // The chart gives each label an equal share of the plot's height, which
    // must hold the label's line and some air above and below it.
    const double labelRoom = QFontMetrics(axis->labelsFont()).height() + 6;
    const double span = axis->max() - axis->min();
    const bool whole = span == std::round(span);
    int divisions = 1;
    // The most steps are tried first, and n steps need n + 1 labels. With span 100, height 120 and
    // labelRoom 21, 5 leaves 120 / 6 = 20, too little; 4 leaves 24, so the axis gets five ticks.
    for (int n : {5, 4, 3, 2}) {
        if ((!whole || std::llround(span) % n == 0) && plotHeight / (n + 1) >= labelRoom) {
            divisions = n;
            break;
        }
    }
    if (axis->tickType() != QValueAxis::TicksFixed)
        axis->setTickType(QValueAxis::TicksFixed);
    if (axis->tickCount() != divisions + 1)
        axis->setTickCount(divisions + 1);
}

void KeepAxisTicksFitted(QChart* chart, std::initializer_list<QValueAxis*> axes)
{
    const std::vector<QValueAxis*> fitted(axes);
    const auto fit = [fitted](const QRectF& area) {
        for (QValueAxis* axis : fitted)
            FitAxisTicks(axis, area.height());
    };
    fit(chart->plotArea());
    QObject::connect(chart, &QChart::plotAreaChanged, chart, fit);
    // A new range may divide differently at the same height, so the ticks are fitted again.
    for (QValueAxis* axis : fitted)
        QObject::connect(axis, &QValueAxis::rangeChanged, chart, [chart, fit] { fit(chart->plotArea()); });
}

#include "charts/AxisTicks.h"

#include <QChart>
#include <QFontMetrics>
#include <QValueAxis>

#include <cmath>
#include <vector>

namespace {

// The steps a reader expects on a scale, smallest first: whole numbers of
// 1, 2, 2.5 and 5 times a power of ten, up to the span.
std::vector<double> ScaleSteps(double span)
{
    std::vector<double> steps;
    for (double power = 1; power <= span; power *= 10)
        for (double m : {1.0, 2.0, 2.5, 5.0})
            if (const double step = m * power; step == std::round(step) && step <= span)
                steps.push_back(step);
    return steps;
}

bool MultipleOf(double value, double step) { return std::fabs(std::remainder(value, step)) < 1e-9 * step; }

// Sets only what changes: every change lays the chart out again, which
// fits the ticks again.
void SetTicks(QValueAxis* axis, QValueAxis::TickType type, int count, double interval = 0)
{
    if (axis->tickType() != type)
        axis->setTickType(type);
    if (type == QValueAxis::TicksFixed && axis->tickCount() != count)
        axis->setTickCount(count);
    if (type == QValueAxis::TicksDynamic) {
        if (axis->tickAnchor() != 0)
            axis->setTickAnchor(0);
        if (axis->tickInterval() != interval)
            axis->setTickInterval(interval);
    }
}

}  // namespace

void FitAxisTicks(QValueAxis* axis, double plotHeight)
{
    if (!axis)
        return;
    const double span = axis->max() - axis->min();
    if (span <= 0)
        return;
    // Two labels must stand apart by the label's line and the padding the
    // chart draws around it, or the chart shortens them.
    const double labelRoom = QFontMetrics(axis->labelsFont()).height() + 12;
    const auto fits = [&](double step) { return plotHeight * step / span >= labelRoom; };
    const std::vector<double> steps = ScaleSteps(span);
    // Best: a step that both ends of the range lie on, so they are labelled.
    for (double step : steps)
        if (fits(step) && MultipleOf(axis->min(), step) && MultipleOf(axis->max(), step)) {
            SetTicks(axis, QValueAxis::TicksFixed, int(std::lround(span / step)) + 1);
            return;
        }
    // Else round values inside the range, counted from 0.
    for (double step : steps)
        if (fits(step)) {
            SetTicks(axis, QValueAxis::TicksDynamic, 0, step);
            return;
        }
    // A chart too short for that labels the two ends only.
    SetTicks(axis, QValueAxis::TicksFixed, 2);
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
    for (QValueAxis* axis : fitted)
        QObject::connect(axis, &QValueAxis::rangeChanged, chart, [chart, fit] { fit(chart->plotArea()); });
}

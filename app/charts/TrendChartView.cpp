/*
 * Draws lines of readings against their index on a common value scale. The constructor sets up the
 * axes and creates the series; after that the methods pick a series by its index, counted from 0,
 * through Series(). Plot replaces a line's points but leaves the bottom axis alone, so a caller
 * whose number of values changes must also call SetBottomMax.
 */
#include "charts/TrendChartView.h"

#include "charts/AxisTicks.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include "monitor/ReadingHistory.h"

#include <algorithm>

TTrendChartView::TTrendChartView(const QString& name, QWidget* parent, int seriesCount, double yMin, double yMax)
    : QChartView(parent)
{
    setObjectName(name);
    // It shows readings; the keyboard operates nothing there, so Tab passes it by.
    setFocusPolicy(Qt::NoFocus);
    auto* chart = new QChart();
    chart->legend()->hide();
    chart->setBackgroundBrush(QColor(0xF0, 0xF0, 0xF0));
    chart->setPlotAreaBackgroundBrush(Qt::white);
    chart->setPlotAreaBackgroundVisible(true);
    chart->setMargins(QMargins(0, 5, 0, 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    setChart(chart);
    setRenderHint(QPainter::Antialiasing, false);

    bottom_ = new QValueAxis(chart);
    // X is a reading's index, so a full history of n readings runs from 0 to n - 1 and its last
    // one lies on the right edge.
    bottom_->setRange(0, double(kMonitorHistoryLength - 1));
    bottom_->setLabelsVisible(false);
    bottom_->setTickCount(2);
    chart->addAxis(bottom_, Qt::AlignBottom);
    left_ = new QValueAxis(chart);
    right_ = new QValueAxis(chart);
    for (QValueAxis* axis : {left_, right_}) {
        axis->setRange(yMin, yMax);
        axis->setMinorTickCount(1);
        axis->setLabelFormat("%d");
    }
    chart->addAxis(left_, Qt::AlignLeft);
    chart->addAxis(right_, Qt::AlignRight);
    KeepAxisTicksFitted(chart, {left_, right_});
    for (int i = 0; i < seriesCount; ++i) {
        auto* series = new QLineSeries(chart);
        series->setColor(QColor(0x00, 0x80, 0x00));
        series->setUseOpenGL(false);
        chart->addSeries(series);
        series->attachAxis(bottom_);
        // The lines are scaled by the left axis alone. The right one only repeats its range, so a
        // change of range must be made to both.
        series->attachAxis(left_);
        series_.push_back(series);
    }
}

void TTrendChartView::NameSeries(int index, const QString& objectName, const QString& name)
{
    Series(index)->setObjectName(objectName);
    Series(index)->setName(name);
}

void TTrendChartView::SetValueTitle(const QString& title)
{
    for (QValueAxis* axis : {left_, right_})
        axis->setTitleText(title);
}

void TTrendChartView::SetSeriesColour(int index, const QColor& colour) { Series(index)->setColor(colour); }

// Hiding keeps the points, and Plot still fills a hidden series, so it shows its latest values
// once active again.
void TTrendChartView::SetSeriesActive(int index, bool active) { Series(index)->setVisible(active); }

void TTrendChartView::SetBottomMax(double last) { bottom_->setRange(0, last); }

void TTrendChartView::ClearSeries(int index) { Series(index)->clear(); }

void TTrendChartView::Plot(int index, const std::vector<double>& values)
{
    QList<QPointF> points;
    if (values.size() <= kMostPlottedPoints) {
        points.reserve(qsizetype(values.size()));
        for (size_t x = 0; x < values.size(); ++x)
            points.append(QPointF(double(x), values[x]));
    } else {
        // Far more points than the chart has pixels: each span keeps its
        // lowest and highest point, in X order, so the line looks the same.
        const size_t spans = kMostPlottedPoints / 2;
        // Rounded up, so that the values never need more than that many spans. Were the limit
        // 1000, 1201 values would give 500 spans and a span of (1201 + 499) / 500 = 3: 400 full
        // ones and a last one of a single value, 801 points in all.
        const size_t span = (values.size() + spans - 1) / spans;
        points.reserve(qsizetype(2 * spans));
        for (size_t from = 0; from < values.size(); from += span) {
            const size_t to = std::min(from + span, values.size());
            const auto [low, high] = std::minmax_element(values.begin() + long(from), values.begin() + long(to));
            const size_t lowX = size_t(low - values.begin()), highX = size_t(high - values.begin());
            points.append(QPointF(double(std::min(lowX, highX)), values[std::min(lowX, highX)]));
            // The two are the same only in a span of one value: minmax_element gives the first
            // lowest and the last highest, so a flat span yields its two ends.
            if (lowX != highX)
                points.append(QPointF(double(std::max(lowX, highX)), values[std::max(lowX, highX)]));
        }
    }
    Series(index)->replace(points);
}

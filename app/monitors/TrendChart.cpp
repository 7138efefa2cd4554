#include "monitors/TrendChart.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include "monitor/ReadingHistory.h"

TTrendChart::TTrendChart(const QString& name, QWidget* parent, int seriesCount, double yMin, double yMax)
    : QChartView(parent)
{
    setObjectName(name);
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
    bottom_->setRange(0, double(kMonitorHistoryLength - 1));
    bottom_->setLabelsVisible(false);
    bottom_->setTickCount(2);
    chart->addAxis(bottom_, Qt::AlignBottom);
    auto* left = new QValueAxis(chart);
    auto* right = new QValueAxis(chart);
    for (QValueAxis* axis : {left, right}) {
        axis->setRange(yMin, yMax);
        axis->setMinorTickCount(1);
        axis->setLabelFormat("%d");
    }
    chart->addAxis(left, Qt::AlignLeft);
    chart->addAxis(right, Qt::AlignRight);
    for (int i = 0; i < seriesCount; ++i) {
        auto* series = new QLineSeries(chart);
        series->setColor(QColor(0x00, 0x80, 0x00));
        series->setUseOpenGL(false);
        chart->addSeries(series);
        series->attachAxis(bottom_);
        series->attachAxis(left);
        series_.push_back(series);
    }
}

void TTrendChart::SetSeriesColour(int index, const QColor& colour) { Series(index)->setColor(colour); }

void TTrendChart::SetSeriesActive(int index, bool active) { Series(index)->setVisible(active); }

void TTrendChart::SetBottomMax(double last) { bottom_->setRange(0, last); }

void TTrendChart::ClearSeries(int index) { Series(index)->clear(); }

void TTrendChart::Plot(int index, const std::vector<double>& values)
{
    QList<QPointF> points;
    points.reserve(qsizetype(values.size()));
    for (size_t x = 0; x < values.size(); ++x)
        points.append(QPointF(double(x), values[x]));
    Series(index)->replace(points);
}

// The trend chart of the monitor and logging dialogs, drawn with Qt Charts.
#pragma once

#include "monitors/TrendChart.h"

#include <QChartView>

class QValueAxis;

class TTrendChartView final : public QChartView, public TTrendChart {
    Q_OBJECT
public:
    TTrendChartView(const QString& name, QWidget* parent, int seriesCount, double yMin, double yMax);

    QWidget* Widget() override { return this; }
    int SeriesCount() const override { return int(series_.size()); }
    // at() throws std::out_of_range for an index without a series; a negative one turns into a
    // huge size_t and throws too.
    QLineSeries* Series(int index) const override { return series_.at(size_t(index)); }
    void NameSeries(int index, const QString& objectName, const QString& name) override;
    void SetSeriesColour(int index, const QColor& colour) override;
    void SetValueTitle(const QString& title) override;
    void SetSeriesActive(int index, bool active) override;
    void SetBottomMax(double last) override;
    void ClearSeries(int index) override;
    void Plot(int index, const std::vector<double>& values) override;

private:
    // In order of index. The chart owns the series; these only point to them.
    std::vector<QLineSeries*> series_;
    QValueAxis* bottom_ = nullptr;
    QValueAxis* left_ = nullptr;
    // Shows the same range as left_; no series is attached to it.
    QValueAxis* right_ = nullptr;
};

// A chart of a monitor or logging dialog: line series over fixed vertical
// axes (left and right alike) and a bottom axis without labels. A series'
// points are replaced in one call, at X values 0, 1, 2 and on. The vertical
// axes label round steps of their range, as fine as the chart's height has
// room for, so that no label is shortened.
#pragma once

#include <QChartView>
#include <QColor>

#include <vector>

class QLineSeries;
class QValueAxis;

class TTrendChart final : public QChartView {
    Q_OBJECT
public:
    TTrendChart(const QString& name, QWidget* parent, int seriesCount, double yMin, double yMax);

    int SeriesCount() const { return int(series_.size()); }
    QLineSeries* Series(int index) const { return series_.at(size_t(index)); }
    void SetSeriesColour(int index, const QColor& colour);
    // The title of both vertical axes (the unit of the logging charts, "[C]").
    void SetValueTitle(const QString& title);
    // An inactive series draws nothing.
    void SetSeriesActive(int index, bool active);
    // The bottom axis runs from 0 to last (the number of points less one).
    void SetBottomMax(double last);
    void ClearSeries(int index);
    // The series' points become the values, at X 0 to values.size() - 1.
    // Beyond kMostPlottedPoints values (a long logging window) only the lowest
    // and highest point of each of kMostPlottedPoints / 2 spans are kept.
    void Plot(int index, const std::vector<double>& values);
    static constexpr size_t kMostPlottedPoints = 2048;

private:
    std::vector<QLineSeries*> series_;
    QValueAxis* bottom_ = nullptr;
    QValueAxis* left_ = nullptr;
    QValueAxis* right_ = nullptr;
};

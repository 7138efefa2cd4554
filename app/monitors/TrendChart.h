// A chart of a monitor or logging dialog: line series over fixed vertical
// axes (left and right alike) and a bottom axis without labels. A series'
// points are replaced in one call, at X values 0, 1, 2 and on. The vertical
// axes label round steps of their range, as fine as the chart's height has
// room for, so that no label is shortened.
//
// The chart is a widget of the chart library (common/ChartLibrary.h): a
// dialog holds it through this interface and places it through Widget().
#pragma once

#include <QColor>
#include <QString>

#include <cstddef>
#include <vector>

class QLineSeries;
class QWidget;

class TTrendChart {
public:
    // A chart of seriesCount series over yMin to yMax, a child of parent
    // (which owns it; without a parent the caller deletes it). Loads the
    // chart library on the first call; throws std::runtime_error when it
    // cannot be loaded.
    static TTrendChart* Make(const QString& name, QWidget* parent, int seriesCount, double yMin, double yMax);

    virtual ~TTrendChart() = default;
    // The chart's widget, named name.
    virtual QWidget* Widget() = 0;

    virtual int SeriesCount() const = 0;
    // The series for reading back what it shows.
    virtual QLineSeries* Series(int index) const = 0;
    // The series' object name and its name.
    virtual void NameSeries(int index, const QString& objectName, const QString& name) = 0;
    virtual void SetSeriesColour(int index, const QColor& colour) = 0;
    // The title of both vertical axes (the unit of the logging charts, "[C]").
    virtual void SetValueTitle(const QString& title) = 0;
    // An inactive series draws nothing.
    virtual void SetSeriesActive(int index, bool active) = 0;
    // The bottom axis runs from 0 to last (the number of points less one).
    virtual void SetBottomMax(double last) = 0;
    virtual void ClearSeries(int index) = 0;
    // The series' points become the values, at X 0 to values.size() - 1.
    // Beyond kMostPlottedPoints values (a long logging window) only the lowest
    // and highest point of each of kMostPlottedPoints / 2 spans are kept.
    virtual void Plot(int index, const std::vector<double>& values) = 0;
    static constexpr std::size_t kMostPlottedPoints = 2048;
};

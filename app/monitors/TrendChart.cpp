/*
 * Hands chart creation to the chart library that LoadedChartLibrary supplies, arguments unchanged.
 */
#include "monitors/TrendChart.h"

#include "common/ChartLibrary.h"

TTrendChart* TTrendChart::Make(const QString& name, QWidget* parent, int seriesCount, double yMin, double yMax)
{
    return LoadedChartLibrary().MakeTrendChart(name, parent, seriesCount, yMin, yMax);
}

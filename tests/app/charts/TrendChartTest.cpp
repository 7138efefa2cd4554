// A chart given a long logging window keeps each span's extremes at their
// own X values; a short one keeps every point.
#include "support/GuiTestApp.h"

#include "monitors/TrendChart.h"

#include <QLineSeries>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace TrendChartTest {

TEST(TrendChart, ALongWindowKeepsEachSpansLowestAndHighestPoint)
{
    GuiTestApp();
    const std::unique_ptr<TTrendChart> made(TTrendChart::Make("Chart", nullptr, 1, 0, 50));
    TTrendChart& chart = *made;
    std::vector<double> values(28800, 30);
    values[0] = 0;  // slots not filled yet
    values[12345] = 255;
    values[12346] = 10;
    values[28799] = 44;
    chart.Plot(0, values);
    const QList<QPointF> points = chart.Series(0)->points();
    EXPECT_LE(size_t(points.size()), TTrendChart::kMostPlottedPoints);
    EXPECT_TRUE(std::is_sorted(points.begin(), points.end(),
                               [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); }));
    for (const QPointF& p : {QPointF(0, 0), QPointF(12345, 255), QPointF(12346, 10), QPointF(28799, 44)})
        EXPECT_TRUE(points.contains(p)) << p.x();

    chart.Plot(0, std::vector<double>(60, 7));
    EXPECT_EQ(chart.Series(0)->points().size(), 60);
    EXPECT_EQ(chart.Series(0)->points().back(), QPointF(59, 7));
}

}  // namespace TrendChartTest

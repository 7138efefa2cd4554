// A value axis labels round steps as fine as the chart's height has room
// for: a step both ends lie on first, else round values inside the range,
// else only the two ends.
#include "support/GuiTestApp.h"

#include "charts/AxisTicks.h"

#include <QFontMetrics>
#include <QValueAxis>

#include <gtest/gtest.h>

namespace AxisTicksTest {

struct TTicksCase {
    double Min, Max;
    double Labels;  // the plot's height in label spacings (a label with its padding)
    QValueAxis::TickType Type;
    int Count;        // fixed ticks
    double Interval;  // dynamic ticks
};

TEST(AxisTicks, RoundStepsAsFineAsTheHeightHolds)
{
    GuiTestApp();
    const TTicksCase cases[] = {
        {0, 50, 5.1, QValueAxis::TicksFixed, 6, 0},       // 0, 10, ... 50
        {0, 50, 2.1, QValueAxis::TicksFixed, 3, 0},       // 0, 25, 50
        {-20, 120, 7.1, QValueAxis::TicksFixed, 8, 0},    // -20, 0, 20, ... 120
        {-20, 120, 5.7, QValueAxis::TicksDynamic, 0, 25}, // 0, 25, ... 100
        {-20, 120, 3.1, QValueAxis::TicksDynamic, 0, 50}, // 0, 50, 100
        {0, 60, 2.5, QValueAxis::TicksDynamic, 0, 25},    // 0, 25, 50
        {0, 250, 5.1, QValueAxis::TicksFixed, 6, 0},      // 0, 50, ... 250
        {0, 50, 0.5, QValueAxis::TicksFixed, 2, 0},       // the ends only
    };
    for (const TTicksCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Min << ".." << c.Max << " in " << c.Labels << " label spacings");
        QValueAxis axis;
        axis.setRange(c.Min, c.Max);
        const double labelRoom = QFontMetrics(axis.labelsFont()).height() + 12;
        FitAxisTicks(&axis, c.Labels * labelRoom);
        EXPECT_EQ(axis.tickType(), c.Type);
        if (c.Type == QValueAxis::TicksFixed) {
            EXPECT_EQ(axis.tickCount(), c.Count);
        } else {
            EXPECT_EQ(axis.tickAnchor(), 0);
            EXPECT_EQ(axis.tickInterval(), c.Interval);
        }
    }
}

}  // namespace AxisTicksTest

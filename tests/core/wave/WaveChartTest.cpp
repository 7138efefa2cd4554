#include "wave/WaveChart.h"

#include "support/ScriptedPrompt.h"
#include "wave/DischargeWaveFormEditCore.h"
#include "wave/WaveEditing.h"
#include "wave/WaveTexts.h"

#include <gtest/gtest.h>

namespace WaveChartTest {

// A zeroed grid of the model with the wave type chosen and the given times and
// voltages in state columns 1 on.
TWaveGridModel Grid(const std::string& model, int waveType, const std::vector<std::string>& times,
                    const std::vector<std::string>& voltages = {})
{
    TWaveGridModel g;
    ResetWaveGridTitles(g, model);
    ZeroWaveGrid(g);
    g.WaveType.SetIndex(waveType);
    for (size_t i = 0; i < times.size(); ++i)
        g.SetCell(static_cast<int>(i) + 1, WaveRowTime, times[i]);
    for (size_t i = 0; i < voltages.size(); ++i)
        g.SetCell(static_cast<int>(i) + 1, WaveRowVoltage, voltages[i]);
    return g;
}

TWaveChartOutput Output(TWaveGridModel& g, const std::string& model = "KX-5812")
{
    TWaveChartOutput out;
    std::string error;
    EXPECT_EQ(RunWaveChartOutput(g, model, out, error), WaveDone) << error;
    return out;
}

TEST(WaveChart, PlotCountStopsAtTheFirstZeroTime)
{
    struct Case {
        std::vector<std::string> times;
        int plotCount;
    };
    const Case cases[] = {
        {{"1.00", "2.00", "0.00", "5.00"}, 2},
        {{"0", "1.00"}, 0},
        {{"0.5", "1.0", "1.5"}, 3},
    };
    for (const Case& c : cases) {
        TWaveGridModel g = Grid("KX-5812", 2, c.times);
        const TWaveChartOutput out = Output(g);
        EXPECT_EQ(out.PlotCount, c.plotCount);
        EXPECT_EQ(WaveStateRangeItems(out.PlotCount).size(), size_t(c.plotCount + 1));
        EXPECT_EQ(out.Wave.size(), size_t(c.plotCount + 1));
        for (const TWavePoints& steps : out.Steps)
            EXPECT_EQ(steps.size(), size_t(2 * c.plotCount));
    }
    EXPECT_EQ(WaveStateRangeItems(2), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(WaveStateRangeItems(0), (std::vector<std::string>{"0"}));
}

TEST(WaveChart, WaveformAndStepsFollowTheGrid)
{
    TWaveGridModel g = Grid("KX-5812", 2, {"1.00", "2.50", "0"}, {"10.00", "-5.25"});
    g.SetCell(1, WaveRowLat, "1");
    g.SetCell(2, WaveRowDRec, "1");
    const TWaveChartOutput out = Output(g);
    EXPECT_EQ(out.BaseLine, (TWavePoints{{0, 0}, {1.0, 0}, {2.5, 0}}));
    EXPECT_EQ(out.Wave, (TWavePoints{{0, 10.0}, {1.0, 10.0}, {2.5, -5.25}}));
    EXPECT_EQ(out.Steps[0], (TWavePoints{{0, 1}, {1.0, 1}, {1.0, 0}, {2.5, 0}}));
    EXPECT_EQ(out.Steps[1], (TWavePoints{{0, 0}, {1.0, 0}, {1.0, 0}, {2.5, 0}}));
    EXPECT_EQ(out.Steps[3], (TWavePoints{{0, 0}, {1.0, 0}, {1.0, 1}, {2.5, 1}}));

    // A first time of 0: the two points at time 0 only.
    TWaveGridModel first = Grid("KX-5812", 2, {"0", "1.00"}, {"3.00"});
    const TWaveChartOutput none = Output(first);
    EXPECT_EQ(none.BaseLine, (TWavePoints{{0, 0}}));
    EXPECT_EQ(none.Wave, (TWavePoints{{0, 3.0}}));
    TWaveGuides guides;
    std::string error;
    ASSERT_TRUE(WaveSelectionGuides(first, none.PlotCount, 1, guides, error));
    EXPECT_TRUE(guides.Piece.empty() && guides.WaveBegin.empty() && guides.FlagEnd.empty());
}

TEST(WaveChart, CommonStateNamesTheFirstEarlierStateOfTheSameSlope)
{
    // Durations and voltage steps (1, 0), (1, +5), (2, 0), (1, +5), (2, 0).
    TWaveGridModel g = Grid("KX-5812", 2, {"1.00", "2.00", "4.00", "5.00", "7.00"},
                            {"0.00", "5.00", "5.00", "10.00", "10.00"});
    g.SetCell(7, WaveRowCommonState, "keep");  // after the plotted states: untouched
    g.SetCell(6, WaveRowTime, "0");
    Output(g);
    std::vector<std::string> row;
    for (int c = 1; c <= 5; ++c)
        row.push_back(g.Cell(c, WaveRowCommonState));
    EXPECT_EQ(row, (std::vector<std::string>{"0", "0", "0", "2", "0"}));
    EXPECT_EQ(g.Cell(7, WaveRowCommonState), "keep");
}

TEST(WaveChart, FlagChartsOfAllStatesAndOfAnEightStateType)
{
    // 128 states with non-zero times for M-352's 128-state types.
    std::vector<std::string> times;
    for (int c = 1; c <= 128; ++c)
        times.push_back(std::to_string(c) + ".00");
    TWaveGridModel all = Grid("M-352", 6, times);
    const TWaveChartOutput full = Output(all, "M-352");
    EXPECT_EQ(full.PlotCount, 128);
    for (const TWavePoints& steps : full.Steps)
        EXPECT_EQ(steps.size(), 256u);
    EXPECT_EQ(full.Steps[0][255], (TWavePoint{128.0, 0}));

    // An 8-state type: hidden columns that still hold times are drawn on the
    // waveform; their flag points lie at time 0 and value 0.
    TWaveGridModel eight = Grid("M-352", 0, times);
    eight.SetCell(10, WaveRowLat, "1");
    const TWaveChartOutput part = Output(eight, "M-352");
    EXPECT_EQ(part.PlotCount, 128);
    EXPECT_EQ(part.Wave.size(), 129u);
    EXPECT_EQ(part.Steps[0].size(), 256u);
    EXPECT_EQ(part.Steps[0][15], (TWavePoint{8.0, 0}));
    for (size_t i = 16; i < 256; ++i)
        EXPECT_EQ(part.Steps[0][i], (TWavePoint{0, 0})) << i;
}

TEST(WaveChart, StepPointsPastTheGridColumnsAreZero)
{
    // Another model's grid holds 52 states; the builder lays out 128 from
    // arrays that hold 0 past the 52nd.
    std::vector<std::string> times;
    for (int c = 1; c <= 52; ++c)
        times.push_back(std::to_string(c));
    TWaveGridModel g = Grid("KX-5812", 3, times);
    for (int c = 1; c <= 52; ++c)
        g.SetCell(c, WaveRowCh, "1");
    const TWaveChartOutput out = Output(g);
    ASSERT_EQ(out.Steps[2].size(), 104u);
    EXPECT_EQ(out.Steps[2][103], (TWavePoint{52.0, 1}));

    std::array<double, kWaveStepSlots> x;
    std::array<int32_t, kWaveStepSlots> y;
    x.fill(9);
    y.fill(9);
    const double t[] = {1.5, 3.0};
    const int32_t v[] = {1, 0};
    BuildWaveStepPoints(2, t, v, x, y);
    EXPECT_EQ((std::vector<double>(x.begin(), x.begin() + 5)), (std::vector<double>{0, 1.5, 1.5, 3.0, 0}));
    EXPECT_EQ((std::vector<int32_t>(y.begin(), y.begin() + 5)), (std::vector<int32_t>{1, 1, 0, 0, 0}));
    EXPECT_EQ(x[255], 0.0);
}

TEST(WaveChart, NoWaveTypeOrABadCellEndsTheOutput)
{
    TScriptedPrompt prompt;
    TWaveGridModel g = Grid("KX-5812", -1, {"1.00"});
    TWaveChartOutput out;
    std::string error;
    EXPECT_EQ(RunWaveChartOutput(g, "KX-5812", out, error), WaveIncomplete);
    ASSERT_EQ(prompt.Boxes().size(), 1u);
    EXPECT_EQ(prompt.Boxes()[0].text, kWaveTextChooseType);
    EXPECT_EQ(prompt.Boxes()[0].caption, kWaveTextCaption);
    EXPECT_EQ(prompt.Boxes()[0].flags, unsigned(MB_OK | MB_ICONQUESTION));
    EXPECT_TRUE(out.Wave.empty());

    // A flag that is no number: the waveform stays drawn, the flags stop
    // there and the common states are not written.
    TWaveGridModel bad = Grid("KX-5812", 2, {"1.00", "2.00"}, {"1", "2"});
    bad.SetCell(1, WaveRowCommonState, "7");
    bad.SetCell(2, WaveRowNchg, "x");
    EXPECT_EQ(RunWaveChartOutput(bad, "KX-5812", out, error), WaveFailed);
    EXPECT_EQ(error, "'x' は整数ではありません");
    EXPECT_EQ(out.Wave.size(), 3u);
    EXPECT_EQ(out.Steps[0].size(), 4u);
    EXPECT_TRUE(out.Steps[1].empty());
    EXPECT_EQ(bad.Cell(1, WaveRowCommonState), "7");

    // A time that is no number: nothing is drawn.
    TWaveGridModel time = Grid("KX-5812", 2, {"1,5"});
    EXPECT_EQ(RunWaveChartOutput(time, "KX-5812", out, error), WaveFailed);
    EXPECT_EQ(error, "'1,5' は浮動小数点数ではありません");
    EXPECT_TRUE(out.BaseLine.empty());

    // A voltage that draws but is no integer in hundredths stops the common
    // states; the message quotes the rewritten text.
    TWaveGridModel exponent = Grid("KX-5812", 2, {"1.00", "2.00"}, {"1e1", "2"});
    EXPECT_EQ(RunWaveChartOutput(exponent, "KX-5812", out, error), WaveFailed);
    EXPECT_EQ(error, "'1e100' は整数ではありません");
}

TEST(WaveChart, GuidesMarkTheSelectedState)
{
    TWaveGridModel g = Grid("KX-5812", 2, {"1.00", "3.00", "4.00"}, {"5.00", "-2.00", "8.00"});
    std::string error;
    TWaveGuides guides;
    ASSERT_TRUE(WaveSelectionGuides(g, 3, 2, guides, error));
    EXPECT_EQ(guides.Piece, (TWavePoints{{1, 5}, {3, -2}}));
    EXPECT_EQ(guides.WaveBegin, (TWavePoints{{1, -2}, {1, 8}}));
    EXPECT_EQ(guides.WaveEnd, (TWavePoints{{3, -2}, {3, 8}}));
    EXPECT_EQ(guides.FlagBegin, (TWavePoints{{1, 0}, {1, 2}}));
    EXPECT_EQ(guides.FlagEnd, (TWavePoints{{3, 0}, {3, 2}}));

    ASSERT_TRUE(WaveSelectionGuides(g, 3, 1, guides, error));
    EXPECT_EQ(guides.Piece, (TWavePoints{{0, 5}, {1, 5}}));
    EXPECT_EQ(guides.WaveBegin, (TWavePoints{{0, -2}, {0, 8}}));

    // Past the plotted states: no guides.
    ASSERT_TRUE(WaveSelectionGuides(g, 2, 3, guides, error));
    EXPECT_TRUE(guides.Piece.empty());
}

TEST(WaveChart, ZoomRangeOfAStateRange)
{
    const TWaveGridModel g = Grid("KX-5812", 2, {"1.00", "2.50", "4.00"});
    struct Case {
        const char* begin;
        const char* end;
        bool zoom;
        double minimum, maximum;
    };
    const Case cases[] = {
        {"0", "3", true, 0, 4.0},
        {"1", "2", true, 1.0, 2.5},
        {"2", "2", false, 0, 0},
        {"3", "1", false, 0, 0},
        {"", "2", false, 0, 0},
        {"1", "", false, 0, 0},
    };
    for (const Case& c : cases) {
        double minimum = -1, maximum = -1;
        EXPECT_EQ(WaveZoomRange(g, c.begin, c.end, minimum, maximum), c.zoom) << c.begin << "-" << c.end;
        if (c.zoom) {
            EXPECT_EQ(minimum, c.minimum);
            EXPECT_EQ(maximum, c.maximum);
        }
    }
}

}  // namespace WaveChartTest

#include "monitor/ReadingHistory.h"
#include "monitor/TempMonitorRules.h"

#include "settings/ModelData.h"

#include <gtest/gtest.h>

namespace TempMonitorRulesTest {

constexpr int kButtonW = 80, kButtonH = 30;

TEST(ReadingHistory, PushShiftsTowardsTheStartAndResetZeroes)
{
    TReadingHistory<uint8_t> history;
    for (int i = 1; i <= 3; ++i)
        history.Push(uint8_t(i));
    EXPECT_EQ(history[96], 0);
    EXPECT_EQ(history[97], 1);
    EXPECT_EQ(history[98], 2);
    EXPECT_EQ(history[99], 3);
    for (int i = 0; i < 100; ++i)
        history.Push(0xFF);
    EXPECT_EQ(history[0], 0xFF);  // raw no-data readings are kept
    history.Reset();
    for (uint8_t v : history)
        EXPECT_EQ(v, 0);
}

TEST(TempMonitorRules, LabelTextsAndPlottedValues)
{
    EXPECT_EQ(HeadTempText(35), "35");
    EXPECT_EQ(HeadTempText(0), "0");
    EXPECT_EQ(HeadTempText(254), "254");
    EXPECT_EQ(HeadTempText(0xFF), "-");

    EXPECT_EQ(HeaterTempText(70), "70");
    EXPECT_EQ(HeaterTempText(0xFFFF), "");
    EXPECT_EQ(HeaterTempPlot(70), 70.0);
    EXPECT_EQ(HeaterTempPlot(0xFFFF), 0.0);

    EXPECT_EQ(AirknifeTempText(300), "300");
    EXPECT_EQ(AirknifeTempText(0), "0");
    EXPECT_EQ(AirknifeTempText(0xFFFF), "-");

    EXPECT_EQ(UvTempText(-5), "-5");
    EXPECT_EQ(UvTempText(130), "130");
    EXPECT_EQ(UvTempText(-1), "-");
    EXPECT_EQ(UvTempPlot(-5), -5.0);
    EXPECT_EQ(UvTempPlot(-1), 0.0);
}

TEST(TempMonitorRules, ModelNumbersOfMissingOrOddModels)
{
    const TMonitorModelNumbers none = MonitorModelNumbers(nullptr);
    EXPECT_EQ(none.HeadCount, 0);
    EXPECT_EQ(none.SeriesCode, 0);
    EXPECT_EQ(none.HeaterLayout, 0);
    EXPECT_EQ(none.ModelNumber, 0);

    struct Case {
        const char* heads;
        const char* series;
        uint8_t layout;
        int wantHeads, wantSeries, wantLayout;
    };
    for (const Case& c : {Case{"4", "6", 8, 4, 6, 8}, Case{"x", "", 0, 0, 0, 0}, Case{"-3", "7a", 0xFF, 0, 0, -1},
                          Case{"16", "20", 3, 12, 20, 3}}) {
        TModelData model;
        model.HeadCount = c.heads;
        model.SeriesCode = c.series;
        model.HeaterShiftFlag = c.layout;
        const TMonitorModelNumbers n = MonitorModelNumbers(&model);
        EXPECT_EQ(n.HeadCount, c.wantHeads) << c.heads;
        EXPECT_EQ(n.SeriesCode, c.wantSeries) << c.series;
        EXPECT_EQ(n.HeaterLayout, c.wantLayout) << int(c.layout);
    }
}

TEST(TempMonitorRules, HeadMonitorSizeAndPanelsByHeadCount)
{
    struct Case {
        int heads;
        int clientW, clientH;
        int buttonTop, buttonLeft;
        std::vector<TMonitorRect> panels;
    };
    const std::vector<Case> cases = {
        {0, 800, 50, 10, 710, {}},
        {1, 400, 170, 130, 310, {{0, 0, 400, 120}}},
        {2, 800, 170, 130, 710, {{0, 0, 400, 120}, {400, 0, 400, 120}}},
        {4, 800, 290, 250, 710, {{0, 0, 400, 120}, {400, 0, 400, 120}, {0, 120, 400, 120}, {400, 120, 400, 120}}},
    };
    for (const Case& c : cases) {
        const THeadMonitorSize size = HeadMonitorShowSize(c.heads, kButtonH);
        EXPECT_EQ(size.ClientWidth, c.clientW) << c.heads;
        EXPECT_EQ(size.ClientHeight, c.clientH) << c.heads;
        const THeadMonitorLayout layout = HeadMonitorLayout(c.heads, size.ClientWidth, size.ClientHeight, kButtonW, kButtonH);
        EXPECT_EQ(layout.Panels, c.panels) << c.heads;
        EXPECT_EQ(layout.ButtonTop, c.buttonTop) << c.heads;
        EXPECT_EQ(layout.ButtonLeft, c.buttonLeft) << c.heads;
    }
    // Twelve heads: six rows, the last pair at top 600.
    const THeadMonitorSize twelve = HeadMonitorShowSize(12, kButtonH);
    EXPECT_EQ(twelve.ClientWidth, 800);
    EXPECT_EQ(twelve.ClientHeight, 770);
    const THeadMonitorLayout layout12 = HeadMonitorLayout(12, 800, 770, kButtonW, kButtonH);
    ASSERT_EQ(layout12.Panels.size(), 12u);
    EXPECT_EQ(layout12.Panels[11], (TMonitorRect{400, 600, 400, 120}));
    EXPECT_EQ(layout12.ButtonTop, 730);
    EXPECT_EQ(layout12.ButtonLeft, 710);
}

TEST(TempMonitorRules, HeadMonitorStretchesPanelsWhenEnlarged)
{
    const THeadMonitorLayout layout = HeadMonitorLayout(4, 800, 530, kButtonW, kButtonH);
    ASSERT_EQ(layout.Panels.size(), 4u);
    EXPECT_EQ(layout.Panels[0], (TMonitorRect{0, 0, 400, 240}));
    EXPECT_EQ(layout.Panels[3], (TMonitorRect{400, 240, 400, 240}));
    EXPECT_EQ(layout.ButtonTop, 490);
}

TEST(TempMonitorRules, HeaterGroupCaptionsBySeries)
{
    using C = std::array<std::string, kHeaterGroups>;
    const C standard{" Pre ", " Platen ", " After "};
    const std::vector<std::pair<int, C>> cases = {
        {3, {"", "", ""}},
        {6, standard}, {11, standard}, {18, standard}, {23, standard}, {24, standard},
        {15, {" Upper ", " Lower ", " After "}},
        {20, {" Pre ", " Platen ", " Dry "}}, {21, {" Pre ", " Platen ", " Dry "}}, {22, {" Pre ", " Platen ", " Dry "}},
        {0, standard}, {7, standard}, {-4, standard},
    };
    for (const auto& [series, captions] : cases)
        EXPECT_EQ(HeaterGroupCaptions(series), captions) << series;
}

TEST(TempMonitorRules, HeaterThermistorsAndStackingByLayoutCode)
{
    using A = std::array<int, kHeaterGroups>;
    struct Case {
        int code;
        A counts;
        A tops140, tops150;
        int clientHeight;
    };
    const std::vector<Case> cases = {
        {0, {0, 0, 0}, {-1, -1, -1}, {-1, -1, -1}, 50},
        {1, {0, 0, 2}, {-1, -1, 0}, {-1, -1, 0}, 190},
        {2, {0, 3, 3}, {-1, 0, 140}, {-1, 0, 150}, 330},
        {3, {0, 4, 4}, {-1, 0, 140}, {-1, 0, 150}, 330},
        {4, {1, 1, 0}, {0, 140, -1}, {0, 150, -1}, 330},
        {5, {1, 2, 1}, {0, 140, 280}, {0, 150, 300}, 470},
        {6, {2, 2, 2}, {0, 140, 280}, {0, 150, 300}, 470},
        {7, {4, 4, 0}, {0, 140, -1}, {0, 150, -1}, 330},
        {8, {4, 4, 4}, {0, 140, 280}, {0, 150, 300}, 470},
        {-1, {4, 4, 4}, {0, 140, 280}, {0, 150, 300}, 470},
        {127, {4, 4, 4}, {0, 140, 280}, {0, 150, 300}, 470},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HeaterThermistorCounts(c.code), c.counts) << c.code;
        EXPECT_EQ(HeaterGroupTops(c.counts, 140), c.tops140) << c.code;
        EXPECT_EQ(HeaterGroupTops(c.counts, 150), c.tops150) << c.code;
        EXPECT_EQ(HeaterMonitorClientHeight(c.counts, kButtonH), c.clientHeight) << c.code;
    }
}

TEST(TempMonitorRules, HeaterGroupsShareTheHeightOnResize)
{
    const THeaterGroupsLayout three = HeaterGroupsLayout({4, 4, 4}, 800, 500, kButtonW, kButtonH);
    EXPECT_EQ(three.PanelHeight, 450);
    EXPECT_EQ(three.Groups[0], (TMonitorRect{0, 0, 800, 150}));
    EXPECT_EQ(three.Groups[2], (TMonitorRect{0, 300, 800, 150}));
    EXPECT_EQ(three.ButtonTop, 460);

    const THeaterGroupsLayout two = HeaterGroupsLayout({0, 4, 4}, 800, 331, kButtonW, kButtonH);
    EXPECT_EQ(two.Groups[0].Height, 0);
    EXPECT_EQ(two.Groups[1], (TMonitorRect{0, 0, 800, 140}));
    EXPECT_EQ(two.Groups[2], (TMonitorRect{0, 140, 800, 140}));

    const THeaterGroupsLayout none = HeaterGroupsLayout({0, 0, 0}, 800, 50, kButtonW, kButtonH);
    EXPECT_EQ(none.PanelHeight, 0);
    EXPECT_EQ(none.ButtonTop, 10);
    EXPECT_EQ(none.ButtonLeft, 710);
}

TEST(TempMonitorRules, StackedPanelsOfTheAirknifeAndUvMonitors)
{
    struct Case {
        int count, w, h;
        int panelHeight, buttonTop, buttonLeft;
    };
    for (const Case& c : {Case{2, 400, 290, 120, 250, 310}, Case{2, 400, 311, 130, 270, 310},
                          Case{1, 400, 240, 190, 200, 310}, Case{1, 500, 300, 250, 260, 410}}) {
        const TStackedPanelsLayout layout = StackedPanelsLayout(c.count, c.w, c.h, kButtonW, kButtonH);
        ASSERT_EQ(int(layout.Panels.size()), c.count);
        EXPECT_EQ(layout.Panels.back(),
                  (TMonitorRect{0, c.panelHeight * (c.count - 1), c.w, c.panelHeight}))
            << c.count << " " << c.h;
        EXPECT_EQ(layout.ButtonTop, c.buttonTop);
        EXPECT_EQ(layout.ButtonLeft, c.buttonLeft);
    }
}

}  // namespace TempMonitorRulesTest

#include "shell/WindowRules.h"

#include <gtest/gtest.h>

namespace WindowRulesTest {

TEST(WindowRules, StoredPositionIsKeptInsideTheScreenAndMovedOtherwise)
{
    struct Case { int storedTop, storedLeft, top, left; };
    const Case cases[] = {
        {-1, -1, 40, 50},     // nothing stored: the designed position stays
        {1080, 200, 1080, 200}, // equal to the screen height stays
        {1081, 200, 100, 100},  // greater moves to 100, 100
        {200, 1921, 100, 100},
        {-5, 10, 100, 100},     // below 0 (not -1) moves
        {300, -1, 300, 50},
    };
    for (const auto& c : cases) {
        int top = 40, left = 50;
        ApplyStoredPosition(c.storedTop, c.storedLeft, 1920, 1080, top, left);
        EXPECT_EQ(top, c.top) << c.storedTop << "," << c.storedLeft;
        EXPECT_EQ(left, c.left) << c.storedTop << "," << c.storedLeft;
    }
}

TEST(WindowRules, ColumnWidthsApplyOnlyWhenEveryEntryIsThere)
{
    std::vector<int> widths = {1, 2, 3};
    EXPECT_TRUE(ParseColumnWidths("60,120,80", 3, widths));
    EXPECT_EQ(widths, (std::vector<int>{60, 120, 80}));

    for (const char* bad : {"60,120", "60,120,80,5", "", "60,x,80", "60,,80", "60,-4,80"}) {
        widths = {1, 2, 3};
        EXPECT_FALSE(ParseColumnWidths(bad, 3, widths)) << bad;
        EXPECT_EQ(widths, (std::vector<int>{1, 2, 3})) << bad;
    }
    EXPECT_EQ(JoinColumnWidths({60, 120, 80}), "60,120,80");
    EXPECT_EQ(JoinColumnWidths({}), "");
}

TEST(WindowRules, ScreenFillFollowsTheTaskbarEdge)
{
    struct Case { int l, t, r, b; TWinRect expected; };
    const Case cases[] = {
        {0, 1040, 1920, 1080, {0, 0, 1920, 1040}},  // bottom
        {0, 0, 1920, 40, {40, 0, 1920, 1040}},      // top
        {0, 0, 60, 1080, {0, 60, 1860, 1080}},      // left
        {1860, 0, 1920, 1080, {0, 0, 1860, 1080}},  // right
    };
    for (const auto& c : cases) {
        TWinRect r;
        ASSERT_TRUE(ScreenFillBounds(1920, 1080, c.l, c.t, c.r, c.b, r));
        EXPECT_EQ(r, c.expected) << c.l << "," << c.t;
    }
    TWinRect r{1, 2, 3, 4};
    EXPECT_FALSE(ScreenFillBounds(1920, 1080, 10, 10, 20, 20, r));
    EXPECT_EQ(r, (TWinRect{1, 2, 3, 4}));
}

TEST(WindowRules, ModelColourTable)
{
    EXPECT_EQ(ModelColour(0), 0x7092BEu);
    EXPECT_EQ(ModelColour(3), 0x00BA61u);
    EXPECT_EQ(ModelColour(5), 0x66C7DFu);
    EXPECT_EQ(ModelColour(6), 0x7092BEu);
}

}  // namespace WindowRulesTest

#include "pages/RecordEditData.h"
#include "param/Format.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

namespace RecordEditDataTest {

TEST(RecordEditData, ResizingKeepsANumberRightAligned)
{
    TBytes data = {0x12, 0x34};
    ResizeRightAligned(data, 4);
    EXPECT_EQ(data, (TBytes{0, 0, 0x12, 0x34}));
    ResizeRightAligned(data, 1);
    EXPECT_EQ(data, (TBytes{0x34}));
    ResizeRightAligned(data, 0);
    EXPECT_TRUE(data.empty());
}

TEST(RecordEditData, NotationsRenderAndParse)
{
    TScriptedPrompt prompt;
    std::string text;
    ASSERT_TRUE(RenderData(NOTATION_HEX, {0x00, 0x1A}, text));
    EXPECT_EQ(text, "001A");
    ASSERT_TRUE(RenderData(NOTATION_DEC, TBytes(8, 0xFF), text));
    EXPECT_EQ(text, "-1");
    ASSERT_TRUE(RenderData(NOTATION_TEXT, {'A', 'B', 0, 0}, text));
    EXPECT_EQ(text, "AB");

    text = "keep";
    EXPECT_FALSE(RenderData(NOTATION_DEC, TBytes(9, 1), text));
    EXPECT_FALSE(RenderData(NOTATION_TEXT, {0, 'A'}, text));
    EXPECT_EQ(text, "keep");
    EXPECT_EQ(prompt.Boxes().size(), 2u);

    TBytes one(1);
    ParseData(NOTATION_DEC, "300", one);
    EXPECT_EQ(one, (TBytes{0x2C}));  // low-order byte
    TBytes two(2);
    ParseData(NOTATION_HEX, "A", two);
    EXPECT_EQ(two, (TBytes{0x00, 0x0A}));
    TBytes four(4);
    ParseData(NOTATION_TEXT, "Hi", four);
    EXPECT_EQ(four, (TBytes{'H', 'i', 0, 0}));
    EXPECT_THROW(ParseData(NOTATION_HEX, "XY", two), std::invalid_argument);
    EXPECT_THROW(ParseData(NOTATION_TEXT, "Hello", four), std::exception);
    EXPECT_EQ(four, (TBytes{'H', 'i', 0, 0}));
}

TEST(RecordEditData, LengthsAndFitByNotation)
{
    const int decimal[] = {12, 4, 6, 9, 11, 14, 16, 18, 21};
    for (int v = 0; v <= 8; ++v)
        EXPECT_EQ(DataMaxLength(NOTATION_DEC, v), decimal[v]) << v;
    EXPECT_EQ(DataMaxLength(NOTATION_HEX, 5), 10);
    EXPECT_EQ(DataMaxLength(NOTATION_TEXT, 5), 5);

    EXPECT_TRUE(DataTextFits(NOTATION_HEX, "0012", 2));
    EXPECT_FALSE(DataTextFits(NOTATION_HEX, "012", 2));
    EXPECT_TRUE(DataTextFits(NOTATION_DEC, "5", 8));
    EXPECT_FALSE(DataTextFits(NOTATION_DEC, "5", 9));
    EXPECT_FALSE(DataTextFits(NOTATION_DEC, "5", 0));
    EXPECT_TRUE(DataTextFits(NOTATION_TEXT, "ab", 2));
    EXPECT_FALSE(DataTextFits(NOTATION_TEXT, "abc", 2));
}

TEST(RecordEditData, IdTexts)
{
    EXPECT_EQ(HexIdText("1a"), 0x001A);
    EXPECT_EQ(HexIdText("FFFF"), 0xFFFF);
    EXPECT_THROW(HexIdText("G1"), std::invalid_argument);
    EXPECT_THROW(HexIdText(""), std::invalid_argument);
    uint16_t id = 0;
    EXPECT_EQ(DecIdText("00026", id), 0);
    EXPECT_EQ(id, 26);
    EXPECT_EQ(DecIdText("65535", id), 0);
    EXPECT_EQ(id, 0xFFFF);
    EXPECT_EQ(DecIdText("65536", id), 1);
    EXPECT_EQ(DecIdText("99999999999999999999", id), 1);
    EXPECT_EQ(DecIdText("12a", id), 2);
    EXPECT_EQ(id, 0xFFFF);
}

TEST(RecordEditData, RangeIsSignedAtTheRecordWidthWithInclusiveBounds)
{
    TFormat f;
    f.HasRange = 1;
    f.Min = -1;
    f.Max = 100;
    EXPECT_FALSE(ValueOutsideRange({0xFF}, f));        // -1, the lower bound
    EXPECT_FALSE(ValueOutsideRange({0x64}, f));        // 100, the upper bound
    EXPECT_TRUE(ValueOutsideRange({0x65}, f));         // 101
    EXPECT_TRUE(ValueOutsideRange({0xFE}, f));         // -2
    EXPECT_FALSE(ValueOutsideRange({0xFF, 0xFF}, f));  // -1 at two bytes
    EXPECT_FALSE(ValueOutsideRange(TBytes(9, 0x7F), f));
    f.HasRange = 0;
    EXPECT_FALSE(ValueOutsideRange({0x65}, f));
}

}  // namespace RecordEditDataTest

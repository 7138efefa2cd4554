#include "lang/FormatText.h"

#include <gtest/gtest.h>

namespace FormatTextTest {

TEST(FormatText, FillsPlaceholdersInOrder)
{
    struct Case { std::string text; std::vector<TFormatArg> args; std::string expected; };
    const std::vector<Case> cases = {
        {"[RR] Error code : 0001 (%d)", {5}, "[RR] Error code : 0001 (5)"},
        {"%s: %04X", {std::string("ID"), 0x1Au}, "ID: 001A"},
        {"%d-%02d-%02d_%02d-%02d", {2026, 1, 7, 9, 5}, "2026-01-07_09-05"},
        {"100%% done of %lu", {7u}, "100% done of 7"},
        {"%.1f C", {36.55}, "36.5 C"},
        {"no placeholders", {}, "no placeholders"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatText(c.text, c.args), c.expected) << c.text;
}

TEST(FormatText, MismatchLeavesTheTextUnfilled)
{
    // Too few, too many, a string for a number, a number for a string, %n.
    EXPECT_EQ(FormatText("%s and %s", {std::string("a")}), "%s and %s");
    EXPECT_EQ(FormatText("%d", {1, 2}), "%d");
    EXPECT_EQ(FormatText("%d", {std::string("x")}), "%d");
    EXPECT_EQ(FormatText("%s", {3}), "%s");
    EXPECT_EQ(FormatText("%n%s", {std::string("x")}), "%n%s");
    EXPECT_EQ(FormatText("50%", {}), "50%");
}

TEST(FormatText, PlaceholdersAreReadAsTheFormatterFillsThem)
{
    struct TCase {
        const char* text;
        bool readable;
        std::vector<std::string> placeholders;
    };
    const TCase cases[] = {
        {"%d of %d", true, {"%d", "%d"}},
        {"%-8s|%02X", true, {"%-8s", "%02X"}},
        {"%ld bytes, %hhu", true, {"%d", "%u"}},  // length modifiers dropped
        {"%.1f%% done", true, {"%.1f"}},
        {"no values", true, {}},
        {"50%", false, {}},
        {"%n%s", false, {}},
    };
    for (const TCase& c : cases) {
        std::vector<std::string> placeholders;
        EXPECT_EQ(ReadPlaceholders(c.text, placeholders), c.readable) << c.text;
        if (!c.readable) {
            EXPECT_EQ(CountPlaceholders(c.text), -1) << c.text;
            continue;
        }
        EXPECT_EQ(placeholders, c.placeholders) << c.text;
        EXPECT_EQ(CountPlaceholders(c.text), static_cast<int>(placeholders.size())) << c.text;
    }
}

TEST(FormatText, LongStringsAreNotCut)
{
    const std::string big(5000, 'a');
    EXPECT_EQ(FormatText("<%s>", {big}), "<" + big + ">");
}

}  // namespace FormatTextTest

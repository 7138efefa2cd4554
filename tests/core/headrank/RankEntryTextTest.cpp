// The rank rows' key filter and the scanned line as a rank text.
#include "headrank/RankEntryText.h"

#include "headrank/HeadRankMessages.h"

#include <gtest/gtest.h>

namespace RankEntryTextTest {

TBytes B(const std::string& s)
{
    return TBytes(s.begin(), s.end());
}

TEST(RankEntryText, KeyFilterDropsIAndOAndCutAndRaisesLetters)
{
    const struct {
        char typed;
        char shown;
    } cases[] = {{'I', 0}, {'i', 0}, {'O', 0}, {'o', 0}, {24, 0},   {'a', 'A'}, {'z', 'Z'},
                 {'A', 'A'}, {'1', '1'}, {'0', '0'}, {' ', ' '}, {22, 22}};
    for (const auto& c : cases)
        EXPECT_EQ(FilterRankKey(c.typed), c.shown) << int(c.typed);
}

TEST(RankEntryText, ScannedLineBecomesRankText)
{
    const std::string type1 = "01A2B3C4D5E6FKLMNPQRSBX3";
    const std::string s37 = "ABCDEFGHJKLMNPQRSTUVWXYZ0123456789ABC";
    const struct {
        std::string scan;
        int type, length, model;
        int result;
        std::string text;
    } cases[] = {
        {type1, 1, 24, 5, 0, type1},
        {type1 + ".12AB", 1, 24, 5, 0, type1},
        {type1 + ".12AB", 4, 24, 5, 0, type1},
        {type1.substr(1) + ".12AB", 1, 24, 5, MSGBOX_HRNKENT_SCAN_MISMATCH, "old"},
        {type1 + ".12AB", 9, 24, 5, 0, type1 + ".12AB"},  // no cut for other types
        {type1 + '\x7F', 1, 24, 5, MSGBOX_HRNKENT_SCAN_ERROR_WORD, "old"},
        {std::string("AB\x1F" "CD"), 9, 24, 5, MSGBOX_HRNKENT_SCAN_ERROR_WORD, "old"},
        {std::string("AB\0CD", 5), 9, 24, 5, MSGBOX_HRNKENT_SCAN_ERROR_WORD, "old"},
        // Model 21: spaces before characters 16 and 29, characters 36-37 dropped.
        {s37, 9, 37, 21, 0, "ABCDEFGHJKLMNPQ RSTUVWXYZ012 345678BC"},
        {s37.substr(0, 34), 9, 37, 21, MSGBOX_HRNKENT_SCAN_MISMATCH, "old"},
    };
    for (const auto& c : cases) {
        std::string text = "old";
        EXPECT_EQ(ScanToRankText(B(c.scan), c.type, c.length, c.model, text), c.result) << c.scan;
        EXPECT_EQ(text, c.text) << c.scan;
    }
}

}  // namespace RankEntryTextTest

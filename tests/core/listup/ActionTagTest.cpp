/*
 * Checks how an action tag becomes a caption and a list row, and how a head rank code is matched
 * to a head model name. Expected captions are read through GetMessageText at run time, so no
 * language is fixed here.
 */
#include "lang/MessageText.h"
#include "listup/ActionTag.h"
#include "listup/HeadRankCode.h"

#include <gtest/gtest.h>

namespace ActionTagTest {

TEST(ActionTag, Captions)
{
    EXPECT_EQ(GetActionTagText(""), "unknown");
    EXPECT_EQ(GetActionTagText("WYK_AC_024"), GetMessageText(84));
    EXPECT_EQ(GetActionTagText("WYK_AC_000"), GetMessageText(84));
    EXPECT_EQ(GetActionTagText("WYK_AC_027"), GetMessageText(1391));
    // Matching is exact: another case or one trailing space makes a tag unlisted, and an unlisted
    // tag comes back as its own caption.
    for (const char* tag : {"WYK_AC_030", "WYK_AC_010", "wyk_ac_000", "WYK_AC_000 ", "other"})
        EXPECT_EQ(GetActionTagText(tag), tag);
}

TEST(ActionTag, RowText)
{
    struct Case {
        const char *tag, *version, *account;
        std::string want;
    };
    // The version shows for WYK_AC_005 but not for WYK_AC_000, though both rows pass 2.10. The
    // account brackets stay even when empty, while unsupported stands alone.
    const Case cases[] = {
        {"unsupported", "1.0", "eng", "unsupported"},
        {"", "", "", "unknown <>"},
        {"WYK_AC_005", "2.10", "eng", GetMessageText(54) + " / v2.10 <eng>"},
        {"WYK_AC_029", "", "eng", GetMessageText(58) + " <eng>"},
        {"WYK_AC_000", "2.10", "", GetMessageText(84) + " <>"},
        {"OTHER", "2.10", "a b", "OTHER <a b>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ActionTagRowText(c.tag, c.version, c.account), c.want) << c.tag;
}

TEST(HeadRankCode, DefaultPatterns)
{
    std::string name = "untouched";
    EXPECT_FALSE(GetHeadModelFromRankCode("0123456789", name));
    EXPECT_EQ(name, "untouched");

    // Pattern 1 is literal: its dots match only dots.
    EXPECT_FALSE(GetHeadModelFromRankCode("7BZ3E3CVXUWVUQQ xxxxxxxxxxxx 40UxxB", name));
    EXPECT_TRUE(GetHeadModelFromRankCode("AA7BZ3E3CVXUWVUQQ ............ 40U..BZZ", name));
    // Kept as a copy because the last match below overwrites name.
    const std::string first = name;

    // A text holding patterns 3 and 6 gives the name of pattern 3.
    std::string three, six, both;
    ASSERT_TRUE(GetHeadModelFromRankCode("07878403E5B5DUTTVXWTTL05", three));
    ASSERT_TRUE(GetHeadModelFromRankCode("17E7E6969888681819091T16", six));
    // Pattern 6 comes first in this text, so the result shows that pattern order decides, not
    // position.
    ASSERT_TRUE(GetHeadModelFromRankCode("17E7E6969888681819091T16/07878403E5B5DUTTVXWTTL05", both));
    EXPECT_EQ(both, three);
    EXPECT_NE(three, six);
    EXPECT_NE(first, three);

    ASSERT_TRUE(GetHeadModelFromRankCode("0AAAA01AAAA01AAAA01AAAA01AAAA01AAAA010+", name));
    EXPECT_NE(name.find('/'), std::string::npos);
}

}  // namespace ActionTagTest

#include "pages/NvramSize.h"

#include <gtest/gtest.h>

namespace NvramSizeTest {

TEST(NvramSize, PresetsAndFreeSizes)
{
    EXPECT_EQ(NvramPresetSize("16k (16,372)"), 16372u);
    EXPECT_EQ(NvramPresetSize("80k (81,908)"), 81908u);
    EXPECT_EQ(NvramPresetSize(""), 0u);

    struct Case {
        const char* text;
        TNvramSizeCheck check;
        uint32_t size;
    };
    const Case cases[] = {
        {"", TNvramSizeCheck::Empty, 0},
        {"12a", TNvramSizeCheck::NotNumber, 0},
        {"-5", TNvramSizeCheck::NotNumber, 0},
        {"200", TNvramSizeCheck::TooSmall, 0},
        {"201", TNvramSizeCheck::Ok, 201},
        {"0300", TNvramSizeCheck::Ok, 300},
        {"33553919", TNvramSizeCheck::Ok, 33553919},
        {"33553920", TNvramSizeCheck::TooLarge, 0},
        {"4294967296", TNvramSizeCheck::TooLarge, 0},
        {"99999999999999999999999", TNvramSizeCheck::TooLarge, 0},
    };
    for (const Case& c : cases) {
        uint32_t size = 0;
        EXPECT_EQ(CheckNvramFreeSize(c.text, size), c.check) << c.text;
        EXPECT_EQ(size, c.size) << c.text;
    }
}

}  // namespace NvramSizeTest

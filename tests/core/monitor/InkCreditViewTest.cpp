#include "monitor/InkCreditView.h"

#include <gtest/gtest.h>

namespace InkCreditViewTest {

TEST(InkCreditView, CreditTexts)
{
    const std::pair<uint32_t, const char*> cases[] = {
        {0, "0"}, {1234, "1234"}, {0x80000000u, "2147483648"}, {0xFFFFFFFEu, "4294967294"}, {0xFFFFFFFFu, "-"},
    };
    for (const auto& [credit, text] : cases)
        EXPECT_EQ(InkCreditText(credit), text) << credit;
}

TEST(InkCreditView, ClientWidthByColumnCount)
{
    const std::pair<int, int> cases[] = {{6, 840}, {0, 120}, {4, 600}, {8, 1080}, {-3, 120}};
    for (const auto& [columns, width] : cases)
        EXPECT_EQ(InkCreditClientWidth(columns), width) << columns;
}

}  // namespace InkCreditViewTest

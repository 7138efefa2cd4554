#include "boardcheck/BoardSerial.h"

#include <gtest/gtest.h>

namespace BoardSerialTest {

TEST(BoardSerial, UpperCaseNineCharactersNoQuoteOrControl) {
    struct TCase { const char* typed; const char* kept; };
    const TCase cases[] = {
        {"ab12cd", "AB12CD"},      {"abcdefghij", "ABCDEFGHI"}, {"A\"B", "AB"},
        {"A\tB\r\n", "AB"},        {"x-1 2", "X-1 2"},          {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FilterBoardSerial(c.typed), c.kept) << c.typed;
}

}  // namespace BoardSerialTest

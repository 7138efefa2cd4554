#include "common/FixedPointText.h"

#include <gtest/gtest.h>

#include <limits>

namespace FixedPointTextTest {

TEST(FixedPointText, HundredthsShowWithTwoDecimalsAndOneSign)
{
    struct TCase {
        int64_t value;
        const char* unit;
        const char* text;
    };
    const TCase cases[] = {
        // The waveform grid's cells (unsigned, no unit).
        {0, "", "0.00"},
        {5, "", "0.05"},
        {99, "", "0.99"},
        {100, "", "1.00"},
        {12345, "", "123.45"},
        {4294967295LL, "", "42949672.95"},
        // Signed values with a unit: the sign once, before the whole part.
        {1234, "%", "12.34%"},
        {-5, "%", "-0.05%"},
        {-125, "%", "-1.25%"},
        {std::numeric_limits<int64_t>::min(), "", "-92233720368547758.08"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(HundredthsText(c.value, c.unit), c.text) << c.value;
}

}  // namespace FixedPointTextTest

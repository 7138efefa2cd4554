#include "wave/WaveNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace WaveNumbersTest {

TEST(WaveNumbers, DecimalTextToHundredthsTruncatesToTwoDecimals)
{
    const std::pair<const char*, const char*> cases[] = {
        {"12", "1200"},   {"12.", "1200"},  {"12.3", "1230"}, {"12.34", "1234"}, {"12.345", "1234"},
        {"0.05", "005"},  {".5", "50"},     {"-1.5", "-150"}, {"", "00"},        {"1e5", "1e500"},
        {"12,5", "12,500"}, {"1.2.3", "12."}, {" 7", " 700"},
    };
    for (const auto& [text, expected] : cases) {
        std::string t = text;
        DecimalTextToHundredths(t);
        EXPECT_EQ(t, expected) << '"' << text << '"';
    }
}

TEST(WaveNumbers, CellTextsReadAsStoredHundredths)
{
    struct Case {
        const char* text;
        bool ok;
        uint32_t value;
    };
    const Case cases[] = {
        {"1.234", true, 123},
        {"1.236", true, 124},
        {"0.999", true, 100},
        {"2.5", true, 250},
        {"0.005", true, 1},
        {"1.235", true, 123},  // halfway values go the way their double lies
        {"0.045", true, 4},
        {"12.345", true, 1235},
        {"10.005", true, 1001},
        {"-1.5", true, 4294967296u - 149},
        {"50000000", true, 705032704},  // 5e9 hundredths, low 32 bits
        {"1E20", true, 0},              // product beyond 64 bits
        {"1e500", true, 0},
        {"-1e500", true, 0},
        {"1e-500", true, 0},
        {" +3.5e1 ", true, 3500},
        {"5.", true, 500},
        {".25", true, 25},
        {"0", true, 0},
        {"", false, 0},
        {"1,5", false, 0},
        {".", false, 0},
        {"-", false, 0},
        {"1e", false, 0},
        {"1e+", false, 0},
        {"1.5x", false, 0},
        {"0x10", false, 0},
        {"inf", false, 0},
        {"nan", false, 0},
        {"1 .5", false, 0},
        {"\t1", false, 0},
    };
    for (const Case& c : cases) {
        uint32_t v = 77;
        EXPECT_EQ(TryReadHundredths(c.text, v), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(v, c.ok ? c.value : 77) << '"' << c.text << '"';
    }
}

TEST(WaveNumbers, TruncatedHundredthsLimits)
{
    const std::pair<double, int64_t> cases[] = {
        {0.0, 0},
        {-0.0, 0},
        {1.0, 100},
        {-0.009, 0},
        {-1.495, -149},
        {92233720368547750.0, 9223372036854774400},  // just below 2^63
        {92233720368547758.0, INT64_MIN},
        {-92233720368547758.0, INT64_MIN},
        {1e300, INT64_MIN},
        {std::numeric_limits<double>::infinity(), INT64_MIN},
        {std::numeric_limits<double>::quiet_NaN(), INT64_MIN},
        {std::numeric_limits<double>::denorm_min(), 0},
    };
    for (const auto& [s, expected] : cases)
        EXPECT_EQ(TruncatedHundredths(s), expected) << s;
}

// Where the compiler's long double has a 64-bit significand, the product it
// takes is the one the stored values are defined by.
TEST(WaveNumbers, TruncatedHundredthsMatchesExtendedPrecision)
{
    if (std::numeric_limits<long double>::digits != 64)
        GTEST_SKIP() << "long double has no 64-bit significand here";
    std::mt19937_64 random(20261217);
    std::uniform_int_distribution<int> cents(-2000000, 2000000);
    std::uniform_int_distribution<int> scale(-6, 16);
    for (int i = 0; i < 200000; ++i) {
        // Decimal-looking values, halfway cases among them, and raw doubles.
        double s = cents(random) / 1000.0 + 0.005;
        if (i % 2)
            s = std::ldexp(static_cast<double>(random() >> 11), scale(random) * 4 - 53);
        if (i % 3 == 0)
            s = -s;
        const long double product = static_cast<long double>(s) * 100.0L;
        if (std::fabs(product) >= 9.2e18L)
            continue;
        ASSERT_EQ(TruncatedHundredths(s), static_cast<int64_t>(product)) << s;
    }
}

TEST(WaveNumbers, FlagCellsReadAsThirtyTwoBits)
{
    struct Case {
        const char* text;
        bool ok;
        uint32_t value;
    };
    const Case cases[] = {
        {"1", true, 1},          {"-1", true, 4294967295u}, {"$FFFFFFFF", true, 4294967295u},
        {"0x10", true, 16},      {" 2147483647", true, 2147483647}, {"2147483648", false, 0},
        {"", false, 0},          {"1.0", false, 0},          {"1 ", false, 0},
    };
    for (const Case& c : cases) {
        uint32_t v = 77;
        EXPECT_EQ(TryReadWaveInteger(c.text, v), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(v, c.ok ? c.value : 77) << '"' << c.text << '"';
    }
}

}  // namespace WaveNumbersTest

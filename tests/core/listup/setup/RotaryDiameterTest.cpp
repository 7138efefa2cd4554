#include "listup/setup/RotaryDiameter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace RotaryDiameterTest {

TEST(RotaryDiameter, WorkedExamples)
{
    struct TCase {
        uint8_t pitch;
        int32_t height;
        int32_t diameter;
    };
    const TCase cases[] = {
        {200, 1185, 1000}, {200, 800, 678},  {201, 900, 667},  {201, 1000, 760}, {200, 212, 1319},
        {7, 800, 678},     {0, 1185, 1000},  {255, 900, 756},  {200, 687, 600},  {200, 686, 599},
        {200, 954, 800},   {200, 955, 801},  {201, 827, 600},  {201, 1044, 801},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(CalcRotaryDiameter(c.pitch, c.height), c.diameter) << int(c.pitch) << " " << c.height;
}

// The cylinder of the result rests on both rollers: with R its radius, r the
// rollers' and c half their gap, (R + r)^2 = c^2 + (d - R)^2, to the half
// tenth the result is rounded to.
TEST(RotaryDiameter, ResultRestsOnBothRollers)
{
    constexpr double r = 82.5;
    for (const uint8_t pitch : {uint8_t{200}, uint8_t{201}}) {
        const double c = pitch == 201 ? 217.5 : 340.0;
        for (int32_t height = 130; height <= 65535; height += 97) {
            const double d = height - 212;
            const double radius = CalcRotaryDiameter(pitch, height) / 2.0;
            const double miss = (radius + r) * (radius + r) - c * c - (d - radius) * (d - radius);
            // The miss grows by 2 (r + d) per tenth of diameter.
            EXPECT_LE(std::abs(miss), 2 * (r + d) * 0.5 + 1e-6) << int(pitch) << " " << height;
        }
    }
}

TEST(RotaryDiameter, HeightsBelowTheRollersGiveNegativeFigures)
{
    EXPECT_EQ(CalcRotaryDiameter(200, 129), -231365);
    EXPECT_EQ(CalcRotaryDiameter(200, 0), -1186);
    EXPECT_EQ(CalcRotaryDiameter(201, 100), -1797);
    EXPECT_EQ(CalcRotaryDiameter(200, -2147483647 - 1), -2147483647 - 1);
}

}  // namespace RotaryDiameterTest

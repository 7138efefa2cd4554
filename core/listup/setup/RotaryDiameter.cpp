#include "listup/setup/RotaryDiameter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace RotaryDiameter {

constexpr double kRollerRadius = 82.5;
constexpr double kHalfGapWide = 340.0;
constexpr double kHalfGapNarrow = 217.5;
constexpr uint8_t kNarrowPitch = 201;
constexpr int32_t kAxisHeight = 212;  // the height at which the top of a medium meets the plane of the roller axes

}  // namespace RotaryDiameter

int32_t CalcRotaryDiameter(uint8_t pitch, int32_t height)
{
    using namespace RotaryDiameter;
    const double c = pitch == kNarrowPitch ? kHalfGapNarrow : kHalfGapWide;
    const auto d = static_cast<double>(static_cast<float>(int64_t{height} - kAxisHeight));
    const double diameter = (d * d + c * c - kRollerRadius * kRollerRadius) / (d + kRollerRadius);
    constexpr double kLowest = std::numeric_limits<int32_t>::min();
    constexpr double kHighest = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(std::trunc(diameter + 0.5), kLowest, kHighest));
}

#include "common/Scrambler.h"

#include <stdexcept>

namespace {

uint8_t RotateLeft(uint8_t v, int n)
{
    return n == 0 ? v : static_cast<uint8_t>((v << n) | (v >> (8 - n)));
}

uint8_t RotateRight(uint8_t v, int n)
{
    return n == 0 ? v : static_cast<uint8_t>((v >> n) | (v << (8 - n)));
}

// Left rotation amount of position i while scrambling (negative: to the right).
int RotationOf(size_t i)
{
    return i % 2 == 0 ? static_cast<int>(i % kScrambleEvenPeriod) : -static_cast<int>(i % kScrambleOddPeriod);
}

uint8_t Rotate(uint8_t v, int leftAmount)
{
    return leftAmount >= 0 ? RotateLeft(v, leftAmount) : RotateRight(v, -leftAmount);
}

// Checks the mix value and runs fn(i, k) over the mix stream k(i).
template <typename Fn>
void ForEachMixByte(const std::vector<uint8_t>& mix, size_t size, Fn fn)
{
    if (size == 0)
        return;
    uint8_t a = mix[0];
    const uint8_t b = mix[1];
    for (size_t i = 0; i < size; ++i) {
        const auto k = static_cast<uint8_t>(b + a * static_cast<uint8_t>(i));
        a = static_cast<uint8_t>(a + k);
        fn(i, k);
    }
}

void RequireMix(const std::vector<uint8_t>& mix, const std::vector<uint8_t>& data)
{
    if (!data.empty() && mix.size() < kScrambleMixSize)
        throw std::out_of_range("scramble mix value of " + std::to_string(mix.size()) +
                                " bytes; four are needed");
}

}  // namespace

void ScrambleFileData(std::vector<uint8_t> mix, std::vector<uint8_t>& data)
{
    RequireMix(mix, data);
    ForEachMixByte(mix, data.size(), [&data](size_t i, uint8_t k) { data[i] = static_cast<uint8_t>(data[i] + k); });
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = Rotate(data[i], RotationOf(i));
}

void UnscrambleFileData(std::vector<uint8_t> mix, std::vector<uint8_t>& data)
{
    RequireMix(mix, data);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = Rotate(data[i], -RotationOf(i));
    ForEachMixByte(mix, data.size(), [&data](size_t i, uint8_t k) { data[i] = static_cast<uint8_t>(data[i] - k); });
}

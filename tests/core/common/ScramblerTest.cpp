#include "common/Scrambler.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

namespace ScramblerTest {

using TBytes = std::vector<uint8_t>;

// A file scrambled by one build must open in every other: this fixes the mix
// stream and the two rotation periods.
TEST(Scrambler, KnownVector)
{
    TBytes data;
    for (uint8_t i = 0; i < 16; ++i)
        data.push_back(i);
    ScrambleFileData({0x12, 0x34, 0x00, 0x00}, data);
    const TBytes expected = {0x34, 0xBD, 0xDA, 0x72, 0x84, 0xA1, 0xA4, 0xD2,
                             0xB9, 0x50, 0x33, 0xEF, 0x16, 0x37, 0x7A, 0xD3};
    EXPECT_EQ(data, expected);
}

TEST(Scrambler, RoundTripsAnyVector)
{
    std::mt19937 rng(7);
    for (size_t len : {0u, 1u, 2u, 3u, 7u, 35u, 36u, 1000u, 16396u}) {
        TBytes mix(4), data(len);
        for (auto& b : mix)
            b = static_cast<uint8_t>(rng());
        for (auto& b : data)
            b = static_cast<uint8_t>(rng());
        const TBytes mixBefore = mix;
        TBytes work = data;
        ScrambleFileData(mix, work);
        EXPECT_EQ(work.size(), len);
        if (len > 8) {
            EXPECT_NE(work, data) << len;
        }
        UnscrambleFileData(mix, work);
        EXPECT_EQ(work, data) << len;
        EXPECT_EQ(mix, mixBefore);
    }
}

TEST(Scrambler, SingleByteGetsMixByteOne)
{
    TBytes data = {0x10};
    ScrambleFileData({0x99, 0x05, 0xAA, 0xBB}, data);
    EXPECT_EQ(data, TBytes{0x15});
}

TEST(Scrambler, OnlyTheFirstTwoMixBytesCount)
{
    TBytes a(100, 0x5A), b(100, 0x5A);
    ScrambleFileData({1, 2, 3, 4}, a);
    ScrambleFileData({1, 2, 0xFF, 0xEE}, b);
    EXPECT_EQ(a, b);
}

TEST(Scrambler, PrefixUnscramblesToThePrefix)
{
    TBytes data(50);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<uint8_t>(i * 7);
    TBytes scrambled = data;
    ScrambleFileData({9, 8, 7, 6}, scrambled);
    TBytes prefix(scrambled.begin(), scrambled.begin() + 20);
    UnscrambleFileData({9, 8, 7, 6}, prefix);
    EXPECT_EQ(prefix, TBytes(data.begin(), data.begin() + 20));
}

TEST(Scrambler, ShortMixIsRefusedBeforeTouchingTheData)
{
    const TBytes original = {1, 2, 3, 4, 5};
    for (auto fn : {ScrambleFileData, UnscrambleFileData}) {
        TBytes data = original;
        EXPECT_THROW(fn({1, 2, 3}, data), std::out_of_range);
        EXPECT_EQ(data, original);
        TBytes empty;
        EXPECT_NO_THROW(fn({}, empty));
        EXPECT_TRUE(empty.empty());
    }
}

}  // namespace ScramblerTest

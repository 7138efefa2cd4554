// The maintenance bundle codec against hand-made bytes from the format table
// and against itself.
#include "common/Scrambler.h"
#include "functions/GlpmBundle.h"
#include "support/TestBytes.h"

#include <gtest/gtest.h>

namespace GlpmBundleTest {

using Bytes = std::vector<uint8_t>;

const TGlpmKey kKey = {0x12, 0xA5, 0x3C, 0x07};

// The clear form written byte by byte from the table.
Bytes HandMadeClear(const std::string& serial, const std::array<Bytes, 3>& pieces)
{
    Bytes b = {0x12, 0xA5, 0x3C, 0x07, 'G', 'L', 'P', '1', 0x07, 0xEA, 12, 15, 22, 5, 0xFF, 0x00};
    for (size_t i = 0; i < 10; ++i)
        b.push_back(i < serial.size() ? static_cast<uint8_t>(serial[i]) : 0);
    b.insert(b.end(), 6, 0xFF);
    for (const Bytes& p : pieces) {
        const uint32_t n = static_cast<uint32_t>(p.size());
        b.insert(b.end(), {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)});
        b.insert(b.end(), p.begin(), p.end());
    }
    uint8_t sum = 0;
    for (size_t i = 0; i < b.size(); ++i)
        if (i != 15)
            sum = uint8_t(sum + b[i]);
    b[15] = sum;
    return b;
}

Bytes Store(Bytes clear)
{
    Bytes body(clear.begin() + 4, clear.end());
    ScrambleFileData(Bytes(clear.begin(), clear.begin() + 4), body);
    std::copy(body.begin(), body.end(), clear.begin() + 4);
    return clear;
}

TGlpmBundle Bundle(const std::string& serial, const std::array<Bytes, 3>& pieces)
{
    TGlpmBundle b;
    TSystemTime t;
    t.year = 2026;
    t.month = 12;
    t.day = 15;
    t.hour = 22;
    t.minute = 5;
    t.second = 41;
    b.SetTime(t);
    EXPECT_TRUE(b.SetSerial(serial));
    b.Pieces = pieces;
    return b;
}

TEST(GlpmBundle, WriterMatchesTheFormatTableByteForByte)
{
    const std::array<Bytes, 3> pieces = {Pattern(300, 1), Bytes{}, Pattern(5, 9)};
    for (const std::string serial : {"ABC1234567", "ABC12345", ""}) {
        const Bytes stored = EncodeGlpmBundle(Bundle(serial, pieces), kKey);
        EXPECT_EQ(stored, Store(HandMadeClear(serial, pieces))) << serial;
    }
}

TEST(GlpmBundle, EmptyPiecesGiveA44ByteBundleAndLengthsAreBigEndian)
{
    const Bytes empty = EncodeGlpmBundle(Bundle("S1", {}), kKey);
    EXPECT_EQ(empty.size(), kGlpmMinSize);

    const Bytes clear = HandMadeClear("S1", {Pattern(300, 1), Bytes{}, Bytes{}});
    EXPECT_EQ(Bytes(clear.begin() + 32, clear.begin() + 36), (Bytes{0x00, 0x00, 0x01, 0x2C}));
    EXPECT_EQ(EncodeGlpmBundle(Bundle("S1", {Pattern(300, 1), Bytes{}, Bytes{}}), kKey), Store(clear));
}

TEST(GlpmBundle, OnlyTheKeyIsStoredInTheClear)
{
    const Bytes stored = EncodeGlpmBundle(Bundle("ABC1234567", {}), kKey);
    EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 4), Bytes(kKey.begin(), kKey.end()));
    EXPECT_NE(Bytes(stored.begin() + 4, stored.begin() + 8), (Bytes{'G', 'L', 'P', '1'}));
}

TEST(GlpmBundle, SerialLongerThanTheFieldIsRefused)
{
    TGlpmBundle b;
    EXPECT_FALSE(b.SetSerial("ABC12345678"));
    EXPECT_EQ(b.SerialField, Bytes(10, 0));
}

TEST(GlpmBundle, KeyDependsOnTheSumOfTheTimeFieldsAlone)
{
    TSystemTime a{2026, 12, 2, 15, 22, 41, 7, 900};  // weekday and milliseconds take no part
    TSystemTime b{2026, 12, 5, 14, 23, 40, 8, 1};    // the same sum of the six fields
    TSystemTime c{2026, 12, 2, 15, 22, 41, 8, 0};
    EXPECT_EQ(GlpmKeyForTime(a), GlpmKeyForTime(b));
    EXPECT_NE(GlpmKeyForTime(a), GlpmKeyForTime(c));
}

TEST(GlpmBundle, ReaderGivesBackWhatTheWriterWrote)
{
    const std::array<Bytes, 3> pieces = {Pattern(1000, 3), Pattern(1, 4), Bytes{}};
    const Bytes stored = EncodeGlpmBundle(Bundle("XYZ9", pieces), kKey);
    TGlpmBundle out;
    ASSERT_EQ(DecodeGlpmBundle(stored, out), TGlpmReadResult::Ok);
    EXPECT_EQ(out.Year, 2026);
    EXPECT_EQ(out.Month, 12);
    EXPECT_EQ(out.Day, 15);
    EXPECT_EQ(out.Hour, 22);
    EXPECT_EQ(out.Minute, 5);
    EXPECT_EQ(out.SerialField, (Bytes{'X', 'Y', 'Z', '9', 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(out.Pieces, pieces);
}

TEST(GlpmBundle, ReaderRefusesDamagedBundles)
{
    const std::array<Bytes, 3> pieces = {Pattern(20, 1), Pattern(3, 2), Pattern(4, 3)};
    const Bytes good = HandMadeClear("S123", pieces);

    auto withByte = [&](size_t at, uint8_t value, bool fixSum) {
        Bytes c = good;
        c[at] = value;
        if (fixSum) {
            uint8_t sum = 0;
            for (size_t i = 0; i < c.size(); ++i)
                if (i != 15)
                    sum = uint8_t(sum + c[i]);
            c[15] = sum;
        }
        return Store(c);
    };
    struct Case {
        const char* what;
        Bytes stored;
        TGlpmReadResult want;
    } cases[] = {
        {"43 bytes", Bytes(43, 0), TGlpmReadResult::TooShort},
        {"tag byte 7", withByte(7, '2', true), TGlpmReadResult::BadTag},
        {"sum", withByte(15, uint8_t(good[15] + 1), false), TGlpmReadResult::BadSum},
        {"piece byte", withByte(40, uint8_t(good[40] ^ 1), false), TGlpmReadResult::BadSum},
        {"key byte in the sum", withByte(2, uint8_t(good[2] ^ 1), false), TGlpmReadResult::BadSum},
        {"first length past the end", withByte(32, 0x80, true), TGlpmReadResult::BadLength},
        {"last length one too long", withByte(32 + 4 + 20 + 4 + 3 + 3, 5, true), TGlpmReadResult::BadLength},
    };
    for (const Case& c : cases) {
        TGlpmBundle out;
        EXPECT_EQ(DecodeGlpmBundle(c.stored, out), c.want) << c.what;
    }

    // A bundle cut inside its last piece, sum made to match.
    Bytes cut(good.begin(), good.end() - 2);
    uint8_t sum = 0;
    for (size_t i = 0; i < cut.size(); ++i)
        if (i != 15)
            sum = uint8_t(sum + cut[i]);
    cut[15] = sum;
    TGlpmBundle out;
    EXPECT_EQ(DecodeGlpmBundle(Store(cut), out), TGlpmReadResult::BadLength);
}

TEST(GlpmBundle, BytesAfterTheLastPieceCountInTheSumOnly)
{
    const std::array<Bytes, 3> pieces = {Pattern(2, 1), Bytes{}, Pattern(2, 5)};
    Bytes clear = HandMadeClear("S123", pieces);
    const uint8_t sumWithout = clear[15];
    clear.push_back(0x11);
    clear.push_back(0x22);
    clear[15] = uint8_t(sumWithout + 0x33);
    TGlpmBundle out;
    ASSERT_EQ(DecodeGlpmBundle(Store(clear), out), TGlpmReadResult::Ok);
    EXPECT_EQ(out.Pieces, pieces);

    clear[15] = sumWithout;
    EXPECT_EQ(DecodeGlpmBundle(Store(clear), out), TGlpmReadResult::BadSum);
}

}  // namespace GlpmBundleTest

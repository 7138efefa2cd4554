// Still pictures of both panel generations: cells, the one cursor bar, lamp
// codes, status pairs, frame lengths and bytes that must change nothing.
#include "panel/PanelPicture.h"

#include "common/BigEndian.h"

#include <gtest/gtest.h>

namespace PanelPictureTest {

void Put32(std::vector<uint8_t>& f, size_t offset, uint32_t v)
{
    const std::vector<uint8_t> b = Be32Bytes(v);
    std::copy(b.begin(), b.end(), f.begin() + static_cast<std::ptrdiff_t>(offset));
}

// Frames of all-dark lamps (state 1) and no cursor.
std::vector<uint8_t> Gen1()
{
    std::vector<uint8_t> f(kGen1FrameBytes, 0);
    for (size_t i = 112; i < 118; ++i)
        f[i] = 1;
    f[120] = f[122] = 1;
    return f;
}

std::vector<uint8_t> Gen2()
{
    std::vector<uint8_t> f(kGen2FrameBytes, 0);
    for (size_t i = 176; i < 184; ++i)
        f[i] = 1;
    for (size_t i = 185; i < 191; ++i)
        f[i] = 1;
    return f;
}

TEST(PanelPicture, GenerationByLengthOnly)
{
    for (size_t n : {0, 127, 129, 207, 209, 288})
        EXPECT_EQ(PanelGenerationOf(n), TPanelGeneration::None) << n;
    EXPECT_EQ(PanelGenerationOf(128), TPanelGeneration::First);
    EXPECT_EQ(PanelGenerationOf(208), TPanelGeneration::Second);
    EXPECT_FALSE(DecodeGen1Picture(std::vector<uint8_t>(127)));
    EXPECT_FALSE(DecodeGen1Picture(std::vector<uint8_t>(208)));
    EXPECT_FALSE(DecodeGen2Picture(std::vector<uint8_t>(128)));
    EXPECT_FALSE(DecodeGen2Picture(std::vector<uint8_t>(209)));
}

TEST(PanelPicture, CellBytesOfBothGenerations)
{
    struct Case {
        uint8_t byte;
        std::string text;
    };
    const Case cases[] = {
        {0x41, "A"}, {0x20, " "}, {0x7E, "~"}, {0x26, "&"}, {0x00, ""},
        {0x08, " "}, {0x0F, " "}, {0xA1, "\xEF\xBD\xA1"}, {0xB1, "\xEF\xBD\xB1"}, {0xDF, "\xEF\xBE\x9F"},
        {0x81, " "}, {0x9F, " "}, {0xE0, " "}, {0xFC, " "},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> f1 = Gen1(), f2 = Gen2();
        f1[16 + 7] = c.byte;
        f2[16 + 3] = c.byte;   // line 1, cell 4
        f2[36 + 19] = c.byte;  // line 2, cell 40
        EXPECT_EQ(DecodeGen1Picture(f1)->Cells[7], c.text) << int(c.byte);
        const TGen2PanelPicture p2 = *DecodeGen2Picture(f2);
        EXPECT_EQ(p2.Cells[3], c.text) << int(c.byte);
        EXPECT_EQ(p2.Cells[39], c.text) << int(c.byte);
        EXPECT_EQ(p2.Cells[20], "");
    }
}

TEST(PanelPicture, Gen1Cursor)
{
    struct Case {
        uint32_t flag, cell;
        std::optional<size_t> bar;
    };
    const Case cases[] = {
        {1, 0, 0}, {1, 19, 19}, {1, 7, 7}, {0, 3, std::nullopt}, {2, 3, std::nullopt},
        {1, 20, std::nullopt}, {1, 0xFFFFFFFF, std::nullopt},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> f = Gen1();
        Put32(f, 100, c.flag);
        Put32(f, 108, c.cell);
        EXPECT_EQ(DecodeGen1Picture(f)->Cursor, c.bar) << c.flag << " " << c.cell;
    }
}

TEST(PanelPicture, Gen2Cursor)
{
    struct Case {
        uint32_t flag, line, column;
        std::optional<size_t> bar;
    };
    const Case cases[] = {
        {1, 0, 5, 5}, {1, 1, 0, 20}, {1, 1, 19, 39}, {1, 0, 19, 19}, {1, 2, 0, std::nullopt},
        {0, 0, 5, std::nullopt}, {1, 0, 20, std::nullopt}, {1, 1, 0xFFFFFFFF, std::nullopt},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> f = Gen2();
        Put32(f, 160, c.flag);
        Put32(f, 164, c.line);
        Put32(f, 168, c.column);
        EXPECT_EQ(DecodeGen2Picture(f)->Cursor, c.bar) << c.flag << " " << c.line << " " << c.column;
    }
}

TEST(PanelPicture, Gen1LampCodes)
{
    const uint32_t white = kLedOff;
    struct Case {
        uint8_t state;
        std::optional<uint32_t> led, error, power;
    };
    const Case cases[] = {
        {0, kLedGreen, kLedPink, kLedBlue},
        {1, white, white, white},
        {2, kLedGreen, kLedPink, kLedBlue},
        {3, std::nullopt, std::nullopt, kLedBlue},
        {4, std::nullopt, std::nullopt, std::nullopt},
        {0xFF, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> f = Gen1();
        for (size_t i = 112; i < 118; ++i)
            f[i] = c.state;
        f[120] = f[122] = c.state;
        const TGen1PanelPicture p = *DecodeGen1Picture(f);
        for (size_t led = 0; led < kGen1LedCount; ++led)
            EXPECT_EQ(p.Leds[led], c.led) << int(c.state) << " led " << led;
        EXPECT_EQ(p.ErrorLamp, c.error) << int(c.state);
        EXPECT_EQ(p.PowerLamp, c.power) << int(c.state);
    }
    // Each LED reads its own byte.
    std::vector<uint8_t> f = Gen1();
    f[114] = 0;
    const TGen1PanelPicture p = *DecodeGen1Picture(f);
    EXPECT_EQ(p.Leds[2], kLedGreen);
    EXPECT_EQ(p.Leds[1], white);
    EXPECT_EQ(p.Leds[3], white);
}

TEST(PanelPicture, Gen2KeyLights)
{
    struct Case {
        uint8_t state;
        std::optional<bool> shown;
    };
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{2, true}, Case{3, std::nullopt}, Case{9, std::nullopt}}) {
        for (size_t k = 0; k < kGen2KeyLightCount; ++k) {
            std::vector<uint8_t> f = Gen2();
            f[176 + k] = c.state;
            const TGen2PanelPicture p = *DecodeGen2Picture(f);
            for (size_t other = 0; other < kGen2KeyLightCount; ++other)
                EXPECT_EQ(p.KeyLights[other], other == k ? c.shown : std::optional<bool>(false))
                    << int(c.state) << " key " << k;
        }
    }
}

TEST(PanelPicture, Gen2StatusPairs)
{
    struct Case {
        uint8_t red, green;
        std::optional<uint32_t> colour;
    };
    const Case cases[] = {
        {0, 0, kStatusBothColour},  {2, 1, kStatusRedColour},    {0, 1, kStatusRedColour},
        {1, 2, kStatusGreenColour}, {1, 0, kStatusGreenColour},  {1, 1, kStatusDarkColour},
        // Pairs the panel does not define: a part state 2 counts as lit, a
        // state above 2 leaves the segment as it was.
        {2, 0, kStatusBothColour},  {0, 2, kStatusBothColour},   {2, 2, kStatusBothColour},
        {3, 1, std::nullopt},       {1, 3, std::nullopt},        {0xFF, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StatusSegmentColour(c.red, c.green), c.colour) << int(c.red) << "," << int(c.green);
        for (size_t s = 0; s < kGen2StatusLedCount; ++s) {
            std::vector<uint8_t> f = Gen2();
            f[185 + 2 * s] = c.red;
            f[186 + 2 * s] = c.green;
            const TGen2PanelPicture p = *DecodeGen2Picture(f);
            for (size_t other = 0; other < kGen2StatusLedCount; ++other)
                EXPECT_EQ(p.StatusLeds[other], other == s ? c.colour : std::optional<uint32_t>(kStatusDarkColour));
        }
    }
}

TEST(PanelPicture, UnreadBytesChangeNothing)
{
    auto same1 = [](const TGen1PanelPicture& a, const TGen1PanelPicture& b) {
        return a.Cells == b.Cells && a.Cursor == b.Cursor && a.Leds == b.Leds && a.ErrorLamp == b.ErrorLamp &&
               a.PowerLamp == b.PowerLamp;
    };
    auto same2 = [](const TGen2PanelPicture& a, const TGen2PanelPicture& b) {
        return a.Cells == b.Cells && a.Cursor == b.Cursor && a.KeyLights == b.KeyLights && a.StatusLeds == b.StatusLeds;
    };
    std::vector<uint8_t> f1 = Gen1();
    Put32(f1, 100, 1);
    Put32(f1, 108, 4);
    const TGen1PanelPicture base1 = *DecodeGen1Picture(f1);
    for (size_t i = 0; i < kGen1FrameBytes; ++i) {
        const bool read = (i >= 16 && i < 36) || (i >= 100 && i < 104) || (i >= 108 && i < 118) || i == 120 || i == 122;
        if (read)
            continue;
        std::vector<uint8_t> g = f1;
        g[i] = 0x5A;
        EXPECT_TRUE(same1(*DecodeGen1Picture(g), base1)) << i;
    }
    std::vector<uint8_t> f2 = Gen2();
    Put32(f2, 160, 1);
    Put32(f2, 168, 2);
    const TGen2PanelPicture base2 = *DecodeGen2Picture(f2);
    for (size_t i = 0; i < kGen2FrameBytes; ++i) {
        const bool read = (i >= 16 && i < 56) || (i >= 160 && i < 172) || (i >= 176 && i < 184) || (i >= 185 && i < 191);
        if (read)
            continue;
        std::vector<uint8_t> g = f2;
        g[i] = 0x5A;
        EXPECT_TRUE(same2(*DecodeGen2Picture(g), base2)) << i;
    }
}

}  // namespace PanelPictureTest

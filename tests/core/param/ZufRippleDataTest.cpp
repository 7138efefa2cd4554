#include "param/ZufRippleData.h"

#include "core/param/ParamImageFixture.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

namespace ZufRippleDataTest {

using Bytes = std::vector<uint8_t>;

// "SRME", the sum, then zero bytes: the sum of the magic letters is 311.
Bytes ZeroBlock()
{
    Bytes b(8192, 0);
    b[0] = 'S', b[1] = 'R', b[2] = 'M', b[3] = 'E';
    b[6] = 0x01, b[7] = 0x37;
    return b;
}

void SetSum(Bytes& b)
{
    uint32_t s = 0;
    for (size_t i = 0; i < b.size(); ++i)
        if (i < 4 || i >= 8)
            s += b[i];
    b[4] = uint8_t(s >> 24), b[5] = uint8_t(s >> 16), b[6] = uint8_t(s >> 8), b[7] = uint8_t(s);
}

TEST(ZufRippleData, ZeroBlockWithMagicSumIsSound)
{
    TScriptedPrompt prompt;
    TZUFRippleData r;
    r.RawBlock = ZeroBlock();
    EXPECT_TRUE(r.Parse());
    EXPECT_EQ(r.BlockData.BlockSum, 311u);
    EXPECT_TRUE(prompt.Boxes().empty());

    // The stored sum's own bytes never count.
    r.RawBlock[4] = 0;
    r.RawBlock[5] = 0;
    EXPECT_TRUE(r.Parse());
}

TEST(ZufRippleData, EveryCheckRefuses)
{
    paramtest::TEnglishTexts texts;
    struct Case { const char* name; Bytes block; int message; };
    Bytes sum312 = ZeroBlock();
    sum312[7] = 0x38;
    Bytes magic = ZeroBlock();
    magic[3] = 'F';
    Bytes ver = ZeroBlock();
    std::fill(ver.begin() + 8, ver.begin() + 16, '1');
    Bytes model = ZeroBlock();
    std::fill(model.begin() + 16, model.begin() + 32, 'M');
    Bytes serial = ZeroBlock();
    std::fill(serial.begin() + 32, serial.begin() + 52, '9');
    SetSum(ver), SetSum(model), SetSum(serial);
    const Case cases[] = {{"8191", Bytes(8191, 0), 1694}, {"8193", Bytes(8193, 0), 1694}, {"empty", {}, 1694},
                          {"sum", sum312, 1695},          {"magic", magic, 1633},          {"version", ver, 1696},
                          {"model", model, 1697},         {"serial", serial, 1698}};
    for (const Case& c : cases) {
        TScriptedPrompt prompt;
        TZUFRippleData r;
        r.RawBlock = c.block;
        EXPECT_FALSE(r.Parse()) << c.name;
        ASSERT_EQ(prompt.Boxes().size(), 1u) << c.name;
        EXPECT_EQ(prompt.Boxes()[0].flags, unsigned(MB_OK | MB_ICONERROR));
        EXPECT_EQ(r.MessageText, prompt.Boxes()[0].text);
        EXPECT_EQ(r.MessageText, GetMessageText(c.message)) << c.name;
        EXPECT_EQ(r.MessageCaption, prompt.Boxes()[0].caption);
        EXPECT_EQ(r.MessageCaption, GetMessageText(1699));
    }
}

TEST(ZufRippleData, SerialOf19CharactersPasses)
{
    Bytes b = ZeroBlock();
    std::fill(b.begin() + 32, b.begin() + 51, '9');
    SetSum(b);
    TZUFRippleData r;
    r.RawBlock = b;
    EXPECT_TRUE(r.Parse());
    EXPECT_EQ(std::string(r.BlockData.SerialNo), std::string(19, '9'));
}

TEST(ZufRippleData, FieldsDecodeBigEndian)
{
    Bytes b = ZeroBlock();
    const Bytes servo2{0x00, 0x00, 0x01, 0x00, 0x12, 0x34, 0xAB, 0xCD, 0x00, 0x10, 0x00, 0x20};
    std::copy(servo2.begin(), servo2.end(), b.begin() + 52 + 12);
    const Bytes startTime{0x1A, 0x31, 0xC9, 0x2D};  // 26, month 3, day 7, hour 9, minute 45
    std::copy(startTime.begin(), startTime.end(), b.begin() + 116);
    b[4160 + 28] = 0x12, b[4160 + 29] = 0x34;  // result 2 FREQUENCY
    const size_t v0 = 128 + 32;
    b[v0] = 0xFF, b[v0 + 1] = 0xFF, b[v0 + 2] = 0xFF, b[v0 + 3] = 0xFE;
    const size_t vLast = 4160 + 32 + 895 * 4;
    b[vLast + 3] = 7;
    SetSum(b);
    TZUFRippleData r;
    r.RawBlock = b;
    ASSERT_TRUE(r.Parse());
    const auto& g = r.BlockData.Servo[1];
    EXPECT_EQ(g.WC, 256u);
    EXPECT_EQ(g.GP, 0x1234);
    EXPECT_EQ(g.GI, 0xABCD);
    EXPECT_EQ(g.LPF, 16);
    EXPECT_EQ(g.PWM_SCALE, 32);
    EXPECT_EQ(r.BlockData.MEASUREMENT_START_TIME, 0x1A31C92Du);
    EXPECT_EQ(r.BlockData.Result[0].MEASURED_VALUE[0], -2);
    EXPECT_EQ(r.BlockData.Result[1].MEASURED_VALUE[895], 7);
    EXPECT_EQ(r.BlockData.Result[1].FREQUENCY, 0x1234);
}

}  // namespace ZufRippleDataTest

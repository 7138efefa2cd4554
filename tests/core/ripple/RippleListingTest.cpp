#include "ripple/RippleListing.h"

#include "common/Cp932.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace RippleListingTest {

using TBlock = TZUFRippleData::TBlock;

uint32_t PackDate(uint32_t year, uint32_t month, uint32_t day, uint32_t hour, uint32_t minute)
{
    return year << 24 | month << 20 | day << 14 | hour << 8 | minute;
}

std::string Utf8(const std::string& cp932)
{
    std::string out;
    EXPECT_TRUE(Cp932ToUtf8(cp932, out)) << cp932;
    return out;
}

TEST(RippleListing, ZeroBlockListsEveryLine)
{
    const TBlock zero{};
    for (const char* language : {"English", "Japanese"}) {
        const auto lines = RippleListingLines(language, zero);
        ASSERT_EQ(lines.size(), kRippleListingLines) << language;
        for (size_t i = 3; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            const bool date = line.find("00/00/00,00:00") != std::string::npos;
            const bool hex = line.size() > 7 && line.compare(line.size() - 7, 7, ",0x0000") == 0;
            const bool zeroValue = line.size() > 2 && line.compare(line.size() - 2, 2, ",0") == 0;
            const bool secondResultNo = std::string(language) == "Japanese" && i == 934;  // numbered 1
            EXPECT_TRUE(date || hex || zeroValue || secondResultNo) << language << " line " << i + 1 << ": " << line;
        }
    }
    const auto en = RippleListingLines("English", zero);
    EXPECT_EQ(en[0], "F/W_VERSION,");
    EXPECT_EQ(en[3], "QUALITY,SERVO_CW,WC,0");
    EXPECT_EQ(en[26], "MEASUREMENT_START_TIME,00/00/00,00:00");
    EXPECT_EQ(en[27], "MEASUREMENT_END_TIME,00/00/00,00:00");
    EXPECT_EQ(en[38], "MEASURED_VALUE[1],0");
    EXPECT_EQ(en[933], "MEASURED_VALUE[896],0");
    EXPECT_EQ(en[1838], "MEASURED_VALUE[896],0");
}

TEST(RippleListing, ValuesPrintAsTheirFieldsSay)
{
    struct Case {
        const char* name;
        const char* language;
        std::function<void(TBlock&)> set;
        size_t line;  // 1-based
        const char* expected;
    };
    const Case cases[] = {
        {"start time", "English", [](TBlock& b) { b.MEASUREMENT_START_TIME = PackDate(24, 3, 5, 9, 7); }, 27,
         "MEASUREMENT_START_TIME,03/05/24,09:07"},
        {"year 5", "English", [](TBlock& b) { b.MEASUREMENT_END_TIME = PackDate(5, 12, 31, 23, 59); }, 28,
         "MEASUREMENT_END_TIME,12/31/05,23:59"},
        {"year 124", "English", [](TBlock& b) { b.MEASUREMENT_END_TIME = PackDate(124, 1, 2, 3, 4); }, 28,
         "MEASUREMENT_END_TIME,01/02/124,03:04"},
        {"LPF all bits", "English", [](TBlock& b) { b.Servo[0].LPF = 65535; }, 7, "QUALITY,SERVO_CW,LPF,65535"},
        {"GP all bits", "English", [](TBlock& b) { b.Servo[1].GP = 0xFFFF; }, 10, "QUALITY,SERVO_CCW,GP,0xFFFF"},
        {"GI upper-case hex", "English", [](TBlock& b) { b.Servo[2].GI = 0xab; }, 16, "SPEED,SERVO_CW,GI,0x00AB"},
        {"PWM scale", "English", [](TBlock& b) { b.Servo[3].PWM_SCALE = 40000; }, 23,
         "SPEED,SERVO_CCW,PWM_SCALE,40000"},
        {"WC all bits", "English", [](TBlock& b) { b.Servo[3].WC = 0xFFFFFFFF; }, 19, "SPEED,SERVO_CCW,WC,-1"},
        {"block number all bits", "English", [](TBlock& b) { b.BLOCK_NUMBER = 0xFFFFFFFF; }, 29, "BLOCK_NUMBER,-1"},
        {"frequency", "English", [](TBlock& b) { b.Result[1].FREQUENCY = 65535; }, 943, "FREQUENCY,65535"},
        {"result 0 as stored", "English", [](TBlock& b) { b.Result[0].MEASURED_VALUE[0] = -5; }, 39,
         "MEASURED_VALUE[1],-5"},
        {"result 1 negated", "English", [](TBlock& b) { b.Result[1].MEASURED_VALUE[0] = 5; }, 944,
         "MEASURED_VALUE[1],-5"},
        {"result 1 negative negated", "English", [](TBlock& b) { b.Result[1].MEASURED_VALUE[1] = -5; }, 945,
         "MEASURED_VALUE[2],5"},
        {"result 1 smallest unchanged", "English",
         [](TBlock& b) { b.Result[1].MEASURED_VALUE[895] = INT32_MIN; }, 1839, "MEASURED_VALUE[896],-2147483648"},
        {"text stops at zero byte", "English", [](TBlock& b) { std::memcpy(b.SerialNo, "AB12\0XYZ", 8); }, 3,
         "SERIAL_NO,AB12"},
        {"text starting with zero", "English", [](TBlock& b) { std::memcpy(b.SerialNo, "\0XYZ", 4); }, 3,
         "SERIAL_NO,"},
        {"model filling its field", "English", [](TBlock& b) { std::memset(b.FwVersion, 'V', 8); }, 1,
         "F/W_VERSION,VVVVVVVV"},
        {"lower-case japanese", "japanese", [](TBlock&) {}, 3, "SERIAL_NO,"},
        {"english result numbers", "English", [](TBlock&) {}, 30, "RESULT_NO,0"},
        {"english second result number", "English", [](TBlock&) {}, 935, "RESULT_NO,0"},
        {"japanese result numbers", "Japanese", [](TBlock&) {}, 30, "結果番号,0"},
        {"japanese second result number", "Japanese", [](TBlock&) {}, 935, "結果番号,1"},
        {"japanese servo line", "Japanese", [](TBlock& b) { b.Servo[2].PWM_SCALE = 7; }, 18,
         "速度優先,サーボCW,ＰＷＭスケール,7"},
        {"japanese measured value", "Japanese", [](TBlock& b) { b.Result[1].MEASURED_VALUE[0] = -3; }, 944,
         "測定値[1],3"},
        {"japanese date", "Japanese", [](TBlock& b) { b.MEASUREMENT_START_TIME = PackDate(24, 3, 5, 9, 7); },
         27, "計測開始日時,03/05/24,09:07"},
    };
    for (const auto& c : cases) {
        TBlock block{};
        c.set(block);
        const auto lines = RippleListingLines(c.language, block);
        ASSERT_EQ(lines.size(), kRippleListingLines) << c.name;
        EXPECT_EQ(Utf8(lines[c.line - 1]), c.expected) << c.name;
    }
}

TEST(RippleListing, JapaneseLabelsAreCodePage932Bytes)
{
    const auto lines = RippleListingLines("Japanese", TBlock{});
    // "機種名," in code page 932.
    EXPECT_EQ(lines[1], "\x8b\x40\x8e\xed\x96\xbc,");
    EXPECT_EQ(RippleCsvText({"A,1", "B,2"}), "A,1\r\nB,2\r\n");
}

TEST(RippleListing, SaveNames)
{
    TSystemTime now;
    now.year = 2024, now.month = 3, now.day = 5, now.hour = 9, now.minute = 7, now.second = 59;
    struct Case { const char* serial; const char* expected; };
    const Case cases[] = {
        {"AB1234567", "RPL_AB1234567_20240305-0907"},
        {"AB1234567  \r\n", "RPL_AB1234567_20240305-0907"},
        {"", "RPL__20240305-0907"},
        {"../x/AB 12", "RPL_xAB12_20240305-0907"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RippleDefaultSaveName(c.serial, now), c.expected) << c.serial;

    EXPECT_EQ(RippleSaveFiles("run1").Block, "run1.rpl");
    EXPECT_EQ(RippleSaveFiles("run1").Listing, "run1.csv");
    EXPECT_EQ(RippleSaveFiles("run1.rpl").Block, "run1.rpl.rpl");
    EXPECT_EQ(RippleSaveFiles("run1.rpl").Listing, "run1.rpl.csv");
}

}  // namespace RippleListingTest

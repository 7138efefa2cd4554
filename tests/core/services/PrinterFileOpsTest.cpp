#include "services/PrinterFileOps.h"

#include <gtest/gtest.h>

namespace PrinterFileOpsTest {

TEST(PrinterFileOpsTest, FirmwareImageFlagIsSetOnce)
{
    struct Case { uint8_t flag; std::vector<uint8_t> value; uint8_t flagAfter; std::vector<uint8_t> valueAfter; };
    const Case cases[] = {
        {0x05, {0x00, 0x00, 0xFF, 0xC0}, 0x85, {0x00, 0x01, 0x00, 0x40}},
        {0x00, {0xFF, 0xFF, 0xFF, 0xC0}, 0x80, {0x00, 0x00, 0x00, 0x40}},
        {0x85, {0x00, 0x00, 0xFF, 0xC0}, 0x85, {0x00, 0x00, 0xFF, 0xC0}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> image(16, 0x11);
        image[4] = c.flag;
        std::copy(c.value.begin(), c.value.end(), image.begin() + 8);
        AdjustFirmwareImage(image);
        EXPECT_EQ(image[4], c.flagAfter);
        EXPECT_EQ(std::vector<uint8_t>(image.begin() + 8, image.begin() + 12), c.valueAfter);
        const std::vector<uint8_t> once = image;
        AdjustFirmwareImage(image);
        EXPECT_EQ(image, once);
    }
}

TEST(PrinterFileOpsTest, ShortFirmwareImageIsLeftAlone)
{
    std::vector<uint8_t> image(11, 0);
    AdjustFirmwareImage(image);
    EXPECT_EQ(image, std::vector<uint8_t>(11, 0));
}

TEST(PrinterFileOpsTest, ClockTextHasNoLeadingZerosAndNoSeconds)
{
    TSystemTime t;
    t.year = 2026, t.month = 3, t.day = 1, t.dayOfWeek = 0, t.hour = 0, t.minute = 0, t.second = 30;
    EXPECT_EQ(PrinterClockText(t), "2026/3/1/0/0/0");
    t.month = 12, t.day = 31, t.dayOfWeek = 6, t.hour = 23, t.minute = 59;
    EXPECT_EQ(PrinterClockText(t), "2026/12/31/6/23/59");
}

}  // namespace PrinterFileOpsTest

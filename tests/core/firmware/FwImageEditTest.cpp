#include "core/firmware/FwImageBuilder.h"
#include "firmware/FwImageEdit.h"
#include "firmware/FwInstallFunction.h"

#include <gtest/gtest.h>

namespace FwImageEditTest {

using namespace fwimage;

int ParseResult(const std::vector<uint8_t>& image)
{
    fwf_binary_record rec;
    return TFwInstallFunction::ParseInstallFile(image, rec);
}

TEST(FwImageEdit, VariantAdaptationKeepsTheSumRule)
{
    struct Case {
        const char* name;
        uint32_t imageId;
        uint32_t printerId;
        bool changed;
        uint32_t adaptedId;
        int32_t sumDelta;
    };
    const std::vector<Case> cases = {
        {"both without variant", 0x10000005, 0x10000005, false, 0x10000005, 0},
        {"printer without variant, image high 2", 0x12000005, 0x10000005, true, 0x10000005, -2},
        {"printer high 1, image high 3 low 5", 0x13500005, 0x11000005, true, 0x11000005, -82},
        {"image without variant, printer with", 0x10000005, 0x13500005, false, 0x10000005, 0},
        {"both digits set on both sides", 0x12300005, 0x14500005, false, 0x12300005, 0},
        // The printer's high digit above the image's while its low digit is
        // 0: the high digit rises, and so must the sum.
        {"printer high 3 low 0, image high 1 low 2", 0x11200005, 0x13000005, true, 0x13000005, 2 - 32},
    };
    for (const auto& c : cases) {
        auto image = TFwImageBuilder().ModuleId(c.imageId).Entry(40).Entry(9).Build();
        const uint32_t sumBefore = ReadBe32(&image[8]);
        EXPECT_EQ(AdaptImageToPrinterVariant(image, c.printerId), c.changed) << c.name;
        EXPECT_EQ(ReadBe32(&image[4]), c.adaptedId) << c.name;
        EXPECT_EQ(int32_t(ReadBe32(&image[8]) - sumBefore), c.sumDelta) << c.name;
        EXPECT_EQ(ParseResult(image), kParseOk) << c.name;
    }
}

TEST(FwImageEdit, MarkSetsBitSevenOnce)
{
    auto image = TFwImageBuilder().ModuleId(0x30060100).Entry(12).Build();
    const uint32_t sum = ReadBe32(&image[8]);
    AdjustFirmwareImage(image);
    EXPECT_EQ(image[4], 0xB0);
    EXPECT_EQ(ReadBe32(&image[8]), sum + 128);
    EXPECT_EQ(ParseResult(image), kParseOk);
    const auto marked = image;
    AdjustFirmwareImage(image);
    EXPECT_EQ(image, marked);
}

TEST(FwImageEdit, ImageWithoutItsTrailerIsAPlainImage)
{
    const auto plain = TFwImageBuilder().Entry(20).Entry(7).Build();
    auto image = TFwImageBuilder().Entry(20).Entry(7).Version("205").Build();
    DropImageTrailer(image);
    EXPECT_EQ(image, plain);
    std::vector<uint8_t> tiny = {1, 2, 3};
    DropImageTrailer(tiny);
    EXPECT_TRUE(tiny.empty());
}

TEST(FwImageEdit, ModuleFamilyClearsTheVariantDigits)
{
    EXPECT_EQ(ModuleFamily(0x3AB60100), 0x30060100u);
    fwf_binary_record rec;
    EXPECT_EQ(RecordModuleId(rec), 0u);
    rec.module_id = {0x30, 0x06, 0x01, 0x00};
    EXPECT_EQ(RecordModuleId(rec), 0x30060100u);
}

}  // namespace FwImageEditTest

#include "support/FakePrinterAccess.h"
#include "core/firmware/FwImageBuilder.h"
#include "firmware/FwInstallFunction.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

namespace InstIqReaderTest {

instiq_entry_data Preset()
{
    instiq_entry_data e;
    e.main_version = "keep-main";
    e.subctrl_version = "keep-sub";
    e.subctrl_version2 = "keep-sub2";
    e.info_word = 77;
    return e;
}

TEST(InstIqReader, ShortFormLeavesTheSecondSubControllerAlone)
{
    auto e = Preset();
    ASSERT_EQ(TFwInstallFunction::ParseInstIq(TFwImageBuilder::InstIq("1.23", "2.05", 0x00000102), e), 0);
    EXPECT_EQ(e.main_version, "123");
    EXPECT_EQ(e.subctrl_version, "205");
    EXPECT_EQ(e.subctrl_version2, "keep-sub2");
    EXPECT_EQ(e.info_word, 258u);
}

TEST(InstIqReader, LongFormSetsEveryText)
{
    const std::string second = "3.10";
    auto e = Preset();
    ASSERT_EQ(TFwInstallFunction::ParseInstIq(TFwImageBuilder::InstIq("1.00", "2.00", 5, &second), e), 0);
    EXPECT_EQ(e.main_version, "100");
    EXPECT_EQ(e.subctrl_version, "200");
    EXPECT_EQ(e.subctrl_version2, "310");
    EXPECT_EQ(e.info_word, 5u);
}

TEST(InstIqReader, EmptyMarksOfTheSubControllerFields)
{
    struct Case { std::vector<uint8_t> field; std::string sub; std::string sub2; };
    const std::vector<Case> cases = {
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "unknown", "unknown"},
        {{0, 0, 0, 0, 0, 0}, "unknown", "unknown"},
        {{'-', '.', '-', '-', 0, 0}, "unknown", "---"},
        {{'7', '.', '0', '1', 0, 0}, "701", "701"},
        {{'7', 0, 0, 0, 0, 0}, "7", "7"},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> file(32, 0);
        std::copy(c.field.begin(), c.field.end(), file.begin() + 8);
        std::copy(c.field.begin(), c.field.end(), file.begin() + 16);
        instiq_entry_data e;
        ASSERT_EQ(TFwInstallFunction::ParseInstIq(file, e), 0);
        EXPECT_EQ(e.subctrl_version, c.sub);
        EXPECT_EQ(e.subctrl_version2, c.sub2);
    }
}

TEST(InstIqReader, WrongSizesLeaveTheEntryUntouched)
{
    for (size_t size : {0u, 16u, 23u, 25u, 28u, 31u, 33u, 64u}) {
        auto e = Preset();
        EXPECT_EQ(TFwInstallFunction::ParseInstIq(std::vector<uint8_t>(size, '1'), e), 3) << size;
        EXPECT_EQ(e.main_version, "keep-main");
        EXPECT_EQ(e.info_word, 77u);
    }
}

TEST(InstIqReader, TextAfterAZeroIsReported)
{
    TScriptedPrompt prompt;
    std::vector<uint8_t> file = TFwImageBuilder::InstIq("1.2", "", 0);
    file[4] = 'x';  // "1.2", zero, 'x'
    instiq_entry_data e;
    ASSERT_EQ(TFwInstallFunction::ParseInstIq(file, e), 0);
    EXPECT_EQ(e.main_version, "");
    ASSERT_EQ(prompt.Boxes().size(), 1u);
    EXPECT_EQ(prompt.Boxes()[0].flags, unsigned(MB_OK | MB_ICONERROR));
}

TEST(InstIqReader, ReadsThePrinterFileWithoutTransportBox)
{
    TFakePrinterAccess printer;
    printer.Serve("inst.iq", TFwImageBuilder::InstIq("1.50", "-", 0));
    instiq_entry_data e;
    ASSERT_EQ(TFwInstallFunction::ReadInstIq(printer, e), 0);
    EXPECT_EQ(e.main_version, "150");
    EXPECT_EQ(e.subctrl_version, "unknown");
    ASSERT_EQ(printer.Calls().size(), 1u);
    EXPECT_EQ(printer.Calls()[0].job, 22);
    EXPECT_EQ(printer.Calls()[0].message, 531);
    EXPECT_EQ(printer.Calls()[0].file, "inst.iq");
    EXPECT_FALSE(printer.Calls()[0].showErrors);
}

TEST(InstIqReader, TransferResultsPassThrough)
{
    for (int result : {1, 2, 3}) {
        TFakePrinterAccess printer;
        printer.Serve("inst.iq", TFwImageBuilder::InstIq("1.50", "1.00", 0));
        printer.AlwaysAnswer("inst.iq", result);
        auto e = Preset();
        EXPECT_EQ(TFwInstallFunction::ReadInstIq(printer, e), result);
        EXPECT_EQ(e.main_version, "keep-main");
    }
    TFakePrinterAccess printer;
    printer.Serve("inst.iq", std::vector<uint8_t>(28, '1'));
    auto e = Preset();
    EXPECT_EQ(TFwInstallFunction::ReadInstIq(printer, e), 3);
    EXPECT_EQ(e.main_version, "keep-main");
}

}  // namespace InstIqReaderTest

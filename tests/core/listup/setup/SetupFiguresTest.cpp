/*
 * Pins the figures and texts that the setup lists print: remaining life as a percentage, grouped
 * counts, padded addresses, numbered item prefixes, option names with their fallbacks, and the
 * sink that cuts texts into lines. The cases are plain calls with exact expected strings, spaces
 * included, because the padding is part of the result. The tests share no state.
 */
#include "listup/setup/SetupFigures.h"
#include "listup/setup/SetupLineSink.h"
#include "listup/setup/SetupBilingualLists.h"

#include <gtest/gtest.h>

namespace SetupFiguresTest {

TEST(SetupFigures, RemainingLifeOfALimitOf18000)
{
    // The used share is rounded down before it is taken from 100: 179 * 100 / 18000 gives 0 and
    // leaves 100%, while 180 gives 1 and leaves 99%. Past the limit the figure goes negative
    // instead of stopping at 0.
    const std::pair<uint64_t, const char*> cases[] = {
        {0, "100%"}, {179, "100%"}, {180, " 99%"}, {17999, "  1%"}, {18000, "  0%"}, {27000, "-50%"},
        {1800000, "-9900%"},
    };
    for (const auto& [counter, text] : cases)
        EXPECT_EQ(LifePercentText(RemainingLife(counter, 18000)), text) << counter;
    EXPECT_EQ(IndentedLifePercentText(RemainingLife(180, 18000)), "        99%");
}

TEST(SetupFigures, RemainingLifeIsExactFarPastTheLimit)
{
    // 100 * (2^64 - 1) needs more than 64 bits; the figure is shown in full.
    EXPECT_EQ(LifePercentText(RemainingLife(UINT64_MAX, 1)), "-1844674407370955161400%");
    // A counter past 2^31 (a signed 32-bit reading would go negative) still counts as used.
    EXPECT_EQ(LifePercentText(RemainingLife(4000000000ull, 4600000)), "-86856%");
    // A limit of 0 cannot be divided by; it reads as nothing used.
    EXPECT_EQ(LifePercentText(RemainingLife(5, 0)), "100%");
}

TEST(SetupFigures, CountsAndSuffix)
{
    EXPECT_EQ(GroupedCount(1234567, ","), "1,234,567");
    EXPECT_EQ(GroupedCount(999, ","), "999");
    EXPECT_EQ(GroupedCount(1000, "."), "1.000");
    EXPECT_EQ(GroupedCount(UINT64_MAX, ","), "18,446,744,073,709,551,615");
    EXPECT_EQ(CountsSuffix(460000, 1234567, ","), " (Now : 460,000 / Total : 1,234,567)");
    EXPECT_EQ(CountsSuffix(2300000, std::nullopt, ","), " (Now : 2,300,000 / Total : none)");
    EXPECT_EQ(CountsSuffix(std::nullopt, std::nullopt, ","), " (Now : none / Total : none)");
}

TEST(SetupFigures, AddressesAndItemPrefixes)
{
    EXPECT_EQ(AddressText({192, 168, 0, 5}, false), "192.168.  0.  5");
    EXPECT_EQ(AddressText({192, 168, 0, 5}, true), "192.168.000.005");
    // Three bytes are no full address and give an empty text.
    EXPECT_EQ(AddressText({1, 2, 3}, false), "");

    EXPECT_EQ(ItemPrefix(2, 0, TItemForm::Colon), "[ 2]: ");
    EXPECT_EQ(ItemPrefix(10, 0, TItemForm::Colon), "[10]: ");
    EXPECT_EQ(ItemPrefix(1, 4, TItemForm::Plain), "    [ 1] ");
    EXPECT_EQ(ItemPrefix(3, 10, TItemForm::Colon), "          [ 3]: ");
    TItemCounter counter;
    EXPECT_EQ(counter.Next(8, TItemForm::Plain), "        [ 1] ");
    EXPECT_EQ(counter.Next(8, TItemForm::Plain), "        [ 2] ");
    // Next keeps its count between calls; Restart makes the following item number 1 again.
    counter.Restart();
    EXPECT_EQ(counter.Next(0, TItemForm::Colon), "[ 1]: ");
}

TEST(SetupOptionLists, LookupsAreBoundsChecked)
{
    // An index past the end, here 4 in a list of four names, gives the number itself as text
    // unless the call brings its own fallback.
    EXPECT_EQ(GetOptionName(CleaningModeNames, 3), "Spitting");
    EXPECT_EQ(GetOptionName(CleaningModeNames, 4), "4");
    EXPECT_EQ(GetOptionName(SleepTimerNames, 3), " 9h");
    EXPECT_EQ(GetOptionName(LongSleepTimerNames, 11), "Off");
    EXPECT_EQ(GetOptionName(ExhaustFanNames, 3, "unknown"), "unknown");
    EXPECT_EQ(GetOptionName(OffOnNames, UINT64_MAX), "18446744073709551615");
    EXPECT_EQ(GetOptionName(PickList(OffOnBiNames, true), 1), "オン");
    EXPECT_EQ(GetOptionName(PickList(OffOnBiNames, false), 1), "On");
}

TEST(SetupOptionLists, OnlyJapaneseExactlyChoosesJapanese)
{
    const std::pair<const char*, bool> cases[] = {
        {"Japanese", true}, {"japanese", false}, {"", false}, {"English", false}, {"Japanese ", false},
    };
    for (const auto& [language, japanese] : cases)
        EXPECT_EQ(IsJapaneseLanguage(language), japanese) << language;
}

TEST(SetupLineSink, SplitsTextsWithLineBreaks)
{
    TSetupLineSink sink;
    sink.Add("one");
    sink.Add("two\r\nthree\nfour");
    sink.Add("");
    // CR LF counts as one break, and an empty text still makes a line.
    EXPECT_EQ(sink.Lines(), (std::vector<std::string>{"one", "two", "three", "four", ""}));
}

}  // namespace SetupFiguresTest

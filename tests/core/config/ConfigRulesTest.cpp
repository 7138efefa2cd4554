#include "config/ConfigRules.h"
#include "config/LoggingSetupRules.h"

#include <gtest/gtest.h>

namespace ConfigRulesTest {

TEST(ConfigRules, AddressSplitsIntoFourBoxes)
{
    EXPECT_EQ(SplitIpAddress("192.168.1.253"), (TIpOctets{"192", "168", "1", "253"}));
    EXPECT_EQ(SplitIpAddress("10.0"), (TIpOctets{"10", "0", "", ""}));
    EXPECT_EQ(SplitIpAddress(""), (TIpOctets{"", "", "", ""}));
    EXPECT_EQ(SplitIpAddress("1.2.3.4.5"), (TIpOctets{"1", "2", "3", "4"}));
    EXPECT_EQ(SplitIpAddress("1234567890123.2.3.4")[0], "123456789");
}

TEST(ConfigRules, OctetKeysKeepTheBoxAtMost255)
{
    struct Case { const char* text; int caret, selStart, selLen; char key; bool ok; };
    const Case cases[] = {
        {"25", 2, 2, 0, '6', false}, {"25", 2, 2, 0, '5', true},
        {"25", 1, 1, 0, '9', false}, {"25", 0, 0, 0, '1', true},
        {"255", 3, 1, 1, '6', false}, {"255", 3, 1, 1, '4', true},
        {"255", 3, 3, 0, '1', false}, // full box without a selection
        {"", 0, 0, 0, '7', true},      {"2", 1, 1, 0, 'a', false},
        {"1", 1, 1, 0, '-', false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IpOctetKeyAccepted(c.text, c.caret, c.selStart, c.selLen, c.key), c.ok)
            << c.text << " " << c.key;
}

TEST(ConfigRules, OctetChangeClearsLeadingZeros)
{
    EXPECT_EQ(IpOctetAfterChange("00"), "");
    EXPECT_EQ(IpOctetAfterChange("000"), "");
    EXPECT_EQ(IpOctetAfterChange("0"), "0");
    EXPECT_EQ(IpOctetAfterChange("007"), "007");
    EXPECT_EQ(IpOctetAfterChange(""), "");
}

TEST(ConfigRules, OctetCheckRewritesPlainDecimal)
{
    TIpOctets o{"192", "168", "001", "253"};
    EXPECT_TRUE(CheckIpOctets(o));
    EXPECT_EQ(JoinIpOctets(o), "192.168.1.253");

    for (TIpOctets bad : {TIpOctets{"192", "", "1", "1"}, TIpOctets{"256", "1", "1", "1"},
                          TIpOctets{"1", "1", "1", "x"}}) {
        const TIpOctets before = bad;
        EXPECT_FALSE(CheckIpOctets(bad));
        EXPECT_EQ(bad, before);
    }
}

TEST(ConfigRules, ModelTextAndEntryLookup)
{
    EXPECT_EQ(NormaliseModelText("kz-234y"), "KZ-234Y");
    EXPECT_EQ(NormaliseModelText("unknown"), "unknown");
    EXPECT_EQ(NormaliseModelText("Unknown"), "UNKNOWN");
    const std::vector<std::string> entries = {"unknown", "KZ-234Y"};
    EXPECT_EQ(FindEntryNoCase(entries, "kz-234Y"), 1);
    EXPECT_EQ(FindEntryNoCase(entries, "UNKNOWN"), 0);
    EXPECT_EQ(FindEntryNoCase(entries, "KZ-234"), -1);
}

TEST(ConfigRules, EmptySerialBoxesFallBackToDefaults)
{
    const TSerialChoice def = ReadSerialChoice("", -1, "", "");
    EXPECT_EQ(def.BaudRate, 57600);
    EXPECT_EQ(def.Parity, 0);
    EXPECT_EQ(def.Timeout, 1000);
    EXPECT_EQ(def.BlockNum, "1");
    const TSerialChoice set = ReadSerialChoice("921600", 2, "3000", "4");
    EXPECT_EQ(set.BaudRate, 921600);
    EXPECT_EQ(set.Parity, 2);
    EXPECT_EQ(set.Timeout, 3000);
    EXPECT_EQ(set.BlockNum, "4");
}

TEST(LoggingSetupRules, HoursAndPlots)
{
    for (const char* ok : {"1", "24", " 7", "07"})
        EXPECT_TRUE(LoggingHoursValid(ok)) << ok;
    for (const char* bad : {"", "0", "25", "-5", "-", "3a"})
        EXPECT_FALSE(LoggingHoursValid(bad)) << bad;

    const TLoggingRun longest = LoggingRunOf("24", "3");
    EXPECT_EQ(longest.Plots, 28800);
    const TLoggingRun shortest = LoggingRunOf("1", "60");
    EXPECT_EQ(shortest.Plots, 60);
    EXPECT_EQ(LoggingRunOf("2", "").Plots, 2400);  // an empty interval counts as 3 s
    EXPECT_EQ(LoggingKindNames(1).Folder, std::string("HTLFldPass"));
    EXPECT_EQ(LoggingKindNames(4).Interval, std::string("HtTLInterval"));
    EXPECT_EQ(LoggingKindNames(5).Folder, nullptr);
}

}  // namespace ConfigRulesTest

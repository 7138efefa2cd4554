#include "firmware/FwVersion.h"

#include <gtest/gtest.h>

namespace FwVersionTest {

TFwVersion V(const std::string& text)
{
    TFwVersion v;
    EXPECT_TRUE(ParseFwVersion(text, v)) << text;
    return v;
}

TEST(FwVersion, ReadsTheFirstThreeDigits)
{
    struct Case { std::string text; int number; std::string display; };
    const std::vector<Case> cases = {
        {"123", 123, "1.23"}, {"1234", 123, "1.234"}, {"098", 98, "0.98"}, {"12", 12, "1.2"}, {"5", 5, "5."},
    };
    for (const auto& c : cases) {
        const auto v = V(c.text);
        EXPECT_EQ(v.number, c.number) << c.text;
        EXPECT_EQ(v.display, c.display) << c.text;
        EXPECT_EQ(v.generation, c.text[0]) << c.text;
    }
}

TEST(FwVersion, TextsThatAreNotNumbersAreRefused)
{
    for (const std::string text : {"", "unknown", "1.2", "-12", " 12", "1a3", "\xff\xff\xff"}) {
        TFwVersion v;
        v.number = 42;
        EXPECT_FALSE(ParseFwVersion(text, v)) << text;
        EXPECT_EQ(v.number, 42);
    }
}

TEST(FwVersion, MainFirmwareQuestions)
{
    struct Case { std::string image; std::string printer; bool early; TMainVersionVerdict verdict; };
    const std::vector<Case> cases = {
        {"123", "123", false, TMainVersionVerdict::Same},
        {"1234", "1235", false, TMainVersionVerdict::Same},
        {"124", "123", false, TMainVersionVerdict::AskNewer},
        {"098", "099", true, TMainVersionVerdict::AskEarlyOlder},
        {"098", "099", false, TMainVersionVerdict::AskDowngrade},
        {"098", "100", true, TMainVersionVerdict::AskDowngrade},
        {"120", "130", true, TMainVersionVerdict::AskDowngrade},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecideMainVersion(V(c.image), V(c.printer), c.early), c.verdict) << c.image << " " << c.printer;
}

TEST(FwVersion, ControllerFirmwareQuestions)
{
    struct Case { std::string file; std::string printer; bool generations; TCtrlVersionVerdict verdict; };
    const std::vector<Case> cases = {
        {"130", "125", true, TCtrlVersionVerdict::AskEqualOrHigher},
        {"125", "125", true, TCtrlVersionVerdict::AskEqualOrHigher},
        {"125", "130", true, TCtrlVersionVerdict::AskDowngrade},
        {"230", "125", true, TCtrlVersionVerdict::AskUnknown},
        {"230", "125", false, TCtrlVersionVerdict::AskEqualOrHigher},
        {"125", "230", false, TCtrlVersionVerdict::AskDowngrade},
        {"125", "unknown", true, TCtrlVersionVerdict::AskUnknown},
        {"125", "", false, TCtrlVersionVerdict::AskUnknown},
        {"125", "1x5", true, TCtrlVersionVerdict::PrinterNotANumber},
        {"125", "x", false, TCtrlVersionVerdict::PrinterNotANumber},
    };
    for (const auto& c : cases) {
        TFwVersion printer;
        EXPECT_EQ(DecideCtrlVersion(V(c.file), c.printer, c.generations, printer), c.verdict)
            << c.file << " " << c.printer;
    }
    TFwVersion printer;
    DecideCtrlVersion(V("130"), "125", true, printer);
    EXPECT_EQ(printer.display, "1.25");
}

}  // namespace FwVersionTest

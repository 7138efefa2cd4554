// Unwrapping the stored monitoring block and panel data: sizes, the magic,
// the date and the report or frame, from stored forms scrambled as a writer
// scrambles them.
#include "pages/StoredInfoData.h"

#include "common/Scrambler.h"

#include <gtest/gtest.h>

#include <string>

namespace StoredInfoDataTest {

// The stored form: a lead-in, then the restored bytes scrambled with it.
std::vector<uint8_t> Stored(std::vector<uint8_t> rest, std::vector<uint8_t> leadIn = {0x3C, 0xA5, 0x01, 0xFE})
{
    ScrambleFileData(leadIn, rest);
    leadIn.insert(leadIn.end(), rest.begin(), rest.end());
    return leadIn;
}

std::vector<uint8_t> MonitoringRest(const std::string& magic = "MNT1")
{
    std::vector<uint8_t> rest(magic.begin(), magic.end());
    rest.insert(rest.end(), {0x07, 0xE8, 12, 31, 23, 59, 0xAA, 0xBB});
    for (size_t i = 0; i < 16384; ++i)
        rest.push_back(static_cast<uint8_t>(i * 7));
    return rest;
}

std::vector<uint8_t> PanelRest(size_t frameBytes, const std::string& magic = "PnDt")
{
    std::vector<uint8_t> rest(magic.begin(), magic.end());
    rest.resize(12, 0x99);
    for (size_t i = 0; i < frameBytes; ++i)
        rest.push_back(static_cast<uint8_t>(i));
    return rest;
}

TEST(StoredInfoData, MonitoringBlockGivesDateAndReport)
{
    TMonitoringPayload out;
    ASSERT_EQ(UnwrapMonitoringBlock(Stored(MonitoringRest()), out), STORED_OK);
    EXPECT_EQ(out.Year, 2024);
    EXPECT_EQ(out.Month, 12);
    EXPECT_EQ(out.Day, 31);
    EXPECT_EQ(out.Hour, 23);
    EXPECT_EQ(out.Minute, 59);
    const std::vector<uint8_t> rest = MonitoringRest();
    EXPECT_EQ(out.Report, std::vector<uint8_t>(rest.begin() + 12, rest.end()));
}

TEST(StoredInfoData, MonitoringBlockRefusals)
{
    std::vector<uint8_t> longer = Stored(MonitoringRest());
    longer.push_back(0);
    std::vector<uint8_t> shorter = Stored(MonitoringRest());
    shorter.pop_back();
    struct TCase {
        const char* Name;
        std::vector<uint8_t> Block;
        int Result;
    };
    const TCase cases[] = {
        {"empty", {}, STORED_BAD_SIZE},
        {"three bytes", {1, 2, 3}, STORED_BAD_SIZE},
        {"one short", shorter, STORED_BAD_SIZE},
        {"one long", longer, STORED_BAD_SIZE},
        {"other magic", Stored(MonitoringRest("MNT2")), STORED_BAD_MAGIC},
        {"other lead-in", [] {
             std::vector<uint8_t> b = Stored(MonitoringRest());
             b[0] ^= 0x40;
             return b;
         }(), STORED_BAD_MAGIC},
    };
    for (const TCase& c : cases) {
        TMonitoringPayload out;
        out.Year = 7;
        EXPECT_EQ(UnwrapMonitoringBlock(c.Block, out), c.Result) << c.Name;
        EXPECT_EQ(out.Year, 7) << c.Name;
        EXPECT_TRUE(out.Report.empty()) << c.Name;
    }
}

TEST(StoredInfoData, StoredPanelDataGivesTheFrame)
{
    for (size_t frameBytes : {128, 208}) {
        std::vector<uint8_t> frame;
        ASSERT_EQ(UnwrapStoredPanelData(Stored(PanelRest(frameBytes)), frame), STORED_OK) << frameBytes;
        const std::vector<uint8_t> rest = PanelRest(frameBytes);
        EXPECT_EQ(frame, std::vector<uint8_t>(rest.begin() + 12, rest.end()));
    }
    struct TCase {
        const char* Name;
        std::vector<uint8_t> Stored;
        int Result;
    };
    const TCase cases[] = {
        {"empty", {}, STORED_BAD_SIZE},
        {"145 bytes", Stored(PanelRest(129)), STORED_BAD_SIZE},
        {"223 bytes", Stored(PanelRest(207)), STORED_BAD_SIZE},
        {"lead-in only", {1, 2, 3, 4}, STORED_BAD_SIZE},
        {"other magic", Stored(PanelRest(128, "PnDT")), STORED_BAD_MAGIC},
        {"other lead-in", [] {
             std::vector<uint8_t> s = Stored(PanelRest(208));
             s[0] ^= 0x40;
             return s;
         }(), STORED_BAD_MAGIC},
    };
    for (const TCase& c : cases) {
        std::vector<uint8_t> frame = {9};
        EXPECT_EQ(UnwrapStoredPanelData(c.Stored, frame), c.Result) << c.Name;
        EXPECT_EQ(frame, std::vector<uint8_t>{9}) << c.Name;
    }
}

}  // namespace StoredInfoDataTest

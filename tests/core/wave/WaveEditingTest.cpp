#include "wave/WaveEditing.h"

#include <gtest/gtest.h>

namespace WaveEditingTest {

TEST(WaveEditing, GridWidthByModelAndWaveType)
{
    struct Case {
        const char* model;
        int waveType;
        TWaveGridWidth width;
    };
    const Case cases[] = {
        {"M-352", 0, {9, 132, false}},  {"M-352", 1, {9, 132, false}},  {"M-352", 2, {129, 149, true}},
        {"M-352", 3, {129, 149, true}}, {"M-352", 4, {129, 149, true}}, {"M-352", 5, {129, 149, true}},
        {"M-352", 6, {129, 149, true}}, {"M-352", -1, {129, 149, true}}, {"m-352", 0, {53, 149, true}},
        {"KX-5812", 0, {53, 149, true}}, {"KX-5812", 6, {53, 149, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WaveGridWidth(c.model, c.waveType), c.width) << c.model << " " << c.waveType;
}

TEST(WaveEditing, ResetTitlesAndZeroingCoverEveryStateColumn)
{
    TWaveGridModel g;
    g.SetCell(60, WaveRowTime, "9.99");
    ResetWaveGridTitles(g, "M-352");
    EXPECT_EQ(g.StateCount, 128);
    EXPECT_EQ(g.Cell(0, WaveRowNchg), "ENB");
    EXPECT_EQ(g.Cell(0, WaveRowCh), "TENBS");
    EXPECT_EQ(g.Cell(60, WaveRowTime), "9.99");
    EXPECT_EQ(WaveFlagTitles("M-352"), (std::vector<std::string>{"LAT", "ENB", "TENBS", "D_REC"}));
    ZeroWaveGrid(g);
    for (int row = WaveRowTime; row <= WaveRowCommonState; ++row)
        EXPECT_EQ(g.Cell(128, row), "0");
    EXPECT_EQ(g.Cell(128, WaveRowStateNo), "");
    EXPECT_EQ(g.Cell(0, WaveRowTime), "Time[us]");

    ResetWaveGridTitles(g, "KX-5812");
    EXPECT_EQ(g.StateCount, 52);
    EXPECT_EQ(WaveFlagTitles("KX-5812"), (std::vector<std::string>{"LAT", "NCHG", "CH", "D_REC"}));
}

TEST(WaveEditing, GridKeysInFlagRowsBecomeZeroOrOne)
{
    struct Case {
        int column, row;
        const char* cell;
        char key;
        char kept;
        bool clear;
    };
    const Case cases[] = {
        {1, WaveRowLat, "0", 'x', '0', true},   {1, WaveRowDRec, "0", '1', '1', true},
        {3, WaveRowCh, "", '7', '0', false},    {2, WaveRowNchg, "1", '\b', '\b', false},
        {2, WaveRowNchg, "1", '\r', '\r', false}, {2, WaveRowTime, "1.0", 'x', 'x', false},
        {2, WaveRowCommonState, "3", '9', '9', false}, {0, WaveRowLat, "LAT", 'x', 'x', false},
    };
    for (const Case& c : cases) {
        const TWaveGridKey k = FilterWaveGridKey(c.column, c.row, c.cell, c.key);
        EXPECT_EQ(k.Key, c.kept) << c.row << " " << c.key;
        EXPECT_EQ(k.ClearCell, c.clear) << c.row << " " << c.key;
    }
    EXPECT_EQ(FilterSpDataKey('a'), 'A');
    EXPECT_EQ(FilterSpDataKey('9'), '9');
    EXPECT_EQ(FilterSpDataKey('g'), 0);
    EXPECT_EQ(FilterSpDataKey('\r'), 0);
    EXPECT_EQ(FilterSpDataKey('\b'), '\b');
}

TEST(WaveEditing, PasteTakesTimeAndVoltagePairs)
{
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        const char* text;
        int maxLines;
        Pairs pairs;
    };
    const Case cases[] = {
        {"1.00\t5.00\n2.00\t-3.5\n3.00\n4.00\t1", 52, {{"1.00", "5.00"}, {"2.00", "-3.5"}}},
        {"1\t2\r\n3\t4\r\n", 52, {{"1", "2"}, {"3", "4"}}},
        {"1\t2\r3\t4\t9", 52, {{"1", "2"}, {"3", "4\t9"}}},
        {"1\t1\n2\t2\n3\t3\n4\t4", 2, {{"1", "1"}, {"2", "2"}}},
        {"", 52, {}},
        {"\n1\t2", 52, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseWavePaste(c.text, c.maxLines), c.pairs) << c.text;

    TWaveGridModel g;
    g.SetCell(3, WaveRowTime, "keep");
    PasteWaveColumns(g, ParseWavePaste("1.00\t5.00\n2.00\t6.00\n3.00", 8));
    EXPECT_EQ(g.Cell(1, WaveRowTime), "1.00");
    EXPECT_EQ(g.Cell(2, WaveRowVoltage), "6.00");
    EXPECT_EQ(g.Cell(3, WaveRowTime), "keep");
}

TEST(WaveEditing, FileNames)
{
    EXPECT_EQ(WaveDownloadName(1, 1, 6), "WaveInfo.010106");
    EXPECT_EQ(WaveDownloadName(0, 1, 2), "WaveInfo.000102");
    TSystemTime t;
    t.year = 2024;
    t.month = 3;
    t.day = 5;
    t.hour = 9;
    t.minute = 7;
    t.second = 59;
    EXPECT_EQ(WaveSaveName(t, 0, 0, 2), "2024-03-05_09-07_000002.wfd");
}

}  // namespace WaveEditingTest

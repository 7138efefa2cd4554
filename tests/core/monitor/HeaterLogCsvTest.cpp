// The heater temperature log: columns per layout and series code, data lines
// from the cycle's buffers, the whole file byte for byte, what Python's csv
// module reads of it, and the file name made from an outside serial.
#include "monitor/HeaterLogCsv.h"

#include "monitor/SysRptBinaryData.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace HeaterLogCsvTest {

THeaterLogColumns ColumnsOf(int layoutCode, int seriesCode)
{
    return HeaterLogColumns(HeaterGroupCaptions(seriesCode), HeaterThermistorCounts(layoutCode));
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

int Fields(const std::string& line) { return 1 + int(std::count(line.begin(), line.end(), ',')); }

std::string GroupHeading(const std::string& g, int thermistors)
{
    std::string s = g + "_作画温度," + g + "_作画温度AD値," + g + "_待機温度," + g + "_待機温度AD値," + g +
                    "_待機タイムアウト時間,";
    for (int n = 1; n <= thermistors; ++n)
        s += g + "_サーミスタ" + std::to_string(n) + "," + g + "_サーミスタ" + std::to_string(n) + "AD値,";
    return s;
}

// Buffers of the given slots, every value 0.
std::vector<std::vector<int32_t>> Buffers(size_t slots)
{
    return std::vector<std::vector<int32_t>>(kHeaterLogSeries, std::vector<int32_t>(slots, 0));
}

TEST(HeaterLogCsv, ColumnsFollowTheLayoutAndSeriesCodes)
{
    struct Case {
        int layout, series;
        std::string heading;
        int fields;
    };
    const Case cases[] = {
        {6, 7, "プロット番号," + GroupHeading("Pre", 2) + GroupHeading("Platen", 2) + GroupHeading("After", 2) +
                   "温め完了,作画中", 30},
        {1, 3, "プロット番号," + GroupHeading("", 2) + "温め完了,作画中", 12},
        {0, 7, "プロット番号,温め完了,作画中", 3},
        {3, 20, "プロット番号," + GroupHeading("Platen", 4) + GroupHeading("Dry", 4) + "温め完了,作画中", 29},
        {8, 15, "プロット番号," + GroupHeading("Upper", 4) + GroupHeading("Lower", 4) + GroupHeading("After", 4) +
                    "温め完了,作画中", 42},
        {-1, 0, "プロット番号," + GroupHeading("Pre", 4) + GroupHeading("Platen", 4) + GroupHeading("After", 4) +
                    "温め完了,作画中", 42},
    };
    for (const Case& c : cases) {
        THeaterLogHeader header;
        const auto lines = Lines(BuildHeaterLogCsv(header, ColumnsOf(c.layout, c.series), Buffers(3)));
        ASSERT_EQ(lines.size(), 14u) << c.layout;
        EXPECT_EQ(lines[10], c.heading) << c.layout << "/" << c.series;
        for (size_t i = 10; i < lines.size(); ++i)
            EXPECT_EQ(Fields(lines[i]), c.fields) << c.layout << " line " << i;
    }
}

TEST(HeaterLogCsv, WholeFileOfTwoSlots)
{
    THeaterLogHeader header{"KX-160", "AB123456", "2026/03/07 09:05", "2026/03/07 09:06", 2, 2, "1h", "10sec"};
    auto buffers = Buffers(2);
    // Slot 1: set values of 0xFFFF read "-", thermistor values of 0xFFFF 65535.
    for (int k = 0; k < kHeaterSetValues; ++k)
        buffers[HeaterSetSeries(2, k)] = {0, k == 1 ? 0xFFFF : 40 + k};
    buffers[HeaterTempSeries(2, 0)] = {0, 0xFFFF};
    buffers[HeaterAdSeries(2, 0)] = {0, 0xFFFF};
    buffers[HeaterTempSeries(2, 1)] = {0, 38};
    buffers[HeaterAdSeries(2, 1)] = {0, 812};
    buffers[HeaterTempSeries(2, 2)] = {0, 99};  // thermistor 3 is not shown
    buffers[kHeaterWarmUpSeries] = {0, 1};
    buffers[kHeaterPrintingSeries] = {0, 0};
    const std::string expected = "\xEF\xBB\xBF"
                                 "ヒーター温度遷移ロギングデータ\n"
                                 "\n"
                                 "プリンタ機種名,KX-160\n"
                                 "シリアル番号,AB123456\n"
                                 "ロギング開始日時,2026/03/07 09:05\n"
                                 "最終ロギング日時,2026/03/07 09:06\n"
                                 "プロットカウント,2/2\n"
                                 "ロギング時間,1h\n"
                                 "ロギング間隔,10sec\n"
                                 "\n"
                                 "プロット番号," +
                                 GroupHeading("", 2) +
                                 "温め完了,作画中\n"
                                 "1,0,0,0,0,0,0,0,0,0,0,0\n"
                                 "2,40,-,42,43,44,65535,65535,38,812,1,0\n";
    EXPECT_EQ(BuildHeaterLogCsv(header, ColumnsOf(1, 3), buffers), expected);
}

TEST(HeaterLogCsv, SamplesOfTheLiveRecord)
{
    auto record = std::make_unique<sysrpt_binary_data>();
    heater_controller_record& h = record->heater_controller;
    h.zone_settings[0].set_print_temperature = 45;
    h.zone_settings[1].standby_timeout = 30;
    h.zone_settings[2].set_print_temperature = 77;  // the zone no group shows
    h.zone_settings[3].set_standby_temperature_ad = 0xFFFF;
    h.zone_readings[1].temperature[3] = 41;
    h.zone_readings[3].temperature_ad[0] = 900;
    h.warm_up_complete_flag = 0x10001;
    h.printing_flag = -1;
    const std::vector<int64_t> s = HeaterLogSamples(*record);
    ASSERT_EQ(s.size(), kHeaterLogSeries);
    EXPECT_EQ(s[HeaterSetSeries(0, 0)], 45);
    EXPECT_EQ(s[HeaterSetSeries(1, 4)], 30);
    EXPECT_EQ(s[HeaterSetSeries(2, 3)], 0xFFFF);
    EXPECT_EQ(s[HeaterTempSeries(1, 3)], 41);
    EXPECT_EQ(s[HeaterAdSeries(2, 0)], 900);
    EXPECT_EQ(s[kHeaterWarmUpSeries], 1);
    EXPECT_EQ(s[kHeaterPrintingSeries], 0xFFFF);
    EXPECT_EQ(std::count(s.begin(), s.end(), 77), 0);
}

TEST(HeaterLogCsv, PythonCsvReadsEveryLineAlike)
{
    if (std::system("python3 -c 'import csv' >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no python3";
    TTempDir dir;
    // A model name and a serial with the separator and a quote stay one cell each.
    THeaterLogHeader header{"KX,\"160\"", "AB,1", "2026/03/07 09:05", "2026/03/07 09:06", 5, 5, "1h", "10sec"};
    auto buffers = Buffers(5);
    for (size_t s = 0; s < kHeaterLogSeries; ++s)
        for (size_t i = 0; i < 5; ++i)
            buffers[s][i] = int32_t((s * 7 + i * 13) % 3 ? s + i : 0xFFFF);
    std::ofstream(dir / "log.csv", std::ios::binary) << BuildHeaterLogCsv(header, ColumnsOf(99, 7), buffers);
    const std::string script =
        "import csv,sys\n"
        "rows=list(csv.reader(open(sys.argv[1],encoding='utf-8-sig',newline='')))\n"
        "assert [len(r) for r in rows[2:9]]==[2]*7, rows[2:9]\n"
        "assert rows[2][1]=='KX,\"160\"' and rows[3][1]=='AB,1'\n"
        "assert len(rows)==16 and len({len(r) for r in rows[10:]})==1 and len(rows[10])==42, rows\n";
    std::ofstream(dir / "check.py") << script;
    const std::string command = "python3 '" + (dir / "check.py").string() + "' '" + (dir / "log.csv").string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST(HeaterLogCsv, FileNameOfAnOutsideSerial)
{
    const TSystemTime start{2026, 3, 0, 7, 9, 5, 41, 0};
    const std::pair<const char*, const char*> cases[] = {
        {"AB123456", "WYK_Heater_Tmp_Log_AB123456_202603070905.csv"},
        {"", "WYK_Heater_Tmp_Log__202603070905.csv"},
        {"../x", "WYK_Heater_Tmp_Log_x_202603070905.csv"},
        {"/etc/passwd\n", "WYK_Heater_Tmp_Log_etcpasswd_202603070905.csv"},
    };
    for (const auto& [serial, name] : cases)
        EXPECT_EQ(HeaterLogFileName(serial, start), name) << serial;
}

}  // namespace HeaterLogCsvTest

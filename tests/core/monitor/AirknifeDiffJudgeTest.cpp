// The air-knife left-right check: arming, the four-tick delay, the judgement
// and the log, driven as reading sequences through the logging cycle the
// dialog uses (60 plots at 3 s, one log file of its own).
#include "monitor/AirknifeDiffJudge.h"

#include "monitor/TempLoggingCycle.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace AirknifeDiffJudgeTest {

using TReadings = std::function<std::pair<uint16_t, uint16_t>(int tick)>;

struct TRunResult {
    int FirstLoggingTick = 0;  // 0: never logged
    int EndTick = 0;           // 0: the run did not end
    bool JudgedOk = false;
    std::string Log;           // the text of the last written log
};

// Drives the check as the dialog does, counting ticks from 1 after Start.
TRunResult RunCheck(const TReadings& readings, int maxTicks)
{
    TTempDir dir;
    TAirknifeDiffJudge judge;
    TTempLoggingCycle cycle(kAirknifeLogFormat, [] { return TSystemTime{2026, 3, 0, 7, 9, 5, 0, 0}; });
    TRunResult result;
    cycle.SetOwnLog({[&] { return dir / "log.txt"; },
                     [&] {
                         result.Log = AirknifeDiffLogText(cycle.StartDateText(), cycle.LastUpdateText(),
                                                          cycle.Buffers()[0], cycle.Buffers()[1]);
                         return result.Log;
                     }});
    cycle.Prepare({true, 1, kAirknifeDiffInterval, kAirknifeDiffPlots});
    cycle.Start(2, dir.Path().string());
    judge.Reset();
    for (int tick = 1; tick <= maxTicks; ++tick) {
        const auto [r1, r2] = readings(tick);
        const TAirknifeDiffJudge::TStep step = judge.Tick(r1, r2);
        if (!step.Logging)
            continue;
        if (!result.FirstLoggingTick)
            result.FirstLoggingTick = tick;
        if (cycle.Tick({AirknifeLogSample(r1), AirknifeLogSample(r2)}).Finished) {
            result.EndTick = tick;
            break;
        }
    }
    result.JudgedOk = judge.JudgedOk;
    return result;
}

TReadings Constant(uint16_t r1, uint16_t r2)
{
    return [=](int) { return std::make_pair(r1, r2); };
}

TEST(AirknifeDiffJudge, ReadingSequences)
{
    constexpr uint16_t none = kAirknifeNoData;
    struct Case {
        const char* what;
        TReadings readings;
        int firstLogging, end;
        bool ok;
    };
    const Case cases[] = {
        {"188 never arms", Constant(188, 150), 0, 0, false},
        {"189 arms at once", Constant(189, 150), 5, 65, false},
        {"both at 190 from tick 1", Constant(190, 190), 5, 65, true},
        {"knife 2 arms at tick 3", [](int t) { return std::make_pair(uint16_t(186), uint16_t(t >= 3 ? 195 : 100)); },
         7, 67, true},
        {"armed stays armed when the heat drops", [](int t) { return std::make_pair(uint16_t(t == 2 ? 189 : 20), uint16_t(20)); },
         6, 66, true},
        {"no data never arms", Constant(none, none), 0, 0, false},
        {"no data on knife 1 arms by knife 2 but never passes", Constant(none, 195), 5, 65, false},
        {"one pass at tick 40 judges the run", [](int t) { return std::make_pair(uint16_t(200), uint16_t(t == 40 ? 195 : 150)); },
         5, 65, true},
        {"difference 11 throughout", Constant(200, 189), 5, 65, false},
        {"difference 10 throughout", Constant(200, 190), 5, 65, true},
    };
    for (const Case& c : cases) {
        const TRunResult r = RunCheck(c.readings, 200);
        EXPECT_EQ(r.FirstLoggingTick, c.firstLogging) << c.what;
        EXPECT_EQ(r.EndTick, c.end) << c.what;
        EXPECT_EQ(r.JudgedOk, c.ok) << c.what;
    }
}

TEST(AirknifeDiffJudge, LiveDifference)
{
    TAirknifeDiffJudge judge;
    EXPECT_EQ(judge.Tick(150, 162).LiveDifference, 12);
    EXPECT_EQ(judge.Tick(162, 150).LiveDifference, 12);
    EXPECT_EQ(judge.Tick(kAirknifeNoData, 170).LiveDifference, 0);
    EXPECT_EQ(judge.Tick(170, kAirknifeNoData).LiveDifference, 0);
    EXPECT_FALSE(judge.Armed);
}

TEST(AirknifeDiffJudge, LogAtTheFirstLoggingTick)
{
    std::vector<int32_t> knife1(60, 0), knife2(60, 0);
    knife1.back() = 200;
    knife2.back() = 196;
    const std::string log = AirknifeDiffLogText("2026/03/07 09:05", "2026/03/07 09:06", knife1, knife2);
    std::string expected = "\xEF\xBB\xBF"
                           "*********************************************\n"
                           "* Airknife difference of temp. logging data *\n"
                           "*********************************************\n"
                           "Start date   :2026/03/07 09:05\n"
                           "Last update  :2026/03/07 09:06\n"
                           "Plot count   :60\n"
                           "Time         :3min\n"
                           "Interval     :3sec\n"
                           "\n"
                           "--- Logging data ---\n"
                           "[No]   [1]   [2]   [D]   [J]\n";
    for (int row = 1; row < 60; ++row) {
        char line[64];
        std::snprintf(line, sizeof line, "%3d:     0     0     0     -\n", row);
        expected += line;
    }
    expected += " 60:   200   196     4    OK\n\nMax Diff:     4\nMin Diff:     4\n";
    EXPECT_EQ(log, expected);
}

TEST(AirknifeDiffJudge, RowsAndSummary)
{
    // Judged rows set the extremes; empty slots (no data) are "-" and count for neither.
    const std::vector<int32_t> knife1 = {200, 200, 0, 190, 201};
    const std::vector<int32_t> knife2 = {189, 190, 195, 0, 199};
    const std::string log = AirknifeDiffLogText("s", "u", knife1, knife2);
    EXPECT_NE(log.find("  1:   200   189    11    NG\n"
                       "  2:   200   190    10    OK\n"
                       "  3:     0   195     0     -\n"
                       "  4:   190     0     0     -\n"
                       "  5:   201   199     2    OK\n\n"
                       "Max Diff:    11\n"
                       "Min Diff:     2\n"),
              std::string::npos)
        << log;
    EXPECT_EQ(AirknifeLogSample(kAirknifeNoData), 0);
    const std::string empty = AirknifeDiffLogText("s", "u", {0, 0}, {0, 0});
    EXPECT_NE(empty.find("\nMax Diff:     -\nMin Diff:     -\n"), std::string::npos) << empty;
}

TEST(AirknifeDiffJudge, LogNameKeepsTheSerialInsideTheFolder)
{
    const std::pair<const char*, const char*> cases[] = {
        {"AB123456", "  AB123456_Airknife_LR_TmpDiff_Log.txt"},
        {"", "          _Airknife_LR_TmpDiff_Log.txt"},
        {"../x", "         x_Airknife_LR_TmpDiff_Log.txt"},
        {"SERIAL-0123456789", "SERIAL-0123456789_Airknife_LR_TmpDiff_Log.txt"},
        {"a/b\\c d", "      abcd_Airknife_LR_TmpDiff_Log.txt"},
    };
    for (const auto& [serial, name] : cases)
        EXPECT_EQ(AirknifeDiffLogName(serial), name) << serial;
}

}  // namespace AirknifeDiffJudgeTest

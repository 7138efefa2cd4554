#include "monitor/TempLoggingCycle.h"

#include "support/LoggingTestTime.h"
#include "support/TestBytes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>


namespace TempLoggingCycleTest {

struct TCycle {
    explicit TCycle(const TLogFormat& format, int plots = 3)
        : cycle(format, [this] { return LoggingTestTime(minute++); })
    {
        cycle.Prepare({true, 1, 10, plots});
    }
    uint16_t minute = 5;
    TTempLoggingCycle cycle;
    TTempDir dir;
};

TEST(TempLoggingCycle, PlanFromTheSettings)
{
    struct Case {
        const char* hours;
        const char* interval;
        bool valid;
        int plots;
    };
    const Case cases[] = {
        {"", "", true, 360},    {"24", "3", true, 28800}, {"1", "60", true, 60},   {"3", "10", true, 1080},
        {"", "60", true, 60},   {"2", "", true, 720},     {"0", "10", false, 360}, {"25", "10", false, 360},
        {"x", "10", false, 360}, {"1", "7", false, 360},  {"1", "0", false, 360},  {"1", "-3", false, 360},
        {"1", "99999999999", false, 360},
    };
    for (const Case& c : cases) {
        const TLoggingPlan plan = ReadLoggingPlan(c.hours, c.interval);
        EXPECT_EQ(plan.Valid, c.valid) << c.hours << " " << c.interval;
        EXPECT_EQ(plan.PlotCount, c.plots) << c.hours << " " << c.interval;
    }
}

TEST(TempLoggingCycle, StartRefusals)
{
    TCycle f(kHeadLogFormat);
    EXPECT_EQ(f.cycle.CheckStart(""), TLoggingStart::NoFolder);
    EXPECT_EQ(f.cycle.CheckStart((f.dir / "gone").string()), TLoggingStart::FolderMissing);
    EXPECT_EQ(f.cycle.CheckStart(f.dir.Path().string()), TLoggingStart::Ready);
    f.cycle.Prepare(ReadLoggingPlan("30", "10"));
    EXPECT_EQ(f.cycle.CheckStart(f.dir.Path().string()), TLoggingStart::BadSettings);
}

TEST(TempLoggingCycle, LogFormatsByteForByte)
{
    struct Case {
        const TLogFormat* format;
        const char* file;
        std::vector<int64_t> samples;
        std::string expected;
    };
    const std::string tail = "Start date   :2026/03/07 09:05\n"
                             "Last update  :2026/03/07 09:06\n"
                             "Plot count   :3\n"
                             "Time         :1h\n"
                             "Interval     :10sec\n"
                             "\n"
                             "--- Logging data ---\n"
                             "0\n"
                             "0\n";
    const Case cases[] = {
        {&kHeadLogFormat, "Head_2_Tmp_Log.txt", {35, 255},
         "\xEF\xBB\xBF***************************\n* Head temp. logging data *\n***************************\n"
         "Head no.     :2\n" + tail + "255\n"},
        {&kUvLogFormat, "UvLed_Tmp_Log.txt", {-1},
         "\xEF\xBB\xBF*****************************\n* UV LED temp. logging data *\n*****************************\n" +
             tail + "-1\n"},
        {&kAirknifeLogFormat, "Airknife_2_Tmp_Log.txt", {180, 65535},
         "\xEF\xBB\xBF*******************************\n* Airknife temp. logging data *\n"
         "*******************************\nAirKnife no. :2\n" + tail + "65535\n"},
    };
    for (const Case& c : cases) {
        TCycle f(*c.format);
        f.cycle.Start(int(c.samples.size()), f.dir.Path().string());
        const auto tick = f.cycle.Tick(c.samples);
        EXPECT_TRUE(tick.Written);
        EXPECT_EQ(ReadText(f.dir / c.file), c.expected) << c.file;
    }
}

TEST(TempLoggingCycle, RunOfNPlotsEndsAtTickNPlusOne)
{
    TCycle f(kHeadLogFormat);
    f.cycle.Start(1, f.dir.Path().string());
    for (int n = 1; n <= 3; ++n) {
        const auto tick = f.cycle.Tick({n * 10});
        EXPECT_FALSE(tick.Finished);
        EXPECT_EQ(f.cycle.PlotCounter(), n);
    }
    const auto last = f.cycle.Tick({40});
    EXPECT_TRUE(last.Finished);
    EXPECT_FALSE(f.cycle.Logging());
    EXPECT_EQ(f.cycle.Buffers(), (std::vector<std::vector<int32_t>>{{20, 30, 40}}));  // for the last redraw
    EXPECT_EQ(f.cycle.Tick({50}).Written, false);  // an ended run takes no more samples
    f.cycle.Stop();
    EXPECT_TRUE(f.cycle.Buffers().empty());  // released
    // The last tick wrote the files once more, without the run's first sample.
    const std::string text = ReadText(f.dir / "Head_1_Tmp_Log.txt");
    EXPECT_NE(text.find("--- Logging data ---\n20\n30\n40\n"), std::string::npos);
    // A tick after the end and a second stop change nothing.
    EXPECT_FALSE(f.cycle.Tick({50}).Written);
    f.cycle.Stop();
}

TEST(TempLoggingCycle, ARunKeepsThePlotCountItStartedWith)
{
    TCycle f(kAirknifeLogFormat, 3);
    f.cycle.Start(2, f.dir.Path().string());
    f.cycle.Prepare({true, 2, 3, 2400});
    f.cycle.Tick({1, 2, 3});  // more samples than windows: the extra one is dropped
    EXPECT_EQ(f.cycle.PlotCount(), 3);
    ASSERT_EQ(f.cycle.Buffers().size(), 2u);
    EXPECT_EQ(f.cycle.Buffers()[0].size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(f.dir / "Airknife_3_Tmp_Log.txt"));
    f.cycle.Stop();
    f.cycle.Start(2, f.dir.Path().string());
    EXPECT_EQ(f.cycle.PlotCount(), 2400);
}

TEST(TempLoggingCycle, NoSeriesWritesNothingAndStillCounts)
{
    TCycle f(kHeadLogFormat, 2);
    f.cycle.Start(0, f.dir.Path().string());
    EXPECT_TRUE(f.cycle.Tick({}).Written);
    EXPECT_TRUE(f.cycle.Tick({}).Written);
    EXPECT_TRUE(f.cycle.Tick({}).Finished);
    EXPECT_TRUE(std::filesystem::is_empty(f.dir.Path()));
}

TEST(TempLoggingCycle, FolderThatBecomesUnwritableAndWritableAgain)
{
    TCycle f(kHeadLogFormat, 5);
    const auto folder = f.dir / "logs";
    std::filesystem::create_directory(folder);
    f.cycle.Start(2, folder.string());
    EXPECT_TRUE(f.cycle.Tick({30, 31}).Written);
    // The folder gives way to a plain file: writing fails.
    std::filesystem::remove_all(folder);
    WriteBytes(folder, {'x'});
    const auto first = f.cycle.Tick({32, 33});
    EXPECT_FALSE(first.Written);
    EXPECT_EQ(first.FailedFile, (folder / "Head_1_Tmp_Log.txt").string());
    const auto second = f.cycle.Tick({34, 35});
    EXPECT_FALSE(second.Written);
    EXPECT_TRUE(second.FailedFile.empty());  // one warning per run
    EXPECT_EQ(f.cycle.PlotCounter(), 1);      // the counter stands
    // Writable again: every file is rewritten from the windows and the count goes on.
    std::filesystem::remove(folder);
    std::filesystem::create_directory(folder);
    EXPECT_TRUE(f.cycle.Tick({36, 37}).Written);
    EXPECT_EQ(f.cycle.PlotCounter(), 2);
    EXPECT_NE(ReadText(folder / "Head_2_Tmp_Log.txt").find("--- Logging data ---\n0\n31\n33\n35\n37\n"),
              std::string::npos);
}

}  // namespace TempLoggingCycleTest

// The heater temperature logging dialog on a fake host with a fixed clock:
// the groups per layout and series code, a whole run leaving a byte-exact CSV
// file, a second run in the same minute beside the first one, a serial that
// tries to leave the folder, and a folder that vanishes during a run.
#include "app/monitors/FakeMonitorHost.h"

#include "common/Panel.h"
#include "monitor/SysRptBinaryData.h"
#include "monitors/HeaterTmpShiftLoggingDlg.h"
#include "monitors/TrendChart.h"
#include "support/LoggingTestTime.h"
#include "support/TempDir.h"
#include "support/TestBytes.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineSeries>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>

namespace HeaterTmpShiftLoggingTest {

struct THeaterLogging {
    THeaterLogging(uint8_t layout = 1, const char* series = "3")
    {
        host.Model("KX-160", "4", series, layout, 7);
        host.ini.HtTLFldPath = dir.Path().string();
        host.ini.HtTLTime = "1";
        host.ini.HtTLInterval = "60";  // 60 plots
        host.serial = "AB123456";
        dlg.Clock = [this] { return LoggingTestTime(minute); };
    }
    void Start()
    {
        dlg.ShowOrRaise(QString());
        host.prompt.QueueAnswer(IDOK);
        dlg.StartButton->click();
    }
    // One tick whose readings carry the tick's number k.
    void Tick(int k)
    {
        heater_controller_record& h = host.live->heater_controller;
        h.zone_settings[3] = {uint16_t(40 + k), 800, 30, uint16_t(k % 2 ? 0xFFFF : 600), 15, 0};
        h.zone_readings[3].temperature = {uint16_t(k % 3 ? 35 : 0xFFFF), uint16_t(36 + k), 99, 99};
        h.zone_readings[3].temperature_ad = {uint16_t(700 + k), 0xFFFF, 9, 9};
        h.warm_up_complete_flag = k > 30 ? 1 : 0;
        h.printing_flag = 0x20000;  // logged by its low 16 bits
        dlg.Timer1Timer();
    }
    std::filesystem::path Log(const char* suffix = "") const
    {
        return dir / (std::string("WYK_Heater_Tmp_Log_AB123456_202603070900") + suffix + ".csv");
    }

    TFakeMonitorHost host;
    TTempDir dir;
    uint16_t minute = 0;
    THeaterTmpShiftLoggingDlg dlg{host};
};

std::string DataLine(int row, int k)
{
    if (k <= 0)
        return std::to_string(row) + ",0,0,0,0,0,0,0,0,0,0,0\n";
    return std::to_string(row) + "," + std::to_string(40 + k) + ",800,30," + (k % 2 ? "-" : "600") + ",15," +
           std::to_string(k % 3 ? 35 : 65535) + "," + std::to_string(700 + k) + "," + std::to_string(36 + k) +
           ",65535," + (k > 30 ? "1" : "0") + ",0\n";
}

TEST(HeaterTmpShiftLogging, GroupsFollowTheModel)
{
    struct TCase {
        uint8_t layout;
        const char* series;
        std::array<bool, 3> visible;
        std::array<const char*, 3> captions;
        std::array<int, 3> tops;  // of the visible groups
        int clientHeight;
        int thermistors;  // visible legend entries in all
    };
    const TCase cases[] = {
        {6, "7", {true, true, true}, {" Pre ", " Platen ", " After "}, {0, 150, 300}, 534, 6},
        {1, "3", {false, false, true}, {"", "", ""}, {0, 0, 0}, 234, 2},
        {0, "7", {false, false, false}, {" Pre ", " Platen ", " After "}, {0, 0, 0}, 84, 0},
        {3, "20", {false, true, true}, {" Pre ", " Platen ", " Dry "}, {0, 0, 150}, 384, 8},
        {9, "x", {true, true, true}, {" Pre ", " Platen ", " After "}, {0, 150, 300}, 534, 12},
    };
    for (const TCase& c : cases) {
        THeaterLogging t(c.layout, c.series);
        t.dlg.ShowOrRaise(QString());
        int thermistors = 0;
        for (size_t g = 0; g < 3; ++g) {
            EXPECT_EQ(t.dlg.GroupPanels[g]->isVisibleTo(&t.dlg), c.visible[g]) << int(c.layout) << " group " << g;
            EXPECT_EQ(t.dlg.GroupBoxes[g]->title().toStdString(), c.captions[g]) << int(c.layout);
            if (c.visible[g]) {
                EXPECT_EQ(t.dlg.GroupPanels[g]->y(), c.tops[g]) << int(c.layout) << " group " << g;
            }
            for (QWidget* shape : t.dlg.TmstControls[g][THeaterTmpShiftLoggingDlg::LineShape])
                thermistors += shape->isVisibleTo(t.dlg.GroupPanels[g]) && c.visible[g] ? 1 : 0;
        }
        EXPECT_EQ(thermistors, c.thermistors) << int(c.layout);
        EXPECT_EQ(t.dlg.height(), c.clientHeight + t.dlg.MainMenu1->sizeHint().height()) << int(c.layout);
        EXPECT_EQ(t.dlg.StartButton->y() + t.dlg.StartButton->height() + 10, t.dlg.height()) << int(c.layout);
    }
}

TEST(HeaterTmpShiftLogging, RunWritesTheCsvAndEndsAtTickSixtyOne)
{
    THeaterLogging t;
    t.dlg.ShowOrRaise(QString());
    EXPECT_EQ(t.dlg.CntLabel->text(), "0 / 60plot");
    EXPECT_EQ(t.dlg.TimeLabel->text(), "1h");
    EXPECT_EQ(t.dlg.ItvlLabel->text(), "60sec");
    t.host.prompt.QueueAnswer(IDOK);
    t.dlg.StartButton->click();
    EXPECT_EQ(t.host.prompt.Boxes().at(0).caption, "#933");
    EXPECT_EQ(t.dlg.Timer1.interval(), 60000);
    EXPECT_EQ(t.dlg.LogFileName(), t.Log().filename().string());

    t.Tick(1);
    // At the first tick every line but the last holds zeros, and line 7 reads 1/60.
    std::string first = ReadText(t.Log());
    EXPECT_NE(first.find("\nプロットカウント,1/60\n"), std::string::npos);
    EXPECT_NE(first.find(DataLine(59, 0) + DataLine(60, 1)), std::string::npos);
    EXPECT_EQ(first.substr(first.size() - DataLine(60, 1).size()), DataLine(60, 1));

    for (int k = 2; k <= 60; ++k)
        t.Tick(k);
    EXPECT_EQ(t.dlg.CntLabel->text(), "60 / 60plot");
    t.host.prompt.Clear();
    t.Tick(61);
    EXPECT_EQ(t.host.prompt.Texts(), std::vector<std::string>{"#1791"});
    EXPECT_EQ(t.host.prompt.Boxes()[0].caption, "#933");
    EXPECT_FALSE(t.dlg.Timer1.isActive());

    std::string expected = "\xEF\xBB\xBF"
                           "ヒーター温度遷移ロギングデータ\n"
                           "\n"
                           "プリンタ機種名,KX-160\n"
                           "シリアル番号,AB123456\n"
                           "ロギング開始日時,2026/03/07 09:00\n"
                           "最終ロギング日時,2026/03/07 09:00\n"
                           "プロットカウント,61/60\n"
                           "ロギング時間,1h\n"
                           "ロギング間隔,60sec\n"
                           "\n"
                           "プロット番号,_作画温度,_作画温度AD値,_待機温度,_待機温度AD値,_待機タイムアウト時間,"
                           "_サーミスタ1,_サーミスタ1AD値,_サーミスタ2,_サーミスタ2AD値,温め完了,作画中\n";
    for (int k = 2; k <= 61; ++k)
        expected += DataLine(k - 1, k);
    EXPECT_EQ(ReadText(t.Log()), expected);

    // Thermistor 1's temperatures of 0xFFFF are drawn at 0.
    const auto points = t.dlg.GroupCharts[2]->Series(0)->points();
    ASSERT_EQ(points.size(), 60);
    EXPECT_EQ(points[58].y(), 0.0);  // tick 60
    EXPECT_EQ(points[59].y(), 35.0);
}

TEST(HeaterTmpShiftLogging, RunsNeverReplaceEarlierFilesAndStayInTheFolder)
{
    THeaterLogging t;
    t.Start();
    t.Tick(1);
    t.dlg.StopLogging();
    const std::string firstRun = ReadText(t.Log());
    // A second run in the same minute writes beside the first.
    t.host.prompt.QueueAnswer(IDOK);
    t.dlg.StartButton->click();
    EXPECT_EQ(t.dlg.LogFileName(), t.Log("_1").filename().string());
    t.Tick(2);
    EXPECT_EQ(ReadText(t.Log()), firstRun);
    EXPECT_NE(ReadText(t.Log("_1")).find(DataLine(60, 2)), std::string::npos);
    t.dlg.StopLogging();

    // A serial from the printer that names another folder is made safe.
    const std::filesystem::path folder = t.dir / "logs";
    std::filesystem::create_directories(folder);
    t.host.ini.HtTLFldPath = folder.string();
    t.host.serial = "../x";
    t.host.prompt.QueueAnswer(IDOK);
    t.dlg.StartButton->click();
    t.Tick(3);
    EXPECT_TRUE(std::filesystem::exists(folder / "WYK_Heater_Tmp_Log_x_202603070900.csv"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.dir.Path()), {}), 3);
    // An empty serial leaves its place empty; the CSV still names the printer's serial line.
    t.dlg.StopLogging();
    t.host.serial.clear();
    t.host.prompt.QueueAnswer(IDOK);
    t.dlg.StartButton->click();
    t.Tick(4);
    EXPECT_NE(ReadText(folder / "WYK_Heater_Tmp_Log__202603070900.csv").find("\nシリアル番号,\n"), std::string::npos);
}

TEST(HeaterTmpShiftLogging, FolderLostDuringARunWarnsOnceAndWritesAgainWhenBack)
{
    THeaterLogging t;
    t.Start();
    t.Tick(1);
    t.host.prompt.Clear();
    std::filesystem::remove_all(t.dir.Path());
    t.Tick(2);
    t.Tick(3);
    EXPECT_EQ(t.host.prompt.Texts(), std::vector<std::string>{"#2033"});
    EXPECT_EQ(t.dlg.CntLabel->text(), "1 / 60plot");
    std::filesystem::create_directories(t.dir.Path());
    t.Tick(4);
    EXPECT_EQ(t.dlg.CntLabel->text(), "2 / 60plot");
    const std::string log = ReadText(t.Log());
    EXPECT_NE(log.find("\nプロットカウント,2/60\n"), std::string::npos);
    EXPECT_NE(log.find(DataLine(57, 1) + DataLine(58, 2) + DataLine(59, 3) + DataLine(60, 4)), std::string::npos);
}

}  // namespace HeaterTmpShiftLoggingTest

#include "monitor/SysRptPoll.h"

#include "support/MessageIds.h"
#include "support/ScriptedPrompt.h"
#include "SysRptBuilder.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace SysRptPollTest {

const sysrpt_binary_data& L = SysRptLayout();

// One scripted answer of the transfer: its result and the bytes received.
struct TAnswer {
    int result;
    std::vector<uint8_t> bytes;
};

class TFakeLauncher final : public TSysRptPollHost {
public:
    std::deque<TAnswer> answers;
    bool idle = true;
    int fetches = 0;
    bool showErrors = true;
    std::vector<uint8_t> buffer;
    std::vector<uint32_t> lamps;
    std::vector<int> kinds;
    bool timer = false;
    bool restart = true;
    int closeAll = 0;
    int closed = 0;
    std::vector<std::string> lines;
    std::vector<bool> heater;
    // Runs while the transfer runs (the window's events are serviced then).
    std::function<void()> duringFetch;

    bool TransferIdle() override { return idle; }
    void SetShowTransferErrors(bool show) override { showErrors = show; }
    int FetchSysRpt() override
    {
        ++fetches;
        if (duringFetch)
            duringFetch();
        if (answers.empty())
            return 1;
        TAnswer a = answers.front();
        answers.pop_front();
        if (a.result == 0)
            buffer = a.bytes;
        return a.result;
    }
    const std::vector<uint8_t>& ReceivedReport() override { return buffer; }
    void SetLamp(uint32_t colour) override { lamps.push_back(colour); }
    void BeginProcess(int kind) override { kinds.push_back(kind); }
    void SetTimer(bool on) override { timer = on; }
    void ShowRestart(bool shown) override { restart = shown; }
    void CloseAllMonitors() override { ++closeAll; }
    void CloseDialog() override { ++closed; }
    void ShowFirmwareLine(const std::string& line) override { lines.push_back(line); }
    void ShowHeaterEntries(bool present) override { heater.push_back(present); }
};

std::vector<uint8_t> Report(const char* main = "MV1.00", const char* second = "HC2.00")
{
    TSysRptBuilder b(0);
    b.SetBytes(L.main_firmware_version, std::vector<uint8_t>(main, main + std::string(main).size()));
    b.SetBytes(L.second_firmware_version, std::vector<uint8_t>(second, second + std::string(second).size()));
    b.SetBytes(L.second_firmware_version_block3, std::vector<uint8_t>(8, 0xFF));
    return b.Bytes();
}

class SysRptPollTest : public ::testing::Test {
protected:
    TMessageIds ids{{{1788, "Wrong size (%d bytes)"}}};
    TScriptedPrompt prompt;
    TFakeLauncher host;
    TSysRptPoll poll{host};
};

TEST_F(SysRptPollTest, ShowingPollsAtOnceAndDecodes)
{
    host.answers.push_back({0, Report()});
    poll.Show(3, "KX-1000");
    EXPECT_EQ(host.fetches, 1);
    EXPECT_TRUE(host.timer);
    EXPECT_FALSE(host.restart);
    EXPECT_FALSE(host.showErrors);
    EXPECT_EQ(poll.State(), TSysRptPollState::Polling);
    ASSERT_EQ(host.lines.size(), 1u);
    EXPECT_EQ(host.lines[0], "MV1.00(Main) / HC2.00(H-Cnt)");
    EXPECT_EQ(host.lamps.back(), kLampWhite);
    EXPECT_EQ(host.kinds.back(), 10);
    EXPECT_EQ(poll.SysRptData, Report());
    EXPECT_TRUE(host.heater.empty());  // not the heater-rule model
    EXPECT_TRUE(prompt.Boxes().empty());
}

TEST_F(SysRptPollTest, ResultsOfTheTransfer)
{
    struct TCase {
        int result;
        TSysRptPollState state;
        bool timer, restart;
        int closeAll, closed;
        uint32_t lamp;
        int kind;
        const char* box;
        unsigned icon;
    };
    const TCase cases[] = {
        {1, TSysRptPollState::Stopped, false, true, 0, 0, kLampRed, 11, "#1786", MB_ICONWARNING},
        {2, TSysRptPollState::Closing, false, false, 1, 1, 0, 10, "#1787", MB_ICONERROR},
        {3, TSysRptPollState::Polling, true, false, 0, 0, kLampYellow, 12, nullptr, 0},
    };
    for (const TCase& c : cases) {
        TFakeLauncher h;
        TSysRptPoll p(h);
        prompt.Clear();
        h.answers.push_back({c.result, {}});
        p.Show(0, "KX-1000");
        EXPECT_EQ(p.State(), c.state) << c.result;
        EXPECT_EQ(h.timer, c.timer) << c.result;
        EXPECT_EQ(h.restart, c.restart) << c.result;
        EXPECT_EQ(h.closeAll, c.closeAll) << c.result;
        EXPECT_EQ(h.closed, c.closed) << c.result;
        EXPECT_EQ(h.kinds.back(), c.kind) << c.result;
        if (c.lamp) {
            EXPECT_EQ(h.lamps.back(), c.lamp) << c.result;
        }
        if (c.box) {
            ASSERT_EQ(prompt.Boxes().size(), 1u) << c.result;
            EXPECT_EQ(prompt.Boxes()[0].text, c.box);
            EXPECT_EQ(prompt.Boxes()[0].flags & MB_ICONMASK, c.icon);
        } else {
            EXPECT_TRUE(prompt.Boxes().empty()) << c.result;
        }
        EXPECT_TRUE(h.lines.empty());
    }
}

TEST_F(SysRptPollTest, RefusalClosesWithTheErrorCaption)
{
    host.answers.push_back({2, {}});
    poll.Show(0, "KX-1000");
    ASSERT_EQ(prompt.Boxes().size(), 1u);
    EXPECT_EQ(prompt.Boxes()[0].caption, "error");
    poll.Poll();  // a tick after the close changes nothing
    EXPECT_EQ(host.fetches, 1);
}

TEST_F(SysRptPollTest, RestartAfterACommunicationFailure)
{
    host.answers.push_back({1, {}});
    poll.Show(0, "KX-1000");
    poll.Poll();  // stopped: no poll
    EXPECT_EQ(host.fetches, 1);
    poll.Restart();
    EXPECT_TRUE(host.timer);
    EXPECT_FALSE(host.restart);
    EXPECT_EQ(host.fetches, 1);  // the next report comes with the next tick
    host.answers.push_back({0, Report()});
    poll.Poll();
    EXPECT_EQ(host.fetches, 2);
    EXPECT_EQ(host.lines.size(), 1u);
}

TEST_F(SysRptPollTest, FifthBadSizeReportClosesEvenAfterGoodOnes)
{
    const std::vector<uint8_t> bad(SYSRPT_SIZE - 1, 0);
    host.answers.push_back({0, bad});
    poll.Show(0, "KX-1000");
    for (int i = 0; i < 3; ++i) {
        host.answers.push_back({0, bad});
        host.answers.push_back({0, Report()});
        poll.Poll();
        poll.Poll();
    }
    EXPECT_EQ(poll.SysRptErrorCount, 4);
    EXPECT_EQ(host.closed, 0);
    EXPECT_TRUE(prompt.Boxes().empty());
    host.answers.push_back({0, bad});
    poll.Poll();
    EXPECT_EQ(host.closed, 1);
    EXPECT_EQ(host.closeAll, 1);
    EXPECT_FALSE(host.timer);
    ASSERT_EQ(prompt.Boxes().size(), 1u);
    EXPECT_EQ(prompt.Boxes()[0].text, "Wrong size (16383 bytes)");
    EXPECT_EQ(prompt.Boxes()[0].caption, "error");
}

TEST_F(SysRptPollTest, NoPollWhileATransferRuns)
{
    host.idle = false;
    poll.Show(0, "KX-1000");
    EXPECT_EQ(host.fetches, 0);
    EXPECT_EQ(poll.SysRptData, std::vector<uint8_t>(SYSRPT_SIZE, 0));
    EXPECT_FALSE(host.showErrors);
    EXPECT_EQ(poll.State(), TSysRptPollState::Polling);
}

TEST_F(SysRptPollTest, SaveRunsTheTimerAgainEvenWhenStopped)
{
    host.answers.push_back({1, {}});
    poll.Show(0, "KX-1000");
    poll.BeginSave();
    EXPECT_FALSE(host.timer);
    poll.EndSave();
    EXPECT_TRUE(host.timer);
    EXPECT_TRUE(host.restart);  // the restart entry stays
    host.answers.push_back({0, Report()});
    poll.Poll();
    EXPECT_EQ(host.fetches, 2);
}

// A close asked for while the transfer runs, whatever its answer: the poll
// shows nothing, begins no processing notice, leaves the timer off and the
// restart entry as it was; a whole report is still decoded. A tick and a
// save's end afterwards change nothing.
TEST_F(SysRptPollTest, ACloseDuringTheTransferEndsThePollWithNothingShown)
{
    const std::vector<uint8_t> bad(SYSRPT_SIZE - 1, 0);
    const std::vector<TAnswer> answers = {{0, Report("MV9.99")}, {0, bad}, {1, {}}, {2, {}}, {3, {}}};
    for (const TAnswer& answer : answers) {
        SCOPED_TRACE(answer.result);
        TFakeLauncher h;
        TSysRptPoll p(h);
        prompt.Clear();
        h.answers.push_back({0, Report()});
        p.Show(0, "KX-1000");
        const size_t kinds = h.kinds.size(), lamps = h.lamps.size();
        h.answers.push_back(answer);
        h.duringFetch = [&] { p.CloseRequested(); };
        p.Poll();
        EXPECT_EQ(p.State(), TSysRptPollState::Closing);
        EXPECT_EQ(h.kinds.size(), kinds);
        EXPECT_EQ(h.lamps.size(), lamps);
        EXPECT_FALSE(h.timer);
        EXPECT_FALSE(h.restart);
        EXPECT_EQ(h.closeAll + h.closed, 0);
        EXPECT_TRUE(prompt.Boxes().empty());
        EXPECT_EQ(h.lines.size(), 1u);
        EXPECT_EQ(p.SysRptErrorCount, 0);
        const bool whole = answer.result == 0 && answer.bytes.size() == SYSRPT_SIZE;
        EXPECT_EQ(p.SysRptData, whole ? answer.bytes : std::vector<uint8_t>(SYSRPT_SIZE, 0));
        std::string mainText, secondText;
        FirmwareTextsOf(p.MonitoringData, mainText, secondText);
        EXPECT_EQ(mainText, whole ? "MV9.99" : "MV1.00");

        h.duringFetch = nullptr;
        p.Poll();
        p.BeginSave();
        p.EndSave();
        p.Restart();
        EXPECT_EQ(h.fetches, 2);
        EXPECT_FALSE(h.timer);
        p.Closed();
        p.Poll();
        p.EndSave();
        EXPECT_EQ(h.fetches, 2);
        EXPECT_FALSE(h.timer);
        EXPECT_EQ(p.State(), TSysRptPollState::Hidden);
    }
}

// The launcher closed during a save: the save's end leaves the timer off.
TEST_F(SysRptPollTest, ASaveEndingAfterACloseLeavesTheTimerOff)
{
    for (bool closedWhole : {false, true}) {
        TFakeLauncher h;
        TSysRptPoll p(h);
        h.answers.push_back({1, {}});  // stopped: a save runs the timer again while shown
        p.Show(0, "KX-1000");
        p.BeginSave();
        closedWhole ? p.Closed() : p.CloseRequested();
        p.EndSave();
        EXPECT_FALSE(h.timer) << closedWhole;
        p.Poll();
        EXPECT_EQ(h.fetches, 1) << closedWhole;
    }
}

TEST_F(SysRptPollTest, HeaterEntriesFollowThePreHeaterOfOneModel)
{
    TSysRptBuilder noHeater(Report());
    noHeater.Set(L.heater_controller.zone_readings[0].temperature, 0, 0xFFFF);
    TSysRptBuilder heater(Report());
    heater.Set(L.heater_controller.zone_readings[0].temperature, 0, 40);
    host.answers.push_back({0, noHeater.Bytes()});
    host.answers.push_back({0, heater.Bytes()});
    poll.Show(0, kHeaterRuleModel);
    poll.Poll();
    EXPECT_EQ(host.heater, (std::vector<bool>{false, true}));

    TFakeLauncher other;
    TSysRptPoll otherPoll(other);
    other.answers.push_back({0, noHeater.Bytes()});
    otherPoll.Show(0, "KX-7512D");
    EXPECT_TRUE(other.heater.empty());
}

TEST(SysRptPollLine, FirmwareLine)
{
    struct TCase {
        std::vector<uint8_t> main, second, block3;
        int series;
        const char* line;
    };
    const std::vector<uint8_t> ff(8, 0xFF);
    const std::vector<uint8_t> eight = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
    const std::vector<uint8_t> v1 = {'1', '.', '0', 0, 'x', 'x', 0, 0};
    const std::vector<uint8_t> v2 = {'2', '.', '5', 0, 0, 0, 0, 0};
    const std::vector<uint8_t> v3 = {'3', 0, 0, 0, 0, 0, 0, 0};
    const std::vector<uint8_t> zero(8, 0);
    const TCase cases[] = {
        {ff, ff, ff, 0, "unknown(Main) / unknown(H-Cnt)"},
        {eight, v2, ff, 0, "ABCDEFGH(Main) / 2.5(H-Cnt)"},
        {v1, v2, v3, 0, "1.0(Main) / 3(H-Cnt)"},
        {v1, ff, v3, 4, "1.0(Main) / 3(MLC)"},
        {v1, v2, zero, 0, "1.0(Main) / unknown(H-Cnt)"},
        {v1, v2, ff, 7, "1.0(Main)"},
    };
    for (const TCase& c : cases) {
        sysrpt_binary_data record{};
        std::copy(c.main.begin(), c.main.end(), record.main_firmware_version.begin());
        std::copy(c.second.begin(), c.second.end(), record.second_firmware_version.begin());
        std::copy(c.block3.begin(), c.block3.end(), record.second_firmware_version_block3.begin());
        EXPECT_EQ(FirmwareLineOf(record, c.series), c.line);
    }
}

}  // namespace SysRptPollTest

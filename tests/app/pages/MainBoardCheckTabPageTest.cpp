#include "app/pages/BoardCheckFixture.h"

#include "boardcheck/InspectionLog.h"
#include "common/PcHelpers.h"

#include <QTest>

#include <fstream>
#include <iterator>

namespace MainBoardCheckTabPageTest {

namespace fs = std::filesystem;

std::string FileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class MainBoardCheckPage : public BoardCheckFixture {
protected:
    // Every step succeeds at once; each run is counted.
    void FakeSteps(bool workOk = true)
    {
        for (int step = 1; step <= kInspectionStepCount; ++step) {
            TInspectionStep s;
            s.number = step;
            s.title = "Step " + std::to_string(step);
            s.doneText = "done " + std::to_string(step);
            s.work = [this, step, workOk] {
                ++runs[step];
                return TStepWorkResult{workOk, false, "", "broken"};
            };
            page->SetStep(s);
        }
    }
    std::map<int, int> runs;
};

TEST_F(MainBoardCheckPage, SerialIsKeptInUpperCaseAndConfirmedWithYes)
{
    // Typed text keeps to the serial rule: upper case, no quote or control character, nine at most.
    SerialEdit().setFocus();
    QTest::keyClicks(&SerialEdit(), "ab\"c-12345678");
    EXPECT_EQ(SerialEdit().text().toStdString(), "ABC-12345");

    // No: the mask stays; Yes: the operation and option boxes open.
    prompt.QueueAnswer(IDNO);
    page->BC_BdSerialEditKeyPress();
    EXPECT_TRUE(Masked());
    EXPECT_FALSE(Control<QWidget>("BC_OpeGroupBox")->isEnabled());
    prompt.QueueAnswer(IDYES);
    page->BC_BdSerialEditKeyPress();
    EXPECT_FALSE(Masked());
    EXPECT_TRUE(Control<QWidget>("BC_OpeGroupBox")->isEnabled());
    EXPECT_TRUE(Control<QWidget>("BC_OptGroupBox")->isEnabled());
    ASSERT_EQ(prompt.Boxes().size(), 2u);
    EXPECT_EQ(prompt.Boxes()[1].text, "検査対象の基板シリアル番号は[ABC-12345]でよろしいですか？");
    EXPECT_EQ(prompt.Boxes()[1].caption, "メイン基板検査");
    EXPECT_EQ(pageHost.arpClears, 2);
}

TEST_F(MainBoardCheckPage, EmptySerialWarnsAndChangesNothing)
{
    FakeSteps();
    ConfirmSerial("A1");
    prompt.Clear();
    SerialEdit().clear();
    page->BC_BdSerialEditKeyPress();
    StepButton(1)->click();
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"検査対象の基板シリアル番号を入力してください。",
                                                          "検査対象の基板シリアル番号を入力してください。"}));
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(EnabledSteps(), "1");
    EXPECT_TRUE(Control<QWidget>("BC_OpeGroupBox")->isEnabled());
}

// The buttons walk in the lock's order, with and without the clock step; a
// finished inspection ends the board's cycle.
TEST_F(MainBoardCheckPage, StepsWalkInTheLocksOrder)
{
    struct TCase {
        bool clock;
        std::vector<int> walk;
        std::vector<std::string> enabledAfter;
    };
    const TCase cases[] = {
        {true, {1, 2, 3, 4, 5}, {"2", "3", "4", "5", "1"}},
        {false, {1, 2, 4, 5}, {"2", "4", "5", "1"}},
    };
    FakeSteps();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.clock);
        page->ModelChanged(Layout(c.clock));
        ConfirmSerial("QB1234");
        for (size_t i = 0; i < c.walk.size(); ++i) {
            RunStep(c.walk[i]);
            EXPECT_EQ(EnabledSteps(), c.enabledAfter[i]);
            EXPECT_EQ(MarkedStep(), c.walk[i] == 5 ? 0 : c.walk[i]);
        }
        EXPECT_TRUE(SerialEdit().text().isEmpty());
        EXPECT_TRUE(Masked());
        EXPECT_FALSE(Control<QWidget>("BC_OpeGroupBox")->isEnabled());
        EXPECT_EQ(pageHost.busy, 0);
        EXPECT_EQ(host.open, 0);
    }
    EXPECT_EQ(runs[3], 1);
}

TEST_F(MainBoardCheckPage, HoldAndResetFollowTheLock)
{
    struct TCase {
        bool clock;
        std::string released;
    };
    const TCase cases[] = {{true, "1 2 3 4 5"}, {false, "1 2 4 5"}};
    FakeSteps();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.clock);
        page->ModelChanged(Layout(c.clock));
        ConfirmSerial("QB1234");
        RunStep(1);
        RunStep(2);
        SetHold(true);
        EXPECT_EQ(EnabledSteps(), c.released);
        // Taking the hold back: each button follows the marker of the step before it.
        SetHold(false);
        EXPECT_EQ(EnabledSteps(), c.clock ? "3" : "4");
        // Cancel keeps the markers; OK whites them and leaves the buttons.
        page->BC_ResetButtonClick();
        EXPECT_EQ(MarkedStep(), 2);
        prompt.QueueAnswer(IDOK);
        page->BC_ResetButtonClick();
        EXPECT_EQ(MarkedStep(), 0);
        EXPECT_EQ(EnabledSteps(), c.clock ? "3" : "4");
        // All markers white: taking the hold back enables Step 1 alone.
        SetHold(true);
        SetHold(false);
        EXPECT_EQ(EnabledSteps(), "1");
    }
}

TEST_F(MainBoardCheckPage, FailedStepKeepsMarkersAndButtons)
{
    FakeSteps();
    ConfirmSerial("QB1234");
    RunStep(1);
    FakeSteps(false);
    prompt.Clear();
    RunStep(2);
    ASSERT_EQ(prompt.Boxes().size(), 2u);
    EXPECT_EQ(prompt.Boxes()[1].caption, "Step 2");
    EXPECT_EQ(prompt.Boxes()[1].text, "broken");
    EXPECT_EQ(prompt.Boxes()[1].flags, MB_OK | MB_ICONWARNING);
    EXPECT_EQ(MarkedStep(), 1);
    EXPECT_EQ(EnabledSteps(), "2");
    EXPECT_EQ(pageHost.busy, 0);
}

TEST_F(MainBoardCheckPage, ModelChangeReturnsToWaitingAndKeepsTheSerial)
{
    FakeSteps();
    ConfirmSerial("QB1234");
    SetHold(true);
    RunStep(1);
    page->ModelChanged(Layout(true));
    EXPECT_EQ(SerialEdit().text().toStdString(), "QB1234");
    EXPECT_TRUE(Masked());
    EXPECT_EQ(MarkedStep(), 0);
    EXPECT_EQ(EnabledSteps(), "1");
    EXPECT_FALSE(Control<QCheckBox>("BC_OpeHoldCheckBox")->isChecked());
    EXPECT_EQ(Control<QPushButton>("BC_Stp3Button")->text().toStdString(), "Step.3 年月日・時刻インストール");
}

// Two boards of one model in the same minute: two lines in both logs, listed.
TEST_F(MainBoardCheckPage, InspectionsAreLoggedAndListed)
{
    FakeSteps();
    for (const char* serial : {"QB0001", "QB0002"}) {
        ConfirmSerial(serial);
        for (int step = 1; step <= 5; ++step)
            RunStep(step);
    }
    const fs::path folder = logDir.Path();
    const std::string all = FileText(AllModelsLogPath(folder));
    EXPECT_EQ(all, FileText(ModelLogPath(folder, "KX-5812")));
    ASSERT_EQ(all.rfind("\xEF\xBB\xBF\"KX-5812\",\"QB0001\",\"", 0), 0u);
    EXPECT_NE(all.find("\n\"KX-5812\",\"QB0002\",\""), std::string::npos);

    // The choices come from the logs there are, in model-table order.
    page->BC_LogModelSelComboBoxEnter();
    auto* combo = Control<QComboBox>("BC_LogModelSelComboBox");
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0).toStdString(), "#409");
    EXPECT_EQ(combo->itemText(1).toStdString(), "KX-5812");
    combo->setCurrentIndex(1);
    page->BC_LogModelSelComboBoxChange();
    const auto rows = ListedRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "1");
    EXPECT_EQ(rows[1][0], "2");
    EXPECT_EQ(rows[1][2], "QB0002");
    EXPECT_FALSE(rows[1][3].empty());
    EXPECT_EQ(rows[1][4], GetAppFileVersion());

    // A log deleted meanwhile empties the list.
    fs::remove(ModelLogPath(folder, "KX-5812"));
    page->BC_LogModelSelComboBoxChange();
    EXPECT_TRUE(ListedRows().empty());
}

TEST_F(MainBoardCheckPage, UnwritableLogWarnsAndTheCycleEnds)
{
    FakeSteps();
    // The log's folder is taken by a file.
    std::ofstream(logDir.Path() / "InitBoardLog") << "x";
    ConfirmSerial("QB1234");
    for (int step = 1; step <= 5; ++step)
        RunStep(step);
    const auto texts = prompt.Texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2].rfind("検査履歴の書き込みに失敗しました。", 0), 0u);
    EXPECT_EQ(texts.back(), "done 5");
    EXPECT_TRUE(SerialEdit().text().isEmpty());
    EXPECT_TRUE(Masked());
}

}  // namespace MainBoardCheckTabPageTest

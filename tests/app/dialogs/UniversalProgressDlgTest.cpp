// The universal progress dialog runs one worker job per showing, offscreen,
// with a fake worker whose steps go through the UI thread as the tool's do.
#include "support/GuiTestApp.h"
#include "support/TinyGif.h"
#include "common/Animate.h"
#include "common/ProgramFolder.h"
#include "dialogs/UniversalProgressDlg.h"
#include "mainform/MainForm.h"
#include "settings/MemorySettingsStore.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "support/TestBytes.h"
#include "ui/QtUiDispatcher.h"

#include <QLabel>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace UniversalProgressDlgTest {

using Clock = std::chrono::steady_clock;

// What the fake worker saw on the UI thread.
struct TSeen {
    int job = -1;
    int resultAtStart = -1;
    bool dialogVisible = false;
    double ownerOpacity = 1.0;
    bool rejectIgnored = false;
};

// A service worker: reads its job on the UI thread, works a while, then
// writes its result (0: ends without one).
class TFakeWorker final : public TCommWorker {
public:
    TFakeWorker(const int& job, int& result, int answer, int workMs, TUniversalProgressDlg& dlg, TSeen& seen)
        : job_(job), result_(result), answer_(answer), workMs_(workMs), dlg_(dlg), seen_(seen)
    {
        Start();
    }
    ~TFakeWorker() override { Stop(); }

protected:
    void Execute() override
    {
        RunOnUi([this] {
            seen_.job = job_;
            seen_.resultAtStart = result_;
            seen_.dialogVisible = dlg_.isVisible();
            seen_.ownerOpacity = dlg_.parentWidget() ? dlg_.parentWidget()->windowOpacity() : 1.0;
            dlg_.reject();  // Esc: the dialog stays while its worker runs
            seen_.rejectIgnored = dlg_.isVisible();
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(workMs_));
        if (answer_ != 0)
            RunOnUi([this] { result_ = answer_; });
    }

private:
    const int& job_;
    int& result_;
    int answer_;
    int workMs_;
    TUniversalProgressDlg& dlg_;
    TSeen& seen_;
};

class UniversalProgressDlgTest : public ::testing::Test {
protected:
    void SetUp() override { previous = SetUiDispatcher(&dispatcher); }
    void TearDown() override { SetUiDispatcher(previous); }

    void UseWorker(int answer, int workMs)
    {
        dlg->SetWorkerStarter([=, this](const int& job, int& result) {
            ++starts;
            return std::make_unique<TFakeWorker>(job, result, answer, workMs, *dlg, seen);
        });
    }

    // The application and the language file of the build, before any widget.
    bool prepared = (GuiTestApp(), SetProgramFolder(WYK_BIN_DIR), true);
    TQtUiDispatcher dispatcher;
    TUiDispatcher* previous = nullptr;
    TScriptedPrompt prompt;
    TMemorySettingsStore store;
    std::unique_ptr<TMainForm> form = std::make_unique<TMainForm>(nullptr, &store);
    int serviceJob = 0;
    int serviceResult = 0;
    std::unique_ptr<TUniversalProgressDlg> dlg =
        std::make_unique<TUniversalProgressDlg>(form.get(), serviceJob, serviceResult);
    TSeen seen;
    int starts = 0;
};

TEST_F(UniversalProgressDlgTest, EachModeRunsItsJobOnceAndGivesTheWorkersResult)
{
    form->show();
    struct Case { int mode; int job; int answer; };
    // Mode 1 after mode 2: the old result is cleared before the worker starts.
    for (const Case c : {Case{2, 3, 1}, Case{1, 2, 1}, Case{0, 1, 5}, Case{7, 1, 1}}) {
        dlg->Mode = c.mode;
        seen = {};
        const int before = starts;
        UseWorker(c.answer, 50);
        EXPECT_EQ(dlg->ShowModal(), c.answer) << c.mode;
        EXPECT_EQ(starts - before, 1);
        EXPECT_EQ(seen.job, c.job) << c.mode;  // mode 7 has no job: the last one stays
        EXPECT_EQ(serviceJob, c.job);
        EXPECT_EQ(seen.resultAtStart, 0) << c.mode;
        EXPECT_TRUE(seen.dialogVisible);
        EXPECT_TRUE(seen.rejectIgnored);
        EXPECT_LT(seen.ownerOpacity, 1.0);  // the main window is dimmed meanwhile
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_FALSE(dlg->Running());
        EXPECT_EQ(form->windowOpacity(), 1.0);
    }
}

TEST_F(UniversalProgressDlgTest, JobThatEndsAtOnceStillShowsTheDialogForItsStartDelay)
{
    UseWorker(1, 0);
    const auto t0 = Clock::now();
    EXPECT_EQ(dlg->ShowModal(), 1);
    EXPECT_GE(Clock::now() - t0, std::chrono::milliseconds(250));
    EXPECT_TRUE(seen.dialogVisible);
}

TEST_F(UniversalProgressDlgTest, WorkerWithoutAResultOrNoWorkerEndsTheWaitWithZero)
{
    serviceResult = 9;
    UseWorker(0, 20);
    EXPECT_EQ(dlg->ShowModal(), 0);
    EXPECT_EQ(starts, 1);
    dlg->SetWorkerStarter(nullptr);
    serviceResult = 9;
    EXPECT_EQ(dlg->ShowModal(), 0);
    EXPECT_FALSE(dlg->isVisible());
}

// Escape, the close box and a close from code before the worker has started
// (the dialog starts it a moment after it shows) wait for its run: the
// worker runs once and its result is the dialog's, never the one an earlier
// run left.
TEST_F(UniversalProgressDlgTest, ACloseBeforeTheWorkerStartsWaitsForItsRun)
{
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"Escape", [&] { QTest::keyClick(dlg.get(), Qt::Key_Escape); }},
        {"close box", [&] { dlg->close(); }},
        {"reject", [&] { dlg->reject(); }},
        {"done", [&] { dlg->done(QDialog::Accepted); }},
    };
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        serviceResult = 9;  // an earlier run's
        UseWorker(3, 20);
        const int before = starts;
        bool stayed = false;
        QTimer::singleShot(0, dlg.get(), [&] {
            close();
            stayed = dlg->isVisible();
        });
        EXPECT_EQ(dlg->ShowModal(), 3);
        EXPECT_TRUE(stayed);
        EXPECT_EQ(starts - before, 1);
        EXPECT_FALSE(dlg->isVisible());
    }
}

TEST_F(UniversalProgressDlgTest, AnimationImageIsTakenFromTheConfigFolder)
{
    EXPECT_FALSE(dlg->findChild<TAnimate*>("Animate")->HasAnimation());
    TTempDir dir;
    std::filesystem::create_directories(dir / "Config" / "avi");
    WriteBytes(dir / "Config" / "avi" / "WykUserMng_Progress.gif", TinyGif());
    SetProgramFolder(dir.Path());
    TUniversalProgressDlg other(nullptr, serviceJob, serviceResult);
    SetProgramFolder(WYK_BIN_DIR);
    EXPECT_TRUE(other.findChild<TAnimate*>("Animate")->HasAnimation());
    for (const char* name : {"MsgLabel", "Animate", "BottomLinePanel", "FramePanel", "BasePanel"})
        EXPECT_NE(other.findChild<QWidget*>(name), nullptr) << name;
}

}  // namespace UniversalProgressDlgTest

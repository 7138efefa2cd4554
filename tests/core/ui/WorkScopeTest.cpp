// The work a function does for a window: a close of the window cancels its
// work and what opens inside it, bars new work until it is released, and
// silences boxes meanwhile; a cancel control cancels the function the user
// started, and its notice is told once.
#include "ui/UserPrompt.h"
#include "ui/WorkScope.h"

#include <gtest/gtest.h>

#include <optional>

namespace WorkScopeTest {

const int kDialog = 0;
const int kOther = 0;
const void* const dialog = &kDialog;
const void* const other = &kOther;

TEST(WorkScope, ACloseCancelsTheWindowsWorkAndWhatOpensInsideIt)
{
    TWorkState state;
    int transferCancels = 0;
    TWorkScope outer(other, state);
    std::optional<TWorkScope> work;
    work.emplace(dialog, state);
    TWorkScope inner(nullptr, state);  // takes its parent's window
    EXPECT_EQ(inner.Window(), dialog);
    // The running transfer's routine ends it, without its notice.
    inner.OnCancel([&](bool quiet) { transferCancels += quiet ? 1 : 100; });
    bool done = false;
    state.WhenDone(dialog, [&] { done = true; });
    state.CancelForClose(dialog);
    EXPECT_FALSE(outer.Cancelled());
    EXPECT_TRUE(work->Cancelled());
    EXPECT_TRUE(inner.Cancelled());
    EXPECT_TRUE(state.Silenced());
    EXPECT_EQ(transferCancels, 1);
    EXPECT_FALSE(done);
    {
        // Opened while the close waits: cancelled from its start.
        const TWorkScope late(other, state);
        EXPECT_TRUE(late.Cancelled());
    }
    EXPECT_FALSE(done);
}

TEST(WorkScope, TheWaiterRunsWhenTheWindowsLastWorkHasReturnedAndReleaseLiftsTheBar)
{
    TWorkState state;
    bool done = false;
    {
        const TWorkScope work(dialog, state);
        state.CancelForClose(dialog);
        state.WhenDone(dialog, [&] { done = true; });
    }
    EXPECT_TRUE(done);
    EXPECT_TRUE(state.Silenced());  // until the window is released
    state.Release(dialog);
    EXPECT_FALSE(state.Silenced());
    const TWorkScope next(dialog, state);
    EXPECT_FALSE(next.Cancelled());
    bool atOnce = false;
    state.WhenDone(other, [&] { atOnce = true; });
    EXPECT_TRUE(atOnce);
}

// A press during the first of a function's transfers ends the function: its
// later transfers begin cancelled, its boxes ask nobody, and the one notice
// is due until it has been told; the work of the window beneath it (the
// function that opened the dialog) goes on.
TEST(WorkScope, ACancelControlCancelsTheFunctionAndItsNoticeIsToldOnce)
{
    TWorkState state;
    const TWorkScope below(other, state);
    const TWorkScope function(dialog, state);
    int jobCancels = 0;
    {
        TWorkScope transfer(nullptr, state);
        TWorkScope job(nullptr, state, true);  // a job's own window counts as its caller's
        job.OnCancel([&](bool quiet) { jobCancels += quiet ? 100 : 1; });
        state.NoteWritten("engine.jfl");
        state.CancelFunction();
        EXPECT_TRUE(job.Cancelled());
        EXPECT_TRUE(transfer.Cancelled());
        EXPECT_EQ(jobCancels, 1);
        EXPECT_TRUE(state.Silenced());
        EXPECT_TRUE(state.CancelNoticeDue());
        EXPECT_EQ(state.WrittenBeforeCancel(), std::vector<std::string>{"engine.jfl"});
        state.CancelNoticeTold();
        EXPECT_FALSE(state.CancelNoticeDue());
        state.CancelFunction();  // a second press tells nothing new
        EXPECT_FALSE(state.CancelNoticeDue());
        EXPECT_EQ(jobCancels, 1);
    }
    EXPECT_TRUE(function.Cancelled());
    EXPECT_FALSE(below.Cancelled());
    {
        const TWorkScope next(nullptr, state);
        EXPECT_TRUE(next.Cancelled());
        EXPECT_FALSE(state.CancelNoticeDue());
    }
}

// The work inside a dialog that runs its caller's job (a progress dialog's
// transfers) is the caller's function: a press there cancels the function.
TEST(WorkScope, ACancelInAJobsOwnDialogCancelsItsCallersFunction)
{
    TWorkState state;
    const TWorkScope function(nullptr, state);
    const TWorkScope progress(dialog, state, true);
    const TWorkScope transfer(dialog, state);
    state.CancelFunction();
    EXPECT_TRUE(function.Cancelled());
    EXPECT_TRUE(transfer.Cancelled());
}

TEST(WorkScope, BoxesAndFileDialogsOfSilencedWorkAskNobody)
{
    struct TAsking final : TUserPrompt {
        int asked = 0;
        int MessageBox(const TMessageBoxRequest&) override { return ++asked, IDYES; }
        bool FileDialog(const TFileDialogRequest&, std::string&) override { return ++asked, true; }
    } asking;
    TUserPrompt* previous = SetUserPrompt(&asking);
    {
        const TWorkScope work(dialog);
        Work().CancelForClose(dialog);
        EXPECT_EQ(ShowMessageBox("t", "c", MB_YESNO), IDNO);
        EXPECT_EQ(ShowMessageBox("t", "c", MB_OK), IDOK);
        std::string path;
        EXPECT_FALSE(AskSaveFile("c", "All (*)", path));
    }
    Work().Release(dialog);
    EXPECT_EQ(ShowMessageBox("t", "c", MB_YESNO), IDYES);
    EXPECT_EQ(asking.asked, 1);
    SetUserPrompt(previous);
}

}  // namespace WorkScopeTest

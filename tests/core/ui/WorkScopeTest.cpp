// The work a function does for a window: a close of the window cancels its
// work and what opens inside it, bars new work until it is released, and
// silences boxes meanwhile; a cancel control cancels the innermost work only.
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
    state.CancelTransfer = [&] { ++transferCancels; };
    TWorkScope outer(other, state);
    std::optional<TWorkScope> work;
    work.emplace(dialog, state);
    TWorkScope inner(nullptr, state);  // takes its parent's window
    EXPECT_EQ(inner.Window(), dialog);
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

TEST(WorkScope, ACancelControlCancelsTheInnermostWorkAndSilencesNothing)
{
    TWorkState state;
    const TWorkScope function(nullptr, state);
    {
        const TWorkScope transfer(nullptr, state);
        state.CancelInnermost();
        EXPECT_TRUE(transfer.Cancelled());
        EXPECT_TRUE(state.Cancelled());
        EXPECT_FALSE(state.Silenced());
    }
    EXPECT_FALSE(function.Cancelled());
    const TWorkScope next(nullptr, state);
    EXPECT_FALSE(next.Cancelled());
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

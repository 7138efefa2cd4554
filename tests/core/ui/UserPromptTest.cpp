/*
 * Pins what message boxes and file dialogs return when no person answers. With no prompt
 * installed, the button set picks the answer; a scripted prompt hands out queued answers in order
 * until its scope ends.
 */
#include "support/ScriptedPrompt.h"
#include "ui/UiDispatcher.h"
#include "ui/UserPrompt.h"

#include <gtest/gtest.h>

namespace UserPromptTest {

TEST(UserPrompt, SilentDefaultChoosesTheAnswerThatChangesNothing)
{
    struct Case { unsigned flags; int expected; };
    const Case cases[] = {
        {MB_OK | MB_ICONERROR, IDOK},
        {MB_YESNO | MB_ICONQUESTION, IDNO},
        {MB_OKCANCEL, IDCANCEL},
        {MB_YESNOCANCEL, IDCANCEL},
        {MB_RETRYCANCEL, IDCANCEL},
        {MB_ABORTRETRYIGNORE, IDABORT},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShowMessageBox("text", "caption", c.flags), c.expected) << c.flags;
}

TEST(UserPrompt, ScriptedPromptAnswersInOrderAndRestoresThePrevious)
{
    {
        TScriptedPrompt prompt;
        prompt.QueueAnswer(IDYES);
        prompt.QueuePath("/tmp/x.prm");
        EXPECT_EQ(ShowMessageBox("Overwrite?", "confirm", MB_YESNO), IDYES);
        // The one queued answer is used up, so an empty queue gives IDNO here.
        EXPECT_EQ(ShowMessageBox("Again?", "confirm", MB_YESNO), IDNO);
        std::string path;
        EXPECT_TRUE(AskOpenFile("Open", "*.prm", path));
        EXPECT_EQ(path, "/tmp/x.prm");
        // The queued path went to the open dialog; with none left, the save dialog reports a
        // cancel.
        EXPECT_FALSE(AskSaveFile("Save", "*.prm", path));
        ASSERT_EQ(prompt.Texts().size(), 2u);
        EXPECT_EQ(prompt.Texts()[0], "Overwrite?");
    }
    // Back to the silent default.
    EXPECT_EQ(ShowMessageBox("x", "y", MB_YESNO), IDNO);
}

TEST(UiDispatcher, DefaultRunsDirectly)
{
    int n = 0;
    RunOnUi([&] { ++n; });
    EXPECT_EQ(n, 1);
}

}  // namespace UserPromptTest

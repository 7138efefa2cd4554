/*
 * A main window that finds a language it does not offer in its settings falls back to English and
 * takes its captions from the texts under the program folder. Its settings, with the resolved
 * language, are written back when it is destroyed. The program folder and the store are prepared
 * before the form, and the prompt outlives it, so a message box at start or exit would be
 * recorded.
 */
#include "support/GuiTestApp.h"
#include "common/ProgramFolder.h"
#include "dialogs/VersionDlg.h"
#include "lang/MessageText.h"
#include "mainform/MainForm.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "support/ScriptedPrompt.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <gtest/gtest.h>

namespace MainFormTextsTest {

TEST(MainFormTexts, ShowsTextsFromTheLanguageFileAndWritesSettingsAtExit)
{
    GuiTestApp();
    SetProgramFolder(WYK_BIN_DIR);
    TMemorySettingsStore store;
    {
        TZUFIniFile previousRun(store);
        previousRun.Language = "French";
    }
    TScriptedPrompt prompt;
    {
        TMainForm form(nullptr, &store);
        EXPECT_EQ(form.IniFile()->Language, "English");  // resolved name written back
        EXPECT_EQ(MessageColumn, 2);
        auto* link = form.findChild<QLabel*>("PE_COM_StatusBarPanel");
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->text().toStdString(), GetMessageText(116));
        EXPECT_EQ(link->text(), "Link TFTP");
        EXPECT_EQ(form.findChild<QMenu*>("Help1")->title(), "&Help");
        EXPECT_EQ(form.findChild<QAction*>("Ver1")->text(), "&Version");
        form.IniFile()->IpAddress = "10.9.8.7";
    }
    // Texts last only as long as the form: 116 now gives a placeholder, no longer "Link TFTP".
    EXPECT_EQ(GetMessageText(116), "[ 000 ]");  // freed at exit
    std::string language, ip;
    store.ReadString(InitInfoKeyPath, "Language", language);
    store.ReadString(InitInfoKeyPath, "IpAddress", ip);
    EXPECT_EQ(language, "English");
    EXPECT_EQ(ip, "10.9.8.7");
    EXPECT_TRUE(prompt.Boxes().empty());
}

}  // namespace MainFormTextsTest

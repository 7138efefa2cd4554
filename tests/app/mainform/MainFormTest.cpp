#include "app/support/QtApp.h"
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

namespace {

// A store that outlives the main window, so a test can look at what it wrote.
class TSharedStore final : public TSettingsStore {
public:
    explicit TSharedStore(TMemorySettingsStore& s) : s_(s) {}
    bool KeyExists(const std::string& k) override { return s_.KeyExists(k); }
    bool CreateKey(const std::string& k) override { return s_.CreateKey(k); }
    bool ValueExists(const std::string& k, const std::string& n) override { return s_.ValueExists(k, n); }
    bool ReadString(const std::string& k, const std::string& n, std::string& v) override { return s_.ReadString(k, n, v); }
    bool ReadInteger(const std::string& k, const std::string& n, int32_t& v) override { return s_.ReadInteger(k, n, v); }
    bool WriteString(const std::string& k, const std::string& n, const std::string& v) override { return s_.WriteString(k, n, v); }
    bool WriteInteger(const std::string& k, const std::string& n, int32_t v) override { return s_.WriteInteger(k, n, v); }
    bool DeleteValue(const std::string& k, const std::string& n) override { return s_.DeleteValue(k, n); }

private:
    TMemorySettingsStore& s_;
};

}  // namespace

TEST(MainForm, ShowsTextsFromTheLanguageFileAndWritesSettingsAtExit)
{
    TestApp();
    SetProgramFolder(WYK_BIN_DIR);
    TMemorySettingsStore store;
    {
        TZUFIniFile previousRun(store);
        previousRun.Language = "French";
    }
    TScriptedPrompt prompt;
    {
        TMainForm form(nullptr, std::make_unique<TSharedStore>(store));
        EXPECT_EQ(form.windowTitle(), "wykdesk");
        EXPECT_EQ(form.IniFile()->Language, "English");  // resolved name written back
        EXPECT_EQ(MessageColumn, 2);
        auto* link = form.findChild<QLabel*>("PE_COM_StatusBarPanel");
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->text().toStdString(), GetMessageText(116));
        EXPECT_EQ(link->text(), "Link TFTP");
        EXPECT_EQ(form.findChild<QMenu*>("Help1")->title(), "Help");
        EXPECT_EQ(form.findChild<QAction*>("Ver1")->text(), "Version");
        form.IniFile()->IpAddress = "10.9.8.7";
    }
    EXPECT_EQ(GetMessageText(116), "[ 000 ]");  // freed at exit
    std::string language, ip;
    store.ReadString(InitInfoKeyPath, "Language", language);
    store.ReadString(InitInfoKeyPath, "IpAddress", ip);
    EXPECT_EQ(language, "English");
    EXPECT_EQ(ip, "10.9.8.7");
    EXPECT_TRUE(prompt.Boxes().empty());
}

#include "settings/QtSettingsStore.h"
#include "settings/ZufIniFile.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

#include <fstream>

namespace QtSettingsStoreTest {

QString IniPath(const TTempDir& dir)
{
    return QString::fromStdString((dir / "cfg" / "wykdesk.ini").string());
}

std::string FileText(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll().toStdString();
}

TEST(QtSettingsStore, SettingsSurviveAStartExitRoundTripThroughTheIniFile)
{
    TTempDir dir;
    TScriptedPrompt prompt;
    {
        TQtSettingsStore store(IniPath(dir));
        TZUFIniFile ini(store);
        ini.IpAddress = "10.0.0.7";
        ini.Language = "Japanese";
        ini.CFGPass = "/home/fe/models, old";
        ini.Width = 1200;
    }
    const std::string text = FileText(IniPath(dir));
    // The key paths and value names stay as they are.
    EXPECT_NE(text.find("ORVIK\\WYK\\InitInfo\\IpAddress=10.0.0.7"), std::string::npos) << text;
    EXPECT_NE(text.find("ORVIK\\WYK\\Window\\Width=1200"), std::string::npos) << text;
    {
        TQtSettingsStore store(IniPath(dir));
        TZUFIniFile ini(store);
        EXPECT_EQ(ini.IpAddress, "10.0.0.7");
        EXPECT_EQ(ini.Language, "Japanese");
        EXPECT_EQ(ini.CFGPass, "/home/fe/models, old");
        EXPECT_EQ(ini.Width, 1200);
        EXPECT_TRUE(ini.RtcSetAuto);
    }
    EXPECT_TRUE(prompt.Boxes().empty());
}

TEST(QtSettingsStore, ASessionThatChangesNothingLeavesTheFileAsItIs)
{
    TTempDir dir;
    TScriptedPrompt prompt;
    {
        TQtSettingsStore store(IniPath(dir));
        TZUFIniFile ini(store);  // the first run writes every default
    }
    const std::filesystem::path file = IniPath(dir).toStdString();
    const std::string before = FileText(IniPath(dir));
    // The file is replaced whole when written; a marker in it shows whether it was.
    std::ofstream(file, std::ios::app) << "; kept\n";
    {
        TQtSettingsStore store(IniPath(dir));
        TZUFIniFile ini(store);  // reads the defaults back, some of them 0
        EXPECT_EQ(ini.Parity, 0);
    }
    EXPECT_EQ(FileText(IniPath(dir)), before + "; kept\n");
    EXPECT_TRUE(prompt.Boxes().empty());
}

TEST(QtSettingsStore, MalformedFilesFallBackToDefaultsAndStillBuildTheModelMap)
{
    const std::string files[] = {
        std::string("\x00\xff\x13garbage\n[[[\n=\n", 17),
        "[SOFTWARE]\nORVIK\\WYK\\InitInfo\\FileName=KX-212JB_100V\nORVIK\\WYK\\InitInfo\\BaudRate=fast\nORVIK\\WYK\\InitInfo\\Timeout=\n",
    };
    for (const auto& content : files) {
        TTempDir dir;
        std::filesystem::create_directories(dir / "cfg");
        std::ofstream(dir / "cfg" / "wykdesk.ini", std::ios::binary) << content;
        TScriptedPrompt prompt;
        TQtSettingsStore store(IniPath(dir));
        TZUFIniFile ini(store);
        EXPECT_EQ(ini.BaudRate, 57600);
        EXPECT_EQ(ini.Timeout, 1000);
        EXPECT_FALSE(ini.ModelMap.empty());
        EXPECT_FALSE(ini.ModelNameList.empty());
        if (content.rfind("[SOFTWARE]", 0) == 0) {
            EXPECT_EQ(ini.FileName, "KX-212JB_100V");
            ASSERT_FALSE(prompt.Texts().empty());
            EXPECT_EQ(prompt.Texts()[0], "[RR] Error code : 0001 (4)");
        }
    }
}

}  // namespace QtSettingsStoreTest

#include "support/GuiTestApp.h"
#include "common/FileBytes.h"
#include "common/ProgramFolder.h"
#include "lang/CharSet.h"
#include "lang/MessageText.h"
#include "lang/ResourceCodec.h"
#include "mainform/MainForm.h"
#include "process/SingleInstance.h"
#include "settings/MemorySettingsStore.h"
#include "startup/StartUp.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <fstream>

namespace StartUpTest {

std::vector<uint8_t> BuiltResourceFile()
{
    std::ifstream in(std::filesystem::path(WYK_BIN_DIR) / "resource.rcm", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

QString LockPath(const TTempDir& dir)
{
    return QString::fromStdString((dir / "run" / "wykdesk.lock").string());
}

TEST(StartUp, LanguageFileChecks)
{
    const std::vector<uint8_t> good = BuiltResourceFile();
    ASSERT_GT(good.size(), 100u);
    std::vector<uint8_t> truncated(good.begin(), good.end() - 3);
    std::vector<uint8_t> unscrambled = good;
    FlipResourceBytes(unscrambled);

    struct Case {
        const char* what;
        std::optional<std::vector<uint8_t>> file;
        int result;
        std::vector<std::string> boxes;
    };
    const std::string wrong = "The file format of resource is wrong.";
    const Case cases[] = {
        {"good", good, 0, {}},
        {"missing", std::nullopt, -1, {"The Resource File is not found."}},
        {"empty", std::vector<uint8_t>{}, -1, {wrong}},
        {"truncated", truncated, -1, {wrong}},
        {"unscrambled", unscrambled, -1, {wrong}},
    };
    for (const auto& c : cases) {
        TTempDir dir;
        if (c.file)
            WriteBytes(dir / "resource.rcm", *c.file);
        TScriptedPrompt prompt;
        TSingleInstance guard(LockPath(dir));
        EXPECT_EQ(CheckStartUp(guard, dir.Path()), c.result) << c.what;
        EXPECT_EQ(prompt.Texts(), c.boxes) << c.what;
        for (const auto& box : prompt.Boxes()) {
            EXPECT_EQ(box.caption, "error");
            EXPECT_EQ(box.flags, MB_OK | MB_ICONERROR);
        }
        // A stopped start-up leaves no lock behind.
        if (c.result != 0) {
            TSingleInstance next(LockPath(dir));
            EXPECT_EQ(next.Acquire(), TSingleInstance::Acquired) << c.what;
        }
    }
}

TEST(StartUp, SecondCopyIsRefusedWhileTheFirstRuns)
{
    TTempDir dir;
    WriteBytes(dir / "resource.rcm", BuiltResourceFile());
    TSingleInstance first(LockPath(dir));
    ASSERT_EQ(CheckStartUp(first, dir.Path()), 0);
    {
        TScriptedPrompt prompt;
        TSingleInstance second(LockPath(dir));
        EXPECT_EQ(CheckStartUp(second, dir.Path()), -1);
        EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"I cannot do multiplex start."});
    }
    first.Release();
    TScriptedPrompt prompt;
    TSingleInstance third(LockPath(dir));
    EXPECT_EQ(CheckStartUp(third, dir.Path()), 0);
    EXPECT_TRUE(prompt.Texts().empty());
}

// The start-up checks and the main window's language object share one read
// of the language file; the window's texts are looked up in it.
TEST(StartUp, LanguageFileIsReadOncePerRun)
{
    GuiTestApp();
    TTempDir dir;
    WriteBytes(dir / "resource.rcm", BuiltResourceFile());
    std::vector<std::filesystem::path> reads;
    SetResourceFileReader([&](const std::filesystem::path& path, std::vector<uint8_t>& bytes) {
        reads.push_back(path);
        return ReadFileBytes(path, bytes);
    });
    SetProgramFolder(dir.Path());
    {
        TScriptedPrompt prompt;
        TSingleInstance guard(LockPath(dir));
        ASSERT_EQ(CheckStartUp(guard, dir.Path()), 0);
        TMemorySettingsStore store;
        TMainForm main(nullptr, &store);
        const std::string version = GetMessageText(731);
        EXPECT_FALSE(version.empty());
        EXPECT_NE(version.rfind("[ 00", 0), 0u) << version;
        EXPECT_TRUE(prompt.Boxes().empty());
    }
    SetProgramFolder(WYK_BIN_DIR);
    SetResourceFileReader(nullptr);
    EXPECT_EQ(reads, std::vector<std::filesystem::path>{dir / "resource.rcm"});
}

TEST(StartUp, ProgramStartsFromAnyFolderShowsItsWindowAndEndsWithZero)
{
    GuiTestApp();
    TTempDir dir;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("WYKDESK_QUIT_WHEN_SHOWN", "1");
    env.insert("XDG_CONFIG_HOME", QString::fromStdString((dir / "cfg").string()));
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString((dir / "run").string()));
    std::filesystem::create_directories(dir / "run");
    std::filesystem::permissions(dir / "run", std::filesystem::perms::owner_all);
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(QString::fromStdString(dir.Path().string()));
    p.start(QString(WYK_BIN_DIR) + "/wykdesk", {});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(p.readAllStandardOutput().contains("main window shown"));
    // The settings were written at exit.
    EXPECT_TRUE(std::filesystem::exists(dir / "cfg" / "wykdesk" / "wykdesk.ini"));
}

}  // namespace StartUpTest

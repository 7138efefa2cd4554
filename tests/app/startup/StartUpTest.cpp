/*
 * Tests what happens at program start: the language file must be present and well formed, and only
 * one copy may run. Three tests call CheckStartUp() in this process, with a language file and a
 * lock in a temporary folder and a scripted prompt that records the error boxes. The last two run
 * the built program as a child process and judge it by its exit code, its output and the files it
 * leaves, with its environment pointed at a temporary folder.
 */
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

// A file that cannot be opened gives an empty vector and no error; the size check in
// LanguageFileChecks catches that.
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

// The lock lies in the test's own folder, so cases do not meet each other or a running program.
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
    // The built file is stored scrambled, so flipping it gives the plain contents, which the check
    // must refuse too.
    FlipResourceBytes(unscrambled);

    struct Case {
        const char* what;
        // No value means that no file is written, while an empty vector writes a file of length 0;
        // the two lead to different messages.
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
            // guard still exists here, so next can get the lock only if the failed check gave it
            // up or never took it; guard's destructor would come too late.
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
    // first gives up the lock but still exists, so the third start shows that Release() is enough
    // without the destructor.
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
    // Notes the path and passes the read on. The lambda refers to the local reads, so the reader
    // has to be reset before that list is gone.
    SetResourceFileReader([&](const std::filesystem::path& path, std::vector<uint8_t>& bytes) {
        reads.push_back(path);
        return ReadFileBytes(path, bytes);
    });
    // The window looks for its language file in the program folder, so it and the check now mean
    // the same file.
    SetProgramFolder(dir.Path());
    {
        TScriptedPrompt prompt;
        TSingleInstance guard(LockPath(dir));
        ASSERT_EQ(CheckStartUp(guard, dir.Path()), 0);
        TMemorySettingsStore store;
        TMainForm main(nullptr, &store);
        const std::string version = GetMessageText(731);
        EXPECT_FALSE(version.empty());
        // rfind() from position 0 tests only the start of the text: it gives 0 if the text begins
        // with "[ 00" and npos otherwise.
        EXPECT_NE(version.rfind("[ 00", 0), 0u) << version;
        EXPECT_TRUE(prompt.Boxes().empty());
    }
    // The program folder and the reader are shared by the whole test process, so both are put back
    // for the tests that follow.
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
    // Nobody closes the window here, so the program is told to end by itself; otherwise the wait
    // below would run into its 30 seconds.
    env.insert("WYKDESK_QUIT_WHEN_SHOWN", "1");
    env.insert("XDG_CONFIG_HOME", QString::fromStdString((dir / "cfg").string()));
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString((dir / "run").string()));
    std::filesystem::create_directories(dir / "run");
    std::filesystem::permissions(dir / "run", std::filesystem::perms::owner_all);
    p.setProcessEnvironment(env);
    // The working folder is not the program's own, so the program cannot find its language file
    // through the current folder.
    p.setWorkingDirectory(QString::fromStdString(dir.Path().string()));
    p.start(QString(WYK_BIN_DIR) + "/wykdesk", {});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(p.readAllStandardOutput().contains("main window shown"));
    // The settings were written at exit.
    EXPECT_TRUE(std::filesystem::exists(dir / "cfg" / "wykdesk" / "wykdesk.ini"));
}

// A display number no X server listens on here (neither its socket file nor
// the abstract socket that X servers open on Linux); 0 when every one tried is taken.
int UnusedDisplay()
{
    // If this list cannot be read the text stays empty, and only the socket files decide.
    std::ifstream unix("/proc/net/unix");
    const std::string sockets{std::istreambuf_iterator<char>(unix), std::istreambuf_iterator<char>()};
    for (int n = 3917; n < 3960; ++n) {
        const std::string name = "/tmp/.X11-unix/X" + std::to_string(n);
        // In the list an @ marks an abstract socket. The line end keeps a longer number from
        // matching: X3917 is not found in X39170.
        if (!std::filesystem::exists(name) && sockets.find("@" + name + "\n") == std::string::npos)
            return n;
    }
    return 0;
}

// On a terminal, without a display: --help prints the usage and --version
// the version, both with exit code 0; a start without a display to open (none
// named, or one that does not answer) says so in one line naming DISPLAY and
// ends with 1, before it has read or written anything (where Qt aborted with
// "Reinstalling the application may fix this problem").
TEST(StartUp, WithoutADisplayHelpAndVersionAnswerAndAStartSaysWhyItEnds)
{
    GuiTestApp();
    const int unused = UnusedDisplay();
    ASSERT_NE(unused, 0) << "every display number from 3917 to 3959 is taken";
    const std::string display = ":" + std::to_string(unused);
    const std::string session = ": start wykdesk in a desktop session\n";
    struct TCase {
        const char* what;
        QStringList args;
        std::string display;  // DISPLAY, unset when empty
        int code;
        // An empty out together with code 0 means that the usage text is checked by its first line
        // and one option, not as a whole.
        std::string out, err;
    } cases[] = {
        {"--help", {"--help"}, "", 0, "", ""},
        {"-h", {"-h"}, "", 0, "", ""},
        {"--version", {"--version"}, "", 0, std::string("wykdesk ") + WYK_VERSION + "\n", ""},
        {"no display named", {}, "", 1, "", "wykdesk: no display (DISPLAY is not set)" + session},
        {"a display that does not answer", {}, display, 1, "",
         "wykdesk: cannot open the display " + display + " that DISPLAY names" + session},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TTempDir dir;
        std::filesystem::create_directories(dir / "home");
        std::filesystem::create_directories(dir / "run");
        std::filesystem::permissions(dir / "run", std::filesystem::perms::owner_all);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // An inherited QT_QPA_PLATFORM such as offscreen would let the program start without a
        // display, and an inherited display would let it open its window.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            env.remove(name);
        if (!c.display.empty())
            env.insert("DISPLAY", QString::fromStdString(c.display));
        // What the program writes to its home, settings, data or runtime folder lands in the
        // temporary folder. cfg and data are not created here, so even making them shows in the
        // is_empty() check below.
        env.insert("HOME", QString::fromStdString((dir / "home").string()));
        env.insert("XDG_CONFIG_HOME", QString::fromStdString((dir / "home" / "cfg").string()));
        env.insert("XDG_DATA_HOME", QString::fromStdString((dir / "home" / "data").string()));
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString((dir / "run").string()));
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(QString::fromStdString(dir.Path().string()));
        p.start(QString(WYK_BIN_DIR) + "/wykdesk", c.args);
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), c.code);
        const std::string out = p.readAllStandardOutput().toStdString();
        if (c.out.empty() && c.code == 0) {
            EXPECT_EQ(out.rfind("usage: wykdesk [--help | --version]\n", 0), 0u) << out;
            EXPECT_NE(out.find("  --version"), std::string::npos) << out;
        } else {
            EXPECT_EQ(out, c.out);
        }
        // Compared exactly, so an extra warning from Qt on the error output fails the case too.
        EXPECT_EQ(p.readAllStandardError().toStdString(), c.err);
        EXPECT_TRUE(std::filesystem::is_empty(dir / "home") && std::filesystem::is_empty(dir / "run"))
            << "the start wrote its settings or its lock";
    }
}

}  // namespace StartUpTest

// The README's section "Without a printer", run as far as it runs without a
// window: its commands, read from the README, make the sample printer and
// serve it (on a free port in place of port 69, without sudo); then the link
// the section asks for finds the model and the three list pages list lines,
// and the served printer restarts in boot mode and in self-diagnosis mode and
// is back in its normal mode when it is served again.
#include "SamplePrinterFixture.h"

#include "functions/ServiceFunctions.h"
#include "panel/PanelStart.h"
#include "services/FirmwareVersions.h"

#include <QProcess>

#include <fstream>
#include <sstream>

namespace ReadmeWithoutPrinterTest {

// The section's text, from its heading to the next.
std::string Section(const std::string& heading)
{
    std::ifstream in(std::filesystem::path(WYK_SOURCE_DIR) / "README.md");
    std::string line, text;
    bool inside = false;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0)
            inside = line == "## " + heading;
        else if (inside)
            text += line + "\n";
    }
    return text;
}

// The section's commands: its indented lines that start a program of the build.
std::vector<std::vector<std::string>> Commands(const std::string& section)
{
    std::vector<std::vector<std::string>> commands;
    std::istringstream lines(section);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("    ", 0) != 0)
            continue;
        std::istringstream words(line);
        std::vector<std::string> command;
        for (std::string word; words >> word;)
            command.push_back(word);
        if (!command.empty() && (command[0].rfind("build/bin/", 0) == 0 || command[0] == "sudo"))
            commands.push_back(command);
    }
    return commands;
}

// The word after an option, or "".
std::string After(const std::vector<std::string>& command, const std::string& option)
{
    const auto it = std::find(command.begin(), command.end(), option);
    return it != command.end() && it + 1 != command.end() ? *(it + 1) : std::string();
}

// The command as a test runs it: without sudo, the build's program by its path,
// the folder replaced; its program and arguments.
QStringList Runnable(std::vector<std::string> command, const std::string& folder, const std::string& into)
{
    if (!command.empty() && command[0] == "sudo")
        command.erase(command.begin());
    QStringList args;
    for (std::string word : command) {
        if (word == folder)
            word = into;
        if (word.rfind("build/bin/", 0) == 0)
            word = std::string(WYK_BIN_DIR) + "/" + word.substr(10);
        args << QString::fromStdString(word);
    }
    return args;
}

// The first command run: the sample made.
void MakeSample(QStringList make)
{
    QProcess sample;
    sample.start(make.takeFirst(), make);
    ASSERT_TRUE(sample.waitForFinished(60000));
    ASSERT_EQ(sample.exitCode(), 0) << sample.readAllStandardError().toStdString();
}

// The second command running: the port of its ready line, 0 when it did not start.
uint16_t Serve(QProcess& sim, QStringList serve)
{
    serve[serve.indexOf("69")] = "0";
    sim.start(serve.takeFirst(), serve);
    if (!sim.waitForStarted(30000))
        return 0;
    const QByteArray ready = "printer-sim listening on 127.0.0.1:";
    while (!sim.canReadLine() && sim.waitForReadyRead(30000)) {
    }
    const QByteArray line = sim.readLine();
    EXPECT_TRUE(line.startsWith(ready)) << line.toStdString();
    return line.startsWith(ready) ? static_cast<uint16_t>(line.mid(ready.size()).trimmed().toUInt()) : 0;
}

class ReadmeWithoutPrinter : public SamplePrinterFixture {
protected:
    // The operating mode the printer answers ("" when it does not).
    std::string Mode()
    {
        std::string mode;
        return GetOpeMode(ctx, mode) == 0 ? mode : std::string();
    }
};

TEST_F(ReadmeWithoutPrinter, TheSectionsCommandsServeAPrinterThatListsOnTheThreePages)
{
    const std::string section = Section("Without a printer");
    ASSERT_FALSE(section.empty()) << "README.md has no section \"Without a printer\"";
    EXPECT_NE(section.find("127.0.0.1"), std::string::npos);
    const std::vector<std::vector<std::string>> commands = Commands(section);
    // Make the sample, serve it on port 69, start the tool.
    ASSERT_EQ(commands.size(), 3u);
    const std::string model = After(commands[0], "--sample");
    const std::string folder = After(commands[0], "--root");
    ASSERT_FALSE(model.empty());
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(After(commands[1], "--root"), folder);
    EXPECT_EQ(After(commands[1], "--port"), "69");
    const QStringList tool = Runnable(commands[2], folder, folder);
    EXPECT_TRUE(std::filesystem::exists(tool[0].toStdString())) << tool[0].toStdString();

    TTempDir home;
    const std::string into = (home / "printer").string();
    ASSERT_NO_FATAL_FAILURE(MakeSample(Runnable(commands[0], folder, into)));

    // Port 0: the simulator takes a free port and names it in its ready line.
    QProcess sim;
    const uint16_t port = Serve(sim, Runnable(commands[1], folder, into));
    ASSERT_NE(port, 0);

    UsePort(port);
    ExpectTheListPagesList(model);

    sim.terminate();
    ASSERT_TRUE(sim.waitForFinished(30000));
    EXPECT_EQ(sim.exitCode(), 0);
}

TEST_F(ReadmeWithoutPrinter, TheServedPrinterRestartsInBootModeAndIsNormalWhenServedAgain)
{
    const std::string section = Section("Without a printer");
    const std::vector<std::vector<std::string>> commands = Commands(section);
    ASSERT_EQ(commands.size(), 3u);
    const std::string model = After(commands[0], "--sample");
    const std::string folder = After(commands[0], "--root");
    // The README's way into boot mode where the side menu has no switch.
    ASSERT_NE(section.find("`--mode BM`"), std::string::npos);

    TTempDir home;
    const std::string into = (home / "printer").string();
    ASSERT_NO_FATAL_FAILURE(MakeSample(Runnable(commands[0], folder, into)));

    const QStringList serve = Runnable(commands[1], folder, into);
    paramSet2.IniFile = &settings;
    TZUFParamData paramSet3{&settings, nullptr};
    TFunctionContext fctx{ctx, paramSet3, nullptr};
    fctx.Sleep = [](int) {};
    {
        QProcess sim;
        const uint16_t port = Serve(sim, serve);
        ASSERT_NE(port, 0);
        UsePort(port);
        ASSERT_EQ(Link(), model);
        EXPECT_EQ(Mode(), "PR");

        // The side menu's switch to boot mode: the printer restarts in it.
        prompt.Clear();
        prompt.QueueAnswer(IDOK);
        SwitchToBoardManagerMode(fctx);
        EXPECT_EQ(Texts().back(), Id(MSGBOX_BMMODESW_FIN));
        EXPECT_EQ(Mode(), "BM");

        // From boot mode the panel emulator restarts it in self-diagnosis mode.
        TPanelStart start(fctx);
        start.Wait = [](int) {};
        prompt.Clear();
        EXPECT_EQ(start.StartInMode(DiagnosisMode(), kPanelEnglish), 0);
        EXPECT_TRUE(Texts().empty());
        EXPECT_EQ(Mode(), "DG");

        sim.terminate();
        ASSERT_TRUE(sim.waitForFinished(30000));
    }
    // Served again, as a printer switched off and on: its normal mode, or
    // boot mode when it is started in it.
    for (const char* mode : {"PR", "BM"}) {
        QStringList again = serve;
        if (std::string(mode) == "BM")
            again << "--mode" << "BM";
        QProcess sim;
        const uint16_t port = Serve(sim, again);
        ASSERT_NE(port, 0) << mode;
        target.SetPort(port);
        EXPECT_EQ(Mode(), mode);
        sim.terminate();
        ASSERT_TRUE(sim.waitForFinished(30000));
    }
}

}  // namespace ReadmeWithoutPrinterTest

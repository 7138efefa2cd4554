// The refusals of the printer-sim command as a user meets them: a full disk
// under a nested new folder, control bytes in the model's name, a port only
// root may listen on and a port in use. Each gives its words and its exit
// status, shows no control byte of what it was given, and leaves nothing
// behind. What the machine needs for a case (a private mount or network
// namespace, a file-size limit, a capability dropped) is found as the test
// runs, as root or not.
#include "SamplePrinter.h"
#include "SimSocket.h"

#include "support/TempDir.h"
#include "support/TestBytes.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>
#include <system_error>

namespace PrinterSimRefusalTest {

namespace fs = std::filesystem;

const QString kSim = QString(WYK_BIN_DIR) + "/printer-sim";

struct TRun {
    int ExitCode = -1;
    std::string Out, Err;
};

TRun RunCommand(const QStringList& command)
{
    QProcess p;
    p.start(command.front(), command.mid(1));
    TRun run;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return run;
    run.ExitCode = p.exitCode();
    run.Out = p.readAllStandardOutput().toStdString();
    run.Err = p.readAllStandardError().toStdString();
    return run;
}

bool Runs(const QStringList& command)
{
    return RunCommand(command).ExitCode == 0;
}

// How printer-sim runs for a case: the command line before it, and what the
// machine then answers (the reason of a failed write, the first port every
// user may listen on); Why when nothing on this machine gives the case.
struct TRunner {
    QStringList Prefix;
    std::string Reason;
    long PortStart = 0;
    std::string Why;
};

// A disk that fills: a small tmpfs on the folder in a private mount
// namespace (of a user namespace of one's own, or as root), the ls after the
// run listing what is left on it; where no namespace may be made, a limit on
// the size of a file (the shell ignoring the signal the limit raises).
TRunner FullDisk(const fs::path& folder)
{
    const QString script = "d=$1; shift; %1 \"$@\"; s=$?; ls -A \"$d\"; exit $s";
    const QString mount = "mount -t tmpfs -o size=16k tmpfs \"$d\" || exit 125;";
    const QString dir = QString::fromStdString(folder.string());
    for (const QStringList& unshare : {QStringList{"unshare", "--user", "--map-root-user", "--mount"},
                                       QStringList{"unshare", "--mount"}}) {
        const QStringList prefix = unshare + QStringList{"sh", "-c", script.arg(mount), "sh", dir};
        if (Runs(prefix + QStringList{"true"}))
            return {prefix, std::make_error_code(std::errc::no_space_on_device).message(), 0, {}};
    }
    const QStringList prefix = {"prlimit", "--fsize=8192", "sh", "-c", script.arg("trap '' XFSZ;"), "sh", dir};
    if (Runs(prefix + QStringList{"true"}))
        return {prefix, std::make_error_code(std::errc::file_too_large).message(), 0, {}};
    return {{}, {}, 0, "neither a private mount namespace nor prlimit runs here"};
}

long PortStartOf(const QStringList& prefix)
{
    const TRun run = RunCommand(prefix + QStringList{"cat", "/proc/sys/net/ipv4/ip_unprivileged_port_start"});
    return run.ExitCode == 0 ? std::stol(run.Out) : 1024;
}

// A user who may not listen on port 69: a user other than root where port
// 69 is below the first port every user may take; root without the
// capability that lets it take such a port; else the same in a network
// namespace of one's own, whose ports below 1024 only root may take.
TRunner WithoutPort69()
{
    const QStringList drop = {"setpriv", "--inh-caps=-net_bind_service", "--bounding-set=-net_bind_service"};
    const QStringList here = ::geteuid() == 0 ? drop : QStringList{};
    if (PortStartOf(here) > 69 && (here.isEmpty() || Runs(here + QStringList{"true"})))
        return {here, {}, PortStartOf(here), {}};
    const QStringList own = QStringList{"unshare", "--user", "--map-root-user", "--net"} + drop;
    if (Runs(own + QStringList{"true"}) && PortStartOf(own) > 69)
        return {own, {}, PortStartOf(own), {}};
    return {{}, {}, 0, "every user may listen on port 69 here and no network namespace may be made"};
}

// The names and bytes of every file under folder.
std::map<std::string, std::vector<uint8_t>> Contents(const fs::path& folder)
{
    std::map<std::string, std::vector<uint8_t>> files;
    if (fs::exists(folder))
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            files[fs::relative(entry.path(), folder).string()] = entry.is_regular_file() ? ReadBytes(entry.path())
                                                                                         : std::vector<uint8_t>{};
    return files;
}

// No byte of the text is a control byte but the line ends.
bool NoControlBytes(const std::string& text)
{
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return (b < 0x20 && b != '\n') || b == 0x7F;
    });
}

struct TCase {
    const char* What;
    std::function<TRunner()> Runner;
    QStringList Args;
    int ExitCode;
    std::vector<std::string> Words;
    std::vector<std::string> NotWords;
    // What is left where the case could leave something, before and after.
    std::function<std::map<std::string, std::vector<uint8_t>>()> Left;
};

TEST(PrinterSimRefusal, EachRefusalSaysWhyWithItsStatusAndLeavesNothing)
{
    TTempDir root;
    const fs::path disk = root / "disk";
    fs::create_directory(disk);
    const fs::path printer = root / "printer";
    std::string error;
    ASSERT_EQ(WriteSamplePrinter("KX-4712", printer, error), 0) << error;
    TSimSocket taken;
    ASSERT_TRUE(taken.Bind(0));
    const QString inUse = QString::number(taken.Port());
    const QString printerDir = QString::fromStdString(printer.string());
    const auto none = [] { return TRunner{}; };
    const auto printerLeft = [&] { return Contents(printer); };
    const auto nothingNew = [&] { return Contents(root / "new"); };
    const std::string nested = (disk / "n" / "a" / "b").string() + "/";

    const TCase cases[] = {
        {"a full disk under a nested new folder", [&] { return FullDisk(disk); },
         {"--sample", "KX-4712", "--root", QString::fromStdString((disk / "n" / "a" / "b").string())}, 2,
         {"printer-sim: cannot write " + nested}, {}, nullptr},
        {"control bytes in the model's name", none,
         {"--sample", QString::fromLatin1("KX-\x1b[31m\a\r\x7f\\"), "--root", QString::fromStdString((root / "new").string())},
         2, {"printer-sim: no model \"KX-\\x1b[31m\\x07\\x0d\\x7f\\\\\" in the model table"}, {}, nothingNew},
        {"a port only root may listen on", WithoutPort69, {"--root", printerDir, "--port", "69", "--printer", "yes"}, 1,
         {"printer-sim: cannot listen on 127.0.0.1:69: " + std::make_error_code(std::errc::permission_denied).message() +
              "\n",
          "needs root; or let every user listen on port 69 until the next restart:\n",
          "    sudo sysctl net.ipv4.ip_unprivileged_port_start=69\n"},
         {}, printerLeft},
        {"a port in use", none, {"--root", printerDir, "--port", inUse, "--printer", "yes"}, 1,
         {"printer-sim: cannot listen on 127.0.0.1:" + inUse.toStdString() + ": " +
          std::make_error_code(std::errc::address_in_use).message() + "\n"},
         {"needs root", "sysctl"}, printerLeft},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const TRunner runner = c.Runner();
        if (!runner.Why.empty()) {
            ADD_FAILURE() << "cannot be tried on this machine: " << runner.Why;
            continue;
        }
        const auto before = c.Left ? c.Left() : std::map<std::string, std::vector<uint8_t>>{};
        const TRun run = RunCommand(runner.Prefix + QStringList{kSim} + c.Args);
        EXPECT_EQ(run.ExitCode, c.ExitCode) << run.Err;
        std::vector<std::string> words = c.Words;
        if (!runner.Reason.empty())
            words.push_back(": " + runner.Reason + "\n");
        if (runner.PortStart != 0)
            words.push_back("printer-sim: a port below " + std::to_string(runner.PortStart) + " needs root");
        for (const std::string& w : words)
            EXPECT_NE(run.Err.find(w), std::string::npos) << "no \"" << w << "\" in:\n" << run.Err;
        for (const std::string& w : c.NotWords)
            EXPECT_EQ(run.Err.find(w), std::string::npos) << w;
        EXPECT_TRUE(NoControlBytes(run.Err)) << run.Err;
        // The full disk's runner lists what is left on the disk after the run.
        EXPECT_EQ(run.Out, "");
        if (c.Left) {
            EXPECT_EQ(c.Left(), before);
        }
    }
    EXPECT_TRUE(fs::is_empty(disk));
}

}  // namespace PrinterSimRefusalTest

// The refusals of the printer-sim command as a user meets them, one test a
// case: a full disk under a nested new folder, a folder that holds a printer
// named through a new level and "..", control bytes (C1 controls, bytes that
// are not UTF-8, a double quote) in the model's name and in the folder's, a
// misspelt option, an option without its value, a value an option cannot
// take (a number that is not the whole word or out of its option's range, a
// word the option does not know), options that do not go together or lack
// one another, a folder to serve that is not there, a port only root may
// listen on (as a user, and as root without the capability) and a port in
// use. Each gives its words and its exit status, shows no byte a terminal
// acts on of what it was given, and leaves nothing behind; the line of a
// sample made shows the folder so too, and names the folder to serve; a
// refusal of the options names the way to the usage in one line, and --help
// prints the usage; the advice for a port only root may listen on fits an
// 80-column terminal, and the refusal of an unknown model, whose models fill
// more than a small terminal, ends in its reason. What the machine needs for a
// case (a private mount or network namespace, a file-size limit, a capability
// dropped, a user other than root) is found as the test runs, as root or
// not; a case the machine cannot set up is skipped with its reason.
#include "SamplePrinter.h"
#include "SimSocket.h"

#include "support/TempDir.h"
#include "support/TestBytes.h"

#include <QProcess>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <unistd.h>

#include <charconv>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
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
    std::string Fault;  // what the machine answered that makes no sense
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
            return {prefix, std::make_error_code(std::errc::no_space_on_device).message(), 0, {}, {}};
    }
    const QStringList prefix = {"prlimit", "--fsize=8192", "sh", "-c", script.arg("trap '' XFSZ;"), "sh", dir};
    if (Runs(prefix + QStringList{"true"}))
        return {prefix, std::make_error_code(std::errc::file_too_large).message(), 0, {}, {}};
    return {{}, {}, 0, "neither a private mount namespace nor prlimit runs here", {}};
}

// The first port every user may listen on where the command line's prefix
// runs; -1 where it does not run, and -1 with fault set where its answer is
// no number.
long PortStartOf(const QStringList& prefix, std::string& fault)
{
    const TRun run = RunCommand(prefix + QStringList{"cat", "/proc/sys/net/ipv4/ip_unprivileged_port_start"});
    if (run.ExitCode != 0)
        return -1;
    const std::string text = QString::fromStdString(run.Out).trimmed().toStdString();
    long start = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), start);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || start < 0) {
        fault = "the first port every user may listen on reads \"" + run.Out + "\" under \"" +
                prefix.join(' ').toStdString() + "\"";
        return -1;
    }
    return start;
}

const QStringList kDropBindCapability = {"setpriv", "--inh-caps=-net_bind_service", "--bounding-set=-net_bind_service"};

// Root that may not listen on port 69: root without the capability that lets
// it take a port below the first that every user may take, where port 69 is
// below it; else the same in a network namespace of one's own (of a user
// namespace of one's own, as root or not), whose ports below 1024 only such
// a root may take.
TRunner RootWithoutPort69()
{
    std::string fault;
    const QStringList own = QStringList{"unshare", "--user", "--map-root-user", "--net"} + kDropBindCapability;
    const QList<QStringList> prefixes =
        ::geteuid() == 0 ? QList<QStringList>{kDropBindCapability, own} : QList<QStringList>{own};
    for (const QStringList& prefix : prefixes)
        if (const long start = PortStartOf(prefix, fault); start > 69 || !fault.empty())
            return {prefix, {}, start, {}, fault};
    return {{}, {}, 0, "every user may listen on port 69 here and no network namespace may be made", {}};
}

// A user other than root that may not listen on port 69: this user, or as
// root the user nobody, where port 69 is below the first port every user may
// take.
TRunner UserWithoutPort69()
{
    const QStringList user =
        ::geteuid() == 0 ? QStringList{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"} : QStringList{};
    std::string fault;
    const long start = PortStartOf(user, fault);
    if (start > 69 || !fault.empty())
        return {user, {}, start, {}, fault};
    const char* why = start < 0 ? "no user but root may run a command here" : "every user may listen on port 69 here";
    return {{}, {}, 0, why, {}};
}

// The arguments as printf reads them (octal escapes, "\\233"), for the bytes
// that a QString does not carry: a byte that is not UTF-8.
TRunner PrintfArgs()
{
    const QString script =
        "p=$0; for a; do v=$(printf \"x$a\"); set -- \"$@\" \"${v#x}\"; shift; done; exec \"$p\" \"$@\"";
    return {{"sh", "-c", script}, {}, 0, {}, {}};
}

// The names and bytes of every file under folder, "." standing for the
// folder itself.
std::map<std::string, std::vector<uint8_t>> Contents(const fs::path& folder)
{
    std::map<std::string, std::vector<uint8_t>> files;
    if (fs::exists(fs::symlink_status(folder)))
        files["."] = {};
    if (fs::is_directory(folder))
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            files[fs::relative(entry.path(), folder).string()] = entry.is_regular_file() ? ReadBytes(entry.path())
                                                                                         : std::vector<uint8_t>{};
    return files;
}

// No byte of the text is one a terminal acts on but the line ends: the text
// is valid UTF-8 (it reads back as it was) without a C0 or C1 control or DEL.
bool NoControlBytes(const std::string& text)
{
    const QString read = QString::fromUtf8(text);
    return read.toStdString() == text && std::none_of(read.begin(), read.end(), [](QChar c) {
               return (c.unicode() < 0x20 && c != u'\n') || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
           });
}

// Where the cases run: a folder of their own with a disk to fill, a printer
// made, a port in use; the folder open to every user, for the case run as
// another user.
struct TPlace {
    TTempDir Root;
    fs::path Disk = Root / "disk";
    fs::path Printer = Root / "printer";
    TSimSocket Taken;
    QString Path(const fs::path& path) const { return QString::fromStdString(path.string()); }
    QString InUse() const { return QString::number(Taken.Port()); }
};

struct TCase {
    const char* Name;
    const char* What;
    std::function<TRunner(const TPlace&)> Runner;
    std::function<QStringList(const TPlace&)> Args;
    int ExitCode;
    // What the run writes to its error output, in this order.
    std::function<std::vector<std::string>(const TPlace&, const TRunner&)> Words;
    std::vector<std::string> NotWords;
    // What is left where the case could leave something, before and after.
    std::function<std::map<std::string, std::vector<uint8_t>>(const TPlace&)> Left;
    // Every line of the error output fits an 80-column terminal (79 columns),
    // but one that holds a single word after "printer-sim:" (a long path).
    bool Fits = false;
};

std::ostream& operator<<(std::ostream& out, const TCase& c)
{
    return out << c.What;
}

TRunner None(const TPlace&)
{
    return {};
}

std::map<std::string, std::vector<uint8_t>> PrinterLeft(const TPlace& p)
{
    return Contents(p.Printer);
}

std::map<std::string, std::vector<uint8_t>> NothingNew(const TPlace& p)
{
    return Contents(p.Root / "new");
}

std::string Message(std::errc code)
{
    return std::make_error_code(code).message();
}

// The hint's line that opens ports to every user, below the first port every user may listen on.
std::string EveryPortFrom69(const TRunner& r)
{
    return "printer-sim: or let every user take ports 69 to " + std::to_string(r.PortStart - 1) +
           " until the next restart:\n";
}

// What is left of the printer to serve and of a new folder to fill.
std::map<std::string, std::vector<uint8_t>> PrinterLeftNothingNew(const TPlace& p)
{
    std::map<std::string, std::vector<uint8_t>> files = Contents(p.Printer);
    for (const auto& [name, bytes] : Contents(p.Root / "new"))
        files["new/" + name] = bytes;
    return files;
}

// The line after a refusal of the options, which names the way to the usage.
const std::string kTryHelp = "printer-sim: try 'printer-sim --help' for the options\n";

// A command line refused in one line, then the way to the usage and not the
// usage, with exit status 2: nothing served (no line on standard output) and
// nothing made. PRINTER in args stands for the printer to serve, NEW for a
// new folder.
TCase NamedBeforeTheWayToTheUsage(const char* name, const char* what, const QStringList& args, const std::string& line)
{
    return {name, what, None,
            [args](const TPlace& p) {
                QStringList given = args;
                given.replaceInStrings("PRINTER", p.Path(p.Printer)).replaceInStrings("NEW", p.Path(p.Root / "new"));
                return given;
            },
            2,
            [line](const TPlace&, const TRunner&) {
                return std::vector<std::string>{"printer-sim: " + line + "\n" + kTryHelp};
            },
            {"usage:"}, PrinterLeftNothingNew};
}

const TCase kCases[] = {
    {"AFullDiskUnderANestedNewFolder", "a full disk under a nested new folder",
     [](const TPlace& p) { return FullDisk(p.Disk); },
     [](const TPlace& p) { return QStringList{"--sample", "KX-4712", "--root", p.Path(p.Disk / "n" / "a" / "b")}; }, 2,
     [](const TPlace& p, const TRunner& r) {
         return std::vector<std::string>{"printer-sim: cannot write " + (p.Disk / "n" / "a" / "b").string() + "/",
                                         ": " + r.Reason + "\n"};
     },
     {}, nullptr},
    {"APrinterNamedThroughANewLevelAndDotDot", "a folder that holds a printer, named through a new level and ..",
     None, [](const TPlace& p) { return QStringList{"--sample", "KX-4712", "--root", p.Path(p.Printer / "y" / "..")}; },
     2,
     [](const TPlace& p, const TRunner&) {
         return std::vector<std::string>{"printer-sim: " + (p.Printer / "y" / "..").string() +
                                         " is not empty: empty it or name a new folder\n"};
     },
     {}, PrinterLeft},
    {"ControlBytesInTheModelsName", "control bytes in the model's name", None,
     [](const TPlace& p) {
         return QStringList{"--sample", QString::fromLatin1("KX-\x1b[31m\a\r\x7f\\"), "--root", p.Path(p.Root / "new")};
     },
     2,
     [](const TPlace&, const TRunner&) {
         return std::vector<std::string>{
             "printer-sim: no model \"KX-\\x1b[31m\\x07\\x0d\\x7f\\\\\" in the model table"};
     },
     {}, NothingNew},
    {"C1ControlsBytesNotUtf8AndAQuoteInTheModelsName",
     "C1 controls, bytes that are not UTF-8 and a double quote in the model's name",
     [](const TPlace&) { return PrintfArgs(); },
     [](const TPlace& p) {
         const QString model = QString::fromUtf8("KX-\\233[31m\\302\\233]0;t\\302\\234\\377\\300\\257\\302\\240\"日本");
         return QStringList{"--sample", model, "--root", p.Path(p.Root / "new")};
     },
     2,
     [](const TPlace&, const TRunner&) {
         return std::vector<std::string>{
             "printer-sim: no model \"KX-\\x9b[31m\\xc2\\x9b]0;t\\xc2\\x9c\\xff\\xc0\\xaf\xc2\xa0\\\"日本\" "
             "in the model table"};
     },
     {}, NothingNew},
    {"C1ControlsBytesNotUtf8AndAQuoteInTheFoldersName",
     "C1 controls, bytes that are not UTF-8 and a double quote in the folder's name",
     [](const TPlace&) { return PrintfArgs(); },
     [](const TPlace& p) {
         return QStringList{"--sample", "KX-4712", "--root",
                            p.Path(p.Printer / "param.prm") + QString::fromUtf8("/\\302\\233[2J\\377\"日本")};
     },
     2,
     [](const TPlace& p, const TRunner&) {
         const std::string shown = (p.Printer / "param.prm").string() + "/\\xc2\\x9b[2J\\xff\\\"日本";
         return std::vector<std::string>{"printer-sim: cannot make " + shown + ": " +
                                         Message(std::errc::not_a_directory) + "\n"};
     },
     {}, PrinterLeft},
    {"AMisspeltOption", "a misspelt option", None,
     [](const TPlace& p) { return QStringList{"--sampel", "KX-4712", "--root", p.Path(p.Root / "new")}; }, 2,
     [](const TPlace&, const TRunner&) {
         return std::vector<std::string>{"printer-sim: unknown option --sampel\n" + kTryHelp};
     },
     {"usage:"}, NothingNew},
    {"AnOptionWithoutItsValue", "an option without its value", None,
     [](const TPlace&) { return QStringList{"--sample", "KX-4712", "--root"}; }, 2,
     [](const TPlace&, const TRunner&) {
         return std::vector<std::string>{"printer-sim: --root needs a value\n" + kTryHelp};
     },
     {"usage:"}, NothingNew},
    NamedBeforeTheWayToTheUsage("APortWithLettersAfterItsDigits", "a port with letters after its digits",
                        {"--root", "PRINTER", "--port", "12abc"}, "--port cannot take 12abc"),
    NamedBeforeTheWayToTheUsage("APortInHexadecimal", "a port in hexadecimal", {"--root", "PRINTER", "--port", "0x45"},
                        "--port cannot take 0x45"),
    NamedBeforeTheWayToTheUsage("APortAfterABlank", "a port after a blank", {"--root", "PRINTER", "--port", " 70"},
                        "--port cannot take \" 70\""),
    NamedBeforeTheWayToTheUsage("APortAbove65535", "a port above 65535", {"--root", "PRINTER", "--port", "65536"},
                        "--port cannot take 65536"),
    NamedBeforeTheWayToTheUsage("ANegativePort", "a negative port", {"--root", "PRINTER", "--port", "-1"},
                        "--port cannot take -1"),
    NamedBeforeTheWayToTheUsage("ADelayWithAnExponent", "a delay with an exponent",
                        {"--root", "PRINTER", "--port", "0", "--delay", "1e3"}, "--delay cannot take 1e3"),
    NamedBeforeTheWayToTheUsage("ANegativeDelay", "a negative delay", {"--root", "PRINTER", "--port", "0", "--delay", "-1"},
                        "--delay cannot take -1"),
    NamedBeforeTheWayToTheUsage("AnInstallTimeWithAFraction", "an install time with a fraction",
                        {"--root", "PRINTER", "--port", "0", "--printer", "yes", "--install-ms", "1.5"},
                        "--install-ms cannot take 1.5"),
    NamedBeforeTheWayToTheUsage("ABusyCountWithAFraction", "a busy count with a fraction",
                        {"--root", "PRINTER", "--port", "0", "--busy", "Ope.mod=2.5"},
                        "--busy cannot take Ope.mod=2.5"),
    NamedBeforeTheWayToTheUsage("ANegativeSeed", "a negative seed", {"--root", "PRINTER", "--port", "0", "--seed", "-1"},
                        "--seed cannot take -1"),
    NamedBeforeTheWayToTheUsage("ASeedAbove32Bits", "a seed above 32 bits",
                        {"--root", "PRINTER", "--port", "0", "--seed", "4294967296"}, "--seed cannot take 4294967296"),
    NamedBeforeTheWayToTheUsage("AProbabilityAbove1", "a probability above 1",
                        {"--root", "PRINTER", "--port", "0", "--drop", "7"}, "--drop cannot take 7"),
    NamedBeforeTheWayToTheUsage("AProbabilityThatIsNoNumber", "a probability that is no number",
                        {"--root", "PRINTER", "--port", "0", "--reorder", "nan"}, "--reorder cannot take nan"),
    NamedBeforeTheWayToTheUsage("APrinterNeitherYesNorNo", "a printer neither yes nor no",
                        {"--root", "PRINTER", "--port", "0", "--printer", "maybe"}, "--printer cannot take maybe"),
    NamedBeforeTheWayToTheUsage("AnEmptyFolder", "an empty folder", {"--sample", "KX-4712", "--root", ""},
                        "--root cannot take \"\""),
    NamedBeforeTheWayToTheUsage("ASampleWithAPort", "a sample with a port",
                        {"--sample", "KX-4712", "--root", "NEW", "--port", "0"}, "--port does not go with --sample"),
    NamedBeforeTheWayToTheUsage("ASampleWithAMode", "a sample with a mode",
                        {"--sample", "KX-4712", "--root", "NEW", "--mode", "BM"}, "--mode does not go with --sample"),
    NamedBeforeTheWayToTheUsage("ASampleWithoutAFolder", "a sample without a folder", {"--sample", "KX-4712"},
                        "--sample needs --root"),
    NamedBeforeTheWayToTheUsage("ASampleOnADayNoCalendarHas", "a sample on a day no calendar has",
                        {"--sample", "KX-4712", "--root", "NEW", "--date", "2026-02-29"}, "--date cannot take 2026-02-29: 2026 has no 29 February"),
    NamedBeforeTheWayToTheUsage("ASampleOnADayWrittenAnotherWay", "a sample on a day written another way",
                        {"--sample", "KX-4712", "--root", "NEW", "--date", "2026-1-15"}, "--date cannot take 2026-1-15: a date is written YYYY-MM-DD"),
    NamedBeforeTheWayToTheUsage("ASampleOnADayBeforeItsHistoryCanBegin", "a sample on a day before its history can begin",
                        {"--sample", "KX-4712", "--root", "NEW", "--date", "2023-12-31"}, "--date cannot take 2023-12-31: dates from 2024-01-01 to 2099-12-31"),
    NamedBeforeTheWayToTheUsage("ASampleOnADayAfterTheLastItCanTake", "a sample on a day after the last it can take",
                        {"--sample", "KX-4712", "--root", "NEW", "--date", "2100-01-01"}, "--date cannot take 2100-01-01: dates from 2024-01-01 to 2099-12-31"),
    NamedBeforeTheWayToTheUsage("AFolderToServeOnADay", "a folder to serve on a day",
                        {"--root", "PRINTER", "--port", "0", "--date", "2026-01-15"}, "--date needs --sample"),
    NamedBeforeTheWayToTheUsage("AFolderToServeWithoutAPort", "a folder to serve without a port",
                        {"--root", "PRINTER", "--printer", "yes"}, "--root needs --port"),
    NamedBeforeTheWayToTheUsage("NoOptionAtAll", "no option at all", {}, "--root and --port are missing"),
    NamedBeforeTheWayToTheUsage("AModeWithoutThePrinter", "a mode without the printer",
                        {"--root", "PRINTER", "--port", "0", "--mode", "BM"}, "--mode needs --printer yes"),
    {"AFolderToServeThatIsNotThere", "a folder to serve that is not there", None,
     [](const TPlace& p) {
         return QStringList{"--root", p.Path(p.Root / "new"), "--port", "0", "--printer", "yes"};
     },
     2,
     [](const TPlace& p, const TRunner&) {
         const std::string folder = (p.Root / "new").string();
         return std::vector<std::string>{"printer-sim: no folder " + folder + " to serve; --sample makes one",
                                         "printer-sim --sample MODEL --root " + folder + "\n"};
     },
     {}, NothingNew},
    {"APortOnlyRootMayListenOnAsAUser", "a port only root may listen on, as a user",
     [](const TPlace&) { return UserWithoutPort69(); },
     [](const TPlace& p) { return QStringList{"--root", p.Path(p.Printer), "--port", "69", "--printer", "yes"}; }, 1,
     [](const TPlace&, const TRunner& r) {
         return std::vector<std::string>{
             "printer-sim: cannot listen on 127.0.0.1:69: " + Message(std::errc::permission_denied) + "\n",
             "printer-sim: ports below " + std::to_string(r.PortStart) +
                 " need root or the capability cap_net_bind_service",
             "printer-sim:     sudo setcap cap_net_bind_service=+ep ", fs::canonical(kSim.toStdString()).string() + "\n",
             EveryPortFrom69(r), "printer-sim:     sudo sysctl net.ipv4.ip_unprivileged_port_start=69\n"};
     },
     {}, PrinterLeft, true},
    {"APortOnlyRootMayListenOnAsRootWithoutTheCapability",
     "a port only root may listen on, as root without the capability",
     [](const TPlace&) { return RootWithoutPort69(); },
     [](const TPlace& p) { return QStringList{"--root", p.Path(p.Printer), "--port", "69", "--printer", "yes"}; }, 1,
     [](const TPlace&, const TRunner& r) {
         return std::vector<std::string>{
             "printer-sim: cannot listen on 127.0.0.1:69: " + Message(std::errc::permission_denied) + "\n",
             "printer-sim: ports below " + std::to_string(r.PortStart) + " need the capability cap_net_bind_service",
             EveryPortFrom69(r), "printer-sim:     sysctl net.ipv4.ip_unprivileged_port_start=69\n"};
     },
     {"need root", "setcap"}, PrinterLeft, true},
    {"APortInUse", "a port in use", None,
     [](const TPlace& p) {
         return QStringList{"--root", p.Path(p.Printer), "--port", p.InUse(), "--printer", "yes"};
     },
     1,
     [](const TPlace& p, const TRunner&) {
         return std::vector<std::string>{"printer-sim: cannot listen on 127.0.0.1:" + p.InUse().toStdString() + ": " +
                                         Message(std::errc::address_in_use) + "\n"};
     },
     {"need root", "sysctl", "setcap", "cap_net_bind_service"}, PrinterLeft},
};

class PrinterSimRefusal : public testing::TestWithParam<TCase> {
protected:
    void SetUp() override
    {
        fs::create_directory(place.Disk);
        std::string error;
        ASSERT_EQ(WriteSamplePrinter("KX-4712", kFixedSampleDay, place.Printer, error), 0) << error;
        ASSERT_TRUE(place.Taken.Bind(0));
        fs::permissions(place.Root.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                               fs::perms::others_read | fs::perms::others_exec);
    }

    TPlace place;
};

TEST_P(PrinterSimRefusal, SaysWhyWithItsStatusAndLeavesNothing)
{
    const TCase& c = GetParam();
    const TRunner runner = c.Runner(place);
    ASSERT_EQ(runner.Fault, "");
    if (!runner.Why.empty())
        GTEST_SKIP() << "cannot be tried on this machine: " << runner.Why;
    const auto before = c.Left ? c.Left(place) : std::map<std::string, std::vector<uint8_t>>{};
    const TRun run = RunCommand(runner.Prefix + QStringList{kSim} + c.Args(place));
    EXPECT_EQ(run.ExitCode, c.ExitCode) << run.Err;
    size_t at = 0;
    for (const std::string& w : c.Words(place, runner)) {
        const size_t found = run.Err.find(w, at);
        EXPECT_NE(found, std::string::npos) << "no \"" << w << "\" after the words before it in:\n" << run.Err;
        at = found == std::string::npos ? at : found + w.size();
    }
    for (const std::string& w : c.NotWords)
        EXPECT_EQ(run.Err.find(w), std::string::npos) << w;
    EXPECT_TRUE(NoControlBytes(run.Err)) << run.Err;
    if (c.Fits) {
        std::istringstream lines(run.Err);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line.substr(std::string("printer-sim:").size()));
            std::string word, more;
            const bool oneWord = line.rfind("printer-sim:", 0) == 0 && words >> word && !(words >> more);
            EXPECT_TRUE(QString::fromStdString(line).size() <= 79 || oneWord) << line;
        }
    }
    // The full disk's runner lists what is left on the disk after the run.
    EXPECT_EQ(run.Out, "");
    if (c.Left) {
        EXPECT_EQ(c.Left(place), before);
    }
    EXPECT_TRUE(fs::is_empty(place.Disk));
}

INSTANTIATE_TEST_SUITE_P(EachCase, PrinterSimRefusal, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TCase>& info) { return std::string(info.param.Name); });

// The line of a sample made shows the folder as the refusals show it.
TEST(PrinterSimSample, TheLineOfASampleMadeShowsNoControlByteOfTheFolder)
{
    TTempDir root;
    const std::string folder = (root / "new").string();
    const QString given = QString::fromStdString(folder) + QString::fromUtf8("\\302\\233[2J\\033\\377\"日本");
    const TRun run = RunCommand(PrintfArgs().Prefix + QStringList{kSim, "--sample", "KX-4712", "--root", given, "--date", "2026-01-15"});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, "printer-sim: a printer of model KX-4712 in " + folder + "\\xc2\\x9b[2J\\x1b\\xff\\\"日本\n");
    EXPECT_TRUE(NoControlBytes(run.Out)) << run.Out;
    const fs::path made = folder + "\xc2\x9b[2J\x1b\xff\"日本";
    EXPECT_EQ(ReadBytes(made / "Ope.mod"), (std::vector<uint8_t>{'P', 'R'}));
}

// The refusal of a model the table does not hold lists the models, one series
// a line, and names its reason again under them, so that an 80x24 terminal
// still shows why: the reason is the last line, and no line is wider than 79
// columns.
TEST(PrinterSimSample, TheRefusalOfAnUnknownModelEndsInItsReason)
{
    TTempDir root;
    const TRun run = RunCommand({kSim, "--sample", "KX-9999", "--root", QString::fromStdString((root / "new").string())});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Out, "");
    std::vector<std::string> lines;
    std::istringstream err(run.Err);
    for (std::string line; std::getline(err, line);)
        lines.push_back(line);
    ASSERT_GT(lines.size(), 24u) << run.Err;
    EXPECT_EQ(lines.front(), "printer-sim: no model \"KX-9999\" in the model table; one of:");
    EXPECT_EQ(lines.back(), "printer-sim: no model \"KX-9999\" in the model table (its models are above)");
    for (const std::string& line : lines)
        EXPECT_LE(line.size(), 79u) << line;
    EXPECT_FALSE(fs::exists(root / "new"));
}

// The line of a sample made names the folder as the system resolved the
// path, the one to serve: "x" of "x/../E" is gone, and the folder the line
// names serves.
TEST(PrinterSimSample, TheLineOfASampleMadeNamesTheFolderToServe)
{
    TTempDir root;
    fs::create_directory(root / "E");
    const fs::path given = root / "x" / ".." / "E";
    const TRun run = RunCommand({kSim, "--sample", "IWL-7565DG", "--root", QString::fromStdString(given.string()), "--date", "2026-01-15"});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    const std::string folder = fs::canonical(root / "E").string();
    EXPECT_EQ(run.Out, "printer-sim: a printer of model IWL-7565DG in " + folder + "\n");
    EXPECT_FALSE(fs::exists(root / "x"));

    QProcess serve;
    serve.start(kSim, {"--root", QString::fromStdString(folder), "--port", "0", "--printer", "yes"});
    ASSERT_TRUE(serve.waitForStarted(30000));
    while (!serve.canReadLine() && serve.waitForReadyRead(30000)) {
    }
    EXPECT_TRUE(serve.readLine().startsWith("printer-sim listening on 127.0.0.1:")) << serve.readAllStandardError().toStdString();
    serve.terminate();
    EXPECT_TRUE(serve.waitForFinished(30000));
}

// A refusal gives its line and the line that names the way to the usage,
// which fit a small terminal; --help, which that line names, and -h print
// the usage on standard output and exit 0; every option the usage names is
// one the command knows.
TEST(PrinterSimUsage, HelpPrintsTheUsageOfTheRefusals)
{
    const TRun refused = RunCommand({kSim, "--sampel"});
    EXPECT_EQ(refused.ExitCode, 2);
    EXPECT_EQ(refused.Err, "printer-sim: unknown option --sampel\n" + kTryHelp);
    const TRun named = RunCommand({kSim, "--help"});
    const std::string usage = named.Out;
    ASSERT_EQ(usage.rfind("usage: printer-sim --root DIR --port N ", 0), 0u) << usage;
    for (const char* help : {"--help", "-h"}) {
        SCOPED_TRACE(help);
        const TRun run = RunCommand({kSim, help});
        EXPECT_EQ(run.ExitCode, 0);
        EXPECT_EQ(run.Out, usage);
        EXPECT_EQ(run.Err, "");
    }
    const QRegularExpression option("--[a-z-]+");
    for (auto match = option.globalMatch(QString::fromStdString(usage)); match.hasNext();) {
        const QString named = match.next().captured();
        EXPECT_EQ(RunCommand({kSim, named}).Err.find("unknown option"), std::string::npos) << named.toStdString();
    }
}

// Installed under another name (wykdesk-printer-sim, as the package installs
// it), the simulator names itself so in its usage, in the way to the usage
// after a refusal and in the command it gives that makes a folder to serve;
// its lines still begin "printer-sim:".
TEST(PrinterSimUsage, UnderAnotherNameTheUsageAndTheCommandsItGivesNameIt)
{
    TTempDir root;
    const fs::path installed = root / "wykdesk-printer-sim";
    fs::create_symlink(fs::canonical(kSim.toStdString()), installed);
    const QString self = QString::fromStdString(installed.string());
    const TRun usage = RunCommand({self, "--help"});
    EXPECT_EQ(usage.ExitCode, 0);
    EXPECT_EQ(usage.Out.rfind("usage: wykdesk-printer-sim --root DIR --port N ", 0), 0u) << usage.Out;
    EXPECT_NE(usage.Out.find("\n       wykdesk-printer-sim --sample MODEL --root DIR"), std::string::npos) << usage.Out;
    EXPECT_EQ(usage.Out.find(" printer-sim"), std::string::npos) << usage.Out;
    const TRun refused = RunCommand({self, "--sampel"});
    EXPECT_EQ(refused.ExitCode, 2);
    EXPECT_EQ(refused.Err,
              "printer-sim: unknown option --sampel\nprinter-sim: try 'wykdesk-printer-sim --help' for the options\n");
    const std::string folder = (root / "new").string();
    const TRun missing = RunCommand({self, "--root", QString::fromStdString(folder), "--port", "0"});
    EXPECT_EQ(missing.ExitCode, 2);
    EXPECT_EQ(missing.Err, "printer-sim: no folder " + folder + " to serve; --sample makes one, with a printer of a "
                           "model:\nprinter-sim:     wykdesk-printer-sim --sample MODEL --root " + folder + "\n");
}

// Each number's range holds its ends: the simulator serves with a port of 0,
// a busy count and a delay of 0, probabilities of 1 and 0 (one written with
// an exponent), the highest seed, --printer no and a negative install time.
TEST(PrinterSimUsage, TheEndsOfEachRangeAreTaken)
{
    TTempDir root;
    QProcess serve;
    serve.start(kSim, {"--root", QString::fromStdString(root.Path().string()), "--port", "0", "--busy", "Ope.mod=0",
                       "--delay", "0", "--drop", "1", "--duplicate", "0", "--reorder", "1e-0", "--seed", "4294967295",
                       "--printer", "no", "--install-ms", "-1"});
    ASSERT_TRUE(serve.waitForStarted(30000));
    while (!serve.canReadLine() && serve.waitForReadyRead(30000)) {
    }
    EXPECT_TRUE(serve.readLine().startsWith("printer-sim listening on 127.0.0.1:"))
        << serve.readAllStandardError().toStdString();
    serve.terminate();
    EXPECT_TRUE(serve.waitForFinished(30000));
}

}  // namespace PrinterSimRefusalTest

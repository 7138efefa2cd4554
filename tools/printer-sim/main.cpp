// printer-sim: the printer simulator as a command (printer-sim --help lists
// its options, from the option table below, the one list of them). It serves
// and accepts the files of a folder over TFTP on 127.0.0.1 the way the printer
// answers, until it is stopped, or fills a folder with a sample printer and
// exits. A folder to serve that is no folder (a typo) gives exit status 2 and
// the way to make one; a model the table does not hold, the models and then
// the reason again, so that a small terminal still shows it. A port that
// cannot be listened on gives exit status 1 with the system's reason, and for
// a port below the first that every user may listen on, what lets the
// simulator listen there, in lines that fit an 80-column terminal. An option
// it does not know (a misspelt one), one without its value, a value it cannot
// take (each number is the whole word, in its option's range) and options that
// do not go together or lack one another (no option at all: the serving form's
// two) are named in one line, and a second names the option that prints the
// usage (--help, the one way to it, on standard output), with exit status 2,
// and nothing is made or served. What the user gave shows as EscapedText. The printer of --printer yes is WorkingPrinter.h's, the sample
// SamplePrinter.h's, made on the day of --date or on the PC's date (a PC
// whose date no sample can be made on is told to give --date).
#include "PrinterSim.h"
#include "SamplePrinter.h"
#include "WorkingPrinter.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int)
{
    g_stop = 1;
}

// The forms of the command: an option belongs to one or more of them.
enum : unsigned { kServe = 1, kSample = 2, kHelp = 4 };

// One option of the table: its name, the word of its value in the usage
// (nullptr: it takes none), the forms it belongs to and those that cannot do
// without it, what it does, its handler (false for a value it cannot take)
// and another name it goes by.
struct TOption {
    const char* Name;
    const char* Value;
    unsigned Forms;
    unsigned Needed;
    std::string What;
    std::function<bool(const std::string&)> Take;
    const char* Alias = nullptr;
};

// The usage, from the option table: a line of each form with its options in
// table order, those it can do without in brackets, then what each does. The
// command is named self, as it was started (ProgramName).
std::string Usage(const std::vector<TOption>& options, const std::string& self)
{
    std::string text;
    std::string head = "usage: " + self;
    for (const unsigned form : {kServe, kSample, kHelp}) {
        std::vector<std::string> words;
        for (const TOption& o : options) {
            const std::string word = o.Value ? std::string(o.Name) + " " + o.Value : std::string(o.Name);
            if (o.Forms & form)
                words.push_back(o.Needed & form ? word : "[" + word + "]");
        }
        text += WrappedWords(head, words) + "\n";
        head = "       " + self;
    }
    std::vector<std::string> names;
    size_t width = 0;
    for (const TOption& o : options) {
        names.push_back(std::string("  ") + o.Name + (o.Alias ? std::string(", ") + o.Alias : std::string()) +
                        (o.Value ? std::string(" ") + o.Value : std::string()));
        width = std::max(width, names.back().size());
    }
    for (size_t i = 0; i < options.size(); ++i) {
        std::vector<std::string> words;
        std::istringstream what(options[i].What);
        for (std::string word; what >> word;)
            words.push_back(word);
        text += WrappedWords(names[i] + std::string(width + 1 - names[i].size(), ' '), words) + "\n";
    }
    return text;
}

// Whether the whole word is a number of type T from low to high, then its
// value: no blank, no sign where T has none, no letter after the digits, no
// hexadecimal, and an exponent only where T is a real number.
template <typename T, typename V>
bool WholeNumber(const std::string& word, T low, T high, V& value)
{
    T read{};
    const char* end = word.data() + word.size();
    const auto [at, ec] = std::from_chars(word.data(), end, read);
    if (ec != std::errc() || at != end || !(read >= low && read <= high))
        return false;
    value = static_cast<V>(read);
    return true;
}

// A value the user gave as the refusals show it: as EscapedText, in double
// quotes where it would not read as one word (empty, or with a blank).
std::string ShownValue(const std::string& value)
{
    const std::string shown = EscapedText(value);
    return value.empty() || value.find(' ') != std::string::npos ? "\"" + shown + "\"" : shown;
}

// The first port that every user may listen on (ports below it need root).
long UnprivilegedPortStart()
{
    std::ifstream in("/proc/sys/net/ipv4/ip_unprivileged_port_start");
    long start = 1024;
    in >> start;
    return in ? start : 1024;
}

// The name of the command as it was started, the last part of its path
// (printer-sim in the build tree, wykdesk-printer-sim once installed), as the
// usage and the commands the simulator gives name it.
std::string ProgramName(const char* argv0)
{
    const std::string name = argv0 ? std::filesystem::path(argv0).filename().string() : std::string();
    return name.empty() ? std::string("printer-sim") : EscapedText(name);
}

// The path of this program's file as the system found it, as a shell word.
std::string ProgramWord(const char* argv0)
{
    std::error_code ec;
    std::string path = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    if (ec || path.empty())
        path = argv0;
    const bool plain = std::all_of(path.begin(), path.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               std::string_view("/._+-,:@%=").find(c) != std::string_view::npos;
    });
    if (plain)
        return path;
    std::string word = "$'";
    for (const char c : EscapedText(path))
        word += c == '\'' ? std::string("\\'") : std::string(1, c);
    return word + "'";
}

// Advice as the simulator's lines: the words of the text on lines of at most
// 79 columns (WrappedWords), each beginning "printer-sim:".
std::string Told(const std::string& text)
{
    const std::string head = "printer-sim:";
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    // WrappedWords goes on under the first word, as far in as the head is wide.
    std::string lines = WrappedWords(head, words);
    for (size_t at = 0; (at = lines.find("\n" + std::string(head.size(), ' '), at)) != std::string::npos;)
        lines.replace(++at, head.size(), head);
    return lines + "\n";
}

// A command the advice gives, its shell words, as the simulator's lines: four
// blanks in after "printer-sim:"; a command wider than a line of 79 columns
// goes on in the next, four blanks further in, after a backslash, as the shell
// reads it (a word wider than a line, a long path, stands alone on its line).
std::string ToldCommand(const std::vector<std::string>& words)
{
    constexpr size_t kColumns = 79;
    const std::string first = "printer-sim:    ", next = "printer-sim:        ";
    std::string text, line = first;
    for (const std::string& word : words) {
        const bool begun = line.size() > (text.empty() ? first : next).size();
        if (begun && line.size() + 1 + word.size() + 2 > kColumns) {
            text += line + " \\\n";
            line = next;
        }
        line += " " + word;
    }
    return text + line + "\n";
}

// Why the port cannot be listened on, and for a port below the first that
// every user may take, what lets the simulator take it: the capability for
// this program alone first (a build writes a new file, which has it not),
// then the first port every user may take moved down to this one, which
// opens every port from this one up to it, not this one alone. Root is
// refused such a port only without the capability (in a container that
// drops it). Every line fits an 80-column terminal but one that a long path
// of the program fills alone.
void TellListenFailure(long port, const std::error_code& reason, const char* argv0)
{
    std::cerr << "printer-sim: cannot listen on 127.0.0.1:" << port << ": " << reason.message() << "\n";
    const long start = UnprivilegedPortStart();
    if (reason != std::errc::permission_denied || port >= start)
        return;
    const std::string below = "ports below " + std::to_string(start) + " need ";
    const std::string opens = Told("or let every user take ports " + std::to_string(port) + " to " +
                                   std::to_string(start - 1) + " until the next restart:");
    const std::string sysctl = "net.ipv4.ip_unprivileged_port_start=" + std::to_string(port);
    if (::geteuid() == 0) {
        std::cerr << Told(below + "the capability cap_net_bind_service.")
                  << Told("Start this process with it (a container may drop it),") << opens
                  << ToldCommand({"sysctl", sysctl});
        return;
    }
    std::cerr << Told(below + "root or the capability cap_net_bind_service.")
              << Told("Give it to this program alone, and again after each build:")
              << ToldCommand({"sudo", "setcap", "cap_net_bind_service=+ep", ProgramWord(argv0)}) << opens
              << ToldCommand({"sudo", "sysctl", sysctl});
}

// Whether root names a folder to serve; false with the reason told (the
// command that makes one naming the simulator self).
bool TellServedFolder(const std::string& root, const std::string& self)
{
    struct stat folder {};
    const std::string shown = EscapedText(root);
    const bool found = ::stat(root.c_str(), &folder) == 0;
    if (found && S_ISDIR(folder.st_mode))
        return true;
    if (found)
        std::cerr << "printer-sim: " << shown << " is not a folder\n";
    else if (errno == ENOENT || errno == ENOTDIR)
        std::cerr << "printer-sim: no folder " << shown << " to serve; --sample makes one, with a printer of a model:\n"
                  << "printer-sim:     " << self << " --sample MODEL --root " << shown << "\n";
    else
        std::cerr << "printer-sim: cannot open " << shown << ": "
                  << std::error_code(errno, std::generic_category()).message() << "\n";
    return false;
}

bool SplitPair(const std::string& arg, std::string& key, std::string& value)
{
    const size_t eq = arg.find('=');
    if (eq == std::string::npos || eq == 0)
        return false;
    key = arg.substr(0, eq);
    value = arg.substr(eq + 1);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string root, sample, mode;
    std::optional<TCivilDate> day;
    uint16_t port = 0;
    TSimScript script;
    bool printer = false, help = false;
    TFwInstallOptions install;
    install.installMs = 3000;
    // FILE=VALUE: the file's name and the value, which take reads.
    using TPairTake = std::function<bool(const std::string&, const std::string&)>;
    const auto pair = [](const std::string& a, const TPairTake& take) {
        std::string key, value;
        return SplitPair(a, key, value) && take(key, value);
    };
    const int least = std::numeric_limits<int>::min(), most = std::numeric_limits<int>::max();
    const std::string self = ProgramName(argc > 0 ? argv[0] : nullptr);
    // Why a value an option cannot take is refused, where its handler says.
    std::string why;
    const std::vector<TOption> options = {
        {"--sample", "MODEL", kSample, kSample,
         "fills DIR, new or empty, with one printer of MODEL, names the folder as the system resolved it (the one to "
         "serve) and exits",
         [&](const std::string& a) { sample = a; return true; }},
        {"--root", "DIR", kServe | kSample, kServe | kSample,
         "the folder whose files are served and which takes the files written to the printer",
         [&](const std::string& a) { root = a; return true; }},
        {"--date", "YYYY-MM-DD", kSample, 0,
         "the printer's own date, from " + SampleDayText(kFirstSampleDay) + " to " + SampleDayText(kLastSampleDay) +
             ", the last day of its history, which every date the sample holds lies on or before; the day it is made "
             "without it. Samples made with the same date are alike byte for byte",
         [&](const std::string& a) {
             why = SampleDayRefusal(a);
             return (day = ReadSampleDay(a)).has_value();
         }},
        {"--port", "N", kServe, kServe,
         "the port on 127.0.0.1 to serve on, 0 to 65535; 0 takes a free one, which the line of the start names",
         [&](const std::string& a) { return WholeNumber(a, 0u, 65535u, port); }},
        {"--refuse", "FILE=TEXT", kServe, 0, "answers every request of FILE with the error TEXT",
         [&](const std::string& a) {
             return pair(a, [&](const std::string& file, const std::string& text) {
                 script.refuse[file] = text;
                 return true;
             });
         }},
        {"--busy", "FILE=N", kServe, 0, "answers the next N requests of FILE busy, then serves it",
         [&](const std::string& a) {
             return pair(a, [&](const std::string& file, const std::string& count) {
                 return WholeNumber(count, 0u, unsigned(most), script.busy[file]);
             });
         }},
        {"--silent", "FILE", kServe, 0, "answers no request of FILE",
         [&](const std::string& a) { script.silent[a] = true; return true; }},
        {"--delay", "MS", kServe, 0, "waits MS milliseconds before every datagram it sends",
         [&](const std::string& a) { return WholeNumber(a, 0u, unsigned(most), script.delayMs); }},
        {"--drop", "P", kServe, 0, "loses each datagram it sends with probability P, 0 to 1, at most three in a row",
         [&](const std::string& a) { return WholeNumber(a, 0.0, 1.0, script.faults.drop); }},
        {"--duplicate", "P", kServe, 0, "sends each datagram twice with probability P, 0 to 1",
         [&](const std::string& a) { return WholeNumber(a, 0.0, 1.0, script.faults.duplicate); }},
        {"--reorder", "P", kServe, 0, "holds a datagram back until after the next with probability P, 0 to 1",
         [&](const std::string& a) { return WholeNumber(a, 0.0, 1.0, script.faults.reorder); }},
        {"--seed", "N", kServe, 0, "seeds the faults' generator (1 without it), 0 to 4294967295",
         [&](const std::string& a) { return WholeNumber(a, 0ull, 4294967295ull, script.faults.seed); }},
        {"--printer", "yes|no", kServe, 0,
         "yes: DIR is one printer: single records from its param.prm, the write session with its "
         "byte sum, firmware installs that keep Ope.mod busy, a Sys.rpt that moves from read to read (readings "
         "drifting by a degree or two, ink consumption rising) and the restarts into boot, self-diagnosis and "
         "maintenance mode, which last until the simulator is stopped; no, the default: the files are served as "
         "they are",
         [&](const std::string& a) { printer = a == "yes"; return a == "yes" || a == "no"; }},
        {"--install-ms", "MS", kServe, 0,
         "how long a firmware install keeps Ope.mod busy, 3000 without it; negative: for ever",
         [&](const std::string& a) { return WholeNumber(a, least, most, install.installMs); }},
        {"--mode", "BM|DG|MT|PR", kServe, 0,
         "with --printer yes: the mode the printer starts in, in place of its folder's Ope.mod (BM: restarted in "
         "boot mode at the printer)",
         [&](const std::string& a) {
             const bool known = a == "BM" || a == "DG" || a == "MT" || a == "PR";
             mode = known ? a : mode;
             return known;
         }},
        {"--help", nullptr, kHelp, kHelp, "prints this and exits",
         [&](const std::string&) { help = true; return true; }, "-h"},
    };
    // What is wrong is named in one line, the way to the usage in another.
    const auto refuse = [&self](const std::string& what) {
        std::cerr << "printer-sim: " << what << "\nprinter-sim: try '" << self << " --help' for the options\n";
        return 2;
    };
    std::vector<const TOption*> given;
    for (int i = 1; i < argc; ++i) {
        const std::string opt = argv[i];
        const auto option = std::find_if(options.begin(), options.end(), [&opt](const TOption& o) {
            return opt == o.Name || (o.Alias && opt == o.Alias);
        });
        if (option == options.end())
            return refuse("unknown option " + EscapedText(opt));
        std::string arg;
        if (option->Value && i + 1 >= argc)
            return refuse(opt + " needs a value");
        if (option->Value)
            arg = argv[++i];
        // No option takes an empty word.
        if ((option->Value && arg.empty()) || !option->Take(arg))
            return refuse(opt + " cannot take " + ShownValue(arg) + (why.empty() ? "" : ": " + why));
        if (help) {
            std::cout << Usage(options, self);
            return 0;
        }
        given.push_back(&*option);
    }
    // The form is the sample's when --sample is given: every option given
    // belongs to it (an option of the sample's alone needs --sample), and it
    // has those it needs, named after the first given that it needs.
    const unsigned form = sample.empty() ? kServe : kSample;
    for (const TOption* o : given)
        if (!(o->Forms & form))
            return refuse(std::string(o->Name) + (form == kSample ? " does not go with --sample" : " needs --sample"));
    std::string missing;
    int missed = 0;
    for (const TOption& o : options)
        if ((o.Needed & form) && std::find(given.begin(), given.end(), &o) == given.end())
            missing += (missed++ ? " and " : "") + std::string(o.Name);
    const auto lead = std::find_if(given.begin(), given.end(), [form](const TOption* o) { return o->Needed & form; });
    if (!missing.empty())
        return refuse(lead != given.end() ? (*lead)->Name + std::string(" needs ") + missing
                                          : missing + (missed == 1 ? " is missing" : " are missing"));
    if (!mode.empty() && !printer)
        return refuse("--mode needs --printer yes");
    if (form == kSample) {
        const TCivilDate today = day.value_or(SampleToday());
        if (!IsSampleDay(today)) {
            std::cerr << Told("today, " + SampleDayText(today) + ", is not a day a sample can be made on (" +
                              SampleDayText(kFirstSampleDay) + " to " + SampleDayText(kLastSampleDay) +
                              "): give one with --date YYYY-MM-DD");
            return 2;
        }
        std::string error;
        std::filesystem::path made;
        if (WriteSamplePrinter(sample, today, root, error, WriteNewFileBytesAt, &made) != 0) {
            std::cerr << "printer-sim: " << error << "\n";
            // The models listed after the refusal of an unknown one fill more
            // than a small terminal: the reason comes again under them.
            const std::vector<std::string> models = SampleModelNames();
            if (std::find(models.begin(), models.end(), sample) == models.end())
                std::cerr << "printer-sim: " << UnknownModelText(sample) << " (its models are above)\n";
            return 2;
        }
        // The folder as the system resolved it, the one to serve.
        std::cout << "printer-sim: a printer of model " << EscapedText(sample) << " in " << EscapedText(made.string())
                  << "\n";
        return 0;
    }
    if (!TellServedFolder(root, self))
        return 2;

    TPrinterSim sim(root, port);
    TWorkingPrinter behaviour(root, install);
    behaviour.SwitchOffAndOn(mode);
    if (printer)
        sim.SetBehaviour(&behaviour);
    sim.SetScript(script);
    if (!sim.Start()) {
        TellListenFailure(port, sim.ListenError(), argv[0]);
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::cout << "printer-sim listening on 127.0.0.1:" << sim.Port() << std::endl;
    while (!g_stop)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    sim.Stop();
    return 0;
}

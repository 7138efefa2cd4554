// printer-sim --root DIR --port N [--refuse FILE=TEXT] [--busy FILE=N] [--silent FILE]
//             [--delay MS] [--drop P] [--duplicate P] [--reorder P] [--seed N] [--printer yes]
//             [--install-ms MS] [--mode BM|DG|MT|PR]
// printer-sim --sample MODEL --root DIR
// Serves and accepts the files of DIR over TFTP on 127.0.0.1 the way the
// printer answers, until it is stopped. --printer yes makes DIR one printer
// (WorkingPrinter.h: single records from its param.prm, the write session
// with its byte sum, firmware installs that keep Ope.mod busy for
// --install-ms, default 3000, negative for ever, a Sys.rpt that moves from
// read to read: readings drifting by a degree or two, ink consumption rising,
// and the restarts into boot, self-diagnosis and maintenance mode, which last
// until the simulator is stopped); with --mode the printer starts in that mode
// in place of its folder's Ope.mod (BM: restarted in boot mode at the printer).
// --sample fills DIR, new or empty, with one printer of MODEL (SamplePrinter.h),
// names the folder as the system resolved DIR (the one to serve) and exits;
// exit status 2 when it cannot. A DIR to serve that is no folder
// (a typo) gives exit status 2 and the way to make one. A port that cannot be
// listened on gives exit status 1 with the system's reason, and for a port
// below the first that every user may listen on, what lets the simulator
// listen there. An option it does not know (a misspelt one), one without its
// value and a value it cannot take are named before the usage, with exit
// status 2. What the user gave shows as EscapedText.
#include "PrinterSim.h"
#include "SamplePrinter.h"
#include "WorkingPrinter.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int)
{
    g_stop = 1;
}

int Usage()
{
    std::cerr << "usage: printer-sim --root DIR --port N [--refuse FILE=TEXT] [--busy FILE=N] [--silent FILE]\n"
                 "                   [--delay MS] [--drop P] [--duplicate P] [--reorder P] [--seed N]\n"
                 "                   [--printer yes] [--install-ms MS] [--mode BM|DG|MT|PR]\n"
                 "       printer-sim --sample MODEL --root DIR\n";
    return 2;
}

// The first port that every user may listen on (ports below it need root).
long UnprivilegedPortStart()
{
    std::ifstream in("/proc/sys/net/ipv4/ip_unprivileged_port_start");
    long start = 1024;
    in >> start;
    return in ? start : 1024;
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

// Why the port cannot be listened on, and for a port below the first that
// every user may take, what lets the simulator take it: the capability for
// this program alone first (a build writes a new file, which has it not),
// then the first port every user may take moved down to this one, which
// opens every port from this one up to it, not this one alone. Root is
// refused such a port only without the capability (in a container that
// drops it).
void TellListenFailure(long port, const std::error_code& reason, const char* argv0)
{
    std::cerr << "printer-sim: cannot listen on 127.0.0.1:" << port << ": " << reason.message() << "\n";
    const long start = UnprivilegedPortStart();
    if (reason != std::errc::permission_denied || port >= start)
        return;
    const std::string opens = "printer-sim: or let every user listen on every port from " + std::to_string(port) +
                              " to " + std::to_string(start - 1) + " until the next restart:\n";
    if (::geteuid() == 0) {
        std::cerr << "printer-sim: a port below " << start
                  << " needs the capability cap_net_bind_service, which this\n"
                     "printer-sim: process lacks (a container may drop it): start it with the capability,\n"
                  << opens << "printer-sim:     sysctl net.ipv4.ip_unprivileged_port_start=" << port << "\n";
        return;
    }
    std::cerr << "printer-sim: a port below " << start
              << " needs root or the capability cap_net_bind_service.\n"
                 "printer-sim: Give it to this program alone (again after each build, which drops it):\n"
                 "printer-sim:     sudo setcap cap_net_bind_service=+ep "
              << ProgramWord(argv0) << "\n"
              << opens << "printer-sim:     sudo sysctl net.ipv4.ip_unprivileged_port_start=" << port << "\n";
}

// Whether root names a folder to serve; false with the reason told.
bool TellServedFolder(const std::string& root)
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
                  << "printer-sim:     printer-sim --sample MODEL --root " << shown << "\n";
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
    long port = -1;
    TSimScript script;
    bool printer = false;
    TFwInstallOptions install;
    install.installMs = 3000;
    // Each option takes a value; its handler is false for a value it cannot
    // take (or throws, as the number conversions do).
    const std::map<std::string, std::function<bool(const std::string&)>> options = {
        {"--root", [&](const std::string& a) { root = a; return true; }},
        {"--sample", [&](const std::string& a) { sample = a; return true; }},
        {"--port", [&](const std::string& a) { port = std::stol(a); return true; }},
        {"--refuse",
         [&](const std::string& a) {
             std::string key, value;
             if (!SplitPair(a, key, value))
                 return false;
             script.refuse[key] = value;
             return true;
         }},
        {"--busy",
         [&](const std::string& a) {
             std::string key, value;
             if (!SplitPair(a, key, value))
                 return false;
             script.busy[key] = std::stoi(value);
             return true;
         }},
        {"--silent", [&](const std::string& a) { script.silent[a] = true; return true; }},
        {"--delay", [&](const std::string& a) { script.delayMs = std::stoi(a); return true; }},
        {"--drop", [&](const std::string& a) { script.faults.drop = std::stod(a); return true; }},
        {"--duplicate", [&](const std::string& a) { script.faults.duplicate = std::stod(a); return true; }},
        {"--reorder", [&](const std::string& a) { script.faults.reorder = std::stod(a); return true; }},
        {"--printer", [&](const std::string& a) { printer = a == "yes"; return true; }},
        {"--install-ms", [&](const std::string& a) { install.installMs = std::stoi(a); return true; }},
        {"--mode",
         [&](const std::string& a) {
             const bool known = a == "BM" || a == "DG" || a == "MT" || a == "PR";
             mode = known ? a : mode;
             return known;
         }},
        {"--seed", [&](const std::string& a) { script.faults.seed = unsigned(std::stoul(a)); return true; }},
    };
    // An option the simulator does not know, one without its value and one
    // whose value it cannot take are named before the usage.
    const auto refuse = [](const std::string& why) {
        std::cerr << "printer-sim: " << why << "\n";
        return Usage();
    };
    for (int i = 1; i < argc; ++i) {
        const std::string opt = argv[i];
        const auto option = options.find(opt);
        if (option == options.end())
            return refuse("unknown option " + EscapedText(opt));
        if (i + 1 >= argc)
            return refuse(opt + " needs a value");
        const std::string arg = argv[++i];
        bool taken = false;
        try {
            taken = option->second(arg);
        } catch (const std::exception&) {
        }
        if (!taken)
            return refuse(opt + " cannot take " + EscapedText(arg));
    }
    if (!sample.empty()) {
        if (root.empty() || port >= 0 || !mode.empty())
            return Usage();
        std::string error;
        std::filesystem::path made;
        if (WriteSamplePrinter(sample, root, error, WriteNewFileBytesAt, &made) != 0) {
            std::cerr << "printer-sim: " << error << "\n";
            return 2;
        }
        // The folder as the system resolved it, the one to serve.
        std::cout << "printer-sim: a printer of model " << EscapedText(sample) << " in " << EscapedText(made.string())
                  << "\n";
        return 0;
    }
    if (root.empty() || port < 0 || port > 65535 || (!mode.empty() && !printer))
        return Usage();
    if (!TellServedFolder(root))
        return 2;

    TPrinterSim sim(root, static_cast<uint16_t>(port));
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

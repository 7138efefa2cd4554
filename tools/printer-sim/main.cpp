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
// --sample fills DIR, new or empty, with one printer of MODEL (SamplePrinter.h)
// and exits; exit status 2 when it cannot. A port that cannot be listened on
// gives exit status 1 with the system's reason, and for a port that only
// root may listen on, what lets the simulator listen there.
#include "PrinterSim.h"
#include "SamplePrinter.h"
#include "WorkingPrinter.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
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

// Why the port cannot be listened on, and for a port only root may take what
// lets the simulator take it.
void TellListenFailure(long port, const std::error_code& reason)
{
    std::cerr << "printer-sim: cannot listen on 127.0.0.1:" << port << ": " << reason.message() << "\n";
    const long start = UnprivilegedPortStart();
    if (reason == std::errc::permission_denied && port < start)
        std::cerr << "printer-sim: a port below " << start << " needs root; or let every user listen on port " << port
                  << " until the next restart:\n"
                     "printer-sim:     sudo sysctl net.ipv4.ip_unprivileged_port_start="
                  << port << "\n";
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
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string opt = argv[i];
            if (i + 1 >= argc)
                return Usage();
            const std::string arg = argv[++i];
            std::string key, value;
            if (opt == "--root")
                root = arg;
            else if (opt == "--sample")
                sample = arg;
            else if (opt == "--port")
                port = std::stol(arg);
            else if (opt == "--refuse" && SplitPair(arg, key, value))
                script.refuse[key] = value;
            else if (opt == "--busy" && SplitPair(arg, key, value))
                script.busy[key] = std::stoi(value);
            else if (opt == "--silent")
                script.silent[arg] = true;
            else if (opt == "--delay")
                script.delayMs = std::stoi(arg);
            else if (opt == "--drop")
                script.faults.drop = std::stod(arg);
            else if (opt == "--duplicate")
                script.faults.duplicate = std::stod(arg);
            else if (opt == "--reorder")
                script.faults.reorder = std::stod(arg);
            else if (opt == "--printer")
                printer = arg == "yes";
            else if (opt == "--install-ms")
                install.installMs = std::stoi(arg);
            else if (opt == "--mode" && (arg == "BM" || arg == "DG" || arg == "MT" || arg == "PR"))
                mode = arg;
            else if (opt == "--seed")
                script.faults.seed = static_cast<unsigned>(std::stoul(arg));
            else
                return Usage();
        }
    } catch (const std::exception&) {
        return Usage();
    }
    if (!sample.empty()) {
        if (root.empty() || port >= 0 || !mode.empty())
            return Usage();
        std::string error;
        if (WriteSamplePrinter(sample, root, error) != 0) {
            std::cerr << "printer-sim: " << error << "\n";
            return 2;
        }
        std::cout << "printer-sim: a " << sample << " printer in " << EscapedText(root) << "\n";
        return 0;
    }
    if (root.empty() || port < 0 || port > 65535 || (!mode.empty() && !printer))
        return Usage();

    TPrinterSim sim(root, static_cast<uint16_t>(port));
    TWorkingPrinter behaviour(root, install);
    behaviour.SwitchOffAndOn(mode);
    if (printer)
        sim.SetBehaviour(&behaviour);
    sim.SetScript(script);
    if (!sim.Start()) {
        TellListenFailure(port, sim.ListenError());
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

// bench_tftp_throughput [--runs N] [--mib N]
// Gets the same file from in.tftpd on 127.0.0.1 with our client (the transfer
// routine, job 22) and with Debian's tftp client, N times each, and prints the
// median times, the throughputs and the ratio ours/theirs (of throughput:
// 1.0 or more means ours is no slower). Ours runs twice per round: as in the
// tool, with the worker's hand-offs queued to a UI thread that runs an event
// loop, and with hand-offs as direct calls. Exits 1 when a transfer fails or
// its bytes differ, 2 when the peers are missing.
#include "InTftpd.h"
#include "net/UdpSock.h"
#include "transport/TransferRoutine.h"
#include "ui/QtUiDispatcher.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::vector<uint8_t> ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int runs = 5;
    size_t mib = 16;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string opt = argv[i];
        if (opt == "--runs")
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (opt == "--mib")
            mib = static_cast<size_t>(std::max(1, std::atoi(argv[i + 1])));
    }
    if (!TInTftpd::Available() || !fs::exists("/usr/bin/tftp")) {
        std::cerr << "bench_tftp_throughput: tftpd-hpa and tftp-hpa are needed\n";
        return 2;
    }
    char tmpl[] = "/tmp/wyk-bench-XXXXXX";
    if (!::mkdtemp(tmpl))
        return 1;
    const fs::path work = tmpl;
    const fs::path root = work / "root";
    fs::create_directories(root);

    std::vector<uint8_t> file(mib * 1024 * 1024);
    std::mt19937 random(7);
    for (auto& b : file)
        b = static_cast<uint8_t>(random());
    std::ofstream(root / "image.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    fs::permissions(root / "image.bin", fs::perms::all);

    TInTftpd server(root);
    if (!server.Start()) {
        std::cerr << "bench_tftp_throughput: in.tftpd did not start\n";
        return 2;
    }
    CUdpSock::Install();
    TLanTarget target;
    target.Set("127.0.0.1", server.Port());
    TTransferContext ctx;
    ctx.Target = &target;
    // The hidden dialog's wait is the dispatcher's: an event loop with the
    // queued dispatcher, a plain wait with the direct one.
    TCommJobRoutine routine(ctx);
    TTransferRoutine transfer(routine);
    TQtUiDispatcher dispatcher;

    int failures = 0;
    std::vector<double> ours, oursDirect, theirs;
    auto runOurs = [&](std::vector<double>& times, TUiDispatcher* handOff) {
        SetUiDispatcher(handOff);
        ctx.Buffer(TJobBuffer::Transfer).clear();
        const auto t0 = Clock::now();
        const int result = transfer.TransferFile(false, "image.bin", COMM_STEXT_TFTP_DATADL_CAP, CJ_LAN_DATA_GET);
        times.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
        if (result != TR_DONE || ctx.Buffer(TJobBuffer::Transfer) != file)
            ++failures;
        SetUiDispatcher(nullptr);
    };
    for (int r = 0; r < runs; ++r) {
        runOurs(ours, &dispatcher);
        runOurs(oursDirect, nullptr);

        const fs::path out = work / "theirs.bin";
        fs::remove(out);
        const std::string cmd = "cd / && /usr/bin/tftp 127.0.0.1 " + std::to_string(server.Port()) +
                                " -m binary -c get image.bin " + out.string() + " >/dev/null 2>&1";
        const auto t0 = Clock::now();
        const int rc = std::system(cmd.c_str());
        theirs.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
        if (rc != 0 || ReadAll(out) != file)
            ++failures;
    }
    server.Stop();
    fs::remove_all(work);

    const double mb = static_cast<double>(file.size()) / (1024.0 * 1024.0);
    const double oursMedian = Median(ours), directMedian = Median(oursDirect), theirsMedian = Median(theirs);
    std::printf("tftp get of %.0f MiB from in.tftpd on loopback, %d runs each\n", mb, runs);
    std::printf("  ours:   median %.3f s  (%.1f MiB/s)  hand-offs to a UI thread, as in the tool\n", oursMedian,
                mb / oursMedian);
    std::printf("  ours:   median %.3f s  (%.1f MiB/s)  hand-offs as direct calls\n", directMedian,
                mb / directMedian);
    std::printf("  tftp:   median %.3f s  (%.1f MiB/s)\n", theirsMedian, mb / theirsMedian);
    std::printf("  ratio ours/theirs (throughput): %.2f  (direct calls: %.2f)\n", theirsMedian / oursMedian,
                theirsMedian / directMedian);
    if (failures) {
        std::printf("  %d transfer(s) failed or differed\n", failures);
        return 1;
    }
    return 0;
}

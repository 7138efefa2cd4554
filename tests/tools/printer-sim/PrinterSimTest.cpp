// The printer simulator against our TFTP client and Debian's tftp client,
// and our client through a lossy relay.
#include "PrinterSim.h"

#include "InTftpd.h"
#include "LossyRelay.h"
#include "net/UdpSock.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "support/TestBytes.h"
#include "support/WaitFor.h"
#include "transport/TransferRoutine.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace PrinterSimTest {

// Our client (the transfer routine on POSIX sockets) against one port.
struct TClient {
    // Members are constructed in declaration order: ctx must exist before routine is built from
    // it, and routine before transfer.
    TLanTarget target;
    TTransferContext ctx;
    TCommJobRoutine routine{ctx};
    TTransferRoutine transfer{routine};

    // Cuts the waits so that a test runs fast: an answer gets waitMs to arrive, the other delays
    // are zero, and Pause returns at once. ctx.Target points at this object's own target, so a
    // copied TClient would still aim at the original's.
    explicit TClient(uint16_t port, int waitMs = 300)
    {
        CUdpSock::Install();
        target.Set("127.0.0.1", port);
        ctx.Target = &target;
        ctx.ReceiveWaitMs = waitMs;
        ctx.JobStartWaitMs = 0;
        ctx.SendEndWaitMs = 0;
        routine.CancelDelayMs = 0;
        transfer.Pause = [](int) {};
    }
};

class PrinterSimTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test here talks to a
    // simulator that did not start.
    void SetUp() override { ASSERT_TRUE(sim.Start()); }

    // Declared before sim, which is built from its path; as members are destroyed in reverse, the
    // folder outlives the simulator that serves it.
    TTempDir dir;
    TPrinterSim sim{dir.Path()};
    TScriptedPrompt prompt;
};

bool HaveTftpClient()
{
    return std::filesystem::exists("/usr/bin/tftp");
}

// Returns the raw status of std::system, 0 when tftp exits with 0; a run that timeout cuts off
// after 20 seconds gives another value. Binary mode keeps line ends unconverted, and -c stands
// last because the rest of the line is its command. Local paths must be absolute, as the shell
// first changes to /.
int RunTftp(uint16_t port, const std::string& command)
{
    const std::string line = "cd / && timeout 20 /usr/bin/tftp 127.0.0.1 " + std::to_string(port) +
                             " -m binary -c " + command + " >/dev/null 2>&1";
    return std::system(line.c_str());
}

TEST_F(PrinterSimTest, ServesAndAcceptsFilesByteExact)
{
    TClient client(sim.Port());
    // The sizes sit around TFTP's standard 512-byte block, where a short block ends the transfer:
    // 0 takes one empty block, 511 one short block, 512 a full and an empty one, 513 a full block
    // and one byte, and 700 * 1024 takes 1400 full blocks and an empty one.
    for (size_t size : {0u, 511u, 512u, 513u, 700u * 1024}) {
        const std::string name = "f" + std::to_string(size);
        WriteBytes(dir / name, Pattern(size, 1));
        EXPECT_EQ(client.transfer.TransferFile(false, name, 530, 22), TR_DONE) << size;
        EXPECT_EQ(client.ctx.Buffer(TJobBuffer::Transfer), Pattern(size, 1)) << size;

        // The download left seed 1 in this same buffer; with seed 2 in its place, a non-empty
        // stored file matches only when the upload sent these new bytes.
        client.ctx.Buffer(TJobBuffer::Transfer) = Pattern(size, 2);
        EXPECT_EQ(client.transfer.TransferFile(false, "up" + name, 531, 23), TR_DONE) << size;
        EXPECT_EQ(ReadBytes(dir / ("up" + name)), Pattern(size, 2)) << size;
    }
}

TEST_F(PrinterSimTest, ScriptedAnswersGiveTheirResults)
{
    TSimScript script;
    script.refuse["param.prm"] = "Not allowed to read";
    script.busy["Sys.rpt"] = 3;
    script.busy["Main.ver"] = 2;
    script.silent["Ope.mod"] = true;
    sim.SetScript(script);
    WriteBytes(dir / "Main.ver", {'1', '.', '0'});
    WriteBytes(dir / "Sys.rpt", {1});
    TClient client(sim.Port());

    EXPECT_EQ(client.transfer.TransferFile(false, "param.prm", 528, 12), TR_REFUSED);
    EXPECT_EQ(client.ctx.PrinterErrorText, "Not allowed to read");
    EXPECT_EQ(client.transfer.TransferFile(false, "missing", 530, 22), TR_REFUSED);
    EXPECT_EQ(client.ctx.PrinterErrorText, "File Not Found");
    // Sys.rpt gives up at the first busy answer, while Main.ver is asked again until its third
    // request succeeds. Both calls pass the same numbers, so the file name makes the difference.
    EXPECT_EQ(client.transfer.TransferFile(false, "Sys.rpt", 530, 22), TR_BUSY);
    EXPECT_EQ(sim.Requests("Sys.rpt"), 1);
    EXPECT_EQ(client.transfer.TransferFile(false, "Main.ver", 530, 22), TR_DONE);
    EXPECT_EQ(sim.Requests("Main.ver"), 3);
    EXPECT_EQ(client.ctx.Buffer(TJobBuffer::Transfer), (std::vector<uint8_t>{'1', '.', '0'}));
    // Silence is not treated as busy: the transfer fails after one request, without asking again.
    EXPECT_EQ(client.transfer.TransferFile(false, "Ope.mod", 530, 22), TR_FAILED);
    EXPECT_EQ(sim.Requests("Ope.mod"), 1);
    EXPECT_EQ(client.transfer.TransferFile(false, "../escape", 531, 23), TR_REFUSED);
}

TEST_F(PrinterSimTest, DelayedAndFaultyAnswersStillCompleteExactly)
{
    struct Case { int delayMs; TLinkFaults faults; };
    const Case cases[] = {
        {40, {}},                                   // every answer late
        {0, {0.2, 0, 0, 3, 7}},                     // loss
        {0, {0, 0.3, 0, 3, 8}},                     // duplication
        {0, {0, 0, 0.3, 3, 9}},                     // reordering
    };
    WriteBytes(dir / "data.bin", Pattern(60 * 1024 + 3, 5));
    for (const Case& c : cases) {
        TSimScript script;
        script.delayMs = c.delayMs;
        script.faults = c.faults;
        script.resendWaitMs = 200;
        sim.SetScript(script);
        // The client's wait of 100 ms leaves room for the answers that come 40 ms late, and is
        // shorter than the simulator's resend wait of 200 ms.
        TClient client(sim.Port(), 100);
        EXPECT_EQ(client.transfer.TransferFile(false, "data.bin", 530, 22), TR_DONE);
        EXPECT_EQ(client.ctx.Buffer(TJobBuffer::Transfer), Pattern(60 * 1024 + 3, 5));
        client.ctx.Buffer(TJobBuffer::Transfer) = Pattern(30 * 1024, 6);
        EXPECT_EQ(client.transfer.TransferFile(false, "in.bin", 531, 23), TR_DONE);
        EXPECT_EQ(ReadBytes(dir / "in.bin"), Pattern(30 * 1024, 6));
    }
}

TEST_F(PrinterSimTest, CancelReachesThePrinter)
{
    TSimScript script;
    script.delayMs = 5;
    sim.SetScript(script);
    // 512 KiB is 1024 full blocks; at 5 ms or more for each answer the download needs over 5
    // seconds, so a cancel after 150 ms falls inside it.
    WriteBytes(dir / "big.bin", Pattern(512 * 1024, 3));
    TClient client(sim.Port());
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        client.routine.Cancel();
    });
    // EXPECT and not ASSERT: returning here would destroy a thread that is still joinable, which
    // ends the process through std::terminate.
    EXPECT_EQ(client.transfer.TransferFile(false, "big.bin", 530, 22), TR_FAILED);
    canceller.join();
    EXPECT_EQ(client.ctx.State.load(), CJS_CANCEL);
    EXPECT_TRUE(WaitFor([&] { return sim.Cancels() > 0; }));
    EXPECT_EQ(sim.Cancels(), 1);
    EXPECT_EQ(prompt.Boxes().size(), 1u);  // the cancel notice
}

TEST_F(PrinterSimTest, DebianTftpClientGetsAndPuts)
{
    if (!HaveTftpClient())
        GTEST_SKIP() << "tftp-hpa is not installed";
    TTempDir local;
    for (size_t size : {0u, 512u, 1000u, 200u * 1024}) {
        const std::string name = "d" + std::to_string(size);
        WriteBytes(dir / name, Pattern(size, 9));
        const std::filesystem::path out = local / name;
        ASSERT_EQ(RunTftp(sim.Port(), "get " + name + " " + out.string()), 0) << size;
        EXPECT_EQ(ReadBytes(out), Pattern(size, 9)) << size;
        ASSERT_EQ(RunTftp(sim.Port(), "put " + out.string() + " back" + name), 0) << size;
        EXPECT_EQ(ReadBytes(dir / ("back" + name)), Pattern(size, 9)) << size;
    }
}

TEST(PrinterSimExecutableTest, ServesAFolderOnTheGivenPort)
{
    if (!HaveTftpClient())
        GTEST_SKIP() << "tftp-hpa is not installed";
    TTempDir root, local;
    WriteBytes(root / "serialnum", {'A', 'B', 'C', '1', '2', '3'});
    const uint16_t port = FreeLoopbackPort();
    const std::string cmd = std::string(WYK_BIN_DIR) + "/printer-sim --root " + root.Path().string() +
                            " --port " + std::to_string(port);
    // exec puts the simulator in the place of popen's shell, so pclose reports the simulator's own
    // exit status.
    FILE* sim = ::popen(("exec " + cmd).c_str(), "r");
    ASSERT_NE(sim, nullptr);
    char line[128] = {};
    // Blocks until the ready line arrives, so tftp is not started before the simulator listens.
    ASSERT_NE(std::fgets(line, sizeof line, sim), nullptr);
    EXPECT_EQ(std::string(line), "printer-sim listening on 127.0.0.1:" + std::to_string(port) + "\n");
    EXPECT_EQ(RunTftp(port, "get serialnum " + (local / "s").string()), 0);
    EXPECT_EQ(ReadBytes(local / "s"), (std::vector<uint8_t>{'A', 'B', 'C', '1', '2', '3'}));
    // -1: no shell ran pkill (the pattern also matches that shell, which pkill ends with the simulator).
    EXPECT_NE(std::system(("pkill -TERM -f -- '--root " + root.Path().string() + "'").c_str()), -1);
    // 0 means that the simulator handled SIGTERM and exited normally; a death by the signal would
    // give a non-zero status.
    EXPECT_EQ(::pclose(sim), 0);
}

// Through a relay that loses, duplicates and reorders 10% of the datagrams in
// both directions, transfers end byte-exact, or fail after the resend limit
// with the buffer untouched; never with wrong bytes.
TEST(LossyRelayTest, TransfersEndExactOrFailCleanly)
{
    TTempDir dir;
    TPrinterSim sim(dir.Path());
    TSimScript script;
    script.resendWaitMs = 250;
    sim.SetScript(script);
    ASSERT_TRUE(sim.Start());
    const TLinkFaults up{0.1, 0.1, 0.1, 3, 11};
    const TLinkFaults down{0.1, 0.1, 0.1, 3, 12};
    TLossyRelay relay(sim.Port(), up, down);
    ASSERT_TRUE(relay.Start());
    TScriptedPrompt prompt;
    TClient client(relay.Port(), 60);  // waits with room for a loaded machine

    const auto file = Pattern(256 * 1024, 21);
    WriteBytes(dir / "param.prm", file);
    // A single byte, which the 256 KiB file cannot equal, so a failed download that wrote to the
    // buffer would show.
    const std::vector<uint8_t> sentinel{0xEE};
    client.ctx.Buffer(TJobBuffer::ParamSet2) = sentinel;
    const int got = client.transfer.TransferFile(false, "param.prm", 528, 19);
    if (got == TR_DONE) {
        EXPECT_EQ(client.ctx.Buffer(TJobBuffer::ParamSet2), file);
    } else {
        EXPECT_EQ(got, TR_FAILED);
        EXPECT_EQ(client.ctx.State.load(), CJS_ERROR);
        EXPECT_EQ(client.ctx.Buffer(TJobBuffer::ParamSet2), sentinel);
    }

    const auto upload = Pattern(256 * 1024, 22);
    client.ctx.Buffer(TJobBuffer::ParamSet2) = upload;
    const int put = client.transfer.TransferFile(false, "new.prm", 529, 20);
    if (put == TR_DONE) {
        // The printer stores the file before it acknowledges the last block.
        EXPECT_EQ(ReadBytes(dir / "new.prm"), upload);
    } else {
        EXPECT_EQ(put, TR_FAILED);
        // A failed upload must not leave a partial file under the final name.
        EXPECT_FALSE(std::filesystem::exists(dir / "new.prm"));
    }
    // With a bound of three losses in a row the resend limit is never reached.
    EXPECT_EQ(got, TR_DONE);
    EXPECT_EQ(put, TR_DONE);
}

}  // namespace PrinterSimTest

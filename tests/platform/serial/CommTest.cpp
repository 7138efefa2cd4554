#include "PtyPair.h"
#include "serial/Comm.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace CommTest {

using TClock = std::chrono::steady_clock;

long long MsSince(TClock::time_point t)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(TClock::now() - t).count();
}

// Reads what the host wrote on the master side.
std::vector<uint8_t> Drain(int master, size_t expected, int timeoutMs = 2000)
{
    std::vector<uint8_t> out;
    const auto deadline = TClock::now() + std::chrono::milliseconds(timeoutMs);
    while (out.size() < expected && TClock::now() < deadline) {
        pollfd p{master, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0)
            continue;
        uint8_t buf[4096];
        const ssize_t n = ::read(master, buf, sizeof buf);
        if (n > 0)
            out.insert(out.end(), buf, buf + n);
    }
    return out;
}

struct CommOnPty : ::testing::Test {
    TPtyPair pty;
    Comm comm{pty.SlavePath()};
    void SetUp() override
    {
        comm.SelectPort(pty.SlavePath());
        comm.TimeoutMs = 150;
    }
};

TEST(Comm, ListsRealUartsThenUsbAndAcmDevicesInNumericOrder)
{
    TTempDir dir;
    const auto dev = dir / "dev";
    const auto sys = dir / "sys";
    std::filesystem::create_directories(dev);
    for (const char* name : {"ttyS0", "ttyS1", "ttyS10", "ttyS2", "ttyUSB10", "ttyUSB2", "ttyACM0", "tty0", "ttySX",
                             "null"})
        std::ofstream(dev / name).put('x');
    // Only ttyS1 and ttyS10 have a UART behind them.
    for (auto [name, type] : {std::pair{"ttyS0", "0"}, {"ttyS1", "4"}, {"ttyS10", "4"}}) {
        std::filesystem::create_directories(sys / name);
        std::ofstream(sys / name / "type") << type << "\n";
    }
    const auto ports = Comm::ListPorts(dev.string(), sys.string());
    const std::vector<std::string> expected = {dev.string() + "/ttyS1", dev.string() + "/ttyS10",
                                               dev.string() + "/ttyUSB2", dev.string() + "/ttyUSB10",
                                               dev.string() + "/ttyACM0"};
    EXPECT_EQ(ports, expected);
    EXPECT_TRUE(Comm::ListPorts((dir / "absent").string(), sys.string()).empty());
}

TEST(Comm, SettingsPortIsListedOnlyWhenItIsADevice)
{
    TPtyPair pty;
    Comm withPty(pty.SlavePath());
    EXPECT_EQ(withPty.PortNames.back(), pty.SlavePath());
    withPty.SelectPort(pty.SlavePath());
    EXPECT_EQ(withPty.PortIndex, static_cast<int>(withPty.PortNames.size()) - 1);

    Comm withName("COM1");
    withName.SelectPort("COM1");
    EXPECT_EQ(withName.PortIndex, -1);
    EXPECT_FALSE(withName.Open());
    EXPECT_EQ(withName.LastStatus(), COMM_STATUS_FAILED);
}

TEST(Comm, OperationsOnAClosedPortFailAtOnce)
{
    Comm comm;
    uint8_t b = 0;
    const auto start = TClock::now();
    EXPECT_EQ(comm.Read(&b, 1), -1);
    EXPECT_EQ(comm.LastStatus(), COMM_STATUS_FAILED);
    EXPECT_EQ(comm.Write(&b, 1), 0);
    EXPECT_EQ(comm.LastStatus(), COMM_STATUS_FAILED);
    EXPECT_LT(MsSince(start), 50);
    comm.Close();  // nothing to close
    EXPECT_FALSE(comm.SetLineSpeed(19200));
}

TEST_F(CommOnPty, OpenMakesTheLineRawWithEightDataBitsAndTheParityAsSet)
{
    struct Case {
        int parity;
        bool parenb, parodd, inpck;
    };
    for (const Case c : {Case{0, false, false, false}, Case{1, true, true, true}, Case{2, true, false, true}}) {
        // The line as a fresh tty has it (cooked, echo, software flow
        // control), with two stop bits that must stay.
        termios before = pty.SlaveSettings();
        before.c_lflag |= ICANON | ECHO | ISIG;
        before.c_iflag |= ICRNL | IXON;
        before.c_oflag |= OPOST;
        before.c_cflag |= CSTOPB;
        ::tcsetattr(pty.Slave(), TCSANOW, &before);

        comm.ParityMode = c.parity;
        comm.Baud = 9600;
        ASSERT_TRUE(comm.Open()) << c.parity;
        // A pseudo-terminal has no parity of its own: the settings applied
        // are checked where Configure keeps them.
        EXPECT_EQ((comm.LineSettings.c_cflag & PARENB) != 0, c.parenb);
        EXPECT_EQ((comm.LineSettings.c_cflag & PARODD) != 0, c.parodd);
        const termios t = pty.SlaveSettings();
        EXPECT_EQ((t.c_iflag & INPCK) != 0, c.inpck);
        EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
        EXPECT_NE(t.c_cflag & CSTOPB, 0u);
        EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG), 0u);
        EXPECT_EQ(t.c_iflag & (ICRNL | IXON | IXOFF), 0u);
        EXPECT_EQ(t.c_oflag & OPOST, 0u);
        EXPECT_EQ(::cfgetospeed(&t), static_cast<speed_t>(B9600));
        comm.Close();
        EXPECT_FALSE(comm.IsOpen());
    }
}

TEST_F(CommOnPty, BytesPassUnchangedBothWays)
{
    ASSERT_TRUE(comm.Open());
    // CR, LF, XON/XOFF and 0xFF are data like any other byte.
    const std::vector<uint8_t> bytes = {0x0D, 0x0A, 0x11, 0x13, 0xFF, 0x00, 0x03, 0x7F};
    ASSERT_EQ(comm.Write(bytes.data(), static_cast<int>(bytes.size())), 1);
    EXPECT_EQ(Drain(pty.Master(), bytes.size()), bytes);
    ASSERT_EQ(::write(pty.Master(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    std::vector<uint8_t> in(bytes.size());
    int got = 0;
    while (got < static_cast<int>(in.size())) {
        const int n = comm.Read(in.data() + got, static_cast<int>(in.size()) - got);
        ASSERT_GT(n, 0);
        got += n;
    }
    EXPECT_EQ(in, bytes);
}

TEST_F(CommOnPty, ReadOnASilentLineTimesOutWithStatusThree)
{
    comm.TimeoutMs = 300;
    ASSERT_TRUE(comm.Open());
    uint8_t b = 0;
    const auto start = TClock::now();
    EXPECT_EQ(comm.Read(&b, 1), -1);
    EXPECT_EQ(comm.LastStatus(), COMM_STATUS_TIMEOUT);
    const auto elapsed = MsSince(start);
    EXPECT_GE(elapsed, 295);
    EXPECT_LT(elapsed, 1500);
}

TEST_F(CommOnPty, ReadReturnsWhatCameWhenTheLineFallsSilent)
{
    ASSERT_TRUE(comm.Open());
    const uint8_t two[2] = {1, 2};
    ASSERT_EQ(::write(pty.Master(), two, 2), 2);
    uint8_t buf[8] = {};
    int got = comm.Read(buf, 8);
    if (got == 1)
        got += comm.Read(buf + 1, 7);
    EXPECT_EQ(got, 2);
    EXPECT_EQ(comm.LastStatus(), COMM_STATUS_DONE);
}

TEST_F(CommOnPty, AWriteThatCannotGoOutWholeFails)
{
    // Nobody reads the master side: the line's buffer fills up and the rest
    // of the bytes cannot be written within the time-out.
    ASSERT_TRUE(comm.Open());
    const std::vector<uint8_t> chunk(1024, 0x5A);
    int written = 0;
    bool failed = false;
    for (int i = 0; i < 512 && !failed; ++i) {
        if (comm.Write(chunk.data(), static_cast<int>(chunk.size())) == 1)
            ++written;
        else
            failed = true;
    }
    ASSERT_TRUE(failed);
    EXPECT_EQ(comm.LastStatus(), COMM_STATUS_FAILED);
    // Part of the last chunk may have gone out, but it was not reported as written.
    const size_t arrived = Drain(pty.Master(), 1 << 20, 300).size();
    EXPECT_GE(arrived, static_cast<size_t>(written) * chunk.size());
    EXPECT_LT(arrived, static_cast<size_t>(written + 1) * chunk.size());
}

TEST_F(CommOnPty, ALargeWriteGoesOutWholeWhileThePeerReads)
{
    comm.TimeoutMs = 1000;
    ASSERT_TRUE(comm.Open());
    std::vector<uint8_t> big(200000);
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<uint8_t>(i * 7);
    std::vector<uint8_t> seen;
    std::thread reader([&] { seen = Drain(pty.Master(), big.size(), 5000); });
    EXPECT_EQ(comm.Write(big.data(), static_cast<int>(big.size())), 1);
    reader.join();
    EXPECT_EQ(seen, big);
}

TEST_F(CommOnPty, APortHeldByAnotherIsNotOpenedAndFreedAgainOnClose)
{
    ASSERT_TRUE(comm.Open());
    Comm other(pty.SlavePath());
    other.SelectPort(pty.SlavePath());
    EXPECT_FALSE(other.Open());
    EXPECT_EQ(other.LastStatus(), COMM_STATUS_FAILED);
    comm.Close();
    EXPECT_TRUE(other.Open());
}

TEST_F(CommOnPty, AFailedConfigureLeavesThePortClosedForTheNextOpen)
{
    comm.Baud = 12345;  // no such line speed
    EXPECT_FALSE(comm.Open());
    EXPECT_EQ(comm.LastStatus(), COMM_STATUS_FAILED);
    EXPECT_FALSE(comm.IsOpen());
    comm.Baud = 57600;
    EXPECT_TRUE(comm.Open());
    EXPECT_EQ(comm.LastStatus(), COMM_STATUS_DONE);
}

TEST(Comm, ADeviceThatIsNoSerialLineIsNotOpened)
{
    Comm comm("/dev/null");
    comm.SelectPort("/dev/null");
    ASSERT_GE(comm.PortIndex, 0);
    EXPECT_FALSE(comm.Open());
    EXPECT_FALSE(comm.IsOpen());
    EXPECT_EQ(comm.LastStatus(), COMM_STATUS_FAILED);
}

TEST_F(CommOnPty, AVanishedDeviceMakesReadAndWriteFail)
{
    ASSERT_TRUE(comm.Open());
    pty.CloseMaster();
    uint8_t b = 0x55;
    const auto start = TClock::now();
    EXPECT_EQ(comm.Read(&b, 1), -1);
    EXPECT_EQ(comm.LastStatus(), COMM_STATUS_FAILED);
    EXPECT_EQ(comm.Write(&b, 1), 0);
    EXPECT_EQ(comm.LastStatus(), COMM_STATUS_FAILED);
    EXPECT_LT(MsSince(start), 100);
}

TEST_F(CommOnPty, LineSpeedChangesOnTheOpenPort)
{
    comm.Baud = 57600;
    ASSERT_TRUE(comm.Open());
    ASSERT_TRUE(comm.SetLineSpeed(19200));
    const termios t = pty.SlaveSettings();
    EXPECT_EQ(::cfgetospeed(&t), static_cast<speed_t>(B19200));
    EXPECT_FALSE(comm.SetLineSpeed(12345));
    comm.Close();
    // The next job starts at the configured speed again.
    ASSERT_TRUE(comm.Open());
    const termios again = pty.SlaveSettings();
    EXPECT_EQ(::cfgetospeed(&again), static_cast<speed_t>(B57600));
}

}  // namespace CommTest

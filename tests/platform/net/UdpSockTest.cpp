// Our TFTP client on its POSIX socket against Debian's tftpd-hpa on loopback.
#include "net/UdpSock.h"

#include "InTftpd.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "support/TestBytes.h"
#include "transport/TransferRoutine.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <fstream>
#include <sstream>

namespace UdpSockTest {

class UdpSockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TInTftpd::Available())
            GTEST_SKIP() << "tftpd-hpa is not installed";
        CUdpSock::Install();
        ASSERT_TRUE(server.Start());
        target.Set("127.0.0.1", server.Port());
        ctx.Target = &target;
        ctx.ShowTransferErrors = 1;
        ctx.ReceiveWaitMs = 500;
        ctx.JobStartWaitMs = 0;
        ctx.SendEndWaitMs = 0;
    }

    TTempDir dir;
    TInTftpd server{dir.Path()};
    TLanTarget target;
    TTransferContext ctx;
    TCommJobRoutine routine{ctx};
    TTransferRoutine transfer{routine};
    TScriptedPrompt prompt;
};

TEST_F(UdpSockTest, GetsAreByteExact)
{
    for (size_t size : {0u, 511u, 512u, 513u, 3u * 1024 * 1024 + 17}) {
        const std::string name = "get" + std::to_string(size);
        WriteBytes(dir / name, Pattern(size, static_cast<unsigned>(size)));
        std::filesystem::permissions(dir / name, std::filesystem::perms::all);
        EXPECT_EQ(transfer.TransferFile(false, name, 530, 22), TR_DONE) << size;
        EXPECT_EQ(ctx.Buffer(TJobBuffer::Transfer), Pattern(size, static_cast<unsigned>(size))) << size;
    }
    EXPECT_TRUE(prompt.Boxes().empty());
}

TEST_F(UdpSockTest, PutsAreByteExact)
{
    for (size_t size : {0u, 511u, 512u, 513u, 2u * 1024 * 1024 + 5}) {
        const std::string name = "put" + std::to_string(size);
        ctx.Buffer(TJobBuffer::Transfer) = Pattern(size, static_cast<unsigned>(size) + 7);
        EXPECT_EQ(transfer.TransferFile(false, name, 531, 23), TR_DONE) << size;
        EXPECT_EQ(ReadBytes(dir / name), Pattern(size, static_cast<unsigned>(size) + 7)) << size;
    }
    EXPECT_TRUE(prompt.Boxes().empty());
}

TEST_F(UdpSockTest, MissingFileIsRefused)
{
    ctx.Buffer(TJobBuffer::Transfer) = {9};
    EXPECT_EQ(transfer.TransferFile(false, "absent.bin", 530, 22), TR_REFUSED);
    EXPECT_FALSE(ctx.PrinterErrorText.empty());
    EXPECT_EQ(ctx.Buffer(TJobBuffer::Transfer), (std::vector<uint8_t>{9}));
}

// The local IPv4 addresses (host order) of the sockets a /proc/net/udp table
// lists as bound to the port.
std::vector<uint32_t> BoundTo(const char* table, uint16_t port)
{
    std::vector<uint32_t> addresses;
    std::ifstream in(table);
    std::string line;
    std::getline(in, line);  // the heading
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string slot, local;
        fields >> slot >> local;
        const size_t colon = local.rfind(':');
        if (colon == std::string::npos || std::stoul(local.substr(colon + 1), nullptr, 16) != port)
            continue;
        addresses.push_back(colon == 8 ? ntohl(static_cast<uint32_t>(std::stoul(local.substr(0, 8), nullptr, 16)))
                                       : ~0u);
    }
    return addresses;
}

// No one beyond the machine reaches the server: it listens on 127.0.0.1, or
// where loopback is the only IPv4 interface on the IPv4 wildcard, and on no
// IPv6 address.
TEST_F(UdpSockTest, TheServerListensOnLoopbackAlone)
{
    const std::vector<uint32_t> bound = BoundTo("/proc/net/udp", server.Port());
    ASSERT_FALSE(bound.empty());
    for (uint32_t address : bound)
        EXPECT_TRUE(address == INADDR_LOOPBACK || (address == INADDR_ANY && !HasNonLoopbackIpv4()))
            << std::hex << address;
    EXPECT_TRUE(BoundTo("/proc/net/udp6", server.Port()).empty());
}

TEST(UdpSockResolveTest, DottedNamesAndFailures)
{
    CUdpSock s;
    uint32_t ip = 0;
    EXPECT_TRUE(s.Resolve("127.0.0.1", ip));
    EXPECT_EQ(ip, 0x7F000001u);
    EXPECT_TRUE(s.Resolve("localhost", ip));
    EXPECT_EQ(ip >> 24, 127u);
    EXPECT_FALSE(s.Resolve("", ip));
    EXPECT_FALSE(s.Resolve("no-such-printer.invalid", ip));
}

}  // namespace UdpSockTest

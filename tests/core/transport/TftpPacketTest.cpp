#include "transport/TftpPacket.h"

#include <gtest/gtest.h>

#include <string>

namespace TftpPacketTest {

TEST(TftpPacketTest, RequestFitsUpTo507ByteNames)
{
    EXPECT_EQ(BuildTftpRequest(TFTP_RRQ, std::string(507, 'a')).size(), 516u);
    EXPECT_TRUE(BuildTftpRequest(TFTP_RRQ, std::string(508, 'a')).empty());
}

TEST(TftpPacketTest, RequestLayoutAndRoundTrip)
{
    const auto rrq = BuildTftpRequest(TFTP_WRQ, "param.prm");
    const std::vector<uint8_t> expected{0, 2, 'p', 'a', 'r', 'a', 'm', '.', 'p', 'r', 'm', 0, 'O', 'c', 't', 'e', 't', 0};
    EXPECT_EQ(rrq, expected);
    TTftpPacket p;
    ASSERT_TRUE(ParseTftpPacket(rrq.data(), rrq.size(), p));
    EXPECT_EQ(p.opcode, TFTP_WRQ);
    EXPECT_EQ(p.fileName, "param.prm");
    EXPECT_EQ(p.mode, "Octet");
}

TEST(TftpPacketTest, CancelPacketIs28Bytes)
{
    const auto e = BuildTftpError(0, "User cancelled transfer");
    ASSERT_EQ(e.size(), 28u);
    EXPECT_EQ(e[0], 0);
    EXPECT_EQ(e[1], 5);
    EXPECT_EQ(e[2], 0);
    EXPECT_EQ(e[3], 0);
    EXPECT_EQ(std::string(e.begin() + 4, e.end() - 1), "User cancelled transfer");
    EXPECT_EQ(e.back(), 0);
}

TEST(TftpPacketTest, ErrorTextWithoutTerminatorIsCutAt512)
{
    std::vector<uint8_t> d{0, 5, 0, 1};
    d.insert(d.end(), 512, 'x');
    EXPECT_EQ(TftpErrorText(d.data(), d.size()), std::string(512, 'x'));
    d.push_back('y');  // an oversized datagram still gives at most 512
    EXPECT_EQ(TftpErrorText(d.data(), d.size()).size(), 512u);
}

TEST(TftpPacketTest, MalformedDatagramsAreRejected)
{
    struct Case { std::vector<uint8_t> bytes; };
    const Case cases[] = {
        {{0, 3, 0}},                    // too short
        {{0, 9, 0, 1}},                 // unknown opcode
        {{0, 1, 'a', 'b'}},             // request without terminators
        {{0, 1, 0, 'o', 0}},            // empty name
        {{0, 1, 'a', 0, 'o', 'c'}},     // mode without terminator
    };
    for (const Case& c : cases) {
        TTftpPacket p;
        EXPECT_FALSE(ParseTftpPacket(c.bytes.data(), c.bytes.size(), p));
    }
    std::vector<uint8_t> big{0, 3, 0, 1};
    big.resize(4 + 513);
    TTftpPacket p;
    EXPECT_FALSE(ParseTftpPacket(big.data(), big.size(), p));
}

}  // namespace TftpPacketTest

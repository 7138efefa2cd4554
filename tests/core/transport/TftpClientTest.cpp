#include "transport/TftpClient.h"

#include "support/FakeNet.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

namespace TftpClientTest {

constexpr TNetAddress kPrinter{TFakeNet::kPrinterIp, TFakeNet::kTransferPort};

struct Fixture {
    std::shared_ptr<TFakeNet> net = std::make_shared<TFakeNet>();
    TTftpClient client{net->Factory()()};

    Fixture()
    {
        client.WaitTime = 50;
        EXPECT_TRUE(client.Open(69, "10.0.0.2"));
    }
};

std::vector<size_t> DataLengthsOfWrite(size_t size)
{
    Fixture f;
    f.client.FileBytes.assign(size, 0x5A);
    f.client.SendTotal = static_cast<long long>(size);
    EXPECT_EQ(f.client.PrepareWriteRequest("x"), TFTP_OK);
    std::vector<size_t> lengths;
    while (f.client.PrepareNextData() == TFTP_OK) {
        EXPECT_EQ(TftpWord(f.client.SendBuffer.data() + 2), lengths.size() + 1);
        lengths.push_back(static_cast<size_t>(f.client.PacketLength - 4));
    }
    return lengths;
}

TEST(TftpClientTest, WriteBlocksEndWithAShortOrEmptyBlock)
{
    EXPECT_EQ(DataLengthsOfWrite(0), (std::vector<size_t>{0}));
    EXPECT_EQ(DataLengthsOfWrite(512), (std::vector<size_t>{512, 0}));
    EXPECT_EQ(DataLengthsOfWrite(513), (std::vector<size_t>{512, 1}));
    EXPECT_EQ(DataLengthsOfWrite(1100), (std::vector<size_t>{512, 512, 76}));
}

TEST(TftpClientTest, ReadCompletesOnTheShortOrEmptyBlock)
{
    for (size_t size : {1000u, 1024u}) {
        Fixture f;
        ASSERT_EQ(f.client.PrepareReadRequest("f"), TFTP_OK);
        ASSERT_EQ(f.client.SendPacket(), TFTP_OK);
        std::vector<uint8_t> file(size);
        for (size_t i = 0; i < size; ++i)
            file[i] = static_cast<uint8_t>(i * 7);
        int result = TFTP_OK;
        uint16_t block = 1;
        for (size_t off = 0; result != TFTP_READ_COMPLETE; off += 512, ++block) {
            const size_t n = off < size ? std::min<size_t>(512, size - off) : 0;
            f.net->Deliver(kPrinter, BuildTftpData(block, file.data() + off, n));
            ASSERT_EQ(f.client.ReceiveData(), TFTP_OK);
            f.client.PrepareAck();
            result = f.client.SendPacket();
        }
        EXPECT_EQ(f.client.FileBytes, file);
        EXPECT_EQ(block - 1, size == 1024 ? 3 : 2);
    }
}

TEST(TftpClientTest, DuplicateBlockIsNotStoredAndItsAckRepeats)
{
    Fixture f;
    f.client.PrepareReadRequest("f");
    f.client.SendPacket();
    const std::vector<uint8_t> block(512, 1);
    f.net->Deliver(kPrinter, BuildTftpData(1, block.data(), block.size()));
    ASSERT_EQ(f.client.ReceiveData(), TFTP_OK);
    EXPECT_EQ(f.client.LastReceived, 512);
    f.net->Deliver(kPrinter, BuildTftpData(1, block.data(), block.size()));
    ASSERT_EQ(f.client.ReceiveData(), TFTP_OK);
    EXPECT_EQ(f.client.FileBytes.size(), 512u);
    EXPECT_EQ(f.client.LastReceived, 0);  // no bytes counted twice
    f.client.PrepareAck();
    EXPECT_EQ(TftpWord(f.client.SendBuffer.data() + 2), 1);
}

TEST(TftpClientTest, AnswersFromOtherAddressesOrPortsAreDropped)
{
    Fixture f;
    f.client.PrepareReadRequest("f");
    f.client.SendPacket();
    const uint8_t one = 1;
    // Another host first: dropped; the printer from its own transfer port: taken.
    f.net->Deliver({0x0A000009, TFakeNet::kTransferPort}, BuildTftpData(1, &one, 1));
    f.net->Deliver(kPrinter, BuildTftpError(1, "File Not Found"));
    EXPECT_EQ(f.client.ReceiveData(), TFTP_PRINTER_ERROR);
    EXPECT_EQ(f.client.ErrorMessage, "File Not Found");
    EXPECT_EQ(f.client.Peer, kPrinter);
    // Once fixed, another port of the printer is dropped too.
    f.net->Deliver({TFakeNet::kPrinterIp, 50000}, BuildTftpData(1, &one, 1));
    EXPECT_EQ(f.client.ReceiveData(), TFTP_NOTHING_RECEIVED);
    EXPECT_TRUE(f.client.FileBytes.empty());
}

TEST(TftpClientTest, ReceiveResultsByDatagram)
{
    struct Case { std::vector<uint8_t> datagram; int data; int ack; };
    std::vector<uint8_t> oversized{0, 3, 0, 1};
    oversized.resize(517);
    const Case cases[] = {
        {{0, 3}, TFTP_NOTHING_RECEIVED, TFTP_NO_VALID_ACK},
        {oversized, TFTP_DATAGRAM_TOO_LONG, TFTP_DATAGRAM_TOO_LONG},
        {{0, 4, 0, 0}, TFTP_NOT_DATA, TFTP_OK},
        {{0, 4, 0, 1}, TFTP_NOT_DATA, TFTP_ACK_AHEAD},
        {{0, 4, 0, 7}, TFTP_NOT_DATA, TFTP_NO_VALID_ACK},
        {{0, 5, 0, 0, 'S', 0}, TFTP_PRINTER_ERROR, TFTP_PRINTER_ERROR},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.client.PrepareReadRequest("f");
        f.net->Deliver(kPrinter, c.datagram);
        EXPECT_EQ(f.client.ReceiveData(), c.data);
        f.net->Deliver(kPrinter, c.datagram);
        EXPECT_EQ(f.client.ReceiveAck(), c.ack);
    }
}

TEST(TftpClientTest, AckConfirmsTheBytesOfTheBlockJustSent)
{
    Fixture f;
    f.client.FileBytes.assign(700, 3);
    f.client.SendTotal = 700;
    f.client.PrepareWriteRequest("f");
    f.net->Deliver(kPrinter, BuildTftpAck(0));
    ASSERT_EQ(f.client.ReceiveAck(), TFTP_OK);
    EXPECT_EQ(f.client.LastSent, 0);
    f.client.PrepareNextData();
    f.net->Deliver(kPrinter, BuildTftpAck(1));
    ASSERT_EQ(f.client.ReceiveAck(), TFTP_OK);
    EXPECT_EQ(f.client.LastSent, 512);
    f.client.PrepareNextData();
    f.net->Deliver(kPrinter, BuildTftpAck(2));
    ASSERT_EQ(f.client.ReceiveAck(), TFTP_OK);
    EXPECT_EQ(f.client.LastSent, 188);
    EXPECT_EQ(f.client.PrepareNextData(), TFTP_WRITE_COMPLETE);
}

TEST(TftpClientTest, UnresolvableAddressFailsTheSetUp)
{
    TScriptedPrompt prompt;
    auto net = std::make_shared<TFakeNet>();
    net->ResolveOk = false;
    TTftpClient client(net->Factory()());
    EXPECT_FALSE(client.Open(69, "no.such.printer"));
    EXPECT_FALSE(client.IsOpen());
    EXPECT_EQ(prompt.Boxes().size(), 1u);
    EXPECT_EQ(client.SendCancel(), TFTP_SEND_SHORT);  // nothing goes anywhere
    EXPECT_TRUE(net->Sent().empty());
}

TEST(TftpClientTest, CancelGoesToTheTransferPortOnceFixed)
{
    Fixture f;
    f.client.PrepareReadRequest("f");
    f.client.SendPacket();
    const uint8_t b = 0;
    f.net->Deliver(kPrinter, BuildTftpData(1, &b, 1));
    f.client.ReceiveData();
    ASSERT_EQ(f.client.SendCancel(), TFTP_OK);
    EXPECT_EQ(f.net->SentTo().front(), (TNetAddress{TFakeNet::kPrinterIp, 69}));
    EXPECT_EQ(f.net->SentTo().back(), kPrinter);
    EXPECT_EQ(f.net->Sent().back(), BuildTftpError(0, "User cancelled transfer"));
}

TEST(TftpClientTest, LateRepeatOfAnOldAckIsPassedOver)
{
    Fixture f;
    f.client.FileBytes.assign(1024, 1);
    f.client.SendTotal = 1024;
    f.client.PrepareWriteRequest("f");
    f.client.Block = 5;
    f.client.FirstPacket = 0;
    f.client.PacketLength = 516;
    f.net->Deliver(kPrinter, BuildTftpAck(4));
    f.net->Deliver(kPrinter, BuildTftpAck(5));
    EXPECT_EQ(f.client.ReceiveAck(), TFTP_OK);
    EXPECT_EQ(f.client.LastSent, 512);
    f.net->Deliver(kPrinter, BuildTftpAck(4));
    EXPECT_EQ(f.client.ReceiveAck(), TFTP_NO_VALID_ACK);  // nothing current within the wait
}

}  // namespace TftpClientTest

/*
 * Builds and decodes TFTP datagrams in byte vectors. The Build functions size a vector and fill
 * it, DATA and ACK through the same Write functions that also serve a caller's own buffer;
 * ParseTftpPacket goes the other way and fills a TTftpPacket. Nothing here keeps state between
 * calls. A decoded DATA packet points into the datagram, so the datagram must outlive it.
 */
#include "transport/TftpPacket.h"

#include <algorithm>
#include <cstring>

namespace {

void PutWord(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v & 0xFF);
}

// Text from p up to the first zero within n bytes; found tells whether a zero ended it.
std::string TakeZeroText(const uint8_t* p, size_t n, bool& found)
{
    // With no zero in range, all n bytes are returned and found is false.
    const uint8_t* end = std::find(p, p + n, uint8_t{0});
    found = end != p + n;
    return std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(end - p));
}

}  // namespace

std::vector<uint8_t> BuildTftpRequest(uint16_t opcode, const std::string& fileName,
                                      const std::string& mode)
{
    const size_t length = 2 + fileName.size() + 1 + mode.size() + 1;
    if (length > kTftpMaxPacket)
        return {};
    // The zero fill supplies both terminators: with a name of 3 bytes the mode starts at byte 6,
    // and byte 5 and the last byte stay 0.
    std::vector<uint8_t> out(length, 0);
    PutWord(out.data(), opcode);
    std::memcpy(out.data() + 2, fileName.data(), fileName.size());
    std::memcpy(out.data() + 3 + fileName.size(), mode.data(), mode.size());
    return out;
}

std::vector<uint8_t> BuildTftpData(uint16_t block, const uint8_t* data, size_t length)
{
    std::vector<uint8_t> out(4 + length);
    WriteTftpDataHeader(out.data(), block);
    if (length)
        std::memcpy(out.data() + 4, data, length);
    return out;
}

std::vector<uint8_t> BuildTftpAck(uint16_t block)
{
    std::vector<uint8_t> out(4);
    WriteTftpAck(out.data(), block);
    return out;
}

std::vector<uint8_t> BuildTftpError(uint16_t code, const std::string& message)
{
    // At most 511 bytes of text, so that the closing zero still fits into 516.
    const size_t text = std::min(message.size(), kTftpBlockSize - 1);
    std::vector<uint8_t> out(4 + text + 1, 0);
    PutWord(out.data(), TFTP_ERROR);
    PutWord(out.data() + 2, code);
    std::memcpy(out.data() + 4, message.data(), text);
    return out;
}

size_t WriteTftpDataHeader(uint8_t* out, uint16_t block)
{
    PutWord(out, TFTP_DATA);
    PutWord(out + 2, block);
    return 4;
}

size_t WriteTftpAck(uint8_t* out, uint16_t block)
{
    PutWord(out, TFTP_ACK);
    PutWord(out + 2, block);
    return 4;
}

std::string TftpErrorText(const uint8_t* datagram, size_t length)
{
    if (length <= 4)
        return {};
    bool found = false;
    return TakeZeroText(datagram + 4, std::min(length - 4, kTftpBlockSize), found);
}

bool ParseTftpPacket(const uint8_t* datagram, size_t length, TTftpPacket& packet)
{
    packet = TTftpPacket{};
    if (length < 4)
        return false;
    packet.opcode = TftpWord(datagram);
    switch (packet.opcode) {
    case TFTP_RRQ:
    case TFTP_WRQ: {
        bool nameEnded = false, modeEnded = false;
        packet.fileName = TakeZeroText(datagram + 2, length - 2, nameEnded);
        if (!nameEnded)
            return false;
        // The name's zero lies inside the datagram, so modeAt is at most length. A missing mode
        // gives an empty range and modeEnded stays false.
        const size_t modeAt = 2 + packet.fileName.size() + 1;
        packet.mode = TakeZeroText(datagram + modeAt, length - modeAt, modeEnded);
        return modeEnded && !packet.fileName.empty();
    }
    case TFTP_DATA:
        packet.block = TftpWord(datagram + 2);
        packet.data = datagram + 4;
        packet.dataLength = length - 4;
        // A short or empty block is valid; 513 bytes or more are refused.
        return packet.dataLength <= kTftpBlockSize;
    case TFTP_ACK:
        packet.block = TftpWord(datagram + 2);
        return true;
    case TFTP_ERROR:
        packet.errorCode = TftpWord(datagram + 2);
        packet.errorMessage = TftpErrorText(datagram, length);
        return true;
    default:
        return false;
    }
}

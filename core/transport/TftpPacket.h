// TFTP packet encoding and decoding (RFC 1350), shared by the client and the
// printer simulator. Numbers are big-endian; a datagram is at most 516 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr size_t kTftpBlockSize = 512;
constexpr size_t kTftpMaxPacket = kTftpBlockSize + 4;  // 516

enum TTftpOpcode : uint16_t {
    TFTP_RRQ = 1,
    TFTP_WRQ = 2,
    TFTP_DATA = 3,
    TFTP_ACK = 4,
    TFTP_ERROR = 5,
};

// Error codes of RFC 1350.
enum TTftpErrorCode : uint16_t {
    TFTP_EUNDEF = 0,
    TFTP_ENOTFOUND = 1,
    TFTP_EACCESS = 2,
    TFTP_ENOSPACE = 3,
    TFTP_EBADOP = 4,
    TFTP_EBADID = 5,
    TFTP_EEXISTS = 6,
    TFTP_ENOUSER = 7,
};

// The mode every request of the tool names.
inline constexpr const char* kTftpMode = "Octet";

// A decoded packet. Only the fields of its opcode are set.
struct TTftpPacket {
    uint16_t opcode = 0;
    uint16_t block = 0;        // DATA, ACK
    std::string fileName;      // RRQ, WRQ
    std::string mode;          // RRQ, WRQ
    const uint8_t* data = nullptr;  // DATA: points into the parsed datagram
    size_t dataLength = 0;
    uint16_t errorCode = 0;    // ERROR
    std::string errorMessage;  // ERROR: up to its zero, at most 512 bytes
};

// Requests: opcode, name, 0, mode, 0. Empty vector when the packet would be
// longer than 516 bytes.
std::vector<uint8_t> BuildTftpRequest(uint16_t opcode, const std::string& fileName,
                                      const std::string& mode = kTftpMode);
std::vector<uint8_t> BuildTftpData(uint16_t block, const uint8_t* data, size_t length);
std::vector<uint8_t> BuildTftpAck(uint16_t block);
std::vector<uint8_t> BuildTftpError(uint16_t code, const std::string& message);

// Writes into out (at least length + 4 bytes); returns the packet length.
size_t WriteTftpDataHeader(uint8_t* out, uint16_t block);
size_t WriteTftpAck(uint8_t* out, uint16_t block);

// Reads a 16-bit big-endian number.
inline uint16_t TftpWord(const uint8_t* p)
{
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

// Decodes a datagram. False when it is shorter than 4 bytes (2 for nothing
// useful), has an unknown opcode, or a request lacks its terminators.
bool ParseTftpPacket(const uint8_t* datagram, size_t length, TTftpPacket& packet);

// The message of an ERROR packet: from byte 4 up to its zero, at most 512 bytes.
std::string TftpErrorText(const uint8_t* datagram, size_t length);

// Big-endian numbers in byte buffers: how the printer stores and sends every
// multi-byte number. The caller has checked that the bytes are there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

inline uint16_t ReadBe16(const uint8_t* bytes)
{
    return static_cast<uint16_t>((bytes[0] << 8) | bytes[1]);
}

inline uint32_t ReadBe32(const uint8_t* bytes)
{
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | bytes[3];
}

inline void WriteBe16(uint8_t* bytes, uint16_t value)
{
    bytes[0] = static_cast<uint8_t>(value >> 8);
    bytes[1] = static_cast<uint8_t>(value);
}

inline void WriteBe32(uint8_t* bytes, uint32_t value)
{
    bytes[0] = static_cast<uint8_t>(value >> 24);
    bytes[1] = static_cast<uint8_t>(value >> 16);
    bytes[2] = static_cast<uint8_t>(value >> 8);
    bytes[3] = static_cast<uint8_t>(value);
}

// The four bytes of value, most significant first.
inline std::vector<uint8_t> Be32Bytes(uint32_t value)
{
    std::vector<uint8_t> bytes(4);
    WriteBe32(bytes.data(), value);
    return bytes;
}

// All the bytes as one unsigned number, the first the most significant; of
// more than 8 bytes only the last 8 count.
inline uint64_t ReadBigEndian(const uint8_t* bytes, size_t count)
{
    uint64_t value = 0;
    for (size_t i = 0; i < count; ++i)
        value = (value << 8) | bytes[i];
    return value;
}

inline uint64_t ReadBigEndian(const std::vector<uint8_t>& bytes)
{
    return ReadBigEndian(bytes.data(), bytes.size());
}

// The low count bytes of value (1 to 8) as a two's-complement number of that
// size: 0xFB of one byte is -5, FF FE of two bytes is -2.
inline int64_t SignExtend(uint64_t value, size_t count)
{
    if (count == 0 || count >= 8)
        return static_cast<int64_t>(value);
    const unsigned bits = static_cast<unsigned>(count) * 8;
    const uint64_t sign = uint64_t{1} << (bits - 1);
    const uint64_t low = value & ((uint64_t{1} << bits) - 1);
    return static_cast<int64_t>(low ^ sign) - static_cast<int64_t>(sign);
}

// The low count bytes of value, most significant first (count 8 at most).
inline void WriteBigEndian(uint8_t* bytes, uint64_t value, size_t count)
{
    for (size_t i = count; i-- > 0; value >>= 8)
        bytes[i] = static_cast<uint8_t>(value);
}

// The maintenance bundle (".glpm"): three maintenance files read from one
// printer at one time, with the printer's serial number and the time of the
// reading, in one file. Writer and reader are one codec so that both agree
// byte for byte.
//
// Clear form (numbers big-endian):
//    0  4  scramble key (stored unscrambled)    14  1  0xFF
//    4  4  "GLP1"                                 15  1  8-bit sum of every other byte
//    8  2  year                                   16 10  serial number, zero-padded
//   10  1  month  11 day  12 hour  13 minute      26  6  0xFF
//   32     three pieces, each a 4-byte length and its bytes: maintlog.txt,
//          gethistory, getparam
// Stored form: bytes 4 to the end scrambled with the key (ScrambleFileData).
#pragma once

#include "common/SystemTime.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr size_t kGlpmHeaderSize = 32;
constexpr size_t kGlpmPieceCount = 3;
constexpr size_t kGlpmMinSize = kGlpmHeaderSize + 4 * kGlpmPieceCount;  // 44
constexpr size_t kGlpmSerialSize = 10;
constexpr size_t kGlpmSumOffset = 15;
constexpr size_t kGlpmSerialOffset = 16;

// The printer files of the three pieces, in bundle order.
inline constexpr std::array<const char*, kGlpmPieceCount> kGlpmPieceFiles = {"maintlog.txt", "gethistory",
                                                                            "getparam"};

using TGlpmKey = std::array<uint8_t, 4>;

struct TGlpmBundle {
    uint16_t Year = 0;
    uint8_t Month = 0;
    uint8_t Day = 0;
    uint8_t Hour = 0;
    uint8_t Minute = 0;
    // The serial field as stored: 10 bytes, the text followed by zero bytes.
    std::vector<uint8_t> SerialField = std::vector<uint8_t>(kGlpmSerialSize, 0);
    std::array<std::vector<uint8_t>, kGlpmPieceCount> Pieces;

    // Date and time of the reading; seconds are not kept.
    void SetTime(const TSystemTime& time);
    // The serial number as the printer sent it; false (field unchanged) when
    // it is longer than the field.
    bool SetSerial(const std::string& serial);
};

// The scramble key of a bundle written at time: the runtime's generator seeded
// with year + month + day + hour + minute + second, the low eight bits of its
// first four draws.
TGlpmKey GlpmKeyForTime(const TSystemTime& time);

// The stored form of a bundle with the given key.
std::vector<uint8_t> EncodeGlpmBundle(const TGlpmBundle& bundle, const TGlpmKey& key);

// The 8-bit sum of every byte of a clear form except the sum byte itself.
uint8_t GlpmCheckSum(const std::vector<uint8_t>& clear);

enum class TGlpmReadResult {
    Ok,
    TooShort,   // fewer than 44 bytes
    BadTag,     // no "GLP1"
    BadSum,     // the sum byte does not match
    BadLength,  // a piece length runs past the end of the file
};

// Reads a stored bundle. Every length is checked against the data before
// anything is returned; on a result other than Ok, out is unspecified.
// Bytes after the third piece are counted in the sum and otherwise ignored.
TGlpmReadResult DecodeGlpmBundle(const std::vector<uint8_t>& stored, TGlpmBundle& out);

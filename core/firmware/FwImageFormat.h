// The frame of a firmware install image, shared by every kind of firmware file
// (main, heater controller, blower heater, motor/LED and LED controller,
// sub-controller, inspection firmware):
//
//   0   4  magic "JMON"
//   4   4  module identifier (big-endian)
//   8   4  checksum C: byte sum of the body from offset 4, leaving out 8..11
//   12  4  entry count N
//   16  .  N entries: 4-byte header word, 4-byte length L, L data bytes
//   end-8  8-byte version trailer, only in an image of type 2
//
// The trailer's first word is the version text masked with (sum of all L + C);
// its second word is the trailer tag masked with (L of entry N-2 + C). The
// tag is fixed here, for the parser and for anything that builds images.
#pragma once

#include "common/BigEndian.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace fwimage {

inline constexpr std::array<uint8_t, 4> kMagic = {0x4A, 0x4D, 0x4F, 0x4E};  // "JMON"
inline constexpr std::array<uint8_t, 4> kTrailerTag = {0x57, 0x56, 0x54, 0x32};

inline constexpr size_t kHeaderSize = 16;
inline constexpr size_t kModuleIdOffset = 4;
inline constexpr size_t kChecksumOffset = 8;
inline constexpr size_t kEntryCountOffset = 12;
inline constexpr size_t kEntryHeaderSize = 8;
inline constexpr size_t kTrailerSize = 8;

// Results of TFwInstallFunction::ParseInstallFile.
enum TParseResult : int {
    kParseOk = 0,
    kParseTooShort = 1,
    kParseBadMagic = 2,
    kParseBadSize = 3,
    kParseBadSum = 4,
    kParseTableOverrun = 5,
};

// Image types of fwf_binary_record::image_type.
enum TImageType : int8_t {
    kImageOverrun = 0,
    kImagePlain = 1,
    kImageWithTrailer = 2,
};

using ::ReadBe32;
using ::WriteBe32;

}  // namespace fwimage

#include "firmware/FwInstallFunction.h"

#include "firmware/FwImageFormat.h"
#include "lang/MessageText.h"
#include "ui/UserPrompt.h"

#include <algorithm>

using namespace fwimage;

namespace {

constexpr int kMsgNullPosError = 1623;     // text after a zero byte
constexpr int kTtlChangeError = 1624;
constexpr int kMsgInstIqProgress = 531;

// The bytes up to the first zero byte as text. A non-zero byte after a zero
// byte is a malformed field: the engineer is told, and the text formed so far
// is kept.
bool FieldText(std::string& text, const std::vector<uint8_t>& bytes)
{
    const auto zero = std::find(bytes.begin(), bytes.end(), uint8_t(0));
    text.assign(bytes.begin(), zero);
    if (std::any_of(zero, bytes.end(), [](uint8_t b) { return b != 0; })) {
        ShowMessageBox(GetMessageText(kMsgNullPosError), GetMessageText(kTtlChangeError),
                       MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

// A version field as text without its separator (the second character).
std::string VersionFieldText(const std::vector<uint8_t>& bytes)
{
    std::string text;
    FieldText(text, bytes);
    if (text.size() >= 2)
        text.erase(1, 1);
    return text;
}

// Walks the entry table of an image over its first `limit` bytes and hands the
// index and length of every entry to visit. False when a length field does not
// lie inside those bytes. Positions are kept as plain 64-bit offsets: a length
// that would move the walk backwards in 32-bit arithmetic moves it past the end
// instead, so the walk advances at least 8 bytes per entry and ends within the
// image.
template <typename TVisit>
bool WalkEntryTable(const std::vector<uint8_t>& image, uint64_t limit, uint32_t entryCount, TVisit visit)
{
    uint64_t p = kHeaderSize;
    for (uint32_t i = 0; i < entryCount; ++i) {
        p += 4;
        if (p + 4 > limit)
            return false;
        const uint32_t length = ReadBe32(&image[p]);
        visit(i, length);
        p += uint64_t(length) + 4;
    }
    return true;
}

}  // namespace

int8_t TFwInstallFunction::ReadImageTrailer(uint32_t checksum, uint32_t entryCount,
                                            const std::vector<uint8_t>& image,
                                            std::vector<uint8_t>& word1)
{
    word1.resize(4);
    const uint64_t size = image.size();
    if (size < kHeaderSize)
        return kImageOverrun;

    uint32_t lengthSum = 0;
    uint32_t secondLastLength = 0;
    const bool inside = WalkEntryTable(image, size, entryCount, [&](uint32_t i, uint32_t length) {
        lengthSum += length;
        if (entryCount >= 2 && i == entryCount - 2)
            secondLastLength = length;
    });
    if (!inside)
        return kImageOverrun;

    uint8_t maskA[4];
    uint8_t maskB[4];
    WriteBe32(maskA, lengthSum + checksum);
    WriteBe32(maskB, secondLastLength + checksum);
    const size_t w1 = image.size() - kTrailerSize;
    const size_t w2 = image.size() - 4;
    bool tagged = true;
    for (size_t j = 0; j < 4; ++j) {
        word1[j] = image[w1 + j] ^ maskA[j];
        if (uint8_t(image[w2 + j] ^ maskB[j]) != kTrailerTag[j])
            tagged = false;
    }
    return tagged ? kImageWithTrailer : kImagePlain;
}

int TFwInstallFunction::ParseInstallFile(const std::vector<uint8_t>& image, fwf_binary_record& record)
{
    record.module_id.resize(4);
    record.version_text.resize(4);
    if (image.size() < kHeaderSize)
        return kParseTooShort;

    std::copy_n(image.begin() + kModuleIdOffset, 4, record.module_id.begin());
    const uint32_t checksum = ReadBe32(&image[kChecksumOffset]);
    const uint32_t entryCount = ReadBe32(&image[kEntryCountOffset]);

    std::vector<uint8_t> word1;
    record.image_type = ReadImageTrailer(checksum, entryCount, image, word1);
    if (record.image_type == kImageOverrun)
        return kParseTableOverrun;
    if (record.image_type == kImageWithTrailer)
        record.version_text = word1;

    if (!std::equal(kMagic.begin(), kMagic.end(), image.begin()))
        return kParseBadMagic;

    // The body: the image without its trailer. It is walked in place.
    const uint64_t bodySize =
        image.size() - (record.image_type == kImageWithTrailer ? kTrailerSize : 0);

    // The trailer walk has read every length field inside the image; over the
    // body a length field may lie in the trailer, and then the table does not
    // fit the body.
    uint32_t total = uint32_t(kHeaderSize);
    const bool inside = WalkEntryTable(image, bodySize, entryCount, [&total](uint32_t, uint32_t length) {
        total += length + uint32_t(kEntryHeaderSize);
    });
    if (!inside || total != bodySize)
        return kParseBadSize;

    uint32_t sum = 0;
    for (uint64_t k = kModuleIdOffset; k < bodySize; ++k) {
        if (k >= kChecksumOffset && k < kChecksumOffset + 4)
            continue;
        sum += image[k];
    }
    if (sum != checksum)
        return kParseBadSum;
    return kParseOk;
}

int TFwInstallFunction::ParseInstIq(const std::vector<uint8_t>& file, instiq_entry_data& entry)
{
    const bool longForm = file.size() == 32;
    if (file.size() != 24 && !longForm)
        return kFwTransferBusy;

    instiq_binary_data raw;
    auto take = [&file](std::vector<uint8_t>& field, size_t offset) {
        std::copy_n(file.begin() + offset, field.size(), field.begin());
    };
    take(raw.main_version_bytes, 0);
    take(raw.subctrl_version_bytes, 8);
    if (longForm)
        take(raw.subctrl_version2_bytes, 16);
    take(raw.info_word_bytes, longForm ? 24 : 16);
    take(raw.trailing_bytes, longForm ? 28 : 20);

    entry.main_version = VersionFieldText(raw.main_version_bytes);
    const uint8_t sub = raw.subctrl_version_bytes[0];
    entry.subctrl_version =
        (sub == 0xFF || sub == 0x00 || sub == '-') ? "unknown" : VersionFieldText(raw.subctrl_version_bytes);
    if (longForm) {
        const uint8_t sub2 = raw.subctrl_version2_bytes[0];
        entry.subctrl_version2 =
            (sub2 == 0xFF || sub2 == 0x00) ? "unknown" : VersionFieldText(raw.subctrl_version2_bytes);
    }
    entry.info_word = ReadBe32(raw.info_word_bytes.data());
    return 0;
}

int TFwInstallFunction::ReadInstIq(TFwPrinterAccess& printer, instiq_entry_data& entry)
{
    printer.SetShowTransferErrors(false);
    const int result = printer.TransferFile(kFwJobGeneralGet, kMsgInstIqProgress, "inst.iq");
    if (result != kFwTransferDone)
        return result;
    return ParseInstIq(printer.GeneralBuffer(), entry);
}

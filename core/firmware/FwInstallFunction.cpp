#include "firmware/FwInstallFunction.h"

#include "common/ByteConv.h"
#include "common/FileBytes.h"
#include "common/PcHelpers.h"
#include "firmware/FwImageFormat.h"
#include "firmware/FwInstallMessages.h"
#include "firmware/FwVersion.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "ui/ProcessNotice.h"
#include "ui/UserPrompt.h"

#include <algorithm>
#include <atomic>
#include <filesystem>


namespace {

std::atomic<TFwInstallFunction::TMessageSource> g_messageSource{nullptr};

constexpr int kMsgInstIqProgress = 531;
constexpr int kMsgFileNotOpen = 1690;
constexpr int kTtlFirmwareOpenDialog = 795;
constexpr int kMsgInstallProgress = 531;
constexpr int kProcessInstall = 5;
constexpr int kMsgFinishCheckError = 1304;
constexpr int kProcessPut = 8;
constexpr int kMsgBackupFailed = 1323;

// The bytes up to the first zero byte as text; a malformed field (a non-zero
// byte after a zero byte) has told the engineer and gives an empty text.
bool FieldText(std::string& text, const std::vector<uint8_t>& bytes)
{
    text.clear();
    if (!BytesToText(text, bytes))
        return false;
    text = TextUpToNul(text);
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
    uint64_t p = fwimage::kHeaderSize;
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
    if (size < fwimage::kHeaderSize)
        return fwimage::kImageOverrun;

    uint32_t lengthSum = 0;
    uint32_t secondLastLength = 0;
    const bool inside = WalkEntryTable(image, size, entryCount, [&](uint32_t i, uint32_t length) {
        lengthSum += length;
        if (entryCount >= 2 && i == entryCount - 2)
            secondLastLength = length;
    });
    if (!inside)
        return fwimage::kImageOverrun;

    uint8_t maskA[4];
    uint8_t maskB[4];
    WriteBe32(maskA, lengthSum + checksum);
    WriteBe32(maskB, secondLastLength + checksum);
    const size_t w1 = image.size() - fwimage::kTrailerSize;
    const size_t w2 = image.size() - 4;
    bool tagged = true;
    for (size_t j = 0; j < 4; ++j) {
        word1[j] = image[w1 + j] ^ maskA[j];
        if (uint8_t(image[w2 + j] ^ maskB[j]) != fwimage::kTrailerTag[j])
            tagged = false;
    }
    return tagged ? fwimage::kImageWithTrailer : fwimage::kImagePlain;
}

int TFwInstallFunction::ParseInstallFile(const std::vector<uint8_t>& image, fwf_binary_record& record)
{
    record.module_id.resize(4);
    record.version_text.resize(4);
    if (image.size() < fwimage::kHeaderSize)
        return fwimage::kParseTooShort;

    std::copy_n(image.begin() + fwimage::kModuleIdOffset, 4, record.module_id.begin());
    const uint32_t checksum = ReadBe32(&image[fwimage::kChecksumOffset]);
    const uint32_t entryCount = ReadBe32(&image[fwimage::kEntryCountOffset]);

    std::vector<uint8_t> word1;
    record.image_type = ReadImageTrailer(checksum, entryCount, image, word1);
    if (record.image_type == fwimage::kImageOverrun)
        return fwimage::kParseTableOverrun;
    if (record.image_type == fwimage::kImageWithTrailer)
        record.version_text = word1;

    if (!std::equal(fwimage::kMagic.begin(), fwimage::kMagic.end(), image.begin()))
        return fwimage::kParseBadMagic;

    // The body: the image without its trailer. It is walked in place.
    const uint64_t bodySize =
        image.size() - (record.image_type == fwimage::kImageWithTrailer ? fwimage::kTrailerSize : 0);

    // The trailer walk has read every length field inside the image; over the
    // body a length field may lie in the trailer, and then the table does not
    // fit the body.
    uint32_t total = uint32_t(fwimage::kHeaderSize);
    const bool inside = WalkEntryTable(image, bodySize, entryCount, [&total](uint32_t, uint32_t length) {
        total += length + uint32_t(fwimage::kEntryHeaderSize);
    });
    if (!inside || total != bodySize)
        return fwimage::kParseBadSize;

    uint32_t sum = 0;
    for (uint64_t k = fwimage::kModuleIdOffset; k < bodySize; ++k) {
        if (k >= fwimage::kChecksumOffset && k < fwimage::kChecksumOffset + 4)
            continue;
        sum += image[k];
    }
    if (sum != checksum)
        return fwimage::kParseBadSum;
    return fwimage::kParseOk;
}

int TFwInstallFunction::ParseInstIq(const std::vector<uint8_t>& file, instiq_entry_data& entry)
{
    const bool longForm = file.size() == 32;
    if (file.size() != 24 && !longForm)
        return TR_BUSY;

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

int TFwInstallFunction::ReadInstIq(TPrinterAccess& printer, instiq_entry_data& entry)
{
    printer.SetShowTransferErrors(false);
    const int result = printer.TransferFile("inst.iq", kMsgInstIqProgress, CJ_LAN_DATA_GET);
    if (result != TR_DONE)
        return result;
    return ParseInstIq(printer.GeneralBuffer(), entry);
}

std::string TFwInstallFunction::MessageText(int id)
{
    const auto source = g_messageSource.load();
    return source ? source(id) : GetMessageText(id);
}

void TFwInstallFunction::SetMessageSource(TMessageSource source)
{
    g_messageSource.store(source);
}

TFwInstallFunction::TFwInstallFunction(TPrinterAccess& printer, TFwInstallContext& context)
    : printer_(printer), context_(context)
{
}

void TFwInstallFunction::SetCaption(int id)
{
    caption_ = TFwInstallFunction::MessageText(id);
}

int TFwInstallFunction::Box(unsigned flags)
{
    return ShowMessageBox(text_, caption_, flags);
}

int TFwInstallFunction::Box(int textId, unsigned flags)
{
    text_ = TFwInstallFunction::MessageText(textId);
    return Box(flags);
}

bool TFwInstallFunction::ChooseFile(TFwFolder folder, const std::string& filter, std::string& path)
{
    std::error_code ec;
    std::string initial = context_.Folder(folder);
    if (initial.empty() || !std::filesystem::is_directory(initial, ec))
        initial.clear();
    for (;;) {
        path.clear();
        if (!AskOpenFile(TFwInstallFunction::MessageText(kTtlFirmwareOpenDialog), filter, path, initial) || path.empty())
            return false;
        if (FileExistsOrWarn(path))
            return true;
    }
}

bool TFwInstallFunction::ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes)
{
    if (ReadFileBytes(path, bytes))
        return true;
    text_ = FormatText(TFwInstallFunction::MessageText(kMsgFileNotOpen), {path});
    Box(MB_OK | MB_ICONERROR);
    return false;
}

void TFwInstallFunction::ReportIdReadFailure(int result)
{
    SetCaption(kTtlCommError);
    Box(result == TR_REFUSED ? kMsgRefused : kMsgCommError, MB_OK | MB_ICONERROR);
}

int TFwInstallFunction::WaitUntilReady()
{
    const auto start = printer_.Now();
    int result;
    do {
        printer_.SetShowTransferErrors(false);
        result = printer_.TransferFile("Ope.mod", kMsgInstallProgress, CJ_LAN_DATA_GET);
    } while (result == TR_BUSY && printer_.Now() - start < readyWaitLimit_);
    return result;
}

bool TFwInstallFunction::ImageVersion(int dataWrongId, TFwVersion& version)
{
    std::string text;
    if (!FieldText(text, imageRecord_.version_text))
        return false;
    if (ParseFwVersion(text, version))
        return true;
    text_ = FormatText(TFwInstallFunction::MessageText(dataWrongId), {kFwVersionTextError});
    Box(MB_OK | MB_ICONERROR);
    return false;
}

void TFwInstallFunction::FinishWithBackup(int captionId, const char* actionTag, int finishedId,
                                          int backupFailCaptionId)
{
    SetCaption(captionId);
    TProcessNotice notice(printer_, kProcessInstall);
    const int ready = WaitUntilReady();
    notice.End();
    if (ready != TR_DONE) {
        Box(kMsgFinishCheckError, MB_OK | MB_ICONERROR);
        return;
    }
    if (printer_.RunPrinterInfoBackup(actionTag)) {
        Box(finishedId, MB_OK | MB_ICONINFORMATION);
        return;
    }
    SetCaption(backupFailCaptionId);
    text_ = WithFileFailure(FormatText(TFwInstallFunction::MessageText(kMsgBackupFailed), {std::string(actionTag)}),
                            printer_.LastFileFailure());
    Box(MB_OK | MB_ICONWARNING);
}

bool TFwInstallFunction::ParseChosenImage(const std::vector<uint8_t>& image, int dataWrongId)
{
    const int parsed = ParseInstallFile(image, imageRecord_);
    if (parsed == fwimage::kParseOk)
        return true;
    text_ = FormatText(MessageText(dataWrongId), {parsed});
    Box(MB_OK | MB_ICONERROR);
    return false;
}

bool TFwInstallFunction::PutGeneralBuffer(int progressMessageId, const std::string& printerFile, bool quietOnCancel)
{
    TProcessNotice notice(printer_, kProcessPut);
    printer_.SetShowTransferErrors(true);
    const int sent = printer_.TransferFile(printerFile, progressMessageId, CJ_LAN_FIRMWARE_PUT);
    notice.End();
    if (sent == TR_DONE)
        return true;
    if (sent == TR_REFUSED)
        Box(kMsgRefused, MB_OK | MB_ICONERROR);
    else if (!(quietOnCancel && printer_.TransferCancelled()))
        Box(kMsgCommError, MB_OK | MB_ICONERROR);
    return false;
}

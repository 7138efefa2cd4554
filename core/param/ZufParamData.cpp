#include "param/ZufParamData.h"

#include "common/AtomicFile.h"
#include "common/BigEndian.h"
#include "common/ByteConv.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "param/IntText.h"
#include "settings/ZufIniFile.h"
#include "ui/UserPrompt.h"

#include <algorithm>
#include <cstdio>

const char* const PARAM_IMAGE_OVERFLOW_TEXT = "[PI] Parameter data exceeds the image size";

namespace ZufParamData {

constexpr int MSGBOX_BIN_DATA_NOT_FOUND = 1700;
constexpr int MSGBOX_OS_MAGIC_NOT_ACCORD = 1701;
constexpr int MSGBOX_INIT_MARK_NOT_ACCORD = 1702;
constexpr int MSGBOX_SYSTEM_NAME_NOT_ACCORD = 1703;
constexpr int MSGBOX_OPT_SOFT_CNT_UNJUST = 1704;
constexpr int MSGBOX_PARAM_CHKSUM_ERROR = 1705;
constexpr int MSGBOX_PARAM_DATA_NOT_FOUND = 1706;
constexpr int MSGBOX_SINGLE_PARAM_TYPE_ERR = 1707;
constexpr int TTL_PARAM_DATA_ERROR = 1708;

constexpr size_t kMinImageSize = 512;
constexpr size_t kHeaderSize = 32;
constexpr size_t kSlotSize = 32;
constexpr size_t kMaxRecordData = 32767;
constexpr size_t kMinPidReply = 7;
constexpr uint8_t kFill = 0xFF;

const char* const kErrorFileFilter = "Error data file (*.err)";
const char* const kErrorFileWriteText = "[PI] Error data file write error";

// Bytes [at, at + n) of the buffer as text up to the first zero byte, every
// byte complemented first when asked; clipped at the buffer's end.
std::string TextAt(const std::vector<uint8_t>& buf, size_t at, size_t n, bool complemented)
{
    std::string s;
    for (size_t i = at; i < buf.size() && i < at + n; ++i) {
        const uint8_t b = complemented ? static_cast<uint8_t>(~buf[i]) : buf[i];
        if (b == 0)
            break;
        s.push_back(static_cast<char>(b));
    }
    return s;
}

// Bytes one record takes in an image: ID, sum, one or two size bytes, data.
size_t EncodedRecordSize(size_t n)
{
    return 3 + (n > 127 ? 2 : 1) + n;
}

// Writes one record at p (room checked by the caller); returns its length.
size_t EncodeRecord(uint8_t* p, uint16_t id, const std::vector<uint8_t>& data)
{
    const size_t n = data.size();
    WriteBe16(p, id);
    size_t q = 3;
    if (n > 127) {
        p[q++] = static_cast<uint8_t>(((n >> 8) & 0xFF) | 0x80);
        p[q++] = static_cast<uint8_t>(n & 0xFF);
    } else {
        p[q++] = static_cast<uint8_t>(n);
    }
    if (n)
        std::copy(data.begin(), data.end(), p + q);
    uint8_t sum = 0;
    for (size_t i = 0; i < q + n; ++i)
        if (i != 2)
            sum = static_cast<uint8_t>(sum + p[i]);
    p[2] = sum;
    return q + n;
}

// Where a record read from buf at `at` (its ID) ends, and its parts; false
// when the record runs past the end of the buffer.
struct TRecordSpan {
    uint16_t id = 0;
    uint8_t storedSum = 0;
    size_t dataStart = 0;
    size_t dataSize = 0;
    size_t end = 0;
};

bool ReadRecordSpan(const std::vector<uint8_t>& buf, size_t at, TRecordSpan& span)
{
    const size_t size = buf.size();
    if (at + 3 >= size)
        return false;
    span.id = ReadBe16(&buf[at]);
    span.storedSum = buf[at + 2];
    size_t q = at + 3;
    if (buf[q] & 0x80) {
        if (q + 1 >= size)
            return false;
        span.dataSize = static_cast<size_t>(((buf[q] & 0x7F) << 8) | buf[q + 1]);
        q += 2;
    } else {
        span.dataSize = buf[q];
        q += 1;
    }
    if (span.dataSize > size - q)
        return false;
    span.dataStart = q;
    span.end = q + span.dataSize;
    return true;
}

bool SpanSumMatches(const std::vector<uint8_t>& buf, size_t at, const TRecordSpan& span)
{
    uint8_t sum = static_cast<uint8_t>(buf[at] + buf[at + 1]);
    for (size_t i = at + 3; i < span.end; ++i)
        sum = static_cast<uint8_t>(sum + buf[i]);
    return sum == span.storedSum;
}

TParamRecord RecordOf(const std::vector<uint8_t>& buf, const TRecordSpan& span)
{
    TParamRecord r;
    r.ID = span.id;
    r.Data.assign(buf.begin() + static_cast<std::ptrdiff_t>(span.dataStart),
                  buf.begin() + static_cast<std::ptrdiff_t>(span.end));
    return r;
}

}  // namespace ZufParamData

void TZUFParamData::ShowErrorText(const std::string& text)
{
    MsgTitle = GetMessageText(ZufParamData::TTL_PARAM_DATA_ERROR);
    MsgText = text;
    ShowMessageBox(MsgText, MsgTitle, MB_OK | MB_ICONERROR);
}

void TZUFParamData::ShowError(int textId)
{
    ShowErrorText(GetMessageText(textId));
}

std::string TZUFParamData::ErrorDataFileName(const TSystemTime& t, size_t offset)
{
    char name[96];
    std::snprintf(name, sizeof name, "%d-%02d-%02d_%02d-%02d-%02d_%04zX.err", t.year, t.month, t.day, t.hour,
                  t.minute, t.second, offset);
    return name;
}

void TZUFParamData::ReportBadRecord(size_t offset)
{
    MsgFormat = GetMessageText(ZufParamData::MSGBOX_PARAM_CHKSUM_ERROR);
    ShowErrorText(FormatText(MsgFormat, {static_cast<unsigned long long>(offset)}));

    std::string path = ErrorDataFileName(GetLocalSystemTime(), offset);
    if (!AskSaveFile({}, ZufParamData::kErrorFileFilter, path, {}, "err"))
        return;
    if (WriteFileAtomic(path, std::string(Image.begin(), Image.end())) != TWriteResult::Written)
        ShowMessageBox(ZufParamData::kErrorFileWriteText, MsgTitle, MB_OK | MB_ICONERROR);
}

TZUFParamData::TModelTexts TZUFParamData::CurrentModelTexts() const
{
    if (!IniFile)
        return {};
    const TModelData& m = IniFile->CurrentModel;
    return {IniFile->CurrentModelName, m.OsMagic, m.InitMark, m.SystemName};
}

void TZUFParamData::InitHeader(uint32_t imageSize)
{
    InitHeader(imageSize, CurrentModelTexts());
}

bool TZUFParamData::Parse()
{
    return Parse(CurrentModelTexts());
}

void TZUFParamData::InitHeader(uint32_t imageSize, const TModelTexts& model)
{
    ImageSize = imageSize;
    ModelName = model.ModelName;
    OsMagic = model.OsMagic;
    InitMark = model.InitMark;
    SystemName = model.SystemName;
    Version = 1;
    HeaderByte22 = 2;
    HeaderByte23 = 0;
    OptSoftCount = 5;
    OptCounts.assign(5, TOptCount{});
    Records.clear();
}

bool TZUFParamData::Parse(const TModelTexts& model)
{
    const size_t size = Image.size();
    if (size < ZufParamData::kMinImageSize) {
        ShowError(ZufParamData::MSGBOX_BIN_DATA_NOT_FOUND);
        return false;
    }
    Records.clear();

    OsMagic = ZufParamData::TextAt(Image, 0, 4, false);
    if (OsMagic != model.OsMagic) {
        ShowError(ZufParamData::MSGBOX_OS_MAGIC_NOT_ACCORD);
        return false;
    }
    Version = ReadBe32(&Image[4]);
    size_t pos = 8;

    InitMark = ZufParamData::TextAt(Image, pos, model.InitMark.size(), true);
    if (InitMark != model.InitMark) {
        ShowError(ZufParamData::MSGBOX_INIT_MARK_NOT_ACCORD);
        return false;
    }
    pos += model.InitMark.size();

    SystemName = ZufParamData::TextAt(Image, pos, model.SystemName.size(), false);
    if (SystemName != model.SystemName) {
        ShowError(ZufParamData::MSGBOX_SYSTEM_NAME_NOT_ACCORD);
        return false;
    }
    pos += model.SystemName.size() + 1;

    if (pos + 4 > size) {  // only with model texts far longer than any header
        ShowError(ZufParamData::MSGBOX_BIN_DATA_NOT_FOUND);
        return false;
    }
    HeaderByte22 = Image[pos];
    HeaderByte23 = Image[pos + 1];
    OptSoftCount = ReadBe16(&Image[pos + 2]);
    pos += 4;
    pos = pos - (pos % ZufParamData::kSlotSize) + ZufParamData::kSlotSize;

    // A slot table that would run past the image is refused like a zero count.
    const size_t tableSize = 3 * ZufParamData::kSlotSize * OptSoftCount;
    if (OptSoftCount == 0 || tableSize > size - std::min(pos, size)) {
        ShowError(ZufParamData::MSGBOX_OPT_SOFT_CNT_UNJUST);
        return false;
    }
    OptCounts.resize(OptSoftCount);
    for (size_t r = 0; r < 3; ++r) {
        for (size_t i = 0; i < OptSoftCount; ++i) {
            TOptCountItem& item = OptCounts[i].Items[r];
            item.Key = ReadBe16(&Image[pos]);
            item.ValueA = ReadBe32(&Image[pos + 2]);
            item.ValueB = ReadBe32(&Image[pos + 6]);
            pos += ZufParamData::kSlotSize;
        }
    }

    Records.reserve(size / 8);
    while (pos < size) {
        if (Image[pos] == ZufParamData::kFill) {
            ++pos;
            continue;
        }
        // A record cut off by the end of the image is a damaged record, reported
        // and offered for saving like one whose sum differs.
        ZufParamData::TRecordSpan span;
        if (!ZufParamData::ReadRecordSpan(Image, pos, span) || !ZufParamData::SpanSumMatches(Image, pos, span)) {
            ReportBadRecord(pos);
            return false;
        }
        Records.push_back(ZufParamData::RecordOf(Image, span));
        pos = span.end;
    }
    ImageSize = static_cast<uint32_t>(pos);
    return true;
}

bool TZUFParamData::WriteHeaderAndTable(std::vector<uint8_t>& buf) const
{
    const size_t tableEnd = ZufParamData::kHeaderSize + 3 * ZufParamData::kSlotSize * OptSoftCount;
    if (tableEnd > buf.size())
        return false;
    uint8_t* p = buf.data();
    for (size_t i = 0; i < 4 && i < OsMagic.size(); ++i)
        p[i] = static_cast<uint8_t>(OsMagic[i]);
    WriteBe32(p + 4, Version);
    for (size_t i = 0; i < 8 && i < InitMark.size(); ++i)
        p[8 + i] = static_cast<uint8_t>(~static_cast<uint8_t>(InitMark[i]));
    for (size_t i = 0; i < 5 && i < SystemName.size(); ++i)
        p[16 + i] = static_cast<uint8_t>(SystemName[i]);
    p[21] = 0;
    p[22] = HeaderByte22;
    p[23] = HeaderByte23;
    WriteBe16(p + 24, OptSoftCount);
    std::fill(p + 26, p + ZufParamData::kHeaderSize, ZufParamData::kFill);

    size_t pos = ZufParamData::kHeaderSize;
    for (size_t r = 0; r < 3; ++r) {
        for (size_t i = 0; i < OptSoftCount; ++i) {
            const TOptCountItem item = i < OptCounts.size() ? OptCounts[i].Items[r] : TOptCountItem{};
            WriteBe16(p + pos, item.Key);
            WriteBe32(p + pos + 2, item.ValueA);
            WriteBe32(p + pos + 6, item.ValueB);
            std::fill(p + pos + 10, p + pos + ZufParamData::kSlotSize, 0);
            pos += ZufParamData::kSlotSize;
        }
    }
    return true;
}

bool TZUFParamData::BuildImage()
{
    return WriteImage(Records);
}

bool TZUFParamData::BuildImageFromEditList(const std::vector<TEditRow>& rows)
{
    if (ImageSize < ZufParamData::kMinImageSize) {
        ShowError(ZufParamData::MSGBOX_PARAM_DATA_NOT_FOUND);
        return false;
    }
    // Every row is read before anything is written, so a bad text leaves Image.
    TParamRecordList records(rows.size());
    for (size_t k = 0; k < rows.size(); ++k) {
        records[k].ID = static_cast<uint16_t>(StrToInt("0x" + rows[k].IdHex) & 0xFFFF);
        const size_t n = rows[k].DataHex.size() / 2;
        records[k].Data.resize(n);
        if (n)
            HexTextToBytes(records[k].Data.begin(), rows[k].DataHex, static_cast<int>(n));
    }
    return WriteImage(records);
}

bool TZUFParamData::WriteImage(const TParamRecordList& records)
{
    if (ImageSize < ZufParamData::kMinImageSize) {
        ShowError(ZufParamData::MSGBOX_PARAM_DATA_NOT_FOUND);
        return false;
    }
    size_t needed = ZufParamData::kHeaderSize + 3 * ZufParamData::kSlotSize * OptSoftCount;
    for (const TParamRecord& r : records) {
        if (r.Data.size() > ZufParamData::kMaxRecordData) {
            ShowErrorText(PARAM_IMAGE_OVERFLOW_TEXT);
            return false;
        }
        needed += ZufParamData::EncodedRecordSize(r.Data.size());
    }
    if (needed > ImageSize) {
        ShowErrorText(PARAM_IMAGE_OVERFLOW_TEXT);
        return false;
    }
    std::vector<uint8_t> buf(ImageSize, 0);
    WriteHeaderAndTable(buf);
    size_t pos = ZufParamData::kHeaderSize + 3 * ZufParamData::kSlotSize * OptSoftCount;
    for (const TParamRecord& r : records)
        pos += ZufParamData::EncodeRecord(buf.data() + pos, r.ID, r.Data);
    std::fill(buf.begin() + static_cast<std::ptrdiff_t>(pos), buf.end(), ZufParamData::kFill);
    Image.swap(buf);
    return true;
}

TZUFParamData::TRecordIter TZUFParamData::FindRecord(uint16_t id)
{
    return std::find_if(Records.begin(), Records.end(), [id](const TParamRecord& r) { return r.ID == id; });
}

TZUFParamData::TRecordIter TZUFParamData::FindRecordByHexText(const std::string& hex)
{
    const int32_t v = StrToInt("0x" + hex);
    return FindRecord(static_cast<uint16_t>(v & 0xFFFF));
}

int TZUFParamData::GetRecord(uint16_t id, TParamRecord& out) const
{
    for (const TParamRecord& r : Records) {
        if (r.ID == id) {
            out.ID = id;
            out.Data = r.Data;
            return 0;
        }
    }
    return 1;
}

int TZUFParamData::AddRecord(TParamRecordList& list, uint16_t id, std::vector<uint8_t> data)
{
    if (data.empty())
        return 3;
    list.push_back(TParamRecord{id, std::move(data)});
    return 0;
}

int TZUFParamData::ParsePidReply(bool showErrors)
{
    const size_t size = Image.size();
    if (size < ZufParamData::kMinPidReply) {
        if (showErrors)
            ShowError(ZufParamData::MSGBOX_BIN_DATA_NOT_FOUND);
        return -1;
    }
    size_t p = 0;
    while (p < size) {
        const size_t m = p;
        PidTypeByte = Image[m];
        if (PidTypeByte != ZufParamData::kFill) {
            if (showErrors)
                ShowError(ZufParamData::MSGBOX_SINGLE_PARAM_TYPE_ERR);
            return -2;
        }
        const size_t r = m + 2;
        if (r < size && Image[r] == ZufParamData::kFill) {  // filler unit of three bytes
            p = m + 3;
            continue;
        }
        // A record cut off anywhere counts as a damaged record.
        ZufParamData::TRecordSpan span;
        if (r >= size || !ZufParamData::ReadRecordSpan(Image, r, span) || !ZufParamData::SpanSumMatches(Image, r, span)) {
            if (showErrors)
                ReportBadRecord(r);
            return -3;
        }
        Records.push_back(ZufParamData::RecordOf(Image, span));
        p = span.end;
    }
    ImageSize = static_cast<uint32_t>(p);
    return 0;
}

bool TZUFParamData::BuildPidImage()
{
    if (ImageSize < ZufParamData::kMinPidReply) {
        ShowError(ZufParamData::MSGBOX_PARAM_DATA_NOT_FOUND);
        return false;
    }
    size_t needed = 0;
    for (const TParamRecord& r : Records) {
        if (r.Data.size() > ZufParamData::kMaxRecordData) {
            ShowErrorText(PARAM_IMAGE_OVERFLOW_TEXT);
            return false;
        }
        needed += 2 + ZufParamData::EncodedRecordSize(r.Data.size());
    }
    if (needed > ImageSize) {
        ShowErrorText(PARAM_IMAGE_OVERFLOW_TEXT);
        return false;
    }
    std::vector<uint8_t> buf(ImageSize, ZufParamData::kFill);
    size_t q = 0;
    for (const TParamRecord& r : Records) {
        buf[q] = 0x01;
        buf[q + 1] = 0x00;
        q += 2 + ZufParamData::EncodeRecord(buf.data() + q + 2, r.ID, r.Data);
    }
    Image.swap(buf);
    return true;
}

bool TZUFParamData::BuildPidRecordStream(uint16_t id, const std::vector<uint8_t>& data, std::vector<uint8_t>& out)
{
    if (data.empty() || data.size() > 127)
        return false;
    std::vector<uint8_t> stream(2 + ZufParamData::EncodedRecordSize(data.size()));
    stream[0] = 0x01;
    stream[1] = 0x00;
    ZufParamData::EncodeRecord(stream.data() + 2, id, data);
    out.swap(stream);
    return true;
}

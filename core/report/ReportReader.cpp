// The report reader: a plain or scrambled report back into its texts, the
// rebuilt parameter images and the rebuilt error-history image. Every pass
// works on the report text in memory; a plain report is only read, a
// scrambled one never written to disk.
#include "report/TolvLinkage.h"

#include "common/BigEndian.h"
#include "common/ByteConv.h"
#include "common/FileBytes.h"
#include "common/IntegerText.h"
#include "common/Scrambler.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace ReportReader {

// Results of the passes.
constexpr int kPassDone = 1;
constexpr int kBackupFailed = -2;
constexpr int kErrorLogFailed = -3;

// Pieces of at most this many characters, as a line buffer of 1000 reads them.
constexpr size_t kValuePieceSize = 999;
// The largest parameter image a report may declare.
constexpr int64_t kMaxImageSize = 1 << 20;
// The parameter image's fixed part: header and empty slot table.
constexpr size_t kRecordsOffset = 512;
// The largest record the two-byte size form holds.
constexpr int64_t kMaxRecordSize = 0x7FFF;

const std::string kBom = "\xEF\xBB\xBF";

std::string RightTrimmed(std::string text)
{
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32)
        text.pop_back();
    return text;
}

// The text's lines without their line ends (CR LF or LF), a leading
// byte-order mark dropped.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t pos = text.starts_with(kBom) ? kBom.size() : 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        pos = end + 1;
    }
    return lines;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// A whole decimal number of at most nine digits with an optional sign; blanks
// may stand before it, as the system's number reading skips them.
std::optional<int64_t> Decimal(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    if (i == text.size() || text.size() - i > 9)
        return std::nullopt;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

// "key,value" -> value when the key matches exactly.
std::optional<std::string> KeyValue(const std::string& line, const std::string& key)
{
    const size_t comma = line.find(',');
    if (comma == std::string::npos || line.compare(0, comma, key) != 0 || comma != key.size())
        return std::nullopt;
    return line.substr(comma + 1);
}

// The image size on the line after "[Backup Parameter]": "Size", a comma and
// the number, blanks allowed before it. column is set after the number: a
// record may follow it on the same line.
std::optional<int64_t> SizeLine(const std::string& line, size_t& column)
{
    const auto value = KeyValue(line, "Size");
    if (!value)
        return std::nullopt;
    const size_t begin = line.size() - value->size();
    size_t end = begin;
    while (end < line.size() && IsBlank(line[end]))
        ++end;
    while (end < line.size() && static_cast<unsigned char>(line[end]) > 32)
        ++end;
    column = end;
    return Decimal(line.substr(begin, end - begin));
}

// The fixed part of a rebuilt parameter image of size bytes (size >= 512).
std::vector<uint8_t> EmptyParamImage(size_t size)
{
    std::vector<uint8_t> image(size, 0xFF);
    std::memcpy(image.data(), "josL", 4);
    WriteBe32(&image[4], 1);
    const char* magic = "OrvikNvm";
    for (size_t i = 0; i < 8; ++i)
        image[8 + i] = static_cast<uint8_t>(~static_cast<uint8_t>(magic[i]));
    std::memcpy(&image[16], "QUILN", 5);
    image[21] = 0x00;
    image[22] = 0x02;
    image[23] = 0x00;
    WriteBe16(&image[24], 5);
    std::fill(image.begin() + 32, image.begin() + kRecordsOffset, 0);
    return image;
}

// Reads the record rows of one backup section from line index `line`, column
// `column` on: "id,size,0xDATA" items separated by white space. Stops at the
// first item that is not a record (normally the next section line), leaving
// `line` at it. False for a record that breaks the writer's form or does not
// fit.
class TRecordReader {
public:
    TRecordReader(const std::vector<std::string>& lines, size_t& line, size_t column)
        : lines_(lines), line_(line), column_(column)
    {
    }

    // Appends the records to image from offset on; count is how many.
    bool Read(std::vector<uint8_t>* image, size_t& offset, int& count)
    {
        count = 0;
        for (;;) {
            SkipBlank();
            if (line_ >= lines_.size())
                return true;
            std::string id, size, data;
            const size_t startLine = line_, startColumn = column_;
            std::optional<int64_t> idValue, sizeValue;
            if (Field(id, ',') && Field(size, ',') && Token(data)) {
                idValue = Decimal(id);
                sizeValue = Decimal(size);
            }
            if (!idValue || !sizeValue) {
                // Not a record: the next section line, or the rest of a line.
                line_ = startLine + (startColumn != 0 ? 1 : 0);
                column_ = 0;
                return true;
            }
            if (*idValue < 0 || *idValue > 0xFFFF || *sizeValue < 0 || *sizeValue > kMaxRecordSize ||
                !Append(image, offset, static_cast<uint16_t>(*idValue), static_cast<size_t>(*sizeValue), data))
                return false;
            ++count;
        }
    }

private:
    void SkipBlank()
    {
        while (line_ < lines_.size()) {
            const std::string& l = lines_[line_];
            while (column_ < l.size() && static_cast<unsigned char>(l[column_]) <= 32)
                ++column_;
            if (column_ < l.size())
                return;
            ++line_;
            column_ = 0;
        }
    }

    // Characters up to the separator on the current line, which is passed.
    bool Field(std::string& out, char separator)
    {
        if (line_ >= lines_.size())
            return false;
        const std::string& l = lines_[line_];
        const size_t end = l.find(separator, column_);
        if (end == std::string::npos)
            return false;
        out = l.substr(column_, end - column_);
        column_ = end + 1;
        return true;
    }

    // The data token, after any blanks on its line.
    bool Token(std::string& out)
    {
        const std::string& l = lines_[line_];
        while (column_ < l.size() && IsBlank(l[column_]))
            ++column_;
        size_t end = column_;
        while (end < l.size() && static_cast<unsigned char>(l[end]) > 32)
            ++end;
        out = l.substr(column_, end - column_);
        column_ = end;
        return true;
    }

    static bool Append(std::vector<uint8_t>* image, size_t& offset, uint16_t id, size_t size,
                       const std::string& token)
    {
        if (token.size() != 2 + 2 * size || token[0] != '0' || (token[1] != 'x' && token[1] != 'X'))
            return false;
        std::vector<uint8_t> record(2);
        WriteBe16(record.data(), id);
        record.push_back(0);  // sum, set below
        if (size < 128) {
            record.push_back(static_cast<uint8_t>(size));
        } else {
            record.push_back(static_cast<uint8_t>(0x80 | (size >> 8)));
            record.push_back(static_cast<uint8_t>(size & 0xFF));
        }
        for (size_t i = 0; i < size; ++i) {
            const int high = HexDigitValue(token[2 + 2 * i]);
            const int low = HexDigitValue(token[3 + 2 * i]);
            if (high < 0 || low < 0)
                return false;
            record.push_back(static_cast<uint8_t>(high << 4 | low));
        }
        uint8_t sum = 0;
        for (size_t i = 0; i < record.size(); ++i)
            if (i != 2)
                sum = static_cast<uint8_t>(sum + record[i]);
        record[2] = sum;
        if (!image || offset > image->size() || record.size() > image->size() - offset)
            return false;
        std::copy(record.begin(), record.end(), image->begin() + static_cast<std::ptrdiff_t>(offset));
        offset += record.size();
        return true;
    }

    const std::vector<std::string>& lines_;
    size_t& line_;
    size_t column_ = 0;
};

// Bytes of a hexadecimal field through the shared conversion, which reads
// only the field's last 2n characters; false for a character among them that
// is not a hexadecimal digit.
bool HexField(std::vector<uint8_t>& image, const std::string& text, int n)
{
    const size_t at = image.size();
    image.resize(at + static_cast<size_t>(n));
    try {
        return HexTextToBytes(image.begin() + static_cast<std::ptrdiff_t>(at), text, n);
    } catch (const std::exception&) {
        return false;
    }
}

// The text without its first two characters ("0x").
std::string AfterPrefix(const std::string& text)
{
    return text.size() > 2 ? text.substr(2) : std::string();
}

std::vector<std::string> Split(const std::string& line)
{
    std::vector<std::string> fields;
    size_t pos = 0;
    for (;;) {
        const size_t comma = line.find(',', pos);
        fields.push_back(line.substr(pos, comma - pos));
        if (comma == std::string::npos)
            return fields;
        pos = comma + 1;
    }
}

}  // namespace ReportReader

int ReportValueInText(const std::string& text, const std::string& section, std::string& value,
                      const std::string& key)
{
    bool inSection = false;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        end = end == std::string::npos ? text.size() : end + 1;
        // A long line is read as several pieces.
        for (size_t piece = pos; piece < end; piece += ReportReader::kValuePieceSize) {
            const std::string line = text.substr(piece, std::min(ReportReader::kValuePieceSize, end - piece));
            if (!inSection) {
                inSection = line.find(section) != std::string::npos;
            } else if (line.starts_with(key)) {
                value = line.size() > key.size() ? line.substr(key.size() + 1) : std::string();
                return 1;
            }
        }
        pos = end;
    }
    return -2;
}

int TTolvLinkage::ReadReportValue(const std::string& path, const std::string& section, std::string& value,
                                  const std::string& key)
{
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(path, bytes))
        return -1;
    return ReportValueInText(std::string(bytes.begin(), bytes.end()), section, value, key);
}

int TTolvLinkage::ReadReport(const std::string& path, picsv_data_struct& data)
{
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(path, bytes)) {
        ReadReportHeader({}, data);
        return ReportReader::kBackupFailed;
    }
    return ReadReportText(std::string(bytes.begin(), bytes.end()), data);
}

int TTolvLinkage::ReadReportText(const std::string& text, picsv_data_struct& data)
{
    if (ReadReportHeader(text, data) != ReportReader::kPassDone)
        return -1;
    if (ReadBackupParameters(text, data) != ReportReader::kPassDone)
        return ReportReader::kBackupFailed;
    if (ReadErrorLog(text, data) != ReportReader::kPassDone)
        return ReportReader::kErrorLogFailed;
    return ReportReader::kPassDone;
}

int TTolvLinkage::ReadPieFile(picsv_data_struct& data, std::vector<uint8_t> reportBytes)
{
    if (reportBytes.size() < kScrambleMixSize)
        return -1;
    const std::vector<uint8_t> key(reportBytes.begin(), reportBytes.begin() + kScrambleMixSize);
    reportBytes.erase(reportBytes.begin(), reportBytes.begin() + kScrambleMixSize);
    UnscrambleFileData(key, reportBytes);
    return ReadReportText(std::string(reportBytes.begin(), reportBytes.end()), data) == ReportReader::kPassDone ? 1 : -1;
}

int TTolvLinkage::ReadReportHeader(const std::string& text, picsv_data_struct& data)
{
    data.header = {};
    data.osinfo = {};
    data.prtinfo = {};
    std::string v;
    if (ReportValueInText(text, "[Header]", v, "Support tool version") == 1) {
        const size_t comma = v.find(',');
        if (v.find("ZHX") != std::string::npos) {
            data.header.support_tool = "Holtmerax";
            data.header.support_tool_version = comma == 3 ? ReportReader::RightTrimmed(v.substr(4)) : "unknown";
        } else if (comma == std::string::npos) {
            data.header.support_tool = ReportReader::RightTrimmed(v);
        } else {
            data.header.support_tool = v.substr(0, comma);
            data.header.support_tool_version = ReportReader::RightTrimmed(v.substr(comma + 1));
        }
    }
    v.clear();
    if (ReportValueInText(text, "[Header]", v, "Account / Action tag / File generate date") == 1) {
        const size_t first = v.find(',');
        const size_t second = first == std::string::npos ? first : v.find(',', first + 1);
        data.header.account = v.substr(0, first);
        if (first != std::string::npos)
            data.header.action_tag = v.substr(first + 1, second - first - 1);
        data.header.file_generate_date =
            second == std::string::npos ? std::string() : ReportReader::RightTrimmed(v.substr(second + 1));
        if (first == std::string::npos)
            data.header.account = ReportReader::RightTrimmed(data.header.account);
        else if (second == std::string::npos)
            data.header.action_tag = ReportReader::RightTrimmed(data.header.action_tag);
    }
    struct TKey {
        const char* section;
        const char* key;
        std::string* field;
    };
    const TKey keys[] = {
        {"[OS Info]", "Product name", &data.osinfo.product_name},
        {"[OS Info]", "CSD version", &data.osinfo.csd_version},
        {"[Printer Info]", "Machine name", &data.prtinfo.machine_name},
        {"[Printer Info]", "Serial number", &data.prtinfo.serial_number},
        {"[Printer Info]", "Select model", &data.prtinfo.select_model},
        {"[Printer Info]", "Module id", &data.prtinfo.module_id},
        {"[Printer Info]", "Mac address", &data.prtinfo.mac_address},
        {"[Printer Info]", "Main F/W Version", &data.prtinfo.main_fw_version},
        {"[Printer Info]", "Hcnt F/W Version", &data.prtinfo.hcnt_fw_version},
        {"[Printer Info]", "Inst F/W Version", &data.prtinfo.inst_fw_version},
    };
    for (const TKey& k : keys) {
        std::string value;
        if (ReportValueInText(text, k.section, value, k.key) == 1)
            *k.field = ReportReader::RightTrimmed(value);
    }
    return ReportReader::kPassDone;
}

int TTolvLinkage::ReadBackupParameters(const std::string& text, picsv_data_struct& data)
{
    const std::vector<std::string> lines = ReportReader::Lines(text);
    bool seen = false;
    std::optional<int64_t> size;
    size_t i = 0;
    while (i < lines.size()) {
        const bool backup = lines[i].starts_with("[Backup Parameter]");
        const bool temporary = lines[i].starts_with("[WYK Tmp Backup Parameter]");
        ++i;
        if (!backup && !temporary)
            continue;
        size_t column = 0;
        if (backup) {
            seen = true;
            size = i < lines.size() ? ReportReader::SizeLine(lines[i], column) : std::nullopt;
            if (!size || *size < static_cast<int64_t>(ReportReader::kRecordsOffset) || *size > ReportReader::kMaxImageSize)
                return ReportReader::kBackupFailed;
        }
        std::vector<uint8_t> image;
        if (size)
            image = ReportReader::EmptyParamImage(static_cast<size_t>(*size));
        size_t offset = ReportReader::kRecordsOffset;
        int count = 0;
        ReportReader::TRecordReader records(lines, i, column);
        if (!records.Read(size ? &image : nullptr, offset, count))
            return ReportReader::kBackupFailed;
        if (backup) {
            data.bkupprm.size = static_cast<int32_t>(*size);
            data.bkupprm.image = std::move(image);
        } else if (count > 0) {
            data.tmpprm.image = std::move(image);
        }
    }
    return seen ? ReportReader::kPassDone : ReportReader::kBackupFailed;
}

int TTolvLinkage::ReadErrorLog(const std::string& text, picsv_data_struct& data)
{
    const std::vector<std::string> lines = ReportReader::Lines(text);
    std::optional<std::string> moduleId;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].starts_with("[Printer Info]")) {
            for (++i;; ++i) {
                if (i >= lines.size() || lines[i].starts_with("[Backup Parameter]"))
                    return ReportReader::kErrorLogFailed;
                const std::vector<std::string> fields = ReportReader::Split(lines[i]);
                if (fields.size() >= 2 && fields[0] == "Module id") {
                    moduleId = fields[1];
                    break;
                }
            }
            continue;
        }
        if (!lines[i].starts_with("[Error Log]"))
            continue;
        const auto value = i + 1 < lines.size() ? ReportReader::KeyValue(lines[i + 1], "Format version") : std::nullopt;
        const auto version = value ? ReportReader::Decimal(ReportReader::RightTrimmed(*value)) : std::nullopt;
        if (!version || (*version != 1 && *version != 2) || !moduleId)
            return ReportReader::kErrorLogFailed;
        std::vector<uint8_t> image;
        if (!ReportReader::HexField(image, ReportReader::AfterPrefix(ReportReader::RightTrimmed(*moduleId)), 4))
            return ReportReader::kErrorLogFailed;
        image.insert(image.end(), {0x31, 0x28, 0x00, static_cast<uint8_t>(*version), 0xFF, 0xFF, 0xFF, 0xFF});
        for (i += 2; i < lines.size() && !lines[i].starts_with("[Monitoring Info]"); ++i) {
            const std::vector<std::string> fields = ReportReader::Split(lines[i]);
            if (*version == 1) {
                const std::string entry = ReportReader::AfterPrefix(ReportReader::RightTrimmed(fields[0]));
                if (entry.empty())
                    break;
                if (!ReportReader::HexField(image, entry, 2))
                    return ReportReader::kErrorLogFailed;
            } else {
                if (fields.size() < 3)
                    break;
                if (!ReportReader::HexField(image, ReportReader::AfterPrefix(fields[0]), 2) ||
                    !ReportReader::HexField(image, ReportReader::AfterPrefix(fields[1]), 2) ||
                    !ReportReader::HexField(image, ReportReader::AfterPrefix(ReportReader::RightTrimmed(fields[2])), 4))
                    return ReportReader::kErrorLogFailed;
            }
        }
        data.errlog.format_version = static_cast<int32_t>(*version);
        data.errlog.image = std::move(image);
        return ReportReader::kPassDone;
    }
    return ReportReader::kErrorLogFailed;
}

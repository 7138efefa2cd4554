/*
 * Keeps a printer's state in a folder and a few session fields, and answers named reads and writes
 * from them. Read and Written hold the one mutex for the whole request, and the private helpers
 * rely on that instead of locking. Parameters are not cached: single-record requests load
 * param.prm, parse it and, for a write, build it again. A write session runs through SA_Key,
 * param.prm, SB_Key and SC_Key in that order.
 */
#include "PrinterBehaviour.h"

#include "StatusReportMotion.h"

#include "common/BigEndian.h"
#include "common/FileBytes.h"
#include "param/ZufParamData.h"

#include <algorithm>
#include <cctype>

namespace {

// Every model's parameter image carries the same header texts.
TZUFParamData::TModelTexts ImageTexts()
{
    return {"", "josL", "OrvikNvm", "QUILN"};
}

}  // namespace

TPrinterBehaviour::TPrinterBehaviour(std::filesystem::path folder) : folder_(std::move(folder))
{
}

void TPrinterBehaviour::SetOptions(const TPrinterOptions& options)
{
    std::lock_guard lock(mutex_);
    options_ = options;
}

std::vector<std::string> TPrinterBehaviour::Log() const
{
    std::lock_guard lock(mutex_);
    return log_;
}

uint32_t TPrinterBehaviour::PrinterSum() const
{
    std::lock_guard lock(mutex_);
    return printerSum_;
}

// Counts the SC_Key answers given so far; it does not tell which verdict they carried.
int TPrinterBehaviour::Verdicts() const
{
    std::lock_guard lock(mutex_);
    return verdicts_;
}

// Takes exactly four digits or capital letters A to F before ".pid", so "0A1F.pid" gives 0x0A1F
// and "0a1f.pid" is no match. Checking the characters first means std::stoul cannot throw.
bool TPrinterBehaviour::PidFileId(const std::string& name, uint16_t& id)
{
    if (name.size() != 8 || name.compare(4, 4, ".pid") != 0)
        return false;
    for (size_t i = 0; i < 4; ++i) {
        const char c = name[i];
        if (!std::isdigit(static_cast<unsigned char>(c)) && !(c >= 'A' && c <= 'F'))
            return false;
    }
    id = static_cast<uint16_t>(std::stoul(name.substr(0, 4), nullptr, 16));
    return true;
}

// The check byte at index 4 is the 8-bit sum of ID, size and data, without the two leading bytes
// and itself. ID 0x1234 with the single data byte 01 gives 12+34+01+01 = 48 hex. A size of 300
// (0x012C) is stored as 81 2C.
std::vector<uint8_t> TPrinterBehaviour::PidReply(uint16_t id, const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> out = {0xFF, 0x00, static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id), 0};
    if (data.size() < 128) {
        out.push_back(static_cast<uint8_t>(data.size()));
    } else {
        out.push_back(static_cast<uint8_t>(0x80 | (data.size() >> 8)));
        out.push_back(static_cast<uint8_t>(data.size()));
    }
    out.insert(out.end(), data.begin(), data.end());
    uint8_t sum = 0;
    for (size_t i = 2; i < out.size(); ++i)
        if (i != 4)
            sum = static_cast<uint8_t>(sum + out[i]);
    out[4] = sum;
    return out;
}

bool TPrinterBehaviour::ReadFolderFile(const std::string& name, std::vector<uint8_t>& bytes) const
{
    return ReadFileBytes(folder_ / name, bytes);
}

void TPrinterBehaviour::WriteFolderFile(const std::string& name, const std::vector<uint8_t>& bytes) const
{
    WriteFileBytes(folder_ / name, bytes);
}

bool TPrinterBehaviour::RecordFromParams(uint16_t id, std::vector<uint8_t>& data) const
{
    TZUFParamData set;
    if (!ReadFolderFile("param.prm", set.Image) || !set.Parse(ImageTexts()))
        return false;
    TParamRecord record;
    if (set.GetRecord(id, record) != 0)
        return false;
    data = record.Data;
    return true;
}

// A stream that fails a check is dropped without a word to the sender. For example, 01 00 12 34 48
// 01 01 passes: size 1 plus 6 is its length of 7, and the sum is 48 hex.
void TPrinterBehaviour::PutRecord(const std::vector<uint8_t>& stream)
{
    // 01 00, ID, check byte, size, data: one record of 1 to 127 bytes.
    if (stream.size() < 7 || stream[0] != 0x01 || stream[5] == 0 || stream[5] >= 128 ||
        stream.size() != size_t{stream[5]} + 6)
        return;
    uint8_t sum = 0;
    for (size_t i = 2; i < stream.size(); ++i)
        if (i != 4)
            sum = static_cast<uint8_t>(sum + stream[i]);
    if (sum != stream[4])
        return;
    const uint16_t id = static_cast<uint16_t>((stream[2] << 8) | stream[3]);
    TZUFParamData set;
    if (!ReadFolderFile("param.prm", set.Image) || !set.Parse(ImageTexts()))
        return;
    std::vector<uint8_t> data(stream.begin() + 6, stream.end());
    auto it = set.FindRecord(id);
    if (it != set.Records.end())
        it->Data = std::move(data);
    else
        set.Records.push_back({id, std::move(data)});
    // The file is replaced only when the image could be built; otherwise the old one stays.
    if (set.BuildImage())
        WriteFolderFile("param.prm", set.Image);
}

bool TPrinterBehaviour::Read(const std::string& name, std::vector<uint8_t>& bytes)
{
    std::lock_guard lock(mutex_);
    // Logged before the outcome is known, so a read that returns false appears as well.
    log_.push_back("R " + name);
    if (name == "SA_Key") {
        // Reading SA_Key again restarts the session: a sum sent earlier no longer counts.
        sessionOpen_ = true;
        sumArrived_ = false;
        printerSum_ = 0;
        if (!ReadFolderFile(name, bytes))
            bytes = {'O', 'K'};
        return true;
    }
    if (name == "S_Key") {
        if (!ReadFolderFile(name, bytes))
            bytes = {'O', 'K'};
        return true;
    }
    if (name == "SC_Key") {
        // Needs an open session and a sum received since SA_Key. The answer closes the session, so
        // a second SC_Key read fails until SA_Key is read again.
        if (!sessionOpen_ || !sumArrived_)
            return false;
        sessionOpen_ = false;
        ++verdicts_;
        const uint32_t verdict = printerSum_ == toolSum_ ? 0 : 1;
        bytes = Be32Bytes(verdict);
        bytes.resize(options_.verdictBytes, 0);
        return true;
    }
    // Folder files come first, so a stored .pid file hides the record in param.prm.
    if (ReadFolderFile(name, bytes)) {
        if (name == "Sys.rpt" && options_.moveStatusReport)
            bytes = MovedStatusReport(bytes, statusReads_++);
        return true;
    }
    uint16_t id = 0;
    std::vector<uint8_t> data;
    if (options_.servePidFiles && PidFileId(name, id) && RecordFromParams(id, data)) {
        bytes = PidReply(id, data);
        return true;
    }
    return false;
}

void TPrinterBehaviour::Written(const std::string& name, const std::vector<uint8_t>& bytes)
{
    std::lock_guard lock(mutex_);
    log_.push_back("W " + name);
    uint16_t id = 0;
    if (name == "SB_Key") {
        if (bytes.size() >= 4) {
            toolSum_ = ReadBe32(bytes.data());
            sumArrived_ = true;
        }
        WriteFolderFile(name, bytes);
        return;
    }
    // Single records return here: they go into param.prm, not into a file of their own, and leave
    // the session sum alone.
    if (PidFileId(name, id)) {
        PutRecord(bytes);
        return;
    }
    if (name == "param.prm" && sessionOpen_) {
        // The sum runs over all param.prm writes of the session and wraps at 32 bits; the bytes FF
        // 01 add 256.
        for (uint8_t b : bytes)
            printerSum_ += b;
        if (options_.miscountSum)
            ++printerSum_;
    }
    WriteFolderFile(name, bytes);
}

// A report host with fixed answers and the printer record and parameter sets
// the report tests write and read back.
#pragma once

#include "param/ZufParamData.h"
#include "common/Scrambler.h"
#include "report/AcsBinaryRecord.h"
#include "report/ReportHost.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TFixedOsInfo : public TOsInfoSource {
public:
    void GetOsInfo(std::string& productName, std::string& csdVersion) override
    {
        productName = product;
        csdVersion = csd;
    }
    std::string product = "Debian GNU/Linux 12 (bookworm)";
    std::string csd = "6.1.0-18-amd64";
};

class TFixedReportHost : public TReportHost {
public:
    std::string MemberLoginId() override { return loginId; }
    std::string CurrentModelName() override { return modelName; }
    std::vector<uint8_t> InstalledFwVersion() override { return installed; }
    std::string BackupFolder() override { return folder; }
    TZUFParamData* TemporaryParamSet() override { return temporary; }
    TSystemTime LocalTime() override { return time; }
    TOsInfoSource& OsInfo() override { return os; }
    bool ReadReportFile(const std::string& path, std::vector<uint8_t>& bytes) override
    {
        return readBack ? readBack(path, bytes) : TReportHost::ReadReportFile(path, bytes);
    }

    std::string loginId = "engineer01";
    std::string modelName = "KX-4712";
    std::vector<uint8_t> installed = {'1', '1', '0'};
    std::string folder;
    TZUFParamData* temporary = nullptr;
    TSystemTime time{2024, 1, 5, 5, 9, 30, 7, 0};
    TFixedOsInfo os;
    std::function<bool(const std::string&, std::vector<uint8_t>&)> readBack;
};

inline std::vector<uint8_t> TextBytes(const std::string& text, size_t size = 0)
{
    std::vector<uint8_t> bytes(text.begin(), text.end());
    if (bytes.size() < size)
        bytes.resize(size, 0);
    return bytes;
}

// A printer record as the gathering fills it for a KX-4712.
inline acs_binary_record SampleRecord()
{
    acs_binary_record r;
    r.serial_number = TextBytes("XQ7C123456", 12);
    r.selected_model = TextBytes("KX-4712", 16);
    r.mac_address = {0x00, 0x80, 0x92, 0x1A, 0x2B, 0x3C};
    r.module_id = {0x10, 0x00, 0x10, 0x02};
    r.main_fw_version = TextBytes("1.23", 5);
    r.hcnt_fw_version = TextBytes("0.45", 5);
    r.alt_hcnt_fw_version = std::vector<uint8_t>(5, 0xFF);
    r.tool_version = TextBytes("6071");
    return r;
}

// A parameter set with an image of size bytes and the records in its list.
inline TZUFParamData SampleSet(const TParamRecordList& records, size_t size)
{
    TZUFParamData set;
    set.Image.assign(size, 0xFF);
    set.Records = records;
    return set;
}

// A scrambled piece as stored (4-byte scramble value, then the block) unscrambled.
inline std::vector<uint8_t> UnscrambledPart(const std::vector<uint8_t>& stored)
{
    std::vector<uint8_t> mix(stored.begin(), stored.begin() + 4);
    std::vector<uint8_t> data(stored.begin() + 4, stored.end());
    UnscrambleFileData(mix, data);
    return data;
}

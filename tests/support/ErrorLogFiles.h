// Files the error-history page opens, for tests: error-log files (".hst"),
// printer-information reports (".csv", ".pie") and remote-diagnosis packages
// (".rdi"), made with the program's own report writer and package builder.
#pragma once

#include "common/BigEndian.h"
#include "common/Scrambler.h"
#include "param/ZufParamData.h"
#include "report/RdiPackage.h"
#include "report/TolvLinkage.h"
#include "ErrorLogBuilder.h"
#include "support/ReportFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

inline constexpr uint32_t kKx4712 = 0x10001002;  // the module ID of a KX-4712

inline std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// An error-log file: the module ID, then the image.
inline std::vector<uint8_t> HstFile(uint32_t moduleId, const std::vector<uint8_t>& image)
{
    return Concat(Be32Bytes(moduleId), image);
}

// A parameter image holding the serial-number record.
inline std::vector<uint8_t> ParamImageOf(const std::string& serial, uint32_t size = 4096)
{
    TZUFParamData set;
    set.InitHeader(size, {"", "josL", "OrvikNvm", "QUILN"});
    std::vector<uint8_t> data(serial.begin(), serial.end());
    data.resize(12, 0);
    set.Records = {{5, data}};
    EXPECT_TRUE(set.BuildImage());
    return set.Image;
}

// What a report is made of; the writer's defaults give a KX-4712's report.
struct TReportSpec {
    std::string Tag = "WYK_AC_010";
    std::string Date = "2024/01/05 09:30:07";
    std::string Account = "engineer01";
    std::string InstallVersion = "110";  // digits as the printer keeps them; empty: no such line
    std::string Serial = "XQ7C123456";
    uint32_t ModuleId = kKx4712;
    std::vector<uint8_t> Log = ErrorLogV1({0x0010, 0x0041});
};

inline std::vector<uint8_t> ReportText(const TReportSpec& spec)
{
    TFixedReportHost host;
    host.loginId = spec.Account;
    host.installed.assign(spec.InstallVersion.begin(), spec.InstallVersion.end());
    TTolvLinkage writer(&host);
    TZUFParamData current;
    current.Image = ParamImageOf(spec.Serial);
    std::vector<uint8_t> serial(spec.Serial.begin(), spec.Serial.end());
    serial.resize(12, 0);
    current.Records = {{5, serial}};
    acs_binary_record record = SampleRecord();
    record.serial_number = TextBytes(spec.Serial, 12);
    record.module_id = Be32Bytes(spec.ModuleId);
    std::string text;
    EXPECT_TRUE(writer.BuildReportText(text, spec.Date, spec.Tag, &current, nullptr, record, spec.Log));
    // A report without the install version has no such line.
    if (spec.InstallVersion.empty()) {
        const size_t at = text.find("Inst F/W Version,");
        if (at != std::string::npos)
            text.erase(at, text.find('\n', at) + 1 - at);
    }
    // The writer never leaves the account empty; a report of another tool may.
    if (spec.Account.empty()) {
        const std::string key = "Account / Action tag / File generate date,unknown,";
        text.replace(text.find(key), key.size(), "Account / Action tag / File generate date,,");
    }
    return {text.begin(), text.end()};
}

// The error-log image that the reader rebuilds from the default report.
inline std::vector<uint8_t> ReportLog()
{
    return ErrorLogV1({0x0010, 0x0041});
}

inline std::vector<uint8_t> PieFile(const std::vector<uint8_t>& plain)
{
    const std::vector<uint8_t> key = {9, 8, 7, 6};
    std::vector<uint8_t> data = plain;
    ScrambleFileData(key, data);
    return Concat(key, data);
}

// A package of this program holding the report; creator patches its creator kind.
inline std::vector<uint8_t> RdiFile(const std::vector<uint8_t>& plain, int creator = kRdiCreatorThisProgram)
{
    TRdiPackageContent content;
    content.Year = 2024;
    content.Month = 2;
    content.Day = 9;
    content.Hour = 8;
    content.Minute = 7;
    content.Second = 6;
    content.ToolVersion = "6071";
    content.SerialNo = "XQ7C123456";
    content.MainFwVersion = "1.23";
    content.HcntFwVersion = "0.45";
    content.Report = plain;
    std::vector<uint8_t> bytes = AssembleRdiPackage(content, [n = uint32_t{0}]() mutable { return n++; });
    bytes[8] = static_cast<uint8_t>(creator);
    bytes[kRdiSumOffset] = RdiByteSum(bytes);
    return bytes;
}


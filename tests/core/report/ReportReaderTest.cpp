#include "report/TolvLinkage.h"

#include "common/Scrambler.h"
#include "param/ZufParamData.h"
#include "support/MessageIds.h"
#include "support/ReportFixture.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "support/TestBytes.h"

#include <gtest/gtest.h>

namespace ReportReaderTest {

using TBytes = std::vector<uint8_t>;

const std::string kFixedHeader =
    "[Header]\r\nSupport tool version,WYK,6.0.7.1\r\n"
    "Account / Action tag / File generate date,unknown,WYK_AC_000,2024/01/05 09:30:07\r\n"
    "[Printer Info]\r\nSerial number,XQ7C123456\r\nModule id,0x0A0B0C0D\r\n";

// The fixed part of a rebuilt parameter image of size bytes.
TBytes ImageHead(size_t size)
{
    TBytes image(size, 0xFF);
    const TBytes head = {'j', 'o', 's', 'L', 0, 0, 0, 1};
    std::copy(head.begin(), head.end(), image.begin());
    const std::string magic = "OrvikNvm";
    for (size_t i = 0; i < 8; ++i)
        image[8 + i] = static_cast<uint8_t>(~magic[i]);
    const TBytes tail = {'Q', 'U', 'I', 'L', 'N', 0x00, 0x02, 0x00, 0x00, 0x05};
    std::copy(tail.begin(), tail.end(), image.begin() + 16);
    std::fill(image.begin() + 32, image.begin() + 512, 0);
    return image;
}

std::string ZeroHex(size_t n)
{
    return "0x" + std::string(2 * n, '0');
}

class ReportReader : public ::testing::Test {
protected:
    int Read(const std::string& body, picsv_data_struct& data)
    {
        return report.ReadReportText(kFixedHeader + body, data);
    }

    TMessageIds ids;
    TScriptedPrompt prompt;
    TFixedReportHost host;
    TTolvLinkage report{&host};
};

TEST_F(ReportReader, RoundTripOfAWrittenReport)
{
    TZUFParamData current;
    current.InitHeader(2048, {"", "josL", "OrvikNvm", "QUILN"});
    current.Records = {{5, TextBytes("XQ7C123456", 12)}, {0x36, {0, 0, 0, 2}}, {300, TBytes(200, 0x11)}};
    ASSERT_TRUE(current.BuildImage());
    TZUFParamData temporary = SampleSet({{700, {0xAB}}}, 0);
    const TBytes history = {0x31, 0x28, 0x00, 0x01, 0xAA, 0xBB, 0xCC, 0xDD, 0x12, 0x34, 0xFF, 0xFF};
    std::string text;
    ASSERT_TRUE(report.BuildReportText(text, "2024/01/05 09:30:07", "WYK_AC_017", &current, &temporary,
                                       SampleRecord(), history));
    for (const bool lf : {false, true}) {
        std::string input = text;
        if (lf)
            for (size_t p; (p = input.find("\r\n")) != std::string::npos;)
                input.erase(p, 1);
        picsv_data_struct data;
        ASSERT_EQ(report.ReadReportText(input, data), 1);
        EXPECT_EQ(data.header.support_tool, "WYK");
        EXPECT_EQ(data.header.support_tool_version, "6.0.7.1");
        EXPECT_EQ(data.header.account, "engineer01");
        EXPECT_EQ(data.header.action_tag, "WYK_AC_017");
        EXPECT_EQ(data.header.file_generate_date, "2024/01/05 09:30:07");
        EXPECT_EQ(data.osinfo.product_name, "Debian GNU/Linux 12 (bookworm)");
        EXPECT_EQ(data.prtinfo.machine_name, "KX-4712K1");
        EXPECT_EQ(data.prtinfo.serial_number, "XQ7C123456");
        EXPECT_EQ(data.prtinfo.module_id, "0x10001002");
        EXPECT_EQ(data.prtinfo.mac_address, "00:80:92:1A:2B:3C");
        EXPECT_EQ(data.prtinfo.hcnt_fw_version, "0.45");
        EXPECT_EQ(data.prtinfo.inst_fw_version, "");
        ASSERT_EQ(data.bkupprm.size, 2048);
        TZUFParamData back;
        back.Image = data.bkupprm.image;
        ASSERT_TRUE(back.Parse({"", "josL", "OrvikNvm", "QUILN"}));
        ASSERT_EQ(back.Records.size(), current.Records.size());
        for (size_t i = 0; i < back.Records.size(); ++i) {
            EXPECT_EQ(back.Records[i].ID, current.Records[i].ID);
            EXPECT_EQ(back.Records[i].Data, current.Records[i].Data);
        }
        EXPECT_EQ(data.errlog.format_version, 1);
        EXPECT_EQ(data.errlog.image,
                  (TBytes{0x10, 0x00, 0x10, 0x02, 0x31, 0x28, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x12, 0x34, 0xFF, 0xFF}));
        ASSERT_EQ(data.tmpprm.image.size(), 2048u);
        EXPECT_EQ(TBytes(data.tmpprm.image.begin() + 512, data.tmpprm.image.begin() + 518),
                  (TBytes{0x02, 0xBC, 0x6A, 0x01, 0xAB, 0xFF}));
    }
    EXPECT_TRUE(prompt.Texts().empty());
}

TEST_F(ReportReader, WorkedExamples)
{
    // Records at 512 and 518, 0xFF from 723.
    picsv_data_struct data;
    ASSERT_EQ(Read("[Backup Parameter]\r\nSize,1024\r\n5,2,0xABCD\r\n300,200," + ZeroHex(200) +
                       "\r\n[Error Log]\r\nFormat version,1\r\n0x1234\r\n0xFFFF\r\n[Monitoring Info]\r\n0x9999\r\n",
                   data),
              1);
    TBytes image = ImageHead(1024);
    const TBytes first = {0x00, 0x05, 0x7F, 0x02, 0xAB, 0xCD, 0x01, 0x2C, 0x75, 0x80, 0xC8};
    std::copy(first.begin(), first.end(), image.begin() + 512);
    std::fill(image.begin() + 523, image.begin() + 723, 0);
    EXPECT_EQ(data.bkupprm.image, image);
    EXPECT_EQ(data.errlog.image,
              (TBytes{0x0A, 0x0B, 0x0C, 0x0D, 0x31, 0x28, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x12, 0x34, 0xFF, 0xFF}));

    struct Case {
        const char* name;
        std::string records;
        TBytes at512;
    };
    const Case cases[] = {
        {"127 bytes: one size byte", "9,127," + ZeroHex(127), {0x00, 0x09, 0x88, 0x7F, 0x00}},
        {"128 bytes: two size bytes", "9,128," + ZeroHex(128), {0x00, 0x09, 0x09, 0x80, 0x80, 0x00}},
        {"size 0", "7,0,0x", {0x00, 0x07, 0x07, 0x00, 0xFF}},
        {"blank lines and blanks between records", "\r\n  7,0,0x   \r\n\r\n8,0,0x",
         {0x00, 0x07, 0x07, 0x00, 0x00, 0x08, 0x08, 0x00, 0xFF}},
    };
    for (const Case& c : cases) {
        picsv_data_struct d;
        ASSERT_EQ(Read("[Backup Parameter]\r\nSize,1024\r\n" + c.records + "\r\n[Error Log]\r\nFormat version,2\r\n"
                       "0x0102,0x0304,0x05060708\r\n", d),
                  1)
            << c.name;
        EXPECT_EQ(TBytes(d.bkupprm.image.begin() + 512, d.bkupprm.image.begin() + 512 + c.at512.size()), c.at512)
            << c.name;
        EXPECT_EQ(TBytes(d.errlog.image.begin() + 12, d.errlog.image.end()),
                  (TBytes{1, 2, 3, 4, 5, 6, 7, 8}))
            << c.name;
        EXPECT_TRUE(d.tmpprm.image.empty()) << c.name;
    }
}

TEST_F(ReportReader, FormsOfOtherWritersThatTheReaderTakes)
{
    const TBytes abcd = {0x00, 0x05, 0x7F, 0x02, 0xAB, 0xCD, 0xFF};
    const TBytes none = {0xFF};
    const TBytes log1 = {0x12, 0x34};
    const std::string id = "0x0A0B0C0D";
    struct Case {
        const char* name;
        std::string moduleId;
        std::string backup;  // from the "Size" line on
        std::string log;     // the error log's lines after "Format version"
        size_t size;
        TBytes at512;
        TBytes entries;
    };
    const Case cases[] = {
        {"blank before the size", id, "Size, 512\r\n", "1\r\n0x1234\r\n", 512, {}, log1},
        {"tab before the size", id, "Size,\t1024\r\n5,2,0xABCD\r\n", "1\r\n0x1234\r\n", 1024, abcd, log1},
        {"record on the size line", id, "Size,1024 5,2,0xABCD\r\n", "1\r\n0x1234\r\n", 1024, abcd, log1},
        {"blanks inside a record", id, "Size,1024\r\n5, 2, 0xABCD\r\n", "1\r\n0x1234\r\n", 1024, abcd, log1},
        {"blank before the format version", id, "Size,1024\r\n", " 1\r\n0x1234\r\n", 1024, none, log1},
        // The hexadecimal conversion keeps a field's last digits only.
        {"module id: dropped digit not hexadecimal", "0xZ0A0B0C0D", "Size,1024\r\n", "1\r\n0x1234\r\n", 1024, none,
         log1},
        {"format 1: dropped digit not hexadecimal", id, "Size,1024\r\n", "1\r\n0xZ1234\r\n", 1024, none, log1},
        {"format 2: dropped digits not hexadecimal", id, "Size,1024\r\n", "2\r\n0xQ0102,0x-0304,0xG05060708\r\n",
         1024, none, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        picsv_data_struct d;
        const int result = report.ReadReportText("[Printer Info]\r\nModule id," + c.moduleId +
                                                     "\r\n[Backup Parameter]\r\n" + c.backup +
                                                     "[Error Log]\r\nFormat version," + c.log,
                                                 d);
        EXPECT_EQ(result, 1) << c.name;
        if (result != 1)
            continue;
        EXPECT_EQ(d.bkupprm.size, static_cast<int32_t>(c.size)) << c.name;
        ASSERT_EQ(d.bkupprm.image.size(), c.size) << c.name;
        EXPECT_EQ(TBytes(d.bkupprm.image.begin() + 512, d.bkupprm.image.begin() + 512 + c.at512.size()), c.at512)
            << c.name;
        ASSERT_GE(d.errlog.image.size(), 12u) << c.name;
        EXPECT_EQ(TBytes(d.errlog.image.begin(), d.errlog.image.begin() + 4), (TBytes{0x0A, 0x0B, 0x0C, 0x0D}))
            << c.name;
        EXPECT_EQ(TBytes(d.errlog.image.begin() + 12, d.errlog.image.end()), c.entries) << c.name;
    }
}

TEST_F(ReportReader, CreatorValuesAndMissingSections)
{
    struct Case {
        std::string line;
        std::string tool, version;
    };
    const Case cases[] = {
        {"ZHX,2.1", "Holtmerax", "2.1"},
        {"ZHX2.1,more", "Holtmerax", "unknown"},
        {"WYK,1.0.3  ", "WYK", "1.0.3"},
    };
    for (const Case& c : cases) {
        picsv_data_struct data;
        const std::string text = "[Header]\nSupport tool version," + c.line +
                                 "\n[Printer Info]\nModule id,0x01\n[Backup Parameter]\nSize,512\n[Error Log]\n"
                                 "Format version,1\n";
        EXPECT_EQ(report.ReadReportText(text, data), 1) << c.line;
        EXPECT_EQ(data.header.support_tool, c.tool) << c.line;
        EXPECT_EQ(data.header.support_tool_version, c.version) << c.line;
        EXPECT_TRUE(data.osinfo.product_name.empty());
        EXPECT_EQ(data.errlog.image, (TBytes{0, 0, 0, 1, 0x31, 0x28, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF}));
    }
}

TEST_F(ReportReader, MalformedReportsGiveTheirCodes)
{
    const std::string log = "[Error Log]\r\nFormat version,1\r\n0x0001\r\n";
    const std::string backup = "[Backup Parameter]\r\nSize,1024\r\n";
    struct Case {
        const char* name;
        std::string body;
        int result;
    };
    const Case cases[] = {
        {"no backup section", log, -2},
        {"no size line", "[Backup Parameter]\r\n5,1,0x01\r\n" + log, -2},
        {"size not a number", "[Backup Parameter]\r\nSize,abc\r\n" + log, -2},
        {"negative size", "[Backup Parameter]\r\nSize,-1\r\n" + log, -2},
        {"size under 512", "[Backup Parameter]\r\nSize,511\r\n" + log, -2},
        {"size over the cap", "[Backup Parameter]\r\nSize,1048577\r\n" + log, -2},
        {"records too large for the size", "[Backup Parameter]\r\nSize,512\r\n5,1,0x01\r\n" + log, -2},
        {"data token of the wrong length", backup + "5,2,0x01\r\n" + log, -2},
        {"data token without 0x", backup + "5,1,AB01\r\n" + log, -2},
        {"data digit not hexadecimal", backup + "5,1,0xG1\r\n" + log, -2},
        {"record size over the two-byte form", backup + "5,40000," + ZeroHex(40000) + "\r\n" + log, -2},
        {"temporary records without a size", "[WYK Tmp Backup Parameter]\r\n7,0,0x\r\n" + backup + log, -2},
        {"no error log", backup, -3},
        {"no format version", backup + "[Error Log]\r\n0x0001\r\n", -3},
        {"format version 3", backup + "[Error Log]\r\nFormat version,3\r\n", -3},
        {"entry not hexadecimal", backup + "[Error Log]\r\nFormat version,1\r\n0xZZ12\r\n", -3},
        {"format-2 field not hexadecimal", backup + "[Error Log]\r\nFormat version,2\r\n0x01,0xQ2,0x03\r\n", -3},
    };
    for (const Case& c : cases) {
        picsv_data_struct data;
        EXPECT_EQ(Read(c.body, data), c.result) << c.name;
    }
    // A module ID that is no hexadecimal text, or none before the error log.
    picsv_data_struct data;
    EXPECT_EQ(report.ReadReportText("[Printer Info]\nModule id,0xXYZ\n" + backup + log, data), -3);
    EXPECT_EQ(report.ReadReportText(backup + log, data), -3);
    EXPECT_EQ(report.ReadReportText("[Printer Info]\nSerial number,1\n" + backup + log, data), -3);
    EXPECT_TRUE(prompt.Texts().empty());
}

TEST_F(ReportReader, ScrambledReportsAndFiles)
{
    TTempDir dir;
    const std::string plain = kFixedHeader + "[Backup Parameter]\r\nSize,512\r\n[Error Log]\r\nFormat version,1\r\n";
    TBytes bytes(plain.begin(), plain.end());
    const TBytes key = {0x12, 0x34, 0x56, 0x78};
    ScrambleFileData(key, bytes);
    bytes.insert(bytes.begin(), key.begin(), key.end());
    picsv_data_struct data;
    EXPECT_EQ(report.ReadPieFile(data, bytes), 1);
    EXPECT_EQ(data.prtinfo.serial_number, "XQ7C123456");
    EXPECT_EQ(report.ReadPieFile(data, {1, 2, 3}), -1);
    EXPECT_EQ(report.ReadPieFile(data, {}), -1);

    const std::string noLog = kFixedHeader + "[Backup Parameter]\r\nSize,512\r\n";
    TBytes noLogBytes(noLog.begin(), noLog.end());
    ScrambleFileData(key, noLogBytes);
    noLogBytes.insert(noLogBytes.begin(), key.begin(), key.end());
    picsv_data_struct partial;
    EXPECT_EQ(report.ReadPieFile(partial, noLogBytes), -1);
    EXPECT_EQ(partial.bkupprm.size, 512);

    WriteBytes(dir / "r.csv", TBytes(plain.begin(), plain.end()));
    picsv_data_struct fromFile;
    EXPECT_EQ(report.ReadReport((dir / "r.csv").string(), fromFile), 1);
    EXPECT_EQ(report.ReadReport((dir / "missing.csv").string(), fromFile), -2);
    EXPECT_TRUE(fromFile.header.support_tool.empty());

    std::string value = "keep";
    EXPECT_EQ(report.ReadReportValue((dir / "missing.csv").string(), "[Header]", value, "Support"), -1);
    EXPECT_EQ(report.ReadReportValue((dir / "r.csv").string(), "[Header]", value, "No such key"), -2);
    EXPECT_EQ(value, "keep");
    EXPECT_EQ(report.ReadReportValue((dir / "r.csv").string(), "[Printer Info]", value, "Serial number"), 1);
    EXPECT_EQ(value, "XQ7C123456\r\n");
}

}  // namespace ReportReaderTest

#include "report/MachineNameSuffix.h"
#include "report/OsInfo.h"
#include "report/ReportText.h"
#include "report/TolvLinkage.h"

#include "common/ByteConv.h"
#include "support/MessageIds.h"
#include "support/ReportFixture.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "support/TestBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace ReportWriterTest {

using TBytes = std::vector<uint8_t>;
const std::string kDate = "2024/01/05 09:30:07";

std::string Join(const std::vector<std::string>& lines)
{
    std::string text = "\xEF\xBB\xBF";
    for (const std::string& l : lines)
        text += l + "\r\n";
    return text;
}

// The lines every report of the fixed host starts with, up to "Serial number".
std::vector<std::string> HeadLines(const std::string& tag)
{
    return {"[Header]",
            "Support tool version,WYK,6.0.7.1",
            "Account / Action tag / File generate date,engineer01," + tag + "," + kDate,
            "[OS Info]",
            "Product name,Debian GNU/Linux 12 (bookworm)",
            "CSD version,6.1.0-18-amd64",
            "[Printer Info]",
            "Machine name,KX-4712K1",
            "Serial number,XQ7C123456"};
}

const TBytes kFormat1 = {0x31, 0x28, 0x00, 0x01, 0xAA, 0xBB, 0xCC, 0xDD, 0x1A, 0x2B, 0xFF, 0xFF, 0x00, 0x07, 0x55};
const TBytes kFormat2 = {0x31, 0x28, 0x00, 0x02, 0, 0, 0, 0, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x00};

class ReportWriter : public ::testing::Test {
protected:
    ReportWriter() { host.folder = dir.Path().string(); }

    TTempDir dir;
    TMessageIds ids;
    TScriptedPrompt prompt;
    TFixedReportHost host;
    TTolvLinkage report{&host};
};

TEST_F(ReportWriter, WritesTheReportByteForByte)
{
    TZUFParamData current = SampleSet({{1025, {0x01, 0xF4}}, {7, {}}}, 1024);
    TZUFParamData empty = SampleSet({}, 0);
    TZUFParamData temporary = SampleSet({{700, {0xAB}}, {701, {0x00, 0x10}}}, 0);
    host.temporary = &temporary;
    const std::vector<std::string> printer = {"Select model,KX-4712", "Module id,0x10001002",
                                              "Mac address,00:80:92:1A:2B:3C", "Main F/W Version,1.23"};
    const std::vector<std::string> currentRows = {"[Backup Parameter]", "Size,1024", "1025,2,0x01F4", "7,0,0x"};
    const std::vector<std::string> log1 = {"[Error Log]", "Format version,1", "0x1A2B", "0xFFFF", "0x0007"};
    struct Case {
        const char* name;
        std::string tag;
        std::function<void(acs_binary_record&)> change;
        const TZUFParamData* current;
        TBytes history;
        std::vector<std::string> tail;  // the lines after "Main F/W Version"
    };
    auto lines = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto& p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    const std::vector<std::string> end = {"[Monitoring Info]", "[WYK Tmp Backup Parameter]"};
    const Case cases[] = {
        {"plain tag, format 1 with fill words", "WYK_AC_000", nullptr, &current, kFormat1,
         lines({{"Hcnt F/W Version,0.45"}, currentRows, log1, end})},
        {"firmware tag adds the installed version", "WYK_AC_005", nullptr, &current, kFormat1,
         lines({{"Hcnt F/W Version,0.45", "Inst F/W Version,1.10"}, currentRows, log1, end})},
        {"tag differing in case adds nothing", "wyk_ac_005", nullptr, &current, kFormat1,
         lines({{"Hcnt F/W Version,0.45"}, currentRows, log1, end})},
        {"head-rank tag lists the temporary records", "WYK_AC_017", nullptr, &current, kFormat1,
         lines({{"Hcnt F/W Version,0.45"}, currentRows, log1, end, {"700,1,0xAB", "701,2,0x0010"}})},
        {"H-Cnt all 0xFF", "WYK_AC_000", [](auto& r) { r.hcnt_fw_version.assign(5, 0xFF); }, &current, kFormat1,
         lines({{"Hcnt F/W Version,unknown"}, currentRows, log1, end})},
        {"H-Cnt first byte 0", "WYK_AC_000", [](auto& r) { r.hcnt_fw_version.assign(5, 0); }, &current, kFormat1,
         lines({{"Hcnt F/W Version,disconnect"}, currentRows, log1, end})},
        {"alternative field replaces a disconnected one", "WYK_AC_000",
         [](auto& r) {
             r.hcnt_fw_version.assign(5, 0);
             r.alt_hcnt_fw_version = TextBytes("2.01", 5);
         },
         &current, kFormat1, lines({{"Hcnt F/W Version,2.01"}, currentRows, log1, end})},
        {"format 2, a single trailing byte dropped", "WYK_AC_000", nullptr, &current, kFormat2,
         lines({{"Hcnt F/W Version,0.45"}, currentRows,
                {"[Error Log]", "Format version,2", "0x0102,0x0304,0x05060708"}, end})},
        {"empty parameter set", "WYK_AC_000", nullptr, &empty, kFormat1,
         lines({{"Hcnt F/W Version,0.45", "[Backup Parameter]", "Size,0"}, log1, end})},
        {"history of four bytes has no rows", "WYK_AC_000", nullptr, &current, {0x31, 0x28, 0x00, 0x01},
         lines({{"Hcnt F/W Version,0.45"}, currentRows, {"[Error Log]", "Format version,1"}, end})},
    };
    for (const Case& c : cases) {
        acs_binary_record record = SampleRecord();
        if (c.change)
            c.change(record);
        const auto path = dir / "case.piec";
        ASSERT_EQ(report.WriteReport(path.string(), kDate, c.tag, c.current, &temporary, record, c.history), 0)
            << c.name;
        auto expected = lines({HeadLines(c.tag), printer, c.tail});
        EXPECT_EQ(ReadBytes(path), TextBytes(Join(expected))) << c.name;
    }
    EXPECT_TRUE(prompt.Texts().empty());
}

TEST_F(ReportWriter, PrinterFieldsAndHeaderForms)
{
    struct Case {
        const char* name;
        std::function<void(acs_binary_record&, TFixedReportHost&)> change;
        std::string line;  // a line the report must hold
    };
    const Case cases[] = {
        {"two-digit tool version", [](auto& r, auto&) { r.tool_version = TextBytes("12"); },
         "Support tool version,WYK,1.2.."},
        {"empty tool version", [](auto& r, auto&) { r.tool_version.clear(); }, "Support tool version,WYK,..."},
        {"no login gives unknown", [](auto&, auto& h) { h.loginId.clear(); },
         "Account / Action tag / File generate date,unknown,WYK_AC_000," + kDate},
        {"no model selected", [](auto&, auto& h) { h.modelName = "unknown"; }, "Machine name,unknownK1"},
        {"all-zero selected model", [](auto& r, auto&) { r.selected_model.assign(16, 0); },
         "Select model,unsupported"},
        {"empty selected model", [](auto& r, auto&) { r.selected_model.clear(); }, "Select model,unsupported"},
        {"empty MAC", [](auto& r, auto&) { r.mac_address.clear(); }, "Mac address,:::::"},
        {"code-page text", [](auto& r, auto&) { r.main_fw_version = {0x82, 0xA0, '1', 0}; },
         "Main F/W Version,\xE3\x81\x82" "1"},
        {"unmapped byte kept", [](auto& r, auto&) { r.main_fw_version = {'V', 0x80, 0}; },
         "Main F/W Version,V\xC2\x80"},
    };
    for (const Case& c : cases) {
        TFixedReportHost h;
        TTolvLinkage r{&h};
        acs_binary_record record = SampleRecord();
        c.change(record, h);
        std::string text;
        ASSERT_TRUE(r.BuildReportText(text, kDate, "WYK_AC_000", nullptr, nullptr, record, kFormat1)) << c.name;
        EXPECT_NE(text.find("\r\n" + c.line + "\r\n"), std::string::npos) << c.name << "\n" << text;
    }
}

TEST_F(ReportWriter, RefusedFieldShowsItsBoxAndTheReportGoesOn)
{
    acs_binary_record record = SampleRecord();
    record.serial_number = {'X', 0, 'Y'};
    std::string text;
    ASSERT_TRUE(report.BuildReportText(text, kDate, "WYK_AC_000", nullptr, nullptr, record, kFormat1));
    EXPECT_NE(text.find("\r\nMachine name,KX-4712\r\nSerial number,\r\nSelect model,"), std::string::npos);
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{TMessageIds::Text(MSG_MISC_NULLPOS_ERROR)});
}

TEST_F(ReportWriter, FailsWithoutLeavingAFile)
{
    const TZUFParamData current = SampleSet({{1, {2}}}, 600);
    struct Case {
        const char* name;
        TBytes history;
        std::string path;
    };
    const std::string path = (dir / "r.piec").string();
    const Case cases[] = {
        {"empty history", {}, path},
        {"under four bytes", {0x31, 0x28, 0x00}, path},
        {"wrong magic", {0x31, 0x29, 0x00, 0x01}, path},
        {"version 3", {0x31, 0x28, 0x00, 0x03}, path},
        {"version 0", {0x31, 0x28, 0x00, 0x00}, path},
        {"cut-off format-2 entry", {0x31, 0x28, 0x00, 0x02, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9}, path},
        {"folder missing", kFormat1, (dir / "missing" / "r.piec").string()},
    };
    for (const Case& c : cases) {
        WriteBytes(path, {1, 2, 3});  // an older file of the name goes too
        EXPECT_EQ(report.WriteReport(c.path, kDate, "WYK_AC_000", &current, nullptr, SampleRecord(), c.history), 1)
            << c.name;
        EXPECT_FALSE(std::filesystem::exists(c.path)) << c.name;
    }
    std::filesystem::remove(path);
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST(MachineNameSuffix, RegionTableAndExceptions)
{
    const std::pair<const char*, const char*> cases[] = {
        {"XQ7A123456", "A"},  {"XQ7E1", "E"},   {"XQ7O", "E2"},  {"XQ7J", "J"},   {"XQ7C", "K1"},
        {"XQ7R", "K2"},       {"XQ7T", "K3"},   {"XQ7K", "K4"},  {"XQ7I", "K5"},  {"XQ7S", "S"},
        {"XQ7G", "AG"},       {"XQ7U", ""},     {"XQ7W", "U1"},  {"XO4C", "1"},   {"XV4C", "1"},
        {"XO4R", "2"},        {"XV4R", "2"},    {"XO4T", "K3"},  {"JG2U", "U2"},  {"JG2A", "A"},
        {"VK3C", ""},         {"VV7W", ""},     {"QU2S", ""},    {"QU2A", "A"},   {"XQ7c", ""},
        {"XQ7Z", ""},         {"XQ7", ""},      {"", ""},
    };
    for (const auto& [serial, suffix] : cases) {
        std::string out = "stale";
        GetMachineNameSuffix(serial, out);
        EXPECT_EQ(out, suffix) << serial;
    }
}

TEST(OsInfo, PrettyNameOfOsRelease)
{
    const std::pair<const char*, const char*> cases[] = {
        {"NAME=\"Debian\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n",
         "Debian GNU/Linux 12 (bookworm)"},
        {"PRETTY_NAME=Plain\r\n", "Plain"},
        {"PRETTY_NAME='Single quoted'\n", "Single quoted"},
        {"PRETTY_NAME=\"Say \\\"hi\\\"\"\n", "Say \"hi\""},
        {"NAME=Debian\n", ""},
        {"", ""},
    };
    for (const auto& [text, name] : cases)
        EXPECT_EQ(OsReleasePrettyName(text), name) << text;
}

}  // namespace ReportWriterTest

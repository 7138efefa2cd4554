#include "report/RdiPackage.h"
#include "report/TolvLinkage.h"

#include "common/Scrambler.h"
#include "functions/PendingPackageCheck.h"
#include "support/ReportFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <string>
#include <vector>

namespace RdiPackageTest {

using TBytes = std::vector<uint8_t>;

const std::string kReport =
    "\xEF\xBB\xBF[Header]\r\nSupport tool version,WYK,6.0.7.1\r\n"
    "Account / Action tag / File generate date,unknown,WYK_AC_000,2024/03/05 14:07:09\r\n"
    "[Printer Info]\r\nSerial number,XQ7C123456\r\nModule id,0x0A0B0C0D\r\n"
    "[Backup Parameter]\r\nSize,512\r\n[Error Log]\r\nFormat version,1\r\n";

// A counting byte source: predictable filler and scramble values.
TRdiRandomDraw Counter(uint8_t start = 0)
{
    return [n = start]() mutable { return n++; };
}

TBytes Filled(size_t size, uint8_t seed)
{
    TBytes b(size);
    for (size_t i = 0; i < size; ++i)
        b[i] = static_cast<uint8_t>(seed + i * 7);
    return b;
}

TRdiPackageContent Content()
{
    TRdiPackageContent c;
    c.Year = 2024;
    c.Month = 3;
    c.Day = 5;
    c.Hour = 14;
    c.Minute = 7;
    c.Second = 9;
    c.ToolVersion = "6.0.7.1";
    c.SerialNo = "XQ7C12345678";
    c.MainFwVersion = "1.20";
    c.HcntFwVersion = "2.05";
    c.Report = TBytes(kReport.begin(), kReport.end());
    return c;
}

// Rewrites the total length and byte sum after a hand edit.
void Reseal(TBytes& b)
{
    for (size_t i = 0; i < 4; ++i)
        b[kRdiLengthOffset + i] = static_cast<uint8_t>(b.size() >> (8 * i));
    b[kRdiSumOffset] = RdiByteSum(b);
}

TEST(RdiPackage, RoundTripOfAssembledPackages)
{
    const TBytes sysRpt = Filled(16384, 3);
    const TBytes eventLog = Filled(37, 9);
    struct Case {
        const char* name;
        bool mon, event;
        size_t panel;
    };
    const Case cases[] = {
        {"no optional part", false, false, 0}, {"monitoring alone", true, false, 0},
        {"event alone", false, true, 0},      {"panel alone (128)", false, false, 128},
        {"panel alone (208)", false, false, 208}, {"all three", true, true, 208},
    };
    for (const Case& c : cases) {
        TRdiPackageContent content = Content();
        if (c.mon)
            content.StatusReport = sysRpt;
        if (c.event)
            content.EventLog = eventLog;
        const TBytes panelData = Filled(c.panel, 5);
        content.PanelData = panelData;
        const TBytes pkg = AssembleRdiPackage(content, Counter(17));

        TTolvLinkage tl;
        EXPECT_EQ(tl.CheckPartImage(pkg), 1) << c.name;
        TBytes header, report, panel, event, monitoring;
        ASSERT_EQ(tl.SplitRdiPackage(header, report, panel, event, monitoring, pkg), 1) << c.name;
        EXPECT_EQ(header, TBytes(pkg.begin(), pkg.begin() + 64)) << c.name;
        EXPECT_EQ(UnscrambledPart(report), content.Report) << c.name;
        EXPECT_EQ(event, content.EventLog) << c.name;  // unscrambled, value taken off
        if (c.mon) {
            ASSERT_EQ(monitoring.size(), kRdiMonitoringPartSize) << c.name;
            const TBytes plain = UnscrambledPart(monitoring);  // handed on as stored
            EXPECT_EQ(std::string(plain.begin(), plain.begin() + 4), "MNT1") << c.name;
            EXPECT_EQ(TBytes(plain.begin() + 4, plain.begin() + 12), TBytes({0x07, 0xE8, 3, 5, 14, 7, 0, 0}));
            EXPECT_EQ(TBytes(plain.begin() + 12, plain.end()), sysRpt) << c.name;
        } else {
            EXPECT_TRUE(monitoring.empty()) << c.name;
        }
        if (c.panel) {
            ASSERT_EQ(panel.size(), c.panel + 16) << c.name;
            const TBytes plain = UnscrambledPart(panel);
            EXPECT_EQ(std::string(plain.begin(), plain.begin() + 4), "PnDt") << c.name;
            EXPECT_EQ(TBytes(plain.begin() + 12, plain.end()), panelData) << c.name;
        } else {
            EXPECT_TRUE(panel.empty()) << c.name;
        }

        rdihd_data_struct hd;
        picsv_data_struct data;
        ASSERT_EQ(tl.ReadRdiFile(hd, data, pkg), 1) << c.name;
        EXPECT_EQ(hd.serial_no, "XQ7C12345678");
        EXPECT_EQ(hd.tool_version, "6.0.7.1");
        EXPECT_EQ(hd.main_fw_version, "1.20");
        EXPECT_EQ(hd.hcnt_fw_version, "2.05");
        EXPECT_EQ(hd.creator, 1);
        EXPECT_EQ(hd.spare, 100);
        EXPECT_EQ(RdiCreateTimeText(hd), "2024/03/05 14:07:09");
        EXPECT_EQ(RdiCreatorLabel(hd.creator), "WYK");
        EXPECT_EQ(data.prtinfo.serial_number, "XQ7C123456") << c.name;
    }
}

TEST(RdiPackage, HeaderBlockLayout)
{
    TRdiPackageContent c = Content();
    const TBytes pkg = AssembleRdiPackage(c, [] { return uint8_t{0}; });  // filler never 0 even so
    const TBytes first9 = {0x07, 0xE8, 0x03, 0x05, 0x0E, 0x07, 0x09, 0x64, 0x01};
    ASSERT_EQ(TBytes(pkg.begin(), pkg.begin() + 9), first9);
    unsigned sum = 0;
    for (uint8_t b : first9)
        sum += b;
    EXPECT_EQ(sum & 0xFF, 0x7Au);
    // 7 + 12 + 4 + 4 characters: the texts end at byte 38, then 20 filler bytes.
    EXPECT_EQ(pkg[38], '5');
    for (size_t i = 39; i < 59; ++i)
        EXPECT_NE(pkg[i], 0) << i;

    struct TextCase {
        std::string tool, serial, mainFw, hcnt;
        std::string wantTool, wantSerial, wantMain, wantHcnt;
    };
    const std::string l20(20, 'T'), l15(15, 'M'), l10(10, 'H');
    const TextCase texts[] = {
        {"", "AB1", "", "", "", "AB1", "", ""},
        {"1.0", "SERIAL-NUMBER-TOO-LONG", "1.2", "-", "1.0", "SERIAL-NUMBE", "1.2", "-"},
        // 45 bytes: the Hcnt text goes first.
        {l20, "S", l15, l10, l20, "S", l15, ""},
        // 60 bytes: Hcnt gone, main firmware cut to what is left.
        {l20, "S", l20 + l20, "disconnect", l20, "S", std::string(15, 'T'), ""},
    };
    for (const TextCase& t : texts) {
        TRdiPackageContent tc = Content();
        tc.ToolVersion = t.tool;
        tc.SerialNo = t.serial;
        tc.MainFwVersion = t.mainFw;
        tc.HcntFwVersion = t.hcnt;
        const TBytes p = AssembleRdiPackage(tc, Counter());
        TTolvLinkage tl;
        ASSERT_EQ(tl.CheckPartImage(p), 1) << t.tool;
        rdihd_data_struct hd;
        ASSERT_EQ(tl.ReadPartHeader(hd, TBytes(p.begin(), p.begin() + 64)), 1);
        EXPECT_EQ(hd.tool_version, t.wantTool);
        EXPECT_EQ(hd.serial_no, t.wantSerial);
        EXPECT_EQ(hd.main_fw_version, t.wantMain);
        EXPECT_EQ(hd.hcnt_fw_version, t.wantHcnt);
    }
    EXPECT_EQ(RdiCreatorLabel(0), "QZD/WZD");
    EXPECT_EQ(RdiCreatorLabel(2), "Holtmerax");
    EXPECT_EQ(RdiCreatorLabel(3), "");
}

TEST(RdiPackage, DamagedPackages)
{
    const TBytes good = AssembleRdiPackage(Content(), Counter(40));
    TTolvLinkage tl;
    struct Case {
        const char* name;
        TBytes bytes;
        int check, split, read;
    };
    TBytes sumOff = good;
    sumOff[63] = static_cast<uint8_t>(sumOff[63] + 1);
    TBytes zeroAppended = good;
    zeroAppended.push_back(0);
    TBytes oneAppended = good;
    oneAppended.push_back(1);
    TBytes markerFirst(good.begin(), good.begin() + 64);
    for (char ch : std::string("[etq file]"))
        markerFirst.push_back(static_cast<uint8_t>(ch));
    markerFirst.insert(markerFirst.end(), {1, 2, 3, 4, 5});
    Reseal(markerFirst);
    // A monitoring part cut short, an event part shorter than its value,
    // markers out of order, a marker inside the header's filler.
    TBytes monShort = good;
    for (char ch : std::string("[msr file]"))
        monShort.push_back(static_cast<uint8_t>(ch));
    monShort.resize(monShort.size() + 100, 7);
    Reseal(monShort);
    TBytes eventShort = good;
    for (char ch : std::string("[etq file]"))
        eventShort.push_back(static_cast<uint8_t>(ch));
    eventShort.insert(eventShort.end(), {1, 2});
    Reseal(eventShort);
    TBytes outOfOrder = good;
    for (char ch : std::string("[PnlDt file]xx[etq file]"))
        outOfOrder.push_back(static_cast<uint8_t>(ch));
    Reseal(outOfOrder);
    TBytes inHeader = good;
    const std::string m = "[etq file]";
    std::copy(m.begin(), m.end(), inHeader.begin() + 40);
    Reseal(inHeader);
    TBytes reportShort(good.begin(), good.begin() + 64);
    reportShort.insert(reportShort.end(), {9, 9});
    Reseal(reportShort);

    const Case cases[] = {
        {"63 bytes", TBytes(good.begin(), good.begin() + 63), -2, -1, -1},
        {"empty", {}, -2, -1, -1},
        {"sum off by one", sumOff, -1, -1, -1},
        {"zero byte appended", zeroAppended, -2, -1, -1},
        {"non-zero byte appended", oneAppended, -1, -1, -1},
        {"marker right behind the header", markerFirst, 1, 1, -2},
        {"monitoring part cut short", monShort, 1, -3, -1},
        {"event part shorter than its value", eventShort, 1, -3, -1},
        {"markers out of order", outOfOrder, 1, -3, -1},
        {"marker inside the header", inHeader, 1, -3, -1},
        {"report part of two bytes", reportShort, 1, 1, -3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tl.CheckPartImage(c.bytes), c.check) << c.name;
        TBytes header{1}, report{2}, panel{3}, event{4}, monitoring{5};
        EXPECT_EQ(tl.SplitRdiPackage(header, report, panel, event, monitoring, c.bytes), c.split) << c.name;
        if (c.split != 1) {
            EXPECT_EQ(header, TBytes{1}) << c.name;  // nothing touched
            EXPECT_EQ(report, TBytes{2}) << c.name;
        }
        rdihd_data_struct hd;
        picsv_data_struct data;
        EXPECT_EQ(tl.ReadRdiFile(hd, data, c.bytes), c.read) << c.name;
    }
}

TEST(RdiPackage, MarkerInsideScrambledBytesWins)
{
    // A report whose scrambled bytes happen to hold a marker: the first
    // occurrence ends the report part there.
    TRdiPackageContent c = Content();
    TBytes pkg = AssembleRdiPackage(c, Counter());
    const std::string m = "[PnlDt file]";
    std::copy(m.begin(), m.end(), pkg.begin() + 70);
    Reseal(pkg);
    TTolvLinkage tl;
    TBytes header, report, panel, event, monitoring;
    ASSERT_EQ(tl.SplitRdiPackage(header, report, panel, event, monitoring, pkg), 1);
    EXPECT_EQ(report.size(), 6u);
    EXPECT_EQ(panel.size(), pkg.size() - 70 - 12);

    bool found = false;
    int pos = -1;
    tl.FindPartMarker("[msr file]", found, pos, pkg);
    EXPECT_FALSE(found);
    EXPECT_EQ(pos, -1);
    tl.FindPartMarker(m, found, pos, pkg);
    EXPECT_TRUE(found);
    EXPECT_EQ(pos, 70);
}

TEST(RdiPackage, HeaderTextsPastTheBytes)
{
    TTolvLinkage tl;
    struct Case {
        TBytes bytes;
        int result;
    };
    TBytes longTool(9, 0);
    longTool.push_back(200);
    longTool.resize(40, 'a');
    const Case cases[] = {
        {{}, -1}, {TBytes(8, 1), -1}, {TBytes(9, 1), -1}, {longTool, -1}, {TBytes(22, 0), -1}, {TBytes(25, 0), 1},
    };
    for (const Case& c : cases) {
        rdihd_data_struct hd;
        EXPECT_EQ(tl.ReadPartHeader(hd, c.bytes), c.result) << c.bytes.size();
    }
}

TEST(RdiPackage, PendingCheckNamesPackagesFromTheirHeader)
{
    namespace fs = std::filesystem;
    TTempDir dir;
    const auto put = [&](const std::string& name, const std::string& serial, bool damaged = false) {
        TRdiPackageContent c = Content();
        c.SerialNo = serial;
        TBytes pkg = AssembleRdiPackage(c, Counter());
        if (damaged)
            pkg.back() = static_cast<uint8_t>(pkg.back() + 1);
        std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(pkg.data()),
                                                            static_cast<std::streamsize>(pkg.size()));
    };
    put("_2024-03-05_14-07-09.rdi", "XQ7C1234");
    put("_2024-03-05_14-07-10.rdi", "../../evil");
    put("_2024-03-05_14-07-11.rdi", "");
    put("_2024-03-05_14-07-12.rdi", "DMG1", true);
    const TPendingPackageState state =
        CheckPendingPackages(dir.Path().string(), ReadPackageSerial, std::chrono::seconds(0));
    EXPECT_EQ(state.Count, 4);
    EXPECT_EQ(state.Renamed, 2);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.Path()))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names.size(), 4u);  // nothing deleted, nothing moved out of the folder
    EXPECT_NE(std::find(names.begin(), names.end(), "XQ7C1234_2024-03-05_14-07-09.rdi"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "_2024-03-05_14-07-11.rdi"), names.end());  // empty serial
    EXPECT_NE(std::find(names.begin(), names.end(), "_2024-03-05_14-07-12.rdi"), names.end());  // unreadable
    for (const std::string& n : names)
        EXPECT_EQ(n.find('/'), std::string::npos) << n;
    EXPECT_FALSE(fs::exists(dir.Path().parent_path().parent_path() / "evil_2024-03-05_14-07-10.rdi"));
}

}  // namespace RdiPackageTest

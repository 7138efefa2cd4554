// The remote-diagnosis package of the simulated printer: which parts each
// printer set-up gives, the result codes of every failure, the pinned header
// block, and that the backup folder keeps no working file.
#include "ReportSimFixture.h"

#include "common/PcHelpers.h"
#include "common/Scrambler.h"

#include <filesystem>
#include <functional>
#include <random>

namespace RdiPackageBuildSimTest {

using TBytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

// An error history the report accepts. The case with an unknown format begins 0x31, 0x29 where
// this one begins 0x31, 0x28, and expects RDI_WRITE_FAILED.
const TBytes kHistory = {0x31, 0x28, 0x00, 0x01, 0, 0, 0, 0, 0x12, 0x34, 0xFF, 0xFF};

// Repeatable bytes that step by 13 modulo 256: Ramp(3, 1) is 1, 14, 27. A shorter ramp is a prefix
// of a longer one with the same seed, so the cases one byte too short or too long differ from the
// accepted file in length alone.
TBytes Ramp(size_t size, uint8_t seed)
{
    TBytes b(size);
    for (size_t i = 0; i < size; ++i)
        b[i] = static_cast<uint8_t>(seed + i * 13);
    return b;
}

const TBytes kSysRpt = Ramp(16384, 1);
const TBytes kEventLog = Ramp(45, 2);
const TBytes kPanel = Ramp(128, 3);

class RdiPackageBuildSim : public ReportSimFixture {
protected:
    // Runs after the base fixture is constructed, so each test starts with these five files in
    // place.
    RdiPackageBuildSim() { PutPrinterFiles(); }

    void PutPrinterFiles()
    {
        // The serial number is stored with a trailing space. The package header keeps it, while
        // the parsed printer data and the working report's file name do not.
        Put("param.prm", ParamImage({SerialRecord("XQ7C123456 "), {0x36, {0, 0, 0, 2}}}));
        Put("errlog.hst", kHistory);
        Put("Sys.rpt", kSysRpt);
        Put("event.iq", kEventLog);
        Put("PnlDt", kPanel);
    }
};

TEST_F(RdiPackageBuildSim, EachPrinterSetUpGivesItsResultAndParts)
{
    // The three flags tell which optional parts the package must hold; they are checked when
    // result is RDI_BUILT and ignored otherwise.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        int result;
        bool monitoring, event, panel;
    };
    // The table separates a refusal from a bad answer: a refused Sys.rpt, event.iq or PnlDt merely
    // leaves its part out, but one that is busy too long, silent or of a wrong size fails the
    // whole build. Nine busy answers are survived and ten are not, so the tenth request is the
    // last; Sys.rpt gets no second request.
    const Case cases[] = {
        {"every file delivered", [] {}, RDI_BUILT, true, true, true},
        {"all three optional files refused",
         [this] { Refuse("Sys.rpt"), Refuse("event.iq"), Refuse("PnlDt"); }, RDI_BUILT, false, false, false},
        {"status report alone", [this] { Refuse("event.iq"), Refuse("PnlDt"); }, RDI_BUILT, true, false, false},
        {"event log alone", [this] { Refuse("Sys.rpt"), Refuse("PnlDt"); }, RDI_BUILT, false, true, false},
        {"panel data alone", [this] { Refuse("Sys.rpt"), Refuse("event.iq"); }, RDI_BUILT, false, false, true},
        {"panel data of 208 bytes", [this] { Put("PnlDt", Ramp(208, 4)); }, RDI_BUILT, true, true, true},
        {"one-byte event log", [this] { Put("event.iq", {7}); }, RDI_BUILT, true, true, true},
        {"busy answers until the last retry", [this] { Busy("errlog.hst", 9), Busy("PnlDt", 9); }, RDI_BUILT,
         true, true, true},
        {"param.prm refused", [this] { Refuse("param.prm"); }, RDI_INFO_FAILED, false, false, false},
        {"parameter image under 512 bytes", [this] { Put("param.prm", TBytes(100, 0)); }, RDI_PARAM_PARSE, false, false, false},
        {"errlog.hst refused", [this] { Refuse("errlog.hst"); }, RDI_ERRLOG_FAILED, false, false, false},
        {"errlog.hst busy after its retries", [this] { Busy("errlog.hst", 10); }, RDI_ERRLOG_FAILED, false, false, false},
        {"error history of an unknown format", [this] { Put("errlog.hst", {0x31, 0x29, 0, 1}); },
         RDI_WRITE_FAILED, false, false, false},
        {"report not read back",
         [this] { reportHost.readBack = [](const std::string&, TBytes&) { return false; }; },
         RDI_READBACK_FAILED, false, false, false},
        {"status report of 16383 bytes", [this] { Put("Sys.rpt", Ramp(16383, 1)); }, RDI_SYSRPT_FAILED, false, false, false},
        {"status report of 16385 bytes", [this] { Put("Sys.rpt", Ramp(16385, 1)); }, RDI_SYSRPT_FAILED, false, false, false},
        {"status report busy once", [this] { Busy("Sys.rpt", 1); }, RDI_SYSRPT_FAILED, false, false, false},
        {"status report unanswered", [this] { Silent("Sys.rpt"); }, RDI_SYSRPT_FAILED, false, false, false},
        {"empty event log", [this] { Put("event.iq", {}); }, RDI_EVENT_FAILED, false, false, false},
        {"event log of zero bytes only", [this] { Put("event.iq", TBytes(300, 0)); }, RDI_EVENT_FAILED, false, false, false},
        {"event log busy after its retries", [this] { Busy("event.iq", 10); }, RDI_EVENT_FAILED, false, false, false},
        {"panel data of 127 bytes", [this] { Put("PnlDt", Ramp(127, 3)); }, RDI_PANEL_FAILED, false, false, false},
        {"panel data of 129 bytes", [this] { Put("PnlDt", Ramp(129, 3)); }, RDI_PANEL_FAILED, false, false, false},
        {"panel data of 144 bytes", [this] { Put("PnlDt", Ramp(144, 3)); }, RDI_PANEL_FAILED, false, false, false},
        {"panel data unanswered", [this] { Silent("PnlDt"); }, RDI_PANEL_FAILED, false, false, false},
    };
    for (const Case& c : cases) {
        // The script, the files and the read-back hook are restored before arrange changes them,
        // so one case cannot leak into the next.
        ResetScript();
        PutPrinterFiles();
        reportHost.readBack = nullptr;
        c.arrange();
        prompt.Clear();
        // Marker bytes: a failed build must leave the caller's package as it was.
        TBytes package = {0xAB, 0xCD};
        EXPECT_EQ(report.BuildRdiPackage(ctx, "WYK_AC_025", package), c.result) << c.name;
        EXPECT_TRUE(BackupFiles().empty()) << c.name;
        if (c.result != RDI_BUILT) {
            EXPECT_EQ(package, TBytes({0xAB, 0xCD})) << c.name;
            // Only the parameter parser shows a box of its own.
            EXPECT_EQ(Texts().empty(), c.result != RDI_PARAM_PARSE) << c.name;
            continue;
        }
        EXPECT_TRUE(Texts().empty()) << c.name;

        TBytes header, reportPart, panel, event, monitoring;
        ASSERT_EQ(report.SplitRdiPackage(header, reportPart, panel, event, monitoring, package), 1) << c.name;
        EXPECT_EQ(!monitoring.empty(), c.monitoring) << c.name;
        EXPECT_EQ(!event.empty(), c.event) << c.name;
        EXPECT_EQ(!panel.empty(), c.panel) << c.name;
        if (c.monitoring) {
            const TBytes plain = UnscrambledPart(monitoring);
            // The file's own bytes start at offset 12 of the unscrambled part; the header test
            // checks offsets 4 to 11 as the date.
            EXPECT_EQ(TBytes(plain.begin() + 12, plain.end()), kSysRpt) << c.name;
        }
        if (c.event) {
            // Compared as it stands: the event log has no 12-byte lead and is not scrambled.
            EXPECT_EQ(event, Got("event.iq")) << c.name;
        }
        if (c.panel) {
            const TBytes plain = UnscrambledPart(panel);
            // Compared with the file in place for this case, not with kPanel, because one case
            // delivers 208 bytes.
            EXPECT_EQ(TBytes(plain.begin() + 12, plain.end()), Got("PnlDt")) << c.name;
        }

        rdihd_data_struct hd;
        picsv_data_struct data;
        ASSERT_EQ(report.ReadRdiFile(hd, data, package), 1) << c.name;
        EXPECT_EQ(hd.serial_no, "XQ7C123456 ") << c.name;
        EXPECT_EQ(hd.main_fw_version, "1.23");
        EXPECT_EQ(hd.hcnt_fw_version, "0.45");
        EXPECT_EQ(hd.tool_version, GetAppFileVersion());
        EXPECT_EQ(data.prtinfo.serial_number, "XQ7C123456") << c.name;
        EXPECT_EQ(data.bkupprm.size, static_cast<int32_t>(paramSet2.Image.size())) << c.name;
    }
}

TEST_F(RdiPackageBuildSim, HeaderBlockAndDatesComeFromOneClockReadingAndOneGenerator)
{
    TBytes package;
    ASSERT_EQ(report.BuildRdiPackage(ctx, "WYK_AC_025", package), RDI_BUILT);

    // 2024-01-05 09:30:07: the generator is seeded with 2076 and draws the
    // four scramble values first, then the filler.
    std::mt19937 draws(2024 + 1 + 5 + 9 + 30 + 7);
    // Sixteen draws make four scramble values of four bytes. They must be taken before the filler
    // below, since both come from one generator and the order decides the values.
    TBytes mixes;
    for (int i = 0; i < 16; ++i)
        mixes.push_back(static_cast<uint8_t>(draws() % 256));
    const std::string tool = GetAppFileVersion();
    // The year goes high byte first: 2024 is 0x07E8.
    TBytes want = {0x07, 0xE8, 1, 5, 9, 30, 7, 100, 1, static_cast<uint8_t>(tool.size())};
    want.insert(want.end(), tool.begin(), tool.end());
    // The explicit length 12 keeps the closing zero byte, which a plain literal would drop: 11
    // characters and the zero.
    for (const char ch : std::string("XQ7C123456 \0", 12))
        want.push_back(static_cast<uint8_t>(ch));
    for (const std::string text : {"1.23", "0.45"}) {
        want.push_back(static_cast<uint8_t>(text.size()));
        want.insert(want.end(), text.begin(), text.end());
    }
    // Fills up to offset 59 with values from 1 to 255, never 0. The fixed fields take 32 bytes
    // plus the tool version, so a version of 7 characters leaves 20 bytes to draw.
    while (want.size() < 59)
        want.push_back(static_cast<uint8_t>(draws() % 255 + 1));
    // The package size goes low byte first, unlike the year: 0x00012345 gives 45 23 01 00 at
    // offsets 59 to 62. The byte sum then completes the 64 bytes.
    for (int i = 0; i < 4; ++i)
        want.push_back(static_cast<uint8_t>(package.size() >> (8 * i)));
    want.push_back(RdiByteSum(package));
    EXPECT_EQ(TBytes(package.begin(), package.begin() + 64), want);
    EXPECT_EQ(TBytes(package.begin() + 64, package.begin() + 68), TBytes(mixes.begin(), mixes.begin() + 4));

    TBytes header, reportPart, panel, event, monitoring;
    ASSERT_EQ(report.SplitRdiPackage(header, reportPart, panel, event, monitoring, package), 1);
    EXPECT_EQ(TBytes(monitoring.begin(), monitoring.begin() + 4), TBytes(mixes.begin() + 4, mixes.begin() + 8));
    // The parts carry the date to the minute, with 0 where the header has 7 seconds.
    const TBytes minute = {0x07, 0xE8, 1, 5, 9, 30, 0, 0};
    for (const TBytes* part : {&monitoring, &panel}) {
        const TBytes plain = UnscrambledPart(*part);
        EXPECT_EQ(TBytes(plain.begin() + 4, plain.begin() + 12), minute);
    }
    const TBytes text = UnscrambledPart(reportPart);
    EXPECT_NE(std::string(text.begin(), text.end()).find(",WYK_AC_025,2024/01/05 09:30:07\r\n"), std::string::npos);

    // The same instant builds the same bytes.
    TBytes again;
    // Also shows that each build seeds its generator anew; one carried over would change the
    // scramble values and the filler.
    ASSERT_EQ(report.BuildRdiPackage(ctx, "WYK_AC_025", again), RDI_BUILT);
    EXPECT_EQ(again, package);
}

TEST_F(RdiPackageBuildSim, HcntTextOfTheHeader)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string want;
    };
    const std::string second = "0.77";
    // Nothing is reset between these cases, so their order matters: the refusal of inst.iq stays
    // in force and therefore comes last.
    const Case cases[] = {
        {"no sub-controller version", [this] { Put("inst.iq", InstIq("1.23", "")); }, "-"},
        {"second sub-controller version", [&] { Put("inst.iq", InstIq("1.23", "", &second)); }, "0.77"},
        {"sub-controller disconnected",
         [this] {
             // Without inst.iq the build still succeeds with the separate version files in place,
             // and five zero bytes in Hcnt.ver read as "disconnect".
             Refuse("inst.iq");
             Put("Ope.mod", Bytes("PR"));
             Put("Main.ver", Bytes("123"));
             Put("Hcnt.ver", TBytes(5, 0));
             Refuse("Bcnt.ver");
         },
         "disconnect"},
    };
    for (const Case& c : cases) {
        c.arrange();
        TBytes package;
        ASSERT_EQ(report.BuildRdiPackage(ctx, "WYK_AC_025", package), RDI_BUILT) << c.name;
        rdihd_data_struct hd;
        ASSERT_EQ(report.ReadPartHeader(hd, TBytes(package.begin(), package.begin() + 64)), 1);
        EXPECT_EQ(hd.hcnt_fw_version, c.want) << c.name;
    }
}

TEST_F(RdiPackageBuildSim, WorkingReportIsRemovedWhenTheReadBackThrows)
{
    std::string seen;
    // The return type is spelled out because a body that only throws would be deduced as void,
    // which does not fit a hook returning bool.
    reportHost.readBack = [&seen](const std::string& path, TBytes&) -> bool {
        seen = path;
        throw std::runtime_error("read failed");
    };
    TBytes package = {1};
    EXPECT_THROW(report.BuildRdiPackage(ctx, "WYK_AC_025", package), std::runtime_error);
    EXPECT_EQ(fs::path(seen).parent_path(), backupDir.Path());
    // The name joins the clock reading, 2024-01-05 09:30:07, and the serial number without its
    // trailing space.
    EXPECT_EQ(fs::path(seen).filename(), "_20240105093007_XQ7C123456.piec");
    // The path seen by the hook lay in this folder, so an empty folder proves that the file is
    // removed even while the exception passes through.
    EXPECT_TRUE(BackupFiles().empty());
    EXPECT_EQ(package, TBytes{1});
}

}  // namespace RdiPackageBuildSimTest

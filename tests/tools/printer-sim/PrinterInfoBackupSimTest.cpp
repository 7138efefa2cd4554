// The printer-information backup against the simulated printer: the .pie file
// and what each failure leaves in the backup folder.
#include "ReportSimFixture.h"

#include "common/Scrambler.h"
#include "param/ZufRippleData.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace PrinterInfoBackupSimTest {

using TBytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

const TBytes kHistory = {0x31, 0x28, 0x00, 0x01, 0, 0, 0, 0, 0x12, 0x34, 0xFF, 0xFF};

class PrinterInfoBackupSim : public ReportSimFixture {
protected:
    PrinterInfoBackupSim() { Put("errlog.hst", kHistory); }

    void ClearBackups()
    {
        for (const auto& e : fs::directory_iterator(backupDir.Path()))
            fs::remove_all(e.path());
    }
};

TEST_F(PrinterInfoBackupSim, WritesAScrambledReportThatUnscramblesByteForByte)
{
    std::string path;
    ASSERT_EQ(report.BackupPrinterInfo(ctx, kBackupActionTag, path), BKUP_DONE);
    EXPECT_EQ(path, (backupDir / "20240105093007_XQ7C123456.pie").string());
    EXPECT_EQ(BackupFiles(), std::vector<std::string>{"20240105093007_XQ7C123456.pie"});

    TBytes pie = ReadBytes(path);
    ASSERT_GT(pie.size(), 4u);
    const TBytes key(pie.begin(), pie.begin() + 4);
    EXPECT_EQ(key, BackupScrambleKey(reportHost.time));
    TBytes plain(pie.begin() + 4, pie.end());
    UnscrambleFileData(key, plain);

    const std::string text(plain.begin(), plain.end());
    EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
    for (const char* line : {"\r\nSerial number,XQ7C123456 \r\n", "\r\nModule id,0x10001002\r\n",
                             "\r\nMac address,00:80:92:1A:2B:3C\r\n", "\r\nMain F/W Version,1.23\r\nHcnt F/W Version,0.45\r\n",
                             "\r\nMachine name,KX-4712K1\r\n", "\r\nFormat version,1\r\n0x1234\r\n0xFFFF\r\n",
                             "\r\nAccount / Action tag / File generate date,engineer01,WYK_AC_000,2024/01/05 09:30:07\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;

    // The file reads back through the reader, as the parameter pages open it.
    picsv_data_struct data;
    EXPECT_EQ(report.ReadPieFile(data, pie), 1);
    EXPECT_EQ(data.bkupprm.size, static_cast<int32_t>(paramSet2.Image.size()));
    EXPECT_TRUE(Texts().empty());
}

TEST_F(PrinterInfoBackupSim, SelectedModelComesFromTheSpeedRippleBlock)
{
    // A block as far as the gathering reads it: size, magic and model field.
    const auto block = [](const std::string& model, size_t size = TZUFRippleData::BlockSize) {
        TBytes b(TZUFRippleData::BlockSize, 0);
        std::copy_n("SRME", 4, b.begin());
        std::copy(model.begin(), model.end(), b.begin() + 16);
        b.resize(size);
        return b;
    };
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* line;
    };
    const Case cases[] = {
        {"block names the model", [&] { Put("speed.rpl", block("KX-4712S")); }, "Select model,KX-4712S"},
        {"full 16-byte field", [&] { Put("speed.rpl", block("ABCDEFGHIJKLMNO")); }, "Select model,ABCDEFGHIJKLMNO"},
        {"no block on the printer", [&] { Refuse("speed.rpl"); }, "Select model,unsupported"},
        {"empty model field", [&] { Put("speed.rpl", block("")); }, "Select model,unsupported"},
        {"not a block", [&] { Put("speed.rpl", block("KX-4712S", 100)); }, "Select model,unsupported"},
    };
    for (const Case& c : cases) {
        ClearBackups();
        ResetScript();
        fs::remove(dir / "speed.rpl");
        c.arrange();
        std::string path;
        ASSERT_EQ(report.BackupPrinterInfo(ctx, kBackupActionTag, path), BKUP_DONE) << c.name;
        TBytes pie = ReadBytes(path);
        TBytes plain(pie.begin() + 4, pie.end());
        UnscrambleFileData(TBytes(pie.begin(), pie.begin() + 4), plain);
        const std::string text(plain.begin(), plain.end());
        EXPECT_NE(text.find(std::string("\r\nSerial number,XQ7C123456 \r\n") + c.line + "\r\n"), std::string::npos)
            << c.name << "\n" << text;
    }

    // A printer that stays busy on the block fails the gathering.
    ClearBackups();
    ResetScript();
    Busy("speed.rpl", 100);
    std::string path;
    EXPECT_EQ(report.BackupPrinterInfo(ctx, kBackupActionTag, path), BKUP_GATHER_FAILED);
    EXPECT_TRUE(BackupFiles().empty());
}

TEST_F(PrinterInfoBackupSim, SameSumOfTimeFieldsGivesTheSameKey)
{
    const TSystemTime a{2024, 1, 5, 5, 9, 30, 7, 0};
    const TSystemTime b{2024, 1, 5, 5, 9, 31, 6, 0};
    const TSystemTime c{2024, 1, 5, 5, 9, 31, 7, 0};
    EXPECT_EQ(BackupScrambleKey(a), BackupScrambleKey(b));
    EXPECT_NE(BackupScrambleKey(a), BackupScrambleKey(c));
    EXPECT_EQ(BackupFileStamp({2024, 1, 0, 5, 9, 3, 7, 0}), "20240105090307");
    EXPECT_EQ(ReportGenerateDate({2024, 1, 0, 5, 9, 3, 7, 0}), "2024/01/05 09:03:07");
}

TEST_F(PrinterInfoBackupSim, FailuresLeaveNoTemporaryFile)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        int result;
        bool pieLeft;
    };
    const Case cases[] = {
        {"parameter image under 512 bytes", [this] { Put("param.prm", TBytes(100, 0)); }, BKUP_PARAM_PARSE,
         false},
        {"param.prm refused", [this] { Refuse("param.prm"); }, BKUP_GATHER_FAILED, false},
        {"errlog.hst refused", [this] { Refuse("errlog.hst"); }, BKUP_ERRLOG_FAILED, false},
        {"errlog.hst busy", [this] { Busy("errlog.hst", 100); }, BKUP_ERRLOG_FAILED, false},
        {"wrong magic", [this] { Put("errlog.hst", {0x31, 0x29, 0, 1}); }, BKUP_WRITE_FAILED, false},
        {"version 3", [this] { Put("errlog.hst", {0x31, 0x28, 0, 3}); }, BKUP_WRITE_FAILED, false},
        {"under four bytes", [this] { Put("errlog.hst", {0x31, 0x28}); }, BKUP_WRITE_FAILED, false},
        {"cut-off format-2 entry",
         [this] { Put("errlog.hst", {0x31, 0x28, 0, 2, 0, 0, 0, 0, 1, 2, 3}); }, BKUP_WRITE_FAILED, false},
        {"read-back fails", [this] { reportHost.readBack = [](const std::string&, TBytes&) { return false; }; },
         BKUP_READBACK_FAILED, false},
        {"backup name taken by a folder",
         [this] { fs::create_directory(backupDir / "20240105093007_XQ7C123456.pie"); }, BKUP_PIE_FAILED,
         true},
    };
    for (const Case& c : cases) {
        ClearBackups();
        ResetScript();
        reportHost.readBack = nullptr;
        Put("param.prm", ParamImage({SerialRecord("XQ7C123456 "), {0x36, {0, 0, 0, 2}}}));
        Put("errlog.hst", kHistory);
        c.arrange();
        prompt.Clear();
        std::string path = "untouched";
        EXPECT_EQ(report.BackupPrinterInfo(ctx, kBackupActionTag, path), c.result) << c.name;
        EXPECT_EQ(path == "untouched", c.result != BKUP_PIE_FAILED) << c.name;
        for (const std::string& name : BackupFiles())
            EXPECT_EQ(fs::path(name).extension(), ".pie") << c.name << ": " << name;
        EXPECT_EQ(!BackupFiles().empty(), c.pieLeft) << c.name;
        // Only what the PC could not write is named for the box.
        if (c.result == BKUP_PIE_FAILED) {
            EXPECT_EQ(ctx.FileFailure.rfind("[GE] File write error: " + path + "\n", 0), 0u) << ctx.FileFailure;
        } else {
            EXPECT_EQ(ctx.FileFailure, "") << c.name;
        }
    }
}

TEST_F(PrinterInfoBackupSim, AFreshAccountGetsItsBackupFolder)
{
    TTempDir home;
    const fs::path folder = home.Path() / ".local" / "share" / "Orvik" / "wykdesk" / "Backup Files";
    reportHost.folder = folder.string();
    std::string path;
    ASSERT_EQ(report.BackupPrinterInfo(ctx, kBackupActionTag, path), BKUP_DONE);
    EXPECT_EQ(path, (folder / "20240105093007_XQ7C123456.pie").string());
    EXPECT_TRUE(fs::is_regular_file(path));
    for (fs::path level = folder; level != home.Path(); level = level.parent_path())
        EXPECT_EQ(fs::status(level).permissions(), fs::perms::owner_all) << level;
}
}  // namespace PrinterInfoBackupSimTest

// The worker's package-save job and the side menu's printer-information
// acquisition against the simulated printer, with the prompt seam answering.
#include "ReportSimFixture.h"

#include "functions/FunctionMessages.h"
#include "report/HttpFunction.h"
#include "report/HttpSystem.h"
#include "report/KxcAccessThread.h"
#include "report/PrinterInfoFlowHost.h"
#include "report/ReportMessages.h"
#include "report/ServiceWorkerHost.h"
#include "report/WebPostLibrary.h"
#include "services/ServiceMessages.h"
#include "transport/ServiceWorker.h"

#include <filesystem>
#include <functional>

namespace PrinterInfoAcquireSimTest {

namespace fs = std::filesystem;

using TBytes = std::vector<uint8_t>;

struct TNoLibrary final : TWebPostLoader {
    std::unique_ptr<TWebPostLibrary> Load() override { return nullptr; }
};
struct TNoSystem final : THttpSystem {
    bool SystemProxyApplies() override { return false; }
    bool ReadProxySetting(TProxySetting&) override { return false; }
    uint32_t PcIdentifier() override { return 0; }
};

// The main window's side of the worker and of the flows: the progress dialog
// runs the worker's job to its end on the spot.
class TWindowSide final : public TServiceWorkerHost, public TPrinterInfoFlowHost {
public:
    TWindowSide(TServiceContext& ctx, TReportHost& report) : ctx_(ctx), report_(report) {}

    void MemberCredentials(std::string& loginId, TSecretText& password) override
    {
        loginId = "fe-0815";
        password.Assign("pw");
    }
    std::string BackupFolder() override { return report_.BackupFolder(); }
    std::string ActionTag() override { return ctx_.ActionTag; }
    std::string PrinterSerial() override { return ctx_.PrinterSerial; }
    void SetLatestPackagePath(const std::string& path) override { latest = path; }
    void ShowProgress(const std::string& text) override { progress.push_back(text); }

    std::string AcquireTitle() override { return "Get printer info"; }
    std::string UploadTitle() override { return "Upload"; }
    int RunServiceDialog(int mode) override
    {
        modes.push_back(mode);
        int job = ServiceJobOfMode(mode), result = 0;
        {
            KxcAccessThread worker({*this, http, ctx_, &report_, [](int) {}, [this] { return report_.LocalTime(); }},
                                   job, result);
        }
        return result;
    }
    std::string LatestPackagePath() override { return latest; }

    std::string latest;
    std::vector<std::string> progress;
    std::vector<int> modes;

private:
    TServiceContext& ctx_;
    TReportHost& report_;
    TNoLibrary loader_;
    TNoSystem system_;
    TProxySetting proxy_;

public:
    THttpFunction http{loader_, system_, proxy_, "localhost"};
};

class PrinterInfoAcquireSim : public ReportSimFixture {
protected:
    PrinterInfoAcquireSim()
    {
        paramSet2.IniFile = &settings;
        Put("param.prm", ParamImage({SerialRecord("XQ7A123456"), {0x36, {0, 0, 0, 2}}}));
        Put("errlog.hst", {0x31, 0x28, 0x00, 0x01, 0, 0, 0, 0, 0x12, 0x34});
        Put("Sys.rpt", TBytes(16384, 0x11));
        Put("event.iq", {1, 2, 3});
        Put("PnlDt", TBytes(128, 0x22));
        Put("Ope.mod", Bytes("PR"));
    }

    // The package files of the backup folder.
    std::vector<std::string> Packages() const
    {
        std::vector<std::string> names;
        for (const std::string& n : BackupFiles())
            if (fs::path(n).extension() == ".rdi" && fs::is_regular_file(backupDir / n))
                names.push_back(n);
        return names;
    }

    std::string Id(int id) const { return TMessageIds::Text(id); }

    TWindowSide window{ctx, reportHost};
};

TEST_F(PrinterInfoAcquireSim, SaveJobWritesTheBuiltPackageNamedAfterTheSerialAndStartTime)
{
    struct Case {
        const char* name;
        std::string serial;
        std::function<void()> arrange;
        int result;
        std::string saved;  // the package left in the backup folder, "" for none
    };
    const Case cases[] = {
        {"built and saved", "XQ7A123456 ", [] {}, KXC_DONE, "XQ7A123456_2024-01-05_09-30-07.rdi"},
        {"no serial number", "", [] {}, KXC_DONE, "_2024-01-05_09-30-07.rdi"},
        {"outside text in the serial", "../X:Q*", [] {}, KXC_DONE, "XQ_2024-01-05_09-30-07.rdi"},
        {"build fails", "XQ7A123456", [this] { Refuse("errlog.hst"); }, RDI_ERRLOG_FAILED, ""},
        {"package name taken by a folder", "XQ7A123456",
         [this] { fs::create_directory(backupDir / "XQ7A123456_2024-01-05_09-30-07.rdi"); }, KXC_SAVE_FAILED, ""},
        {"unexpected error",
         "XQ7A123456",
         [this] { reportHost.readBack = [](const std::string&, TBytes&) -> bool { throw std::bad_alloc(); }; },
         KXC_UNEXPECTED, ""},
    };
    for (const Case& c : cases) {
        for (const auto& e : fs::directory_iterator(backupDir.Path()))
            fs::remove_all(e.path());
        ResetScript();
        reportHost.readBack = nullptr;
        window.latest = "before";
        ctx.PrinterSerial = c.serial;
        ctx.ActionTag = "WYK_AC_001";
        c.arrange();
        EXPECT_EQ(window.RunServiceDialog(SERVICE_MODE_SAVE_PACKAGE), c.result) << c.name;
        EXPECT_EQ(Packages(), c.saved.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.saved})
            << c.name;
        if (c.saved.empty()) {
            EXPECT_EQ(window.latest, "before") << c.name;
            continue;
        }
        EXPECT_EQ(window.latest, (backupDir / c.saved).string()) << c.name;
        EXPECT_EQ(BackupFiles().size(), 1u) << c.name;  // no temporary file beside it
        rdihd_data_struct header;
        picsv_data_struct data;
        ASSERT_EQ(report.ReadRdiFile(header, data, ReadBytes(backupDir / c.saved)), 1) << c.name;
        EXPECT_EQ(data.header.action_tag, "WYK_AC_001") << c.name;
    }
}

TEST_F(PrinterInfoAcquireSim, AcquisitionLeavesAPackageAndACopyWhereTheEngineerChose)
{
    TTempDir remembered, elsewhere;
    settings.PiePath = remembered.Path().string();
    prompt.QueueAnswer(IDOK);   // 1205
    prompt.QueueAnswer(IDYES);  // 1276
    prompt.QueuePath((elsewhere / "copy.rdi").string());
    report.AcquirePrinterInfo(ctx, window);

    ASSERT_EQ(Packages(), std::vector<std::string>{"XQ7A123456_2024-01-05_09-30-07.rdi"});
    EXPECT_EQ(ReadBytes(elsewhere / "copy.rdi"), ReadBytes(backupDir / Packages()[0]));
    EXPECT_EQ(ctx.ActionTag, "WYK_AC_024");
    EXPECT_EQ(window.modes, std::vector<int>{SERVICE_MODE_SAVE_PACKAGE});
    EXPECT_EQ(prompt.Dialogs().back().fileName, "XQ7A123456_2024-01-05_09-30-07.rdi");
    EXPECT_EQ(prompt.Dialogs().back().initialDir, remembered.Path().string());
    EXPECT_EQ(settings.PiePath, elsewhere.Path().string());
    EXPECT_EQ(Texts().back(), Id(MSGBOX_MNTINFO_SAVE_FIN));
    EXPECT_EQ(prompt.Boxes().front().caption, "Get printer info");
}

TEST_F(PrinterInfoAcquireSim, AcquisitionBranches)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<int> answers;
        std::vector<int> boxes;  // after the first question
        bool built;
    };
    const Case cases[] = {
        {"first question declined", [] {}, {IDCANCEL}, {}, false},
        {"mode BM asks, declined", [this] { Put("Ope.mod", Bytes("BM")); }, {IDOK, IDNO},
         {MSGBOX_PINFOBU_DIFFOPEMODE_CONF}, false},
        {"mode IS asks, accepted", [this] { Put("Ope.mod", Bytes("IS")); }, {IDOK, IDYES, IDNO},
         {MSGBOX_PINFOBU_DIFFOPEMODE_CONF, MSGBOX_PINFOBU_BKUP_FIN}, true},
        {"mode EM asks", [this] { Put("Ope.mod", Bytes("EM")); }, {IDOK, IDNO}, {MSGBOX_PINFOBU_DIFFOPEMODE_CONF},
         false},
        {"refused mode file goes on", [this] { Refuse("Ope.mod"); }, {IDOK, IDNO}, {MSGBOX_PINFOBU_BKUP_FIN}, true},
        {"mode of the wrong length", [this] { Put("Ope.mod", Bytes("PRX")); }, {IDOK},
         {MSGBOX_PRINF_OPEMODE_UNKNOWN}, false},
        {"build fails", [this] { Refuse("errlog.hst"); }, {IDOK}, {MSGBOX_PINFOBU_BKUP_FAIL}, false},
        {"copy declined", [] {}, {IDOK, IDNO}, {MSGBOX_PINFOBU_BKUP_FIN}, true},
    };
    for (const Case& c : cases) {
        for (const auto& e : fs::directory_iterator(backupDir.Path()))
            fs::remove_all(e.path());
        ResetScript();
        Put("Ope.mod", Bytes("PR"));
        c.arrange();
        prompt.Clear();
        for (int a : c.answers)
            prompt.QueueAnswer(a);
        report.AcquirePrinterInfo(ctx, window);
        std::vector<std::string> texts = Texts();
        ASSERT_FALSE(texts.empty()) << c.name;
        EXPECT_EQ(texts.front(), Id(MSGBOX_PINFOBU_START_CONF)) << c.name;
        texts.erase(texts.begin());
        std::vector<std::string> want;
        for (int id : c.boxes)
            want.push_back(id == MSGBOX_PINFOBU_BKUP_FAIL ? "#1323" : Id(id));
        EXPECT_EQ(texts, want) << c.name;
        EXPECT_EQ(Packages().size(), c.built ? 1u : 0u) << c.name;
        EXPECT_TRUE(prompt.Dialogs().empty()) << c.name;
    }
}

// On a fresh account the backup folder and the folders above it do not exist
// yet: the save makes them, for the user alone. Where the folder cannot be
// made, the failure box says which path and why.
TEST_F(PrinterInfoAcquireSim, AFreshAccountGetsItsBackupFolder)
{
    TTempDir home;
    const fs::path share = home.Path() / ".local" / "share";
    const fs::path folder = share / "Orvik" / "wykdesk" / "Backup Files";
    reportHost.folder = folder.string();
    prompt.QueueAnswer(IDOK);
    prompt.QueueAnswer(IDNO);  // no copy elsewhere
    report.AcquirePrinterInfo(ctx, window);
    EXPECT_EQ(Texts(), (std::vector<std::string>{Id(MSGBOX_PINFOBU_START_CONF), Id(MSGBOX_PINFOBU_BKUP_FIN)}));
    ASSERT_TRUE(fs::is_directory(folder));
    std::vector<std::string> saved;
    for (const auto& e : fs::directory_iterator(folder))
        saved.push_back(e.path().extension().string());
    EXPECT_EQ(saved, std::vector<std::string>{".rdi"});
    for (fs::path level = folder; level != home.Path(); level = level.parent_path())
        EXPECT_EQ(fs::status(level).permissions(), fs::perms::owner_all) << level;

    // A file where a folder should be.
    WriteBytes(home.Path() / "blocked", {1});
    const fs::path blocked = home.Path() / "blocked" / "Backup Files";
    reportHost.folder = blocked.string();
    prompt.Clear();
    prompt.QueueAnswer(IDOK);
    report.AcquirePrinterInfo(ctx, window);
    ASSERT_EQ(Texts().size(), 2u);
    EXPECT_EQ(Texts().back(), Id(MSGBOX_PINFOBU_BKUP_FAIL) + "\n\n[GE] File write error: " + blocked.string() + "\n" +
                                  std::make_error_code(std::errc::not_a_directory).message());
}
}  // namespace PrinterInfoAcquireSimTest

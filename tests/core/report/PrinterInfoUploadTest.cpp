// The side menu's upload flow with the prompt seam answering and the progress
// dialog's worker results scripted: the check pass, the login answers, the
// upload results and the move of the packages elsewhere.
#include "common/FileBytes.h"
#include "report/PrinterInfoFlowHost.h"
#include "report/ReportMessages.h"
#include "report/RdiPackage.h"
#include "report/TolvLinkage.h"
#include "support/MessageIds.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "support/TestBytes.h"
#include "transport/ServiceWorker.h"
#include "ui/UserPrompt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

namespace PrinterInfoUploadTest {

namespace fs = std::filesystem;

using TBytes = std::vector<uint8_t>;

// A package of size bytes whose header block holds the right total and sum.
TBytes Sealed(size_t size, uint8_t fill = 0x41)
{
    TBytes b(size, fill);
    for (size_t i = 0; i < 4; ++i)
        b[kRdiLengthOffset + i] = static_cast<uint8_t>(size >> (8 * i));
    b[kRdiSumOffset] = RdiByteSum(b);
    return b;
}

class TScriptedWindow final : public TPrinterInfoFlowHost {
public:
    std::string AcquireTitle() override { return "Acquire"; }
    std::string UploadTitle() override { return "Upload"; }
    int RunServiceDialog(int mode) override
    {
        modes.push_back(mode);
        return results[mode];
    }
    std::string BackupFolder() override { return folder; }
    std::string LatestPackagePath() override { return {}; }
    bool ReadPackage(const std::string& path, TBytes& bytes) override
    {
        if (fs::path(path).filename() == unreadable)
            return false;
        return TPrinterInfoFlowHost::ReadPackage(path, bytes);
    }

    std::string folder;
    std::map<int, int> results;
    std::vector<int> modes;
    std::string unreadable;
};

class PrinterInfoUpload : public ::testing::Test {
protected:
    PrinterInfoUpload()
    {
        window.folder = backup.Path().string();
        window.results = {{SERVICE_MODE_LOGIN_CHECK, 1}, {SERVICE_MODE_UPLOAD, 1}};
    }

    void Put(const std::string& name, const TBytes& bytes) { ASSERT_EQ(WriteFileBytes(backup / name, bytes), TWriteResult::Written); }
    std::vector<std::string> Left(const fs::path& folder) const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::string> Ids(std::initializer_list<int> ids) const
    {
        std::vector<std::string> texts;
        for (int id : ids)
            texts.push_back(TMessageIds::Text(id));
        return texts;
    }

    TTempDir backup;
    TMessageIds ids{{{MSGBOX_PINFOUL_ONLSTART_CONF, "%d|%s"}, {MSGBOX_PINFOUL_OFLSTART_CONF, "%d|%d"}}};
    TScriptedPrompt prompt;
    TScriptedWindow window;
    TTolvLinkage report;
};

TEST_F(PrinterInfoUpload, DamagedPackagesGoWithoutAWordAndAnUnreadableOneStays)
{
    TBytes lengthOff = Sealed(80);
    lengthOff[kRdiLengthOffset] = 81;
    lengthOff[kRdiSumOffset] = RdiByteSum(lengthOff);
    TBytes sumOff = Sealed(90);
    ++sumOff[kRdiSumOffset];
    Put("A_short.rdi", TBytes(63, 0));
    Put("B_length.rdi", lengthOff);
    Put("C_sum.rdi", sumOff);
    Put("D_good.rdi", Sealed(64));
    prompt.QueueAnswer(IDCANCEL);  // the upload question
    report.UploadPrinterInfo(window);
    EXPECT_EQ(Left(backup.Path()), std::vector<std::string>{"D_good.rdi"});
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"10|  D_good.rdi (-)\n"});
    EXPECT_EQ(window.modes, std::vector<int>{SERVICE_MODE_LOGIN_CHECK});
    EXPECT_EQ(prompt.Boxes().front().caption, "Upload");

    // Only damaged ones: nothing is left and the server is not asked.
    Put("E_short.rdi", TBytes(10, 1));
    fs::remove(backup / "D_good.rdi");
    prompt.Clear();
    window.modes.clear();
    report.UploadPrinterInfo(window);
    EXPECT_EQ(prompt.Texts(), Ids({MSGBOX_PINFOUL_PRNINFO_NONE}));
    EXPECT_TRUE(window.modes.empty());

    // A package that cannot be read whole ends the flow and stays.
    Put("F_locked.rdi", TBytes(10, 1));
    Put("G_good.rdi", Sealed(70));
    window.unreadable = "F_locked.rdi";
    prompt.Clear();
    report.UploadPrinterInfo(window);
    EXPECT_EQ(prompt.Texts(), Ids({MSGBOX_PINFOUL_RDI_READ_FAIL}));
    EXPECT_EQ(Left(backup.Path()), (std::vector<std::string>{"F_locked.rdi", "G_good.rdi"}));
    EXPECT_TRUE(window.modes.empty());

    // A missing backup folder has nothing waiting.
    window.folder = (backup / "missing").string();
    prompt.Clear();
    report.UploadPrinterInfo(window);
    EXPECT_EQ(prompt.Texts(), Ids({MSGBOX_PINFOUL_PRNINFO_NONE}));
}

TEST_F(PrinterInfoUpload, LoginAndUploadResultsGiveTheirMessages)
{
    struct Case {
        int login;
        int upload;
        std::vector<std::string> boxes;
    };
    const std::string list = "30|  XQ7A123456 (KX-4712)\n  XQ7A123457 (KX-4712)\n  _2024-05-0 (-)\n";
    const Case cases[] = {
        {-200, 0, Ids({MSGBOX_PINFOUL_KXCACT_NONE})},
        {-220, 0, Ids({MSGBOX_PINFOUL_KXCACT_STOP})},
        {-230, 0, Ids({MSGBOX_PINFOUL_WYK_PRHBT})},
        {1, 1, {list, TMessageIds::Text(MSGBOX_PINFOUL_ONLINE_FIN)}},
        {1, -1, {list, TMessageIds::Text(MSGBOX_PINFOUL_KXCLOGIN_NG)}},
        {1, -2, {list, TMessageIds::Text(MSGBOX_PINFOUL_NETWORK_NG)}},
        {1, -5, {list, TMessageIds::Text(MSGBOX_PINFOUL_UPLOAD_MISS)}},
        {1, -3, {list, TMessageIds::Text(MSGBOX_PINFOUL_UPLOAD_ERR)}},
        {1, -8, {list, TMessageIds::Text(MSGBOX_PINFOUL_UPLOAD_ERR)}},
    };
    Put("XQ7A123456_2024-05-06_07-08-09.rdi", Sealed(64));
    Put("XQ7A123457_2024-05-06_07-08-09.rdi", Sealed(65));
    Put("_2024-05-06_07-08-09.rdi", Sealed(66));
    for (const Case& c : cases) {
        window.results = {{SERVICE_MODE_LOGIN_CHECK, c.login}, {SERVICE_MODE_UPLOAD, c.upload}};
        window.modes.clear();
        prompt.Clear();
        prompt.QueueAnswer(IDOK);
        report.UploadPrinterInfo(window);
        EXPECT_EQ(prompt.Texts(), c.boxes) << c.login << " " << c.upload;
        EXPECT_EQ(window.modes.size(), c.login < 0 ? 1u : 2u) << c.login << " " << c.upload;
        EXPECT_EQ(Left(backup.Path()).size(), 3u);
    }
}

TEST_F(PrinterInfoUpload, UnreachableServerOffersToMoveThePackages)
{
    TTempDir target;
    Put("A_1.rdi", Sealed(64));
    Put("B_2.rdi", Sealed(100));
    Put("C_bad.rdi", TBytes(30, 0));
    ASSERT_EQ(WriteFileBytes(target / "A_1.rdi", {9}), TWriteResult::Written);
    window.results[SERVICE_MODE_LOGIN_CHECK] = -5000;

    prompt.QueueAnswer(IDCANCEL);
    report.UploadPrinterInfo(window);
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"2|194"});  // count after the check, bytes read in it
    EXPECT_EQ(Left(backup.Path()), (std::vector<std::string>{"A_1.rdi", "B_2.rdi"}));

    prompt.Clear();
    prompt.QueueAnswer(IDOK);
    prompt.QueuePath(target.Path().string());
    report.UploadPrinterInfo(window);
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"2|164", TMessageIds::Text(MSGBOX_PINFOUL_OFFLINE_FIN)}));
    EXPECT_TRUE(Left(backup.Path()).empty());
    EXPECT_EQ(Left(target.Path()), (std::vector<std::string>{"A_1.rdi", "B_2.rdi"}));
    EXPECT_EQ(ReadBytes(target / "A_1.rdi"), Sealed(64));  // a file of the same name is replaced
}

}  // namespace PrinterInfoUploadTest

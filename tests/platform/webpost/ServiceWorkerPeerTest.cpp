// The service-server worker's upload and login jobs against the test service
// server over HTTPS on loopback: per-file answers give the job's result and
// the files left in the backup folder.
#include "common/FileBytes.h"
#include "report/HttpFunction.h"
#include "report/KxcAccessThread.h"
#include "report/ReportMessages.h"
#include "report/ServiceWorkerHost.h"
#include "services/ServiceContext.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "support/MessageIds.h"
#include "support/TempDir.h"
#include "transport/CommJobRoutine.h"
#include "transport/ServiceWorker.h"
#include "transport/TransferRoutine.h"
#include "webpost/DlWebPostLoader.h"

#include "ServicePeer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ServiceWorkerPeerTest {

namespace fs = std::filesystem;

class TRecordingWorkerHost final : public TServiceWorkerHost {
public:
    void MemberCredentials(std::string& loginId, TSecretText& password) override
    {
        loginId = Login;
        password.Assign(Password);
    }
    std::string BackupFolder() override { return folder; }
    std::string ActionTag() override { return "WYK_AC_024"; }
    std::string PrinterSerial() override { return ""; }
    void SetLatestPackagePath(const std::string&) override {}
    void ShowProgress(const std::string& text) override { progress.push_back(text); }

    std::string folder;
    std::vector<std::string> progress;
};

class ServiceWorkerPeer : public ::testing::Test {
protected:
    // Runs one job to its end; the worker's result.
    int Run(int job, THttpFunction& http)
    {
        int result = 0;
        {
            KxcAccessThread worker({host, http, printer, nullptr, [this](int ms) { pauses.push_back(ms); }, {}},
                                   job, result);
        }
        return result;
    }

    std::vector<std::string> Left() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(backup.Path()))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    void PutPackages(const std::vector<std::string>& names)
    {
        for (const auto& e : fs::directory_iterator(backup.Path()))
            fs::remove(e.path());
        for (size_t i = 0; i < names.size(); ++i)
            ASSERT_EQ(WriteFileBytes(backup / names[i], std::vector<uint8_t>(100 + i, static_cast<uint8_t>(i))),
                      TWriteResult::Written);
    }

    TTempDir work, backup;
    TMessageIds ids{{{UNIPRGRS_LABEL_PRNINFOUL_CAP, "%d of %d"}}};
    TRecordingWorkerHost host;
    TDlWebPostLoader loader{BinDir / TestWebPostLibraryName};
    TDlWebPostLoader missing{BinDir / "libwebpost-missing.so"};
    TFixedSystem system;
    TProxySetting proxy;
    std::vector<int> pauses;
    // Jobs 1 and 3 never reach the printer.
    TMemorySettingsStore store;
    TZUFIniFile settings{store};
    TTransferContext comm;
    TCommJobRoutine routine{comm};
    TTransferRoutine transfer{routine};
    TZUFParamData paramSet2;
    TServiceContext printer{transfer, comm, settings, paramSet2};
};

TEST_F(ServiceWorkerPeer, UploadJobTakesEachAnswerPerFile)
{
    const std::vector<std::string> five = {"A1_1.rdi", "A2_2.rdi", "A3_3.rdi", "A4_4.rdi", "A5_5.rdi"};
    struct Case {
        const char* name;
        std::vector<std::string> packages;
        std::string answers;  // one per request, in name order
        int result;
        std::vector<std::string> left;
        bool paused;
    };
    const Case cases[] = {
        {"empty folder", {}, "", KXC_DONE, {}, true},
        {"all taken", {"A1_1.rdi", "A2_2.rdi"}, "0,5", KXC_DONE, {}, true},
        {"one passed over among taken ones", {"A1_1.rdi", "A2_2.rdi", "A3_3.rdi"}, "0,-310,0",
         KXC_UPLOAD_INCOMPLETE, {"A2_2.rdi"}, true},
        {"-500 passed over", {"A1_1.rdi"}, "-500", KXC_UPLOAD_INCOMPLETE, {"A1_1.rdi"}, true},
        {"-325 dropped", {"A1_1.rdi", "A2_2.rdi"}, "-325,0", KXC_UPLOAD_INCOMPLETE, {}, true},
        {"-210 dropped", {"A1_1.rdi"}, "-210", KXC_UPLOAD_INCOMPLETE, {}, true},
        {"capital extension counted, never sent", {"A1_1.RDI", "A2_2.rdi"}, "0", KXC_DONE, {"A1_1.RDI"}, true},
        {"-400 on the third of five", five, "0,0,-400", KXC_UPLOAD_NETWORK, {"A3_3.rdi", "A4_4.rdi", "A5_5.rdi"},
         false},
        {"-200 stops", {"A1_1.rdi"}, "-200", KXC_UPLOAD_REFUSED_LOGIN, {"A1_1.rdi"}, false},
        {"-220 stops", {"A1_1.rdi"}, "-220", KXC_UPLOAD_NO_MEMBER, {"A1_1.rdi"}, false},
        {"-230 stops", {"A1_1.rdi"}, "-230", KXC_UPLOAD_PROHIBITED, {"A1_1.rdi"}, false},
        {"another negative answer stops", {"A1_1.rdi", "A2_2.rdi"}, "-7", KXC_UPLOAD_STOPPED,
         {"A1_1.rdi", "A2_2.rdi"}, false},
    };
    std::string answers;
    for (const Case& c : cases)
        if (!c.answers.empty())
            answers += (answers.empty() ? "" : ",") + c.answers;
    TServicePeer peer(work.Path(), {}, answers, backup.Path());
    ASSERT_TRUE(peer.Ready());
    TTestHooks hooks(peer.CaFile(), peer.Port());
    THttpFunction http(loader, system, proxy, "localhost");
    host.folder = backup.Path().string();
    for (const Case& c : cases) {
        PutPackages(c.packages);
        pauses.clear();
        host.progress.clear();
        EXPECT_EQ(Run(SERVICE_JOB_UPLOAD, http), c.result) << c.name;
        std::vector<std::string> want = c.left;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(Left(), want) << c.name;
        EXPECT_EQ(pauses, c.paused ? std::vector<int>{kKxcUploadPauseMs} : std::vector<int>{}) << c.name;
    }

    // The label counts the packages taken: after one passed over it shows the same number again.
    PutPackages({"A1_1.rdi", "A2_2.rdi", "A3_3.rdi"});
    host.progress.clear();
    fs::create_directory(work / "second");
    TServicePeer second(work / "second", {}, "-310,0,0", backup.Path());
    ASSERT_TRUE(second.Ready());
    TTestHooks secondHooks(second.CaFile(), second.Port());
    EXPECT_EQ(Run(SERVICE_JOB_UPLOAD, http), KXC_UPLOAD_INCOMPLETE);
    EXPECT_EQ(host.progress, (std::vector<std::string>{"1 of 3", "1 of 3", "2 of 3"}));

    THttpFunction noLibrary(missing, system, proxy, "localhost");
    PutPackages({"A1_1.rdi"});
    EXPECT_EQ(Run(SERVICE_JOB_UPLOAD, noLibrary), KXC_UPLOAD_NO_LIBRARY);
    EXPECT_EQ(Left(), std::vector<std::string>{"A1_1.rdi"});
}

TEST_F(ServiceWorkerPeer, LoginJobPassesNegativeAnswersOnAndPausesAfterAnAcceptedOne)
{
    TServicePeer peer(work.Path(), {}, "0,-220,-200");
    ASSERT_TRUE(peer.Ready());
    TTestHooks hooks(peer.CaFile(), peer.Port());
    THttpFunction http(loader, system, proxy, "localhost");
    EXPECT_EQ(Run(SERVICE_JOB_LOGIN_CHECK, http), KXC_DONE);
    EXPECT_EQ(pauses, std::vector<int>{kKxcLoginPauseMs});
    EXPECT_EQ(Run(SERVICE_JOB_LOGIN_CHECK, http), -220);
    EXPECT_EQ(Run(SERVICE_JOB_LOGIN_CHECK, http), -200);
    EXPECT_EQ(pauses.size(), 1u);

    THttpFunction noLibrary(missing, system, proxy, "localhost");
    EXPECT_EQ(Run(SERVICE_JOB_LOGIN_CHECK, noLibrary), HTTP_LIBRARY_NOT_LOADED);
    // A job code the worker does not know still ends the wait.
    EXPECT_EQ(Run(7, http), KXC_UNKNOWN_JOB);
}

}  // namespace ServiceWorkerPeerTest

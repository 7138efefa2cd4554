// The client and libwebpost.so against the test service server
// (tools/service-peer), over HTTPS on loopback.
#include "common/FileBytes.h"
#include "report/HttpFunction.h"
#include "report/HttpSystem.h"
#include "support/TempDir.h"
#include "webpost/DlWebPostLoader.h"
#include "webpost/webpost.h"

#include "ServicePeer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ServicePeerTest {

class ServicePeer : public ::testing::Test {
protected:
    void SetUp() override
    {
        package_ = dir_ / "S1234567_2026-12-17_09-30-00.rdi";
        std::vector<uint8_t> bytes;
        for (int i = 0; i < 5000; ++i)
            bytes.push_back(static_cast<uint8_t>(i * 7));
        ASSERT_EQ(WriteFileBytes(package_, bytes), TWriteResult::Written);
    }

    int32_t Upload(THttpFunction& http)
    {
        std::vector<char> reply(2048, 0);
        return http.UploadFile(package_.wstring(), Login, Password, HTTP_KIND_PACKAGE, reply.data());
    }

    TTempDir dir_;
    std::filesystem::path package_;
    TDlWebPostLoader loader_{BinDir / TestWebPostLibraryName};
    TFixedSystem system_;
    TProxySetting proxy_;
};

const char* const ServerAnswers = "0,-200,-210,-220,-230,-310,-325,-400,-500,12, -7\r\n,OK";
const std::vector<int32_t> ExpectedResults = {0, -200, -210, -220, -230, -310, -325, -400, -500, 12, -7,
                                              WEBPOST_E_REPLY};

TEST_F(ServicePeer, UploadsAndLoginChecksReachTheServerAndEveryAnswerComesBackUnchanged)
{
    // The server gives its answers once to the uploads, then once more to the login checks.
    TServicePeer peer(dir_.Path(), package_, std::string(ServerAnswers) + "," + ServerAnswers);
    ASSERT_TRUE(peer.Ready());
    TTestHooks hooks(peer.CaFile(), peer.Port());
    THttpFunction http(loader_, system_, proxy_, "localhost");
    for (int32_t expected : ExpectedResults)
        EXPECT_EQ(Upload(http), expected) << "upload";
    for (int32_t expected : ExpectedResults)
        EXPECT_EQ(http.CheckMemberLogin(Login, Password), expected) << "login check";
}

TEST_F(ServicePeer, WrongCredentialsOrFileAreTurnedAwayByTheServer)
{
    TServicePeer peer(dir_.Path(), package_, "");
    ASSERT_TRUE(peer.Ready());
    TTestHooks hooks(peer.CaFile(), peer.Port());
    THttpFunction http(loader_, system_, proxy_, "localhost");
    EXPECT_EQ(http.CheckMemberLogin(Login, "wrong"), WEBPOST_E_HTTP_STATUS);
    std::vector<char> reply(2048, 0);
    EXPECT_EQ(http.UploadFile(package_.wstring(), "someone", Password, HTTP_KIND_PACKAGE, reply.data()),
              WEBPOST_E_HTTP_STATUS);
    EXPECT_STREQ(reply.data(), "field text1 is 'someone'");
    const std::filesystem::path other = dir_ / "other.rdi";
    ASSERT_EQ(WriteFileBytes(other, {1, 2, 3}), TWriteResult::Written);
    EXPECT_EQ(http.UploadFile(other.wstring(), Login, Password, HTTP_KIND_PACKAGE, reply.data()),
              WEBPOST_E_HTTP_STATUS);
    EXPECT_EQ(http.UploadFile((dir_ / "gone.rdi").wstring(), Login, Password, HTTP_KIND_PACKAGE, reply.data()),
              WEBPOST_E_FILE);
    // With everything right the server takes it.
    EXPECT_EQ(Upload(http), 0);
}

TEST_F(ServicePeer, ServerWithAnUntrustedCertificateIsRefused)
{
    TServicePeer peer(dir_.Path(), package_, "0,0");
    ASSERT_TRUE(peer.Ready());
    // No CA handed over: the system's store does not know the server's CA.
    TTestHooks hooks("", peer.Port());
    THttpFunction http(loader_, system_, proxy_, "localhost");
    EXPECT_EQ(Upload(http), WEBPOST_E_CERTIFICATE);
    EXPECT_EQ(http.CheckMemberLogin(Login, Password), WEBPOST_E_CERTIFICATE);
}

TEST_F(ServicePeer, CertificateForAnotherHostIsRefused)
{
    // The server's CA is trusted, but its certificate names another host.
    TServicePeer peer(dir_.Path(), package_, "0,0", {}, PcId, "service.example.invalid");
    ASSERT_TRUE(peer.Ready());
    TTestHooks hooks(peer.CaFile(), peer.Port());
    THttpFunction http(loader_, system_, proxy_, "localhost");
    EXPECT_EQ(Upload(http), WEBPOST_E_CERTIFICATE);
    EXPECT_EQ(http.CheckMemberLogin(Login, Password), WEBPOST_E_CERTIFICATE);
}

TEST_F(ServicePeer, LibraryBesideTheProgramHasNoTestHooks)
{
    // With the hooks set, only the test variant reaches the server through
    // them: the library beside the program keeps the port it is given and
    // trusts only the system's CA store.
    TServicePeer peer(dir_.Path(), package_, "");
    ASSERT_TRUE(peer.Ready());
    TTestHooks hooks(peer.CaFile(), peer.Port());
    char reply[WEBPOST_REPLY_MAX] = {};
    auto post = [&](const char* library, int32_t port) {
        TWebPostPostCall call;
        call.host = "localhost";
        call.path = "/orvik/user/DLLUserChkAction.do?method=dataChk";
        call.port = port;
        call.texts[0] = Login;
        call.texts[1] = Password;
        call.connectTimeoutMs = 10000;
        call.tries = 1;
        call.requestTimeoutMs = 60000;
        call.reply = reply;
        int32_t result = 1;
        const auto loaded = TDlWebPostLoader(BinDir / library).Load();
        EXPECT_TRUE(loaded && loaded->Post(call, result)) << library;
        return result;
    };
    // Port 1: nothing listens there; the test variant goes to the hook's port.
    EXPECT_EQ(post(TestWebPostLibraryName, 1), 0);
    EXPECT_EQ(post(WebPostLibraryName, 1), WEBPOST_E_CONNECT);
    // The server's own port: the system's CA store does not know its CA.
    EXPECT_EQ(post(TestWebPostLibraryName, peer.Port()), 0);
    EXPECT_EQ(post(WebPostLibraryName, peer.Port()), WEBPOST_E_CERTIFICATE);
}

TEST_F(ServicePeer, MissingLibraryGivesItsCodeAtOnce)
{
    TDlWebPostLoader missing(dir_ / WebPostLibraryName);
    THttpFunction http(missing, system_, proxy_, "localhost");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Upload(http), HTTP_LIBRARY_NOT_LOADED);
    EXPECT_EQ(http.CheckMemberLogin(Login, Password), HTTP_LIBRARY_NOT_LOADED);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace ServicePeerTest

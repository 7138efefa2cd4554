// The client and libwebpost.so against the test service server
// (tools/service-peer), over HTTPS on loopback.
#include "common/FileBytes.h"
#include "report/HttpFunction.h"
#include "report/HttpSystem.h"
#include "support/TempDir.h"
#include "webpost/DlWebPostLoader.h"
#include "webpost/webpost.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::filesystem::path BinDir = WYK_BIN_DIR;
const char* const Login = "fe-0815";
const char* const Password = "pw Zq8#x&=";
const uint32_t PcId = 0x0A1B2C3D;

struct TFixedSystem final : THttpSystem {
    bool SystemProxyApplies() override { return true; }
    bool ReadProxySetting(TProxySetting& out) override
    {
        out = {};
        return true;
    }
    uint32_t PcIdentifier() override { return PcId; }
};

// The server as a child process: started with its answers, ready once it has
// printed its port and CA file, ended by closing its standard input.
class TServicePeer {
public:
    TServicePeer(const std::filesystem::path& dir, const std::filesystem::path& file, const std::string& answers)
    {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0)
            return;
        const std::string script = std::string(WYK_SOURCE_DIR) + "/tools/service-peer/service_peer.py";
        std::vector<std::string> args = {"python3", script, "--dir=" + dir.string(),
                                         std::string("--login=") + Login, std::string("--password=") + Password,
                                         "--pcid=" + PcIdentifierText(PcId), "--file=" + file.string(),
                                         "--answers=" + answers};
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        if (posix_spawnp(&pid_, "python3", &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        input_ = in[1];
        output_ = out[0];
        ReadReadyLine();
    }

    ~TServicePeer()
    {
        if (input_ >= 0)
            close(input_);
        if (output_ >= 0)
            close(output_);
        if (pid_ > 0) {
            int status = 0;
            waitpid(pid_, &status, 0);
        }
    }

    bool Ready() const { return port_ > 0; }
    int Port() const { return port_; }
    const std::string& CaFile() const { return caFile_; }

private:
    void ReadReadyLine()
    {
        std::string line;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        char c = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{output_, POLLIN, 0};
            if (poll(&p, 1, 1000) <= 0)
                continue;
            if (read(output_, &c, 1) != 1)
                return;
            if (c == '\n')
                break;
            line += c;
        }
        std::istringstream words(line);
        std::string ready;
        words >> ready >> port_ >> caFile_;
        if (ready != "READY")
            port_ = 0;
    }

    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    int port_ = 0;
    std::string caFile_;
};

// Sets the library's test hooks for the life of the object.
class TTestHooks {
public:
    TTestHooks(const std::string& caFile, int port)
    {
        if (caFile.empty())
            unsetenv(WEBPOST_TEST_CA_FILE_ENV);
        else
            setenv(WEBPOST_TEST_CA_FILE_ENV, caFile.c_str(), 1);
        setenv(WEBPOST_TEST_PORT_ENV, std::to_string(port).c_str(), 1);
    }
    ~TTestHooks()
    {
        unsetenv(WEBPOST_TEST_CA_FILE_ENV);
        unsetenv(WEBPOST_TEST_PORT_ENV);
    }
};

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
    TDlWebPostLoader loader_{BinDir / WebPostLibraryName};
    TFixedSystem system_;
    TProxySetting proxy_;
};

const char* const ServerAnswers = "0,-200,-210,-220,-230,-310,-325,-400,-500,12, -7\r\n,OK";
const std::vector<int32_t> ExpectedResults = {0, -200, -210, -220, -230, -310, -325, -400, -500, 12, -7,
                                              WEBPOST_E_REPLY};

}  // namespace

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

TEST_F(ServicePeer, MissingLibraryGivesItsCodeAtOnce)
{
    TDlWebPostLoader missing(dir_ / WebPostLibraryName);
    THttpFunction http(missing, system_, proxy_, "localhost");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Upload(http), HTTP_LIBRARY_NOT_LOADED);
    EXPECT_EQ(http.CheckMemberLogin(Login, Password), HTTP_LIBRARY_NOT_LOADED);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

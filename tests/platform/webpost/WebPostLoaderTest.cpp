#include "report/HttpFunction.h"
#include "report/HttpSystem.h"
#include "common/ProgramFolder.h"
#include "webpost/DlWebPostLoader.h"
#include "webpost/webpost.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>
#include <vector>

namespace WebPostLoaderTest {

const std::filesystem::path BinDir = WYK_BIN_DIR;

struct TNoProxySystem final : THttpSystem {
    TProxySetting setting;
    bool SystemProxyApplies() override { return true; }
    bool ReadProxySetting(TProxySetting& out) override
    {
        out = setting;
        return true;
    }
    uint32_t PcIdentifier() override { return 0x0A1B2C3D; }
};

// Keeps the recording library loaded across the client's load and unload, so
// that its record can be read afterwards.
class TRecorder {
public:
    TRecorder() : handle_(dlopen((BinDir / "libwebpost_recorder.so").c_str(), RTLD_NOW | RTLD_LOCAL)) {}
    ~TRecorder()
    {
        if (handle_)
            dlclose(handle_);
    }
    bool Loaded() const { return handle_ != nullptr; }
    std::string Last() const
    {
        auto fn = reinterpret_cast<const char* (*)()>(dlsym(handle_, "RecordedWebPostCall"));
        return fn ? fn() : "(no record)";
    }

private:
    void* handle_;
};

std::string Join(const std::vector<std::string>& parts)
{
    std::string s;
    for (const auto& p : parts)
        s += (s.empty() ? "" : "|") + p;
    return s;
}

TEST(WebPostLoader, TheLibraryReceivesBothArgumentListsInOrder)
{
    TRecorder recorder;
    ASSERT_TRUE(recorder.Loaded()) << dlerror();
    TDlWebPostLoader loader(BinDir / "libwebpost_recorder.so");
    TNoProxySystem system;
    system.setting = {1, "proxy.lan:3128"};
    TProxySetting proxy;
    THttpFunction http(loader, system, proxy, "members.example.com");

    std::vector<char> reply(2048, 0);
    EXPECT_EQ(http.UploadFile(L"/srv/Backup Files/X1_2026.rdi", "fe", "pw", HTTP_KIND_PACKAGE, reply.data()), 17);
    EXPECT_EQ(recorder.Last(),
              Join({"upload", "members.example.com", "/orvik/user/DLLPrinterDataAction.do?method=rdiSet", "443",
                    "application/octet-stream", "/srv/Backup Files/X1_2026.rdi", "/srv/Backup Files/X1_2026.rdi",
                    "fe", "pw", "0A1B2C3D", "(null)", "(null)", "(null)", "(null)", "(null)", "(null)", "(null)",
                    "1", "proxy.lan:3128", "60000", "3", "5000", "180000", "reply"}));

    system.setting = {0, "proxy.lan:3128"};
    EXPECT_EQ(http.CheckMemberLogin("fe", "pw"), 23);
    EXPECT_EQ(recorder.Last(),
              Join({"post", "members.example.com", "/orvik/user/DLLUserChkAction.do?method=dataChk", "443", "fe",
                    "pw", "(null)", "(null)", "(null)", "(null)", "(null)", "(null)", "(null)", "(null)", "0",
                    "(null)", "60000", "3", "5000", "180000", "0", "reply3072"}));
}

TEST(WebPostLoader, LibraryThatCannotBeUsedGivesTheClientsCodes)
{
    const struct {
        const char* what;
        std::filesystem::path file;
        int32_t result;
    } cases[] = {
        {"missing file", BinDir / "libwebpost_missing.so", HTTP_LIBRARY_NOT_LOADED},
        {"relative path", "libwebpost_recorder.so", HTTP_LIBRARY_NOT_LOADED},
        {"not a library", std::filesystem::path(WYK_SOURCE_DIR) / "CMakeLists.txt", HTTP_LIBRARY_NOT_LOADED},
        {"no entry points", BinDir / "libwebpost_empty.so", HTTP_ENTRY_MISSING},
    };
    for (const auto& c : cases) {
        TDlWebPostLoader loader(c.file);
        TNoProxySystem system;
        TProxySetting proxy;
        THttpFunction http(loader, system, proxy, "members.example.com");
        std::vector<char> reply(2048, 0);
        EXPECT_EQ(http.UploadFile(L"/srv/a.rdi", "fe", "pw", HTTP_KIND_PACKAGE, reply.data()), c.result) << c.what;
        EXPECT_EQ(http.CheckMemberLogin("fe", "pw"), c.result) << c.what;
    }
}

TEST(WebPostLoader, DefaultLibraryIsTheOneInTheProgramFolder)
{
    // The library the build puts beside the program loads and answers a bad
    // request itself, without sending anything.
    const std::filesystem::path saved = ProgramFolder();
    SetProgramFolder(BinDir);
    TDlWebPostLoader loader;
    SetProgramFolder(saved);
    TNoProxySystem system;
    TProxySetting proxy;
    THttpFunction http(loader, system, proxy, "");
    EXPECT_EQ(http.CheckMemberLogin("fe", "pw"), WEBPOST_E_ARGUMENT);
    THttpFunction noLogin(loader, system, proxy, "localhost");
    EXPECT_EQ(noLogin.CheckMemberLogin("", "pw"), WEBPOST_E_ARGUMENT);
}

}  // namespace WebPostLoaderTest

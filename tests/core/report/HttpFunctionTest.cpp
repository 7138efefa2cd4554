#include "report/HttpFunction.h"
#include "report/HttpSystem.h"
#include "report/WebPostLibrary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

namespace HttpFunctionTest {

// A system with the values a test gives it.
struct TFakeSystem final : THttpSystem {
    bool applies = true;
    bool readable = true;
    TProxySetting setting;
    uint32_t id = 0x0A1B2C3D;
    int proxyReads = 0;
    bool SystemProxyApplies() override { return applies; }
    bool ReadProxySetting(TProxySetting& out) override
    {
        ++proxyReads;
        if (readable)
            out = setting;
        return readable;
    }
    uint32_t PcIdentifier() override { return id; }
};

std::string Copy(const char* text)
{
    return text ? std::string(text) : std::string("(null)");
}

// What one call handed over, copied while the buffers were alive.
struct TSeen {
    std::vector<std::string> texts;  // every text argument in order
    std::vector<int32_t> numbers;    // every integer argument in order
    std::wstring widePath;
};

class TRecordingLibrary final : public TWebPostLibrary {
public:
    TRecordingLibrary(std::vector<TSeen>& calls, bool hasEntries, int& unloads)
        : calls_(calls), hasEntries_(hasEntries), unloads_(unloads) {}
    ~TRecordingLibrary() override { ++unloads_; }
    bool Upload(const TWebPostUploadCall& c, int32_t& result) override
    {
        if (!hasEntries_)
            return false;
        TSeen s;
        s.texts = {Copy(c.host), Copy(c.path), Copy(c.contentType), Copy(c.narrowPath)};
        for (const char* t : c.texts)
            s.texts.push_back(Copy(t));
        s.texts.push_back(Copy(c.proxyServer));
        s.numbers = {c.port, c.proxyFlag, c.connectTimeoutMs, c.tries, c.retryWaitMs, c.requestTimeoutMs};
        s.widePath = c.widePath ? c.widePath : L"(null)";
        calls_.push_back(s);
        result = -310;
        return true;
    }
    bool Post(const TWebPostPostCall& c, int32_t& result) override
    {
        if (!hasEntries_)
            return false;
        TSeen s;
        s.texts = {Copy(c.host), Copy(c.path)};
        for (const char* t : c.texts)
            s.texts.push_back(Copy(t));
        s.texts.push_back(Copy(c.proxyServer));
        s.numbers = {c.port, c.proxyFlag, c.connectTimeoutMs, c.tries, c.retryWaitMs, c.requestTimeoutMs, c.reserved};
        bool zero = c.reply != nullptr;
        for (size_t i = 0; zero && i < HTTP_LOGIN_REPLY_BUFFER; ++i)
            zero = c.reply[i] == 0;
        s.numbers.push_back(zero ? 1 : 0);
        calls_.push_back(s);
        result = -220;
        return true;
    }

private:
    std::vector<TSeen>& calls_;
    bool hasEntries_;
    int& unloads_;
};

struct TFakeLoader final : TWebPostLoader {
    bool loadable = true;
    bool hasEntries = true;
    int loads = 0;
    int unloads = 0;
    std::vector<TSeen> calls;
    std::unique_ptr<TWebPostLibrary> Load() override
    {
        if (!loadable)
            return nullptr;
        ++loads;
        return std::make_unique<TRecordingLibrary>(calls, hasEntries, unloads);
    }
};

struct TClient {
    TFakeLoader loader;
    TFakeSystem system;
    TProxySetting proxy;
    THttpFunction http{loader, system, proxy, "service.example.com"};
};

const std::vector<std::string> NoFields(7, "(null)");

TEST(HttpFunction, ProxyDecisionFollowsTheSystemSetting)
{
    const struct {
        const char* what;
        bool applies, readable;
        int32_t enable;
        const char* server;
        int32_t flag;
        std::optional<std::string> sent;
    } cases[] = {
        {"system proxy does not apply", false, true, 1, "proxy:8080", 0, std::nullopt},
        {"no proxy setting to read", true, false, 1, "proxy:8080", 0, std::nullopt},
        {"proxy off", true, true, 0, "proxy:8080", 0, std::nullopt},
        {"proxy on with a server", true, true, 1, "proxy:8080", 1, "proxy:8080"},
        {"proxy on without a server", true, true, 1, "", 1, ""},
    };
    for (const auto& c : cases) {
        TClient t;
        t.system.applies = c.applies;
        t.system.readable = c.readable;
        t.system.setting = {c.enable, c.server};
        int32_t flag = -1;
        std::optional<std::string> server = "stale";
        t.http.DecideProxy(flag, server);
        EXPECT_EQ(flag, c.flag) << c.what;
        EXPECT_EQ(server, c.sent) << c.what;
        EXPECT_EQ(t.system.proxyReads, c.applies ? 1 : 0) << c.what;
    }
}

TEST(HttpFunction, UploadHandsTheLibraryTheWholeRequestInOrder)
{
    TClient t;
    t.system.setting = {1, "proxy.lan:3128"};
    std::vector<char> reply(2048, 0);
    EXPECT_EQ(t.http.UploadFile(L"/home/fe/Backup Files/S123_2026.rdi", "fe-user", "s3cret", HTTP_KIND_PACKAGE,
                                reply.data()),
              -310);
    ASSERT_EQ(t.loader.calls.size(), 1u);
    const TSeen& s = t.loader.calls[0];
    std::vector<std::string> texts = {"service.example.com", "/orvik/user/DLLPrinterDataAction.do?method=rdiSet",
                                      "application/octet-stream", "/home/fe/Backup Files/S123_2026.rdi",
                                      "fe-user", "s3cret", "0A1B2C3D"};
    texts.insert(texts.end(), NoFields.begin(), NoFields.end());
    texts.push_back("proxy.lan:3128");
    EXPECT_EQ(s.texts, texts);
    EXPECT_EQ(s.numbers, (std::vector<int32_t>{443, 1, 60000, 3, 5000, 180000}));
    EXPECT_EQ(s.widePath, L"/home/fe/Backup Files/S123_2026.rdi");
    EXPECT_EQ(t.loader.loads, 1);
    EXPECT_EQ(t.loader.unloads, 1);
}

TEST(HttpFunction, LoginCheckHandsTheLibraryTheWholeRequestInOrder)
{
    TClient t;
    t.system.setting = {0, "proxy.lan:3128"};
    EXPECT_EQ(t.http.CheckMemberLogin("fe-user", "s3cret"), -220);
    ASSERT_EQ(t.loader.calls.size(), 1u);
    const TSeen& s = t.loader.calls[0];
    std::vector<std::string> texts = {"service.example.com", "/orvik/user/DLLUserChkAction.do?method=dataChk",
                                      "fe-user", "s3cret"};
    texts.insert(texts.end(), 8, "(null)");
    texts.push_back("(null)");  // proxy off: no server
    EXPECT_EQ(s.texts, texts);
    // Port, proxy flag, the four numbers, the reserved 0, and a zero-filled reply buffer of 3072 bytes.
    EXPECT_EQ(s.numbers, (std::vector<int32_t>{443, 0, 60000, 3, 5000, 180000, 0, 1}));
    EXPECT_EQ(t.loader.unloads, 1);
}

TEST(HttpFunction, MissingLibraryOrEntryPointGivesTheClientsCodes)
{
    TClient missing;
    missing.loader.loadable = false;
    std::vector<char> reply(2048, 0);
    EXPECT_EQ(missing.http.UploadFile(L"/tmp/a.rdi", "id", "pw", HTTP_KIND_PACKAGE, reply.data()),
              HTTP_LIBRARY_NOT_LOADED);
    EXPECT_EQ(missing.http.CheckMemberLogin("id", "pw"), HTTP_LIBRARY_NOT_LOADED);
    EXPECT_EQ(missing.system.proxyReads, 0);

    TClient noEntry;
    noEntry.loader.hasEntries = false;
    EXPECT_EQ(noEntry.http.UploadFile(L"/tmp/a.rdi", "id", "pw", HTTP_KIND_PACKAGE, reply.data()),
              HTTP_ENTRY_MISSING);
    EXPECT_EQ(noEntry.http.CheckMemberLogin("id", "pw"), HTTP_ENTRY_MISSING);
    EXPECT_EQ(noEntry.loader.unloads, 2);

    TClient kind;
    EXPECT_EQ(kind.http.UploadFile(L"/tmp/a.rdi", "id", "pw", 1, reply.data()), HTTP_UNKNOWN_KIND);
    EXPECT_EQ(kind.loader.loads, 0);
}

TEST(HttpFunction, TextThatDoesNotFitItsBufferIsRefusedBeforeAnyCall)
{
    const std::string fits(255, 'a'), over(256, 'a');
    // 128 characters of two bytes each: fit as wide text, not as narrow text.
    const std::wstring wideFits(255, L'x'), wideOver(256, L'x'), narrowOver(128, L'\u00e9');
    const struct {
        const char* what;
        std::string login, password, proxy;
        std::wstring path;
        bool refused;
    } cases[] = {
        {"all at the limit", fits, fits, fits, wideFits, false},
        {"login ID", over, "pw", "", L"/a.rdi", true},
        {"password", "id", over, "", L"/a.rdi", true},
        {"proxy server", "id", "pw", over, L"/a.rdi", true},
        {"wide path", "id", "pw", "", wideOver, true},
        {"narrow path", "id", "pw", "", narrowOver, true},
    };
    for (const auto& c : cases) {
        TClient t;
        t.system.setting = {1, c.proxy};
        std::vector<char> reply(2048, 0);
        const int32_t upload = t.http.UploadFile(c.path, c.login, c.password, HTTP_KIND_PACKAGE, reply.data());
        EXPECT_EQ(upload == HTTP_TEXT_TOO_LONG, c.refused) << c.what << " " << upload;
        if (c.path.size() < 256 && c.path != narrowOver) {
            const int32_t login = t.http.CheckMemberLogin(c.login, c.password);
            EXPECT_EQ(login == HTTP_TEXT_TOO_LONG, c.refused) << c.what << " " << login;
        }
        EXPECT_EQ(t.loader.calls.empty(), c.refused) << c.what;
    }
}

TEST(HttpFunction, NarrowPathIsTheWidePathInUtf8)
{
    TClient t;
    std::vector<char> reply(2048, 0);
    t.http.UploadFile(L"/d/\u00e9\u65e5\U0001F600.rdi", "id", "pw", HTTP_KIND_PACKAGE, reply.data());
    ASSERT_EQ(t.loader.calls.size(), 1u);
    EXPECT_EQ(t.loader.calls[0].texts[3], "/d/\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80.rdi");
}

TEST(HttpSystem, PcIdentifierIsSentAsEightHexDigitsMostSignificantFirst)
{
    EXPECT_EQ(PcIdentifierText(0x0A1B2C3D), "0A1B2C3D");
    EXPECT_EQ(PcIdentifierText(0), "00000000");
    EXPECT_EQ(PcIdentifierText(0xFFFFFFFF), "FFFFFFFF");
    EXPECT_EQ(PcIdentifierText(0xABCDEF01), "ABCDEF01");
    // The machine ID hashes alike with or without its line end; another ID differs.
    const uint32_t id = PcIdentifierOfMachineId("0123456789abcdef0123456789abcdef\n");
    EXPECT_EQ(id, PcIdentifierOfMachineId("0123456789abcdef0123456789abcdef"));
    EXPECT_NE(id, PcIdentifierOfMachineId("0123456789abcdef0123456789abcdee"));
    EXPECT_EQ(PcIdentifierOfMachineId(" \n"), 0u);
}

TEST(HttpSystem, LocalProxyIsTheEnvironmentsHttpsProxy)
{
    const struct {
        const char* lower;
        const char* upper;
        int32_t enable;
        const char* server;
    } cases[] = {
        {nullptr, nullptr, 0, ""},
        {"", nullptr, 0, ""},
        {"http://proxy:3128", nullptr, 1, "http://proxy:3128"},
        {nullptr, "proxy.lan:8080", 1, "proxy.lan:8080"},
        {"", "proxy.lan:8080", 1, "proxy.lan:8080"},
        {"first:1", "second:2", 1, "first:1"},
    };
    const char* savedLower = std::getenv("https_proxy");
    const char* savedUpper = std::getenv("HTTPS_PROXY");
    const std::string keepLower = savedLower ? savedLower : "", keepUpper = savedUpper ? savedUpper : "";
    auto put = [](const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    };
    for (const auto& c : cases) {
        put("https_proxy", c.lower);
        put("HTTPS_PROXY", c.upper);
        TLocalHttpSystem system("/nonexistent/machine-id");
        TProxySetting setting{7, "stale"};
        EXPECT_TRUE(system.ReadProxySetting(setting));
        EXPECT_EQ(setting.ProxyEnable, c.enable) << c.server;
        EXPECT_EQ(setting.ProxyServer, c.server);
        EXPECT_TRUE(system.SystemProxyApplies());
        EXPECT_EQ(system.PcIdentifier(), 0u);
    }
    put("https_proxy", savedLower ? keepLower.c_str() : nullptr);
    put("HTTPS_PROXY", savedUpper ? keepUpper.c_str() : nullptr);
}

}  // namespace HttpFunctionTest

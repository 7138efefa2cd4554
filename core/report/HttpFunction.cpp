#include "report/HttpFunction.h"

#include "common/SecretText.h"
#include "lang/ResourceCodec.h"
#include "report/HttpSystem.h"
#include "report/WebPostLibrary.h"

#include <memory>
#include <vector>

namespace HttpFunction {

constexpr int32_t ServerPort = 443;
constexpr const char* LoginCheckPath = "/orvik/user/DLLUserChkAction.do?method=dataChk";
constexpr const char* UploadContentType = "application/octet-stream";
constexpr int32_t ConnectTimeoutMs = 60000;
constexpr int32_t Tries = 3;
constexpr int32_t RetryWaitMs = 5000;
constexpr int32_t RequestTimeoutMs = 180000;

struct TUploadKind {
    int32_t kind;
    const char* path;
};
const TUploadKind UploadKinds[] = {
    {HTTP_KIND_PACKAGE, "/orvik/user/DLLPrinterDataAction.do?method=rdiSet"},
};

// A zero-filled buffer a request allocates for one text; wiped before it is
// freed, since some hold the password.
template <typename Char>
class TTextBuffer {
public:
    explicit TTextBuffer(size_t size) : chars_(size, Char(0)) {}
    ~TTextBuffer() { WipeMemory(chars_.data(), chars_.size() * sizeof(Char)); }
    TTextBuffer(const TTextBuffer&) = delete;
    TTextBuffer& operator=(const TTextBuffer&) = delete;

    // Copies text with its terminator; false, and nothing copied, when it does
    // not fit.
    bool Fill(const std::basic_string<Char>& text)
    {
        if (text.size() >= chars_.size())
            return false;
        std::copy(text.begin(), text.end(), chars_.begin());
        return true;
    }
    const Char* Text() const { return chars_.data(); }
    Char* Data() { return chars_.data(); }

private:
    std::vector<Char> chars_;
};
using TNarrow = TTextBuffer<char>;
using TWide = TTextBuffer<wchar_t>;

}  // namespace HttpFunction

// The buffers of one request, freed together after the entry point returns
// and before the library is unloaded.
struct THttpFunction::TRequestBuffers {
    explicit TRequestBuffers(size_t pcIdSize = 1, size_t replySize = 1) : pcId(pcIdSize), reply(replySize) {}
    HttpFunction::TNarrow host{HTTP_TEXT_BUFFER}, path{HTTP_TEXT_BUFFER};
    HttpFunction::TNarrow loginId{HTTP_TEXT_BUFFER}, password{HTTP_TEXT_BUFFER}, proxyServer{HTTP_TEXT_BUFFER};
    HttpFunction::TNarrow contentType{HTTP_TEXT_BUFFER}, narrowPath{HTTP_TEXT_BUFFER};
    HttpFunction::TWide widePath{HTTP_TEXT_BUFFER};
    HttpFunction::TNarrow pcId;
    HttpFunction::TNarrow reply;
};

THttpFunction::THttpFunction(TWebPostLoader& loader, THttpSystem& system, TProxySetting& proxy, std::string host)
    : loader_(loader), system_(system), proxy_(proxy), host_(std::move(host))
{
}

bool THttpFunction::IsDefaultBrowserIe()
{
    return system_.SystemProxyApplies();
}

bool THttpFunction::GetProxySetting()
{
    return system_.ReadProxySetting(proxy_);
}

void THttpFunction::GetPcIdentifier(uint32_t& id)
{
    id = system_.PcIdentifier();
}

void THttpFunction::DecideProxy(int32_t& flag, std::optional<std::string>& server)
{
    flag = 0;
    server.reset();
    if (!IsDefaultBrowserIe() || !GetProxySetting())
        return;
    flag = proxy_.ProxyEnable;
    if (flag != 0)
        server = proxy_.ProxyServer;
}

int32_t THttpFunction::UploadFile(const std::wstring& filePath, const std::string& loginId,
                                  const std::string& password, int32_t kind, char* reply)
{
    const char* kindPath = nullptr;
    for (const HttpFunction::TUploadKind& k : HttpFunction::UploadKinds)
        if (k.kind == kind)
            kindPath = k.path;
    if (!kindPath)
        return HTTP_UNKNOWN_KIND;

    uint32_t id = 0;
    GetPcIdentifier(id);
    const std::string pcId = PcIdentifierText(id);
    auto b = std::make_unique<TRequestBuffers>(pcId.size() + 1);
    if (!b->path.Fill(kindPath) || !b->widePath.Fill(filePath) || !b->narrowPath.Fill(WideToUtf8(filePath))
        || !b->contentType.Fill(HttpFunction::UploadContentType) || !b->pcId.Fill(pcId))
        return HTTP_TEXT_TOO_LONG;
    TWebPostUploadCall call;
    call.contentType = b->contentType.Text();
    call.widePath = b->widePath.Text();
    call.narrowPath = b->narrowPath.Text();
    call.texts[2] = b->pcId.Text();
    call.reply = reply;
    return Request(std::move(b), call, loginId, password,
                   [&call](TWebPostLibrary& library, int32_t& result) { return library.Upload(call, result); });
}

int32_t THttpFunction::CheckMemberLogin(const std::string& loginId, const std::string& password)
{
    auto b = std::make_unique<TRequestBuffers>(1, HTTP_LOGIN_REPLY_BUFFER);
    if (!b->path.Fill(HttpFunction::LoginCheckPath))
        return HTTP_TEXT_TOO_LONG;
    TWebPostPostCall call;
    call.reserved = 0;
    call.reply = b->reply.Data();
    return Request(std::move(b), call, loginId, password,
                   [&call](TWebPostLibrary& library, int32_t& result) { return library.Post(call, result); });
}

int32_t THttpFunction::Request(std::unique_ptr<TRequestBuffers> buffers, TWebPostCall& call, const std::string& loginId,
                               const std::string& password,
                               const std::function<bool(TWebPostLibrary&, int32_t&)>& enter)
{
    TRequestBuffers& b = *buffers;
    if (!b.host.Fill(host_) || !b.loginId.Fill(loginId) || !b.password.Fill(password))
        return HTTP_TEXT_TOO_LONG;
    std::unique_ptr<TWebPostLibrary> library = loader_.Load();
    if (!library)
        return HTTP_LIBRARY_NOT_LOADED;
    std::optional<std::string> proxyServer;
    DecideProxy(call.proxyFlag, proxyServer);
    if (proxyServer && !b.proxyServer.Fill(*proxyServer))
        return HTTP_TEXT_TOO_LONG;
    call.host = b.host.Text();
    call.path = b.path.Text();
    call.port = HttpFunction::ServerPort;
    call.texts[0] = b.loginId.Text();
    call.texts[1] = b.password.Text();
    call.proxyServer = proxyServer ? b.proxyServer.Text() : nullptr;
    call.connectTimeoutMs = HttpFunction::ConnectTimeoutMs;
    call.tries = HttpFunction::Tries;
    call.retryWaitMs = HttpFunction::RetryWaitMs;
    call.requestTimeoutMs = HttpFunction::RequestTimeoutMs;
    int32_t result = HTTP_ENTRY_MISSING;
    if (!enter(*library, result))
        result = HTTP_ENTRY_MISSING;
    // The buffers go before the library is unloaded.
    buffers.reset();
    return result;
}

#include "webpost/DlWebPostLoader.h"

#include "common/ProgramFolder.h"
#include "process/LibraryFile.h"
#include "webpost/webpost.h"

#include <dlfcn.h>

namespace {

class TDlWebPostLibrary final : public TWebPostLibrary {
public:
    explicit TDlWebPostLibrary(void* handle) : handle_(handle) {}
    ~TDlWebPostLibrary() override { dlclose(handle_); }
    TDlWebPostLibrary(const TDlWebPostLibrary&) = delete;
    TDlWebPostLibrary& operator=(const TDlWebPostLibrary&) = delete;

    bool Upload(const TWebPostUploadCall& c, int32_t& result) override
    {
        auto fn = reinterpret_cast<HttpFileUpLoad_wbin_fn*>(dlsym(handle_, WEBPOST_UPLOAD_ENTRY));
        if (!fn)
            return false;
        const auto& t = c.texts;
        result = fn(c.host, c.path, c.port, c.contentType, c.widePath, c.narrowPath, t[0], t[1], t[2], t[3],
                    t[4], t[5], t[6], t[7], t[8], t[9], c.proxyFlag, c.proxyServer, c.connectTimeoutMs, c.tries,
                    c.retryWaitMs, c.requestTimeoutMs, c.reply);
        return true;
    }

    bool Post(const TWebPostPostCall& c, int32_t& result) override
    {
        auto fn = reinterpret_cast<HttpPost_fn*>(dlsym(handle_, WEBPOST_POST_ENTRY));
        if (!fn)
            return false;
        const auto& t = c.texts;
        result = fn(c.host, c.path, c.port, t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9],
                    c.proxyFlag, c.proxyServer, c.connectTimeoutMs, c.tries, c.retryWaitMs, c.requestTimeoutMs,
                    c.reserved, c.reply);
        return true;
    }

private:
    void* handle_;
};

}  // namespace

TDlWebPostLoader::TDlWebPostLoader(std::filesystem::path file)
    : file_(file.empty() ? LibraryFolder() / WebPostLibraryName : std::move(file))
{
}

std::unique_ptr<TWebPostLibrary> TDlWebPostLoader::Load()
{
    std::string error;
    void* handle = OpenLibraryFile(file_, error);
    if (!handle)
        return nullptr;
    return std::make_unique<TDlWebPostLibrary>(handle);
}

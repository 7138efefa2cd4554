// The client of the service server: uploads a remote-diagnosis package and
// checks a member login. Each request loads the HTTP library, makes the proxy
// decision, copies every text into a buffer of its own, calls one entry point
// and unloads the library again; the entry point's result is the request's.
// Runs on the worker thread of the service-server jobs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class THttpSystem;
class TWebPostLibrary;
class TWebPostLoader;
struct TProxySetting;
struct TWebPostCall;

// The client's own results, outside the server's and the library's codes.
inline constexpr int32_t HTTP_LIBRARY_NOT_LOADED = -5000;  // the library cannot be loaded
inline constexpr int32_t HTTP_ENTRY_MISSING = -5001;       // the library lacks the entry point
inline constexpr int32_t HTTP_TEXT_TOO_LONG = -5002;       // a text does not fit its buffer: no call
inline constexpr int32_t HTTP_UNKNOWN_KIND = -5003;        // an upload kind without a service path

// Upload kind of the remote-diagnosis package.
inline constexpr int32_t HTTP_KIND_PACKAGE = 3;

// Buffer sizes: a narrow text holds at most 255 bytes, a wide one 255
// characters; the login check's reply buffer.
inline constexpr size_t HTTP_TEXT_BUFFER = 256;
inline constexpr size_t HTTP_LOGIN_REPLY_BUFFER = 3072;

class THttpFunction {
public:
    // host: the service server's host name (the settings'). The loader, the
    // system and the proxy fields must outlive the object.
    THttpFunction(TWebPostLoader& loader, THttpSystem& system, TProxySetting& proxy, std::string host);

    // Uploads the file at filePath (UTF-32 wide text) with the login ID and
    // password. reply is the caller's buffer of at least 2048 bytes.
    int32_t UploadFile(const std::wstring& filePath, const std::string& loginId, const std::string& password,
                       int32_t kind, char* reply);
    // Asks the server whether the login ID and password are valid.
    int32_t CheckMemberLogin(const std::string& loginId, const std::string& password);

    // True when the system's proxy setting applies to the requests.
    bool IsDefaultBrowserIe();
    // Refreshes the proxy fields from the system; false when there is nothing
    // to read, and then the fields stay as they are.
    bool GetProxySetting();
    void GetPcIdentifier(uint32_t& id);

    // The proxy decision: the proxy flag and the proxy server (none: null).
    void DecideProxy(int32_t& flag, std::optional<std::string>& server);

private:
    struct TRequestBuffers;
    // Fills what both requests share, loads the library, makes the proxy
    // decision and calls enter with the library; buffers go before the
    // library is unloaded.
    int32_t Request(std::unique_ptr<TRequestBuffers> buffers, TWebPostCall& call, const std::string& loginId,
                    const std::string& password, const std::function<bool(TWebPostLibrary&, int32_t&)>& enter);

    TWebPostLoader& loader_;
    THttpSystem& system_;
    TProxySetting& proxy_;
    std::string host_;
};

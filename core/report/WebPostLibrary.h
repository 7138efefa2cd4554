// The service-server HTTP library as the client sees it: loaded for one
// request, its two entry points called with the whole request spelled out,
// then unloaded. platform/ loads libwebpost.so; tests record the calls.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

// The arguments both entry points take (their order is the loader's business).
struct TWebPostCall {
    const char* host = nullptr;
    const char* path = nullptr;
    int32_t port = 0;
    std::array<const char*, 10> texts{};  // text fields 1 to 10; null where unused
    int32_t proxyFlag = 0;
    const char* proxyServer = nullptr;
    int32_t connectTimeoutMs = 0;
    int32_t tries = 0;
    int32_t retryWaitMs = 0;
    int32_t requestTimeoutMs = 0;
    char* reply = nullptr;
};

// The upload adds the file.
struct TWebPostUploadCall : TWebPostCall {
    const char* contentType = nullptr;
    const wchar_t* widePath = nullptr;
    const char* narrowPath = nullptr;
};

// The post (the login check) adds an integer that is always 0.
struct TWebPostPostCall : TWebPostCall {
    int32_t reserved = 0;
};

// One loaded library; destroying it unloads it.
class TWebPostLibrary {
public:
    virtual ~TWebPostLibrary() = default;
    // Call the entry point with the arguments; false, and no call, when the
    // library lacks it.
    virtual bool Upload(const TWebPostUploadCall& call, int32_t& result) = 0;
    virtual bool Post(const TWebPostPostCall& call, int32_t& result) = 0;
};

class TWebPostLoader {
public:
    virtual ~TWebPostLoader() = default;
    // The library, loaded; null when it cannot be loaded.
    virtual std::unique_ptr<TWebPostLibrary> Load() = 0;
};

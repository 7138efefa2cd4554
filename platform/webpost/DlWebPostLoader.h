// Loads libwebpost.so for one request with dlopen, by absolute path only, so
// that the library search path never decides which library runs.
#pragma once

#include "report/WebPostLibrary.h"

#include <filesystem>

// File name of the library in the program's library folder (LibraryFolder).
inline constexpr const char* WebPostLibraryName = "libwebpost.so";

class TDlWebPostLoader final : public TWebPostLoader {
public:
    // file: the library; by default libwebpost.so in the program's library folder.
    // A relative path is never loaded.
    explicit TDlWebPostLoader(std::filesystem::path file = {});
    std::unique_ptr<TWebPostLibrary> Load() override;

private:
    std::filesystem::path file_;
};

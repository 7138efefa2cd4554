// A working file that is removed on every way out of the scope that made it,
// an exception included. Nothing is created here: the owner writes the path.
#pragma once

#include <filesystem>
#include <system_error>
#include <utility>

class TTemporaryFile {
public:
    explicit TTemporaryFile(std::filesystem::path path) : path_(std::move(path)) {}
    ~TTemporaryFile()
    {
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

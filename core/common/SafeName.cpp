#include "common/SafeName.h"

#include <system_error>

namespace {

bool IsSafeChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

std::filesystem::path Resolved(const std::filesystem::path& p)
{
    std::error_code ec;
    std::filesystem::path abs = std::filesystem::absolute(p, ec);
    if (ec)
        abs = p;
    std::filesystem::path canon = std::filesystem::weakly_canonical(abs, ec);
    if (ec)
        canon = abs.lexically_normal();
    return canon;
}

// Empty, or a dot followed by safe characters only.
bool IsSafeExtension(const std::string& extension)
{
    return extension.empty() || (extension[0] == '.' && IsSafeName(extension.substr(1)));
}

}  // namespace

std::string MakeSafeName(const std::string& text, size_t maxLength)
{
    std::string name;
    for (char c : text) {
        if (name.size() >= maxLength)
            break;
        if (IsSafeChar(c))
            name += c;
    }
    return name;
}

bool IsSafeName(const std::string& text, size_t maxLength)
{
    return !text.empty() && MakeSafeName(text, maxLength) == text;
}

bool IsInsideFolder(const std::filesystem::path& path, const std::filesystem::path& folder)
{
    const std::filesystem::path p = Resolved(path);
    const std::filesystem::path f = Resolved(folder);
    auto pi = p.begin();
    for (auto fi = f.begin(); fi != f.end(); ++fi, ++pi) {
        if (fi->empty())
            continue;  // the empty last element of a folder given with a trailing separator
        if (pi == p.end() || *pi != *fi)
            return false;
    }
    for (; pi != p.end(); ++pi)
        if (!pi->empty())
            return true;
    return false;
}

bool MakeSafePathInFolder(const std::filesystem::path& folder, const std::string& text,
                          const std::string& extension, std::filesystem::path& out)
{
    const std::string name = MakeSafeName(text);
    if (name.empty() || !IsSafeExtension(extension))
        return false;
    std::filesystem::path candidate = folder / (name + extension);
    if (!IsInsideFolder(candidate, folder))
        return false;
    out = std::move(candidate);
    return true;
}

bool MakeUnusedPath(const std::filesystem::path& wanted, std::filesystem::path& out, int maxTries)
{
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(wanted, ec))) {
        out = wanted;
        return true;
    }
    const std::string stem = wanted.stem().string();
    const std::string extension = wanted.extension().string();
    for (int n = 1; n <= maxTries; ++n) {
        std::filesystem::path candidate = wanted.parent_path() / (stem + "_" + std::to_string(n) + extension);
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ec))) {
            out = std::move(candidate);
            return true;
        }
    }
    return false;
}

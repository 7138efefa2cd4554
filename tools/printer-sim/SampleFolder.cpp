#include "SampleFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr int kLevelFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

std::string Reason()
{
    return std::error_code(errno, std::generic_category()).message();
}

// Whether the folder open at fd holds no entry but those skipped; false with
// errno set when it cannot be listed.
bool IsEmpty(int fd, const std::function<bool(const char* name)>& skipped, bool& empty)
{
    const int list = ::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = list < 0 ? nullptr : ::fdopendir(list);
    if (!dir) {
        const int reason = errno;
        if (list >= 0)
            ::close(list);
        errno = reason;
        return false;
    }
    empty = true;
    errno = 0;
    while (const dirent* entry = ::readdir(dir))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0 && !skipped(entry->d_name)) {
            empty = false;
            break;
        }
    const int reason = errno;
    ::closedir(dir);
    errno = reason;
    return reason == 0;
}

// Whether the entry name of the folder at is a link.
bool IsLink(int at, const char* name)
{
    struct stat entry {};
    return ::fstatat(at, name, &entry, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(entry.st_mode);
}

}  // namespace

TSampleFolder::~TSampleFolder()
{
    for (const int fd : opened_)
        ::close(fd);
}

int TSampleFolder::Open(int at, const char* name)
{
    const int fd = ::openat(at, name, kLevelFlags);
    if (fd >= 0)
        opened_.push_back(fd);
    return fd;
}

bool TSampleFolder::Make(const std::filesystem::path& folder, const TShow& show, std::string& error)
{
    const auto refuse = [&](const std::string& why) {
        error = why;
        TakeBack();
        return false;
    };
    given_ = folder;
    std::vector<std::string> names;
    for (const std::filesystem::path& name : folder.relative_path())
        if (!name.empty())
            names.push_back(name.string());
    std::filesystem::path level = folder.root_path();  // the path as given, to the level in hand
    int at = Open(AT_FDCWD, folder.is_absolute() ? "/" : ".");
    for (size_t i = 0; i < names.size() && at >= 0; ++i) {
        const char* name = names[i].c_str();
        const bool last = i + 1 == names.size();
        level /= names[i];
        if (names[i] == "." || names[i] == "..") {
            at = Open(at, name);
            continue;
        }
        // The last level is made by this run, or it is a folder that was
        // there; a level above it is used as it stands.
        int next = last ? -1 : Open(at, name);
        if (next < 0 && (last || errno == ENOENT)) {
            struct stat made {};
            if (::mkdirat(at, name, 0777) == 0 && ::fstatat(at, name, &made, AT_SYMLINK_NOFOLLOW) == 0)
                levels_.push_back({at, names[i], made.st_dev, made.st_ino});
            else if (errno != EEXIST)
                return refuse("cannot make " + show(folder) + ": " + Reason());
            next = Open(at, name);
            if (next < 0 && last && errno == ENOTDIR)
                return refuse(show(folder) + " is not a folder");
            // A link there, to no folder (mkdirat does not follow it).
            if (next < 0 && errno == ENOENT && IsLink(at, name))
                return refuse(show(level) + " is a link to a missing folder");
        }
        at = next;
    }
    struct stat self {};
    if (at < 0 || ::fstat(at, &self) != 0)
        return refuse("cannot make " + show(folder) + ": " + Reason());
    folder_ = at;
    device_ = self.st_dev;
    inode_ = self.st_ino;
    if (IsMadeLevel(self))
        return true;
    // The levels this run made on its way to the folder ("y" of "T/y/..")
    // are not the user's; they go again at the end.
    bool empty = false;
    const auto madeLevel = [this](const char* name) {
        struct stat entry {};
        return ::fstatat(folder_, name, &entry, AT_SYMLINK_NOFOLLOW) == 0 && IsMadeLevel(entry);
    };
    if (!IsEmpty(folder_, madeLevel, empty))
        return refuse(show(folder) + " cannot be read: " + Reason());
    if (!empty)
        return refuse(show(folder) + " is not empty: empty it or name a new folder");
    return true;
}

bool TSampleFolder::IsMadeLevel(const struct stat& entry) const
{
    return std::any_of(levels_.begin(), levels_.end(), [&entry](const TEntry& made) {
        return made.Device == entry.st_dev && made.Inode == entry.st_ino;
    });
}

std::filesystem::path TSampleFolder::Resolved() const
{
    // What the held folder's descriptor leads to; the path as given where
    // the system does not tell.
    std::error_code ec;
    const std::filesystem::path held = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(folder_), ec);
    return !ec && held.is_absolute() ? held : given_;
}

bool TSampleFolder::Write(const std::string& name, const std::vector<uint8_t>& bytes, const TSampleFileWriter& write,
                          std::error_code& reason)
{
    reason.clear();
    int held = -1;
    if (folder_ < 0 || write(folder_, name, bytes, &reason, &held) != TWriteResult::Written) {
        if (!reason)
            reason = std::make_error_code(std::errc::io_error);
        return false;
    }
    if (held >= 0)
        opened_.push_back(held);
    struct stat file {};
    if (held < 0 || ::fstat(held, &file) != 0) {
        reason = std::make_error_code(std::errc::bad_file_descriptor);
        return false;
    }
    files_.push_back({folder_, name, file.st_dev, file.st_ino});
    return true;
}

void TSampleFolder::Finish()
{
    for (auto level = levels_.rbegin(); level != levels_.rend(); ++level)
        if (level->Device != device_ || level->Inode != inode_)
            Remove(*level, true);
}

void TSampleFolder::TakeBack()
{
    for (auto file = files_.rbegin(); file != files_.rend(); ++file)
        Remove(*file, false);
    files_.clear();
    for (auto level = levels_.rbegin(); level != levels_.rend(); ++level)
        Remove(*level, true);
    levels_.clear();
}

void TSampleFolder::Remove(const TEntry& entry, bool level)
{
    struct stat now {};
    if (::fstatat(entry.Parent, entry.Name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == entry.Device &&
        now.st_ino == entry.Inode)
        ::unlinkat(entry.Parent, entry.Name.c_str(), level ? AT_REMOVEDIR : 0);
}

#include "SampleFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace {

constexpr int kLevelFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

std::string Reason()
{
    return std::error_code(errno, std::generic_category()).message();
}

// Whether the folder open at fd holds no entry; false with errno set when it
// cannot be listed.
bool IsEmpty(int fd, bool& empty)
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
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            empty = false;
            break;
        }
    const int reason = errno;
    ::closedir(dir);
    errno = reason;
    return reason == 0;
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

bool TSampleFolder::Make(const std::filesystem::path& folder, const std::string& shown, std::string& error)
{
    const auto refuse = [&](const std::string& why) {
        error = why;
        TakeBack();
        return false;
    };
    std::vector<std::string> names;
    for (const std::filesystem::path& name : folder.relative_path())
        if (!name.empty())
            names.push_back(name.string());
    int at = Open(AT_FDCWD, folder.is_absolute() ? "/" : ".");
    for (size_t i = 0; i < names.size() && at >= 0; ++i) {
        const char* name = names[i].c_str();
        const bool last = i + 1 == names.size();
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
                return refuse("cannot make " + shown + ": " + Reason());
            next = Open(at, name);
            if (next < 0 && last && errno == ENOTDIR)
                return refuse(shown + " is not a folder");
        }
        at = next;
    }
    struct stat self {};
    if (at < 0 || ::fstat(at, &self) != 0)
        return refuse("cannot make " + shown + ": " + Reason());
    folder_ = at;
    device_ = self.st_dev;
    inode_ = self.st_ino;
    for (const TEntry& level : levels_)
        if (level.Device == device_ && level.Inode == inode_)
            return true;
    bool empty = false;
    if (!IsEmpty(folder_, empty))
        return refuse(shown + " cannot be read: " + Reason());
    if (!empty)
        return refuse(shown + " is not empty: empty it or name a new folder");
    return true;
}

void TSampleFolder::Written(const std::string& name)
{
    struct stat file {};
    if (folder_ >= 0 && ::fstatat(folder_, name.c_str(), &file, AT_SYMLINK_NOFOLLOW) == 0)
        files_.push_back({folder_, name, file.st_dev, file.st_ino});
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

// A new file written whole or not at all: WriteNewFileBytes never replaces
// what a name holds (a file, an empty one, a folder, a link to a file or to
// nothing), never follows a link at its name, removes the part it wrote when
// a write fails, and its descriptor form writes into the folder it holds and
// hands back a descriptor of the file it made.
#include "common/FileBytes.h"

#include "support/TempDir.h"
#include "support/TestBytes.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace FileBytesTest {

namespace fs = std::filesystem;

// What a name holds before the write, and how to tell it is still there.
struct THeld {
    const char* What;
    std::function<void(const fs::path& at)> Make;
    std::function<void(const fs::path& at)> Expect;
};

TEST(WriteNewFileBytes, NeverReplacesWhatTheNameHoldsNorFollowsALinkThere)
{
    TTempDir root;
    const fs::path other = root / "other";
    const THeld held[] = {
        {"a file", [](const fs::path& at) { WriteBytes(at, {1, 2, 3}); },
         [](const fs::path& at) { EXPECT_EQ(ReadBytes(at), (std::vector<uint8_t>{1, 2, 3})); }},
        {"an empty file", [](const fs::path& at) { WriteBytes(at, {}); },
         [](const fs::path& at) { EXPECT_EQ(fs::file_size(at), 0u); }},
        {"a folder", [](const fs::path& at) { fs::create_directory(at); },
         [](const fs::path& at) { EXPECT_TRUE(fs::is_directory(fs::symlink_status(at))); }},
        {"a link to a file",
         [&other](const fs::path& at) {
             WriteBytes(other, {7});
             fs::create_symlink(other, at);
         },
         [&other](const fs::path& at) {
             EXPECT_EQ(fs::read_symlink(at), other);
             EXPECT_EQ(ReadBytes(other), std::vector<uint8_t>{7});
         }},
        {"a link to nothing", [&other](const fs::path& at) { fs::create_symlink(other, at); },
         [&other](const fs::path& at) {
             EXPECT_EQ(fs::read_symlink(at), other);
             EXPECT_FALSE(fs::exists(fs::symlink_status(other)));
         }},
    };
    for (const THeld& h : held) {
        SCOPED_TRACE(h.What);
        const fs::path at = root / "name";
        h.Make(at);
        std::error_code error;
        EXPECT_EQ(WriteNewFileBytes(at, {9, 9}, &error), TWriteResult::CannotOpen);
        EXPECT_EQ(error, std::errc::file_exists) << error.message();
        h.Expect(at);
        fs::remove(at);
        fs::remove(other);
    }
}

TEST(WriteNewFileBytes, ANewNameGetsTheWholeFileInTheFolderHeld)
{
    TTempDir root;
    const std::vector<uint8_t> bytes = Pattern(200000, 3);
    ASSERT_EQ(WriteNewFileBytes(root / "path", bytes), TWriteResult::Written);
    EXPECT_EQ(ReadBytes(root / "path"), bytes);

    // The descriptor form makes the file in the folder it holds, whatever the
    // folder's path names by then.
    fs::create_directory(root / "held");
    const int folder = ::open((root / "held").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    fs::rename(root / "held", root / "moved");
    fs::create_directory(root / "held");
    int held = -1;
    std::error_code error;
    EXPECT_EQ(WriteNewFileBytesAt(folder, "file", bytes, &error, &held), TWriteResult::Written) << error.message();
    ::close(folder);
    EXPECT_EQ(ReadBytes(root / "moved" / "file"), bytes);
    EXPECT_TRUE(fs::is_empty(root / "held"));
    // The descriptor it hands back is the file's.
    struct stat file {}, kept {};
    ASSERT_GE(held, 0);
    ASSERT_EQ(::stat((root / "moved" / "file").c_str(), &file), 0);
    ASSERT_EQ(::fstat(held, &kept), 0);
    ::close(held);
    EXPECT_EQ(kept.st_dev, file.st_dev);
    EXPECT_EQ(kept.st_ino, file.st_ino);
}

// A limit on the size of a file for this process while it lives, the signal
// of a write past it ignored, so that the write fails with EFBIG.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        ok_ = ::getrlimit(RLIMIT_FSIZE, &before_) == 0;
        rlimit limited = before_;
        limited.rlim_cur = bytes;
        ok_ = ok_ && ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~TFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;
    bool Set() const { return ok_; }

private:
    rlimit before_ {};
    bool ok_ = false;
    void (*signal_)(int) = SIG_DFL;
};

TEST(WriteNewFileBytes, AWriteThatFailsLeavesNoHalfFile)
{
    TTempDir root;
    WriteBytes(root / "kept", Pattern(20000, 1));
    std::error_code error;
    TWriteResult result = TWriteResult::Written;
    {
        const TFileSizeLimit limit(8192);
        if (!limit.Set())
            GTEST_SKIP() << "the size of a file cannot be limited here";
        result = WriteNewFileBytes(root / "new", Pattern(20000, 2), &error);
    }
    EXPECT_EQ(result, TWriteResult::WriteFailed);
    EXPECT_EQ(error, std::errc::file_too_large) << error.message();
    EXPECT_FALSE(fs::exists(fs::symlink_status(root / "new")));
    EXPECT_EQ(ReadBytes(root / "kept"), Pattern(20000, 1));
}

}  // namespace FileBytesTest

#include "common/SafeName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace SafeNameTest {

namespace fs = std::filesystem;

TEST(SafeName, KeepsOnlySafeCharacters)
{
    struct TCase { std::string text; std::string expected; };
    const TCase cases[] = {
        {"QU2C012345", "QU2C012345"},
        {"../../etc/passwd", "etcpasswd"},
        {"..", ""},
        {".hidden", "hidden"},
        {"a/b\\c", "abc"},
        {std::string("XMC123\0\0\0", 9), "XMC123"},
        {"ab c-d_e.f", "abc-d_ef"},
        {"\xC3\xA9t\xC3\xA9", "t"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeSafeName(c.text), c.expected) << c.text;
    EXPECT_EQ(MakeSafeName(std::string(200, 'A')).size(), kSafeNameMaxLength);
    EXPECT_EQ(MakeSafeName("abcdef", 3), "abc");
    EXPECT_TRUE(IsSafeName("QU2C01"));
    EXPECT_FALSE(IsSafeName(""));
    EXPECT_FALSE(IsSafeName("a.b"));
}

TEST(SafeName, InsideFolder)
{
    TTempDir dir;
    const fs::path root = dir.Path();
    fs::create_directories(root / "logs");
    EXPECT_TRUE(IsInsideFolder(root / "logs" / "a.hrlm", root / "logs"));
    EXPECT_TRUE(IsInsideFolder(root / "logs" / "new" / "b", root / "logs"));
    EXPECT_FALSE(IsInsideFolder(root / "logs", root / "logs"));
    EXPECT_FALSE(IsInsideFolder(root / "logs" / ".." / "a", root / "logs"));
    EXPECT_FALSE(IsInsideFolder(root / "logs2" / "a", root / "logs"));
    // A link inside the folder that leads out of it does not count as inside.
    fs::create_directory_symlink(root, root / "logs" / "up");
    EXPECT_FALSE(IsInsideFolder(root / "logs" / "up" / "x", root / "logs"));
}

TEST(SafeName, SafePathInFolder)
{
    TTempDir dir;
    fs::path out = "unchanged";
    EXPECT_TRUE(MakeSafePathInFolder(dir.Path(), "../QU2C0001", ".hrlm", out));
    EXPECT_EQ(out, dir.Path() / "QU2C0001.hrlm");
    out = "unchanged";
    EXPECT_FALSE(MakeSafePathInFolder(dir.Path(), "/..", ".hrlm", out));
    EXPECT_FALSE(MakeSafePathInFolder(dir.Path(), "ok", "/../x", out));
    EXPECT_EQ(out, "unchanged");
}

TEST(SafeName, UnusedPathNumbersBeforeTheExtension)
{
    TTempDir dir;
    const fs::path wanted = dir.Path() / "log_202603070905.csv";
    fs::path out;
    ASSERT_TRUE(MakeUnusedPath(wanted, out));
    EXPECT_EQ(out, wanted);
    // An existing file, and a dangling link, are both left alone.
    std::ofstream(wanted) << "first run";
    fs::create_symlink(dir.Path() / "gone", dir.Path() / "log_202603070905_1.csv");
    ASSERT_TRUE(MakeUnusedPath(wanted, out));
    EXPECT_EQ(out, dir.Path() / "log_202603070905_2.csv");
    std::ofstream(out) << "second run";
    out = "unchanged";
    EXPECT_FALSE(MakeUnusedPath(wanted, out, 2));
    EXPECT_EQ(out, "unchanged");
}

}  // namespace SafeNameTest

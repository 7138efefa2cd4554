#include "common/AtomicFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

TEST(AtomicFile, ReplacesTheTargetAndLeavesNoTemporary)
{
    TTempDir dir;
    const auto target = dir / "a.bin";
    ASSERT_TRUE(WriteFileAtomic(target.string(), {1, 2, 3}));
    ASSERT_TRUE(WriteFileAtomic(target.string(), {4, 5}));
    std::ifstream in(target, std::ios::binary);
    const std::vector<uint8_t> got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(got, (std::vector<uint8_t>{4, 5}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(AtomicFile, MissingFolderFails)
{
    TTempDir dir;
    EXPECT_FALSE(WriteFileAtomic((dir / "no/such/dir/a.bin").string(), {1}));
}

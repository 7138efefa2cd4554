#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace StartHeapTest {

// Whether the kernel offers transparent huge pages to a program that asks.
bool HugePagesOffered()
{
    std::ifstream f("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string line;
    return std::getline(f, line) && line.find("[never]") == std::string::npos;
}

TEST(StartHeap, TheFirstMegabytesOfSmallBlocksComeInHugePages)
{
    if (!HugePagesOffered())
        GTEST_SKIP() << "the kernel offers no transparent huge pages";
    QProcess probe;
    probe.start(QString(WYK_BIN_DIR) + "/start_heap_probe", {});
    ASSERT_TRUE(probe.waitForFinished(30000));
    ASSERT_EQ(probe.exitCode(), 0);
    long faults = -1, fallbacks = -1;
    ASSERT_EQ(std::sscanf(probe.readAllStandardOutput().constData(), "faults %ld fallbacks %ld", &faults, &fallbacks),
              2);
    if (fallbacks > 0)
        GTEST_SKIP() << "the kernel had no free huge page";
    // In small pages the 4 MiB would cost about a thousand faults; in huge
    // pages, one a stretch of 2 MiB.
    EXPECT_LT(faults, 64);
}

}  // namespace StartHeapTest

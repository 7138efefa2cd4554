#include "monitor/SysRptWords.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace SysRptWordsTest {

// Each word, read as the record's signed 32-bit field, unpacks to its parts.
template <typename T>
void ExpectUnpacked(T (*unpack)(int32_t), const std::vector<std::pair<uint32_t, T>>& cases)
{
    for (const auto& [word, expected] : cases) {
        SCOPED_TRACE(word);
        EXPECT_TRUE(unpack(static_cast<int32_t>(word)) == expected);
    }
}

TEST(SysRptWords, ChipWriteDate)
{
    ExpectUnpacked<TChipWriteDate>(UnpackChipWriteDate, {
        {0x17E50C1F, {1, 2021, 12, 31}},
        {0x27E80101, {2, 2024, 1, 1}},
        {0x80000000, {0, 0, 0, 0}},     // bit 31 belongs to no part
        {0x7FFFFFFF, {7, 4095, 255, 255}},
    });
}

TEST(SysRptWords, ChipDate)
{
    ExpectUnpacked<TChipDate>(UnpackChipDate, {
        {0x7E5CF800, {2021, 12, 31}},
        {0x7E810800, {2024, 1, 1}},
        {0x7E5C07FF, {2021, 12, 0}},    // bits 10-0 belong to no part
        {0x7E5FF800, {2021, 15, 31}},   // out of range: the monitor shows it as a conversion error
    });
}

TEST(SysRptWords, BlowerStatus)
{
    ExpectUnpacked<TBlowerStatus>(UnpackBlowerStatus, {
        {0x00040209, {4, 2, true, false, false, true}},
        {0x00060306, {6, 3, false, true, true, false}},
        {0xFF0000F0, {0, 0, false, false, false, false}},  // bits 31-24 and 7-4 are not used
        {0x00FFFF00, {255, 255, false, false, false, false}},
    });
}

}  // namespace SysRptWordsTest

#include "monitor/SysRptWords.h"

#include <gtest/gtest.h>

TEST(SysRptWords, ChipWriteDate)
{
    struct TCase {
        uint32_t word;
        TChipWriteDate expected;
    };
    const TCase cases[] = {
        {0x17E50C1F, {1, 2021, 12, 31}},
        {0x27E80101, {2, 2024, 1, 1}},
        {0x80000000, {0, 0, 0, 0}},     // bit 31 belongs to no part
        {0x7FFFFFFF, {7, 4095, 255, 255}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_TRUE(UnpackChipWriteDate(static_cast<int32_t>(c.word)) == c.expected);
    }
}

TEST(SysRptWords, ChipDate)
{
    struct TCase {
        uint32_t word;
        TChipDate expected;
    };
    const TCase cases[] = {
        {0x7E5CF800, {2021, 12, 31}},
        {0x7E810800, {2024, 1, 1}},
        {0x7E5C07FF, {2021, 12, 0}},    // bits 10-0 belong to no part
        {0x7E5FF800, {2021, 15, 31}},   // out of range: the monitor shows it as a conversion error
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_TRUE(UnpackChipDate(static_cast<int32_t>(c.word)) == c.expected);
    }
}

TEST(SysRptWords, BlowerStatus)
{
    struct TCase {
        uint32_t word;
        TBlowerStatus expected;
    };
    const TCase cases[] = {
        {0x00040209, {4, 2, true, false, false, true}},
        {0x00060306, {6, 3, false, true, true, false}},
        {0xFF0000F0, {0, 0, false, false, false, false}},  // bits 31-24 and 7-4 are not used
        {0x00FFFF00, {255, 255, false, false, false, false}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_TRUE(UnpackBlowerStatus(static_cast<int32_t>(c.word)) == c.expected);
    }
}

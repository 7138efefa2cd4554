#include "monitor/SysRptWords.h"

namespace {

int Bits(int32_t word, int low, int count)
{
    return static_cast<int>((static_cast<uint32_t>(word) >> low) & ((1u << count) - 1));
}

}  // namespace

TChipWriteDate UnpackChipWriteDate(int32_t word)
{
    return {Bits(word, 28, 3), Bits(word, 16, 12), Bits(word, 8, 8), Bits(word, 0, 8)};
}

TChipDate UnpackChipDate(int32_t word)
{
    return {Bits(word, 20, 12), Bits(word, 16, 4), Bits(word, 11, 5)};
}

TBlowerStatus UnpackBlowerStatus(int32_t word)
{
    return {Bits(word, 16, 8), Bits(word, 8, 8), Bits(word, 3, 1) != 0, Bits(word, 2, 1) != 0,
            Bits(word, 1, 1) != 0, Bits(word, 0, 1) != 0};
}

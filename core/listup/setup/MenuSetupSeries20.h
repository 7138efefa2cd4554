// The menu-setup list of series 20 to 22 (ListUpMenuSeries20, declared with
// the other builders in SetupBuilders.h) and the two code mappers of its
// print-mode section.
#pragma once

#include <cstdint>

// The record of the current user type (1 byte), which the list shows first.
constexpr int kSeries20UserTypeRecord = 32000;

// The print-condition name index of a resolution code and a dot-layout code
// (0 "180x180" to 27 "2880x2880"); every pair of codes has one.
uint8_t GetConditionIndexSeries20(uint8_t resolution, uint8_t layout);
// The interlace name index of an interlace code: 4 two passes, 7 four passes
// (their variable forms with variant 2), anything else off.
uint8_t GetInterlaceIndexSeries20(uint8_t interlace, uint8_t variant);

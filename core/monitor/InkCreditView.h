// What the ink-credit monitor shows: one column per colour unit of the model
// beside its caption column, and each slot's remaining ink credit as a plain
// number.
#pragma once

#include <cstdint>
#include <string>

constexpr int kInkCreditColumnPitch = 120;

// The credit as an unsigned decimal; "-" for 0xFFFFFFFF (no value).
std::string InkCreditText(uint32_t credit);
// Client width for a column count: the caption column and one pitch per
// column (a count below 0 counts as 0).
int InkCreditClientWidth(int columns);

#include "monitor/InkCreditView.h"

#include <algorithm>

std::string InkCreditText(uint32_t credit)
{
    return credit == 0xFFFFFFFF ? "-" : std::to_string(credit);
}

int InkCreditClientWidth(int columns)
{
    return kInkCreditColumnPitch * std::max(columns, 0) + kInkCreditColumnPitch;
}

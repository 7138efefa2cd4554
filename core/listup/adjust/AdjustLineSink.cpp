#include "listup/adjust/AdjustLineSink.h"

#include "common/Cp932.h"

void TAdjustLineSink::Add(const std::string& text8)
{
    lines_.push_back(Cp932TextToUtf8(text8));
}

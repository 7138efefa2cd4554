// The text table both ink-system monitors' setters apply: the same texts,
// the valve labels of the units named with the monitor's prefix.
#pragma once

#include "common/TextTable.h"

#include <vector>

std::vector<TTextRow> InkSysMonitorTexts(const char* unitPrefix);

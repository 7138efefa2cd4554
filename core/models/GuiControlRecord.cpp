#include "models/GuiControlRecord.h"

#include <initializer_list>
#include <string_view>

namespace {

// One group of models with the same values: the entries from 1 up in groups of
// five ('1' offered, '0' not, '-' an entry that is not used), then the model
// numbers.
struct TFlagGroup {
    std::string_view entries;
    std::initializer_list<int> models;
};

// Offered at all: every side-menu entry but 4 (speed-ripple receive) and 21
// (setup information as text); every tab and monitor entry.
constexpr std::string_view kFunctionOffered = "11101 11111 11111 11111 01111 11111";
constexpr std::string_view kTabOffered = "11111 11111 11111 11111 11111 111";
constexpr std::string_view kMonitorOffered = "11111 11111 11111";

const TFlagGroup kFunctionGroups[] = {
    {"11001 1011- -11-- 11111 01-11 00001", {1, 2, 3, 4, 5, 6, 7, 8, 11, 17, 25, 26, 30, 31, 32, 33, 37, 42, 44, 50,
                                             54, 55, 58, 61, 63, 64, 67, 81, 85, 86, 87, 89}},
    {"11001 0011- -11-- 11111 01-11 11001", {9, 47, 51, 53, 65, 88}},
    {"11001 0011- -11-- 11111 01-11 00001", {10, 12, 13, 14, 38, 40, 43, 45, 46, 48, 49, 52, 56, 57, 59, 60, 62, 66,
                                             68, 70, 71, 80, 82, 84}},
    {"11001 0111- -11-- 11111 01-11 00001", {15, 16, 41, 69, 72}},
    {"11001 1011- -01-- 11111 01-11 00001", {18, 19, 21, 22, 23, 24, 27, 28, 29, 34, 35, 36, 39}},
    {"11001 0011- -01-- 11111 01-11 00001", {20}},
    {"10001 1011- -01-- 11111 00-11 00001", {73, 74}},
    {"00001 1100- -00-- 10000 00-01 00111", {75, 76, 77, 78}},
    {"00001 0011- -00-- 11111 01-11 00001", {100, 102}},
    {"00001 0011- -00-- 11111 00-01 00001", {101, 105}},
    {"10001 0011- -11-- 11111 01-11 00001", {103, 104}},
    {"00001 1100- -00-- 10000 00-01 00001", {79}},
    {"11001 0011- -01-- 10111 00-01 00001", {90, 91, 92, 93, 94, 95, 96, 97, 98, 99}},
    {"10001 1111- -01-- 10111 01-11 11001", {110}},
    {"00000 0000- -00-- 00000 00-01 00001", {109}},
};

const TFlagGroup kTabGroups[] = {
    {"11111 11111 10100 10110 11-11 111", {1, 10, 58, 63, 65}},
    {"11111 11111 10110 10110 11-11 111", {2, 3, 4, 5, 6, 7, 8, 11, 12, 60, 68, 70, 71, 86, 87}},
    {"11111 11111 00100 10110 11-11 111", {9}},
    {"11111 11111 10111 10111 11-11 111", {13, 14}},
    {"11111 11111 10110 11111 11-11 111", {15, 16}},
    {"11111 11111 10110 10111 11-11 111", {17, 89}},
    {"11111 11111 00100 10010 11-11 111", {47, 51, 53, 88}},
    {"11111 11111 00000 10000 01-11 110", {18, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 34, 35, 36, 39}},
    {"11111 11111 10000 10000 01-11 111", {32, 33, 40, 43}},
    {"11111 11111 10100 10010 11-11 111", {44, 48, 54, 55, 66}},
    {"11111 11111 10000 10000 01-11 110", {19}},
    {"11111 11111 10100 10000 01-11 110", {61}},
    {"11111 11111 00100 10010 01-11 111", {50}},
    {"11111 11111 10000 10010 01-11 111", {37, 38, 42}},
    {"11111 11110 00000 10000 01-11 110", {20, 62}},
    {"11111 11111 10000 10010 11-11 111", {45, 49, 52, 56, 57, 67, 82, 84}},
    {"11111 11111 00000 10010 11-11 111", {59, 64, 81, 85}},
    {"11110 01111 00000 10000 01-10 110", {73, 74}},
    {"11111 11111 10100 10010 01-11 111", {41, 46}},
    {"11111 11111 11100 10010 11-11 111", {69}},
    {"11111 11111 11100 10110 11-11 111", {72}},
    {"10000 00000 00000 00000 00-00 000", {75, 76, 77, 78}},
    {"11110 01110 00000 10000 01-11 110", {100, 102}},
    {"11110 01110 00000 10000 01-10 110", {101, 105}},
    {"11111 11110 00000 10010 01-11 110", {103, 104}},
    {"00000 00000 00000 00000 00-00 000", {79}},
    {"11111 10000 00000 00000 01-00 100", {90, 91, 92, 93, 94, 95, 96, 97, 98, 99}},
    {"11111 11111 10010 10010 11-11 111", {80}},
    {"11111 11111 11111 11111 11-11 100", {110}},
    {"11111 11111 11111 11111 11-11 000", {109}},
};

// Model numbers 75 to 78 have no monitor row.
const TFlagGroup kMonitorGroups[] = {
    {"11111 10110 00100", {1, 2, 3, 4, 5, 6, 7, 8, 11, 18, 19, 21, 22, 24, 27, 29, 32, 33, 34, 35, 36, 37, 39, 42, 44,
                           50, 54, 55, 58, 61, 63, 64, 67, 81, 85, 86, 87}},
    {"01111 10110 00100", {9, 47, 51, 65, 88}},
    {"01100 00110 00100", {10, 12, 38, 40, 43, 45, 49, 52, 53, 56, 57, 59, 80, 82, 84}},
    {"01100 00110 00111", {13, 14, 15, 16, 46, 48, 60, 66, 68, 70, 71}},
    {"11111 10110 00111", {17, 89}},
    {"11100 00110 00100", {23, 28, 41, 69, 72, 73, 74}},
    {"01000 00110 00100", {20, 30, 31, 62, 103, 104}},
    {"11111 10111 11100", {25, 26}},
    {"00000 00000 00100", {100, 101, 102, 105}},
    {"00000 00000 00000", {79}},
    {"01011 11110 00100", {90, 91, 92, 93, 94, 95, 96}},
    {"01111 11110 00100", {97, 98, 99}},
    {"01110 00000 00100", {109}},
    {"11111 10111 11111", {110}},
};

// The values of an entry text, entry 1 first: '1' gives 1, anything else 0.
template <size_t N>
std::array<uint8_t, N + 1> EntryValues(std::string_view entries)
{
    std::array<uint8_t, N + 1> values{};
    size_t i = 1;
    for (char c : entries) {
        if (c == ' ')
            continue;
        if (i > N)
            break;
        values[i++] = c == '1' ? 1 : 0;
    }
    return values;
}

template <size_t N, size_t G>
const TFlagGroup* FindGroup(const TFlagGroup (&groups)[G], uint8_t modelNumber)
{
    for (const TFlagGroup& g : groups)
        for (int m : g.models)
            if (m == modelNumber)
                return &g;
    return nullptr;
}

// Fills flags from the model's group and the offered-at-all row; 1 with every
// entry 0 when the model has no group.
template <size_t N, size_t G>
int Lookup(const TFlagGroup (&groups)[G], std::string_view offered, uint8_t modelNumber,
           std::array<uint8_t, N + 1>& flags)
{
    const TFlagGroup* g = FindGroup<N>(groups, modelNumber);
    if (!g) {
        flags.fill(0);
        return 1;
    }
    const auto model = EntryValues<N>(g->entries);
    const auto allowed = EntryValues<N>(offered);
    for (size_t i = 1; i <= N; ++i)
        flags[i] = allowed[i] == 1 && model[i] != 0 ? model[i] : 0;
    return 0;
}

}  // namespace

int TGuiControlRecord::GetFunctionFlags(uint8_t modelNumber, TFunctionFlags& flags) const
{
    const int result = Lookup<kFunctionEntries>(kFunctionGroups, kFunctionOffered, modelNumber, flags);
    if (result != 0)
        flags[FUNC_EXIT] = 1;
    return result;
}

int TGuiControlRecord::GetTabFlags(uint8_t modelNumber, TTabFlags& flags) const
{
    return Lookup<kTabEntries>(kTabGroups, kTabOffered, modelNumber, flags);
}

int TGuiControlRecord::GetMonitorFlags(uint8_t modelNumber, TMonitorFlags& flags) const
{
    return Lookup<kMonitorEntries>(kMonitorGroups, kMonitorOffered, modelNumber, flags);
}

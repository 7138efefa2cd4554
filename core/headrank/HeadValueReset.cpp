#include "headrank/HeadValueReset.h"

#include <algorithm>
#include <span>

namespace HeadValueReset {

enum class TResetAction : uint8_t {
    Zero,         // all data bytes
    ZeroHalf,     // bytes [h x size/2, h x size/2 + size/2)
    ZeroQuarter,  // bytes [h x size/4, h x size/4 + size/4)
    Shift,        // ShiftValueHistory
};

using enum TResetAction;

constexpr int kEveryHead = -1;
constexpr int kEitherLayout = -1;

struct TResetRule {
    uint8_t mode;
    int8_t head;    // the rule applies to this head only, or kEveryHead
    int8_t layout;  // 1: only with the second rank layout, 0: only without, or kEitherLayout
    TResetAction action;
    std::span<const uint16_t> ids;
};

// Head value pairs: records 4 and 5 of each thousand.
constexpr uint16_t kPairs11To18[] = {11004, 11005, 12004, 12005, 13004, 13005, 14004, 14005,
                                     15004, 15005, 16004, 16005, 17004, 17005, 18004, 18005};
constexpr uint16_t kPairs11To14[] = {11004, 11005, 12004, 12005, 13004, 13005, 14004, 14005};
constexpr uint16_t kPairs15To18[] = {15004, 15005, 16004, 16005, 17004, 17005, 18004, 18005};
constexpr uint16_t kPairs1To8[] = {1004, 1005, 2004, 2005, 3004, 3005, 4004, 4005,
                                   5004, 5005, 6004, 6005, 7004, 7005, 8004, 8005};
constexpr uint16_t k485[] = {485};
constexpr uint16_t k10580[] = {10580};
constexpr uint16_t k485And10580[] = {485, 10580};
constexpr uint16_t k485To11003[] = {485, 10580, 11003};
constexpr uint16_t kMode6[] = {485, 10580, 11003, 11004, 11005, 12004, 12005};
constexpr uint16_t kMode11Head0[] = {11003, 11004, 11005, 12004, 12005};
constexpr uint16_t kMode11Head1[] = {12003, 13004, 13005, 14004, 14005};
constexpr uint16_t kMode12Head0[] = {11003, 11004, 11005, 12004, 12005, 13004, 13005, 14004, 14005};
constexpr uint16_t kMode12Head1[] = {12003, 15004, 15005, 16004, 16005, 17004, 17005, 18004, 18005};
constexpr uint16_t k10300[] = {10300};
constexpr uint16_t k10301[] = {10301};
constexpr uint16_t k10302[] = {10302};
constexpr uint16_t k10303[] = {10303};
constexpr uint16_t k19000[] = {19000};
constexpr uint16_t k19001[] = {19001};
constexpr uint16_t k19002[] = {19002};
constexpr uint16_t k19003[] = {19003};
constexpr uint16_t kMode14Head0[] = {11004, 11005};
constexpr uint16_t kMode14Head1[] = {12004, 12005};
constexpr uint16_t kMode14Head2[] = {13004, 13005};
constexpr uint16_t kMode14Head3[] = {14004, 14005};
constexpr uint16_t kMode14Head4[] = {15004, 15005};
constexpr uint16_t kMode14Head5[] = {16004, 16005};
constexpr uint16_t kMode14Every[] = {17004, 17005, 18004, 18005};

constexpr TResetRule R(uint8_t mode, int head, TResetAction action, std::span<const uint16_t> ids,
                       int layout = kEitherLayout)
{
    return {mode, static_cast<int8_t>(head), static_cast<int8_t>(layout), action, ids};
}

constexpr TResetRule kResetRules[] = {
    R(0, kEveryHead, Zero, kPairs11To18),

    R(1, kEveryHead, Zero, kPairs1To8, 1),
    R(1, kEveryHead, Zero, kPairs11To18, 0),
    R(1, kEveryHead, Shift, k10300),

    R(2, kEveryHead, Zero, k485),
    R(2, kEveryHead, Zero, kPairs11To18),

    R(3, kEveryHead, Zero, k485And10580),
    R(3, kEveryHead, Zero, kPairs11To18),

    R(4, kEveryHead, Zero, k485To11003),
    R(4, kEveryHead, Zero, kPairs11To18),

    R(5, kEveryHead, Zero, k485And10580),
    R(5, kEveryHead, Zero, kPairs11To14),
    R(5, kEveryHead, Shift, k10300),

    R(6, kEveryHead, Zero, kMode6),
    R(6, kEveryHead, Shift, k10300),

    R(7, kEveryHead, Zero, k485To11003),
    R(7, kEveryHead, Zero, kPairs11To14),
    R(7, kEveryHead, Shift, k10300),

    R(8, 0, Zero, kPairs11To14),
    R(8, 1, Zero, kPairs15To18),

    R(9, 0, Zero, kPairs11To14),
    R(9, 1, Zero, kPairs15To18),
    R(9, 0, Shift, k10300),
    R(9, 1, Shift, k10301),

    R(10, 0, Zero, kPairs11To14),
    R(10, 1, Zero, kPairs15To18),
    R(10, kEveryHead, ZeroHalf, k485And10580),
    R(10, 0, Shift, k10300),
    R(10, 1, Shift, k10301),

    R(11, 0, Zero, kMode11Head0),
    R(11, 1, Zero, kMode11Head1),
    R(11, kEveryHead, ZeroQuarter, k485),
    R(11, kEveryHead, ZeroHalf, k10580),
    R(11, 0, Shift, k10300),
    R(11, 1, Shift, k10301),

    R(12, 0, Zero, kMode12Head0),
    R(12, 1, Zero, kMode12Head1),
    R(12, kEveryHead, ZeroHalf, k485And10580),
    R(12, 0, Shift, k10300),
    R(12, 1, Shift, k10301),

    R(13, 0, Zero, k19000),
    R(13, 1, Zero, k19001),
    R(13, 2, Zero, k19002),
    R(13, 3, Zero, k19003),
    R(13, kEveryHead, ZeroQuarter, k485And10580),
    R(13, 0, Shift, k10300),
    R(13, 1, Shift, k10301),
    R(13, 2, Shift, k10302),
    R(13, 3, Shift, k10303),

    R(14, 0, Zero, kMode14Head0),
    R(14, 1, Zero, kMode14Head1),
    R(14, 2, Zero, kMode14Head2),
    R(14, 3, Zero, kMode14Head3),
    R(14, 4, Zero, kMode14Head4),
    R(14, 5, Zero, kMode14Head5),
    R(14, kEveryHead, Zero, kMode14Every),
};

constexpr size_t kHeadValueSize = 8;

// Records 4 and 5 of the thousands 1..8 and 11..18: one head value each.
bool IsHeadValueRecord(uint16_t id)
{
    const int thousand = id / 1000;
    const int rest = id % 1000;
    return (rest == 4 || rest == 5) && ((thousand >= 1 && thousand <= 8) || (thousand >= 11 && thousand <= 18));
}

// Zeroes the head's part of parts equal parts of the data; a head beyond the
// parts and a part beyond the data are left alone.
void ZeroShare(std::vector<uint8_t>& data, int head, size_t parts)
{
    if (head < 0 || static_cast<size_t>(head) >= parts)
        return;
    const size_t share = data.size() / parts;
    const size_t start = static_cast<size_t>(head) * share;
    if (start + share > data.size())
        return;
    std::fill_n(data.begin() + static_cast<std::ptrdiff_t>(start), share, uint8_t{0});
}

void Apply(TResetAction action, int head, TParamRecord& record)
{
    switch (action) {
    case Zero:
        if (IsHeadValueRecord(record.ID) && record.Data.size() != kHeadValueSize)
            return;
        std::fill(record.Data.begin(), record.Data.end(), uint8_t{0});
        return;
    case ZeroHalf:
        ZeroShare(record.Data, head, 2);
        return;
    case ZeroQuarter:
        ZeroShare(record.Data, head, 4);
        return;
    case Shift:
        ShiftValueHistory(record);
        return;
    }
}

bool Matches(const TResetRule& rule, uint8_t mode, int head, int layout, uint16_t id)
{
    return rule.mode == mode && (rule.head == kEveryHead || rule.head == head) &&
           (rule.layout == kEitherLayout || rule.layout == layout) &&
           std::find(rule.ids.begin(), rule.ids.end(), id) != rule.ids.end();
}

}  // namespace HeadValueReset

void ResetHeadValueRecords(uint8_t resetMode, int head, TParamRecordList& records, uint8_t secondRankLayout)
{
    const int layout = secondRankLayout ? 1 : 0;
    for (TParamRecord& record : records) {
        for (const HeadValueReset::TResetRule& rule : HeadValueReset::kResetRules) {
            if (Matches(rule, resetMode, head, layout, record.ID))
                Apply(rule.action, head, record);
        }
    }
}

void ShiftValueHistory(TParamRecord& record)
{
    std::vector<uint8_t>& data = record.Data;
    if (data.size() != 12)
        return;
    for (int i = 7; i >= 0; --i)
        data[i + 4] = data[i];
    std::fill_n(data.begin(), 4, uint8_t{0});
}

#include "listup/HeadRankCode.h"

namespace HeadRankCode {

struct TDefaultRankRow {
    const char* pattern;  // dots and blanks are literal characters
    const char* headTypeName;
};

// Tested in this order.
constexpr TDefaultRankRow kDefaultRanks[] = {
    {"7BZ3E3CVXUWVUQQ ............ 40U..B", "HQ-A40"},
    {"078784B49403E5B5DTTUVXVTTUTTVXWTTWWTNL0H", "HQ-B40"},
    {"07878403E5B5DUTTVXWTTL05", "HQ-B24"},
    {"00101010101010101UUUUUUUUUUUUUUUUUUN02", "HQ-C38"},
    {"17E7E6969888681819091T0G", "HQ-D24"},
    {"17E7E6969888681819091T16", "HQ-D24S"},
    {"0AAAA01AAAA01AAAA01AAAA01AAAA01AAAA010+", "HQ-E39/HQ-F39"},
};

}  // namespace HeadRankCode

bool GetHeadModelFromRankCode(const std::string& rankText, std::string& headTypeName)
{
    for (const auto& row : HeadRankCode::kDefaultRanks) {
        if (rankText.find(row.pattern) != std::string::npos) {
            headTypeName = row.headTypeName;
            return true;
        }
    }
    return false;
}

// Head rank code checks: any text with any code type gives true or false, and
// no character beyond the text is read (the text is the fuzzer's own buffer).
#include "headrank/RankCodeCheck.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int codeType = static_cast<int8_t>(data[0]) % 16;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    int rankCodeType = -100;
    const bool valid = CheckRankCode(text, codeType, rankCodeType);
    if (rankCodeType != codeType)
        std::abort();
    const int length = RankCodeLength(codeType);
    if (valid && (length == 0 || text.size() < static_cast<size_t>(length)))
        std::abort();
    rank_code_values values;
    if (DecodeRankCode(text, values, codeType) != (length != 0 && text.size() >= static_cast<size_t>(length)))
        std::abort();
    if (VerifyRankCheckChar(values, codeType) != valid && length != 0 && text.size() >= static_cast<size_t>(length))
        std::abort();
    return 0;
}

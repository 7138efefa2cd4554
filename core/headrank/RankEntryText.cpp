#include "headrank/RankEntryText.h"

#include "headrank/HeadRankMessages.h"

namespace {

constexpr char kCtrlX = 24;
constexpr int kReshapedModel = 21;
constexpr size_t kFirstGap = 15;   // a space before character 16
constexpr size_t kSecondGap = 28;  // then before character 29
constexpr size_t kDropAt = 35;     // then two characters from character 36
constexpr size_t kDropCount = 2;

}  // namespace

char FilterRankKey(char typed)
{
    if (typed == kCtrlX || typed == 'i' || typed == 'I' || typed == 'o' || typed == 'O')
        return 0;
    if (typed >= 'a' && typed <= 'z')
        return static_cast<char>(typed - 'a' + 'A');
    return typed;
}

bool RankTextAllowed(std::string& text)
{
    return FilterKeyText(FilterRankKey, text, true);
}

int ScanToRankText(const TBytes& scan, int codeType, int rankLength, int modelNumber, std::string& text)
{
    for (uint8_t b : scan)
        if (b < 32 || b > 126)
            return MSGBOX_HRNKENT_SCAN_ERROR_WORD;
    std::string t(scan.begin(), scan.end());
    if (codeType == 1 || codeType == 4) {
        const size_t dot = t.find('.');
        if (dot != std::string::npos) {
            if (static_cast<long long>(dot) != rankLength)
                return MSGBOX_HRNKENT_SCAN_MISMATCH;
            t.resize(dot);
        }
    }
    if (modelNumber == kReshapedModel) {
        if (t.size() + 2 < kDropAt + kDropCount)
            return MSGBOX_HRNKENT_SCAN_MISMATCH;
        t.insert(kFirstGap, 1, ' ');
        t.insert(kSecondGap, 1, ' ');
        t.erase(kDropAt, kDropCount);
    }
    text = t;
    return 0;
}

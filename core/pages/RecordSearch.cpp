#include "pages/RecordSearch.h"

#include <array>

const char* const SEARCH_RESULT_TEXT =
    "データレコードの検索が完了しました。\n\n【検索結果】\n完全一致（緑色）： %d 件\n部分一致（黄色）： %d 件";

namespace {

constexpr std::array<TSearchTarget, 5> SearchTargets = {{
    {0, TSearchKeyFilter::Hex, 4},      // ID[HEX]
    {1, TSearchKeyFilter::Decimal, 5},  // ID[DEC]
    {2, TSearchKeyFilter::None, 0},     // description
    {3, TSearchKeyFilter::Decimal, 4},  // size
    {4, TSearchKeyFilter::Hex, 0},      // data
}};

}  // namespace

const TSearchTarget* GetSearchTarget(int entry)
{
    if (entry < 0 || entry >= static_cast<int>(SearchTargets.size()))
        return nullptr;
    return &SearchTargets[static_cast<size_t>(entry)];
}

TSearchResult SearchRecordRows(const std::vector<TSearchRow>& rows, const std::string& word)
{
    TSearchResult result;
    if (word.empty())
        return result;
    int firstPartial = -1;
    int firstExact = -1;
    for (size_t n = 0; n < rows.size(); ++n) {
        const TSearchRow& row = rows[n];
        if (row.Text.find(word) == std::string::npos)
            continue;
        result.PartialIds.push_back(row.Caption);
        ++result.PartialCount;
        if (firstPartial < 0)
            firstPartial = static_cast<int>(n);
        if (row.Text == word) {
            result.ExactIds.push_back(row.Caption);
            ++result.ExactCount;
            --result.PartialCount;
            if (firstExact < 0)
                firstExact = static_cast<int>(n);
        }
    }
    result.ShowRow = firstExact >= 0 ? firstExact : firstPartial;
    return result;
}

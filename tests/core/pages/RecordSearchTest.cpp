#include "pages/RecordSearch.h"

#include <gtest/gtest.h>

namespace RecordSearchTest {

std::vector<TSearchRow> IdRows(std::initializer_list<const char*> ids)
{
    std::vector<TSearchRow> rows;
    for (const char* id : ids)
        rows.push_back({id, id});
    return rows;
}

TEST(RecordSearch, PartialMatchesCountRowsContainingTheWord)
{
    const TSearchResult r = SearchRecordRows(IdRows({"0000", "0001", "1000"}), "00");
    EXPECT_EQ(r.ExactCount, 0);
    EXPECT_EQ(r.PartialCount, 3);
    EXPECT_EQ(r.PartialIds, (std::vector<std::string>{"0000", "0001", "1000"}));
    EXPECT_EQ(r.ShowRow, 0);
}

TEST(RecordSearch, AnExactMatchStandsInBothListsAndIsShownFirst)
{
    const TSearchResult r = SearchRecordRows(IdRows({"0000", "1000", "0001"}), "0001");
    EXPECT_EQ(r.ExactCount, 1);
    EXPECT_EQ(r.PartialCount, 0);
    EXPECT_EQ(r.ExactIds, (std::vector<std::string>{"0001"}));
    EXPECT_EQ(r.PartialIds, (std::vector<std::string>{"0001"}));
    EXPECT_EQ(r.ShowRow, 2);
}

TEST(RecordSearch, CaseCountsAndNoMatchOrEmptyWordGiveNothing)
{
    const std::vector<TSearchRow> rows = {{"0001", "Head temp"}, {"0002", "head"}};
    EXPECT_EQ(SearchRecordRows(rows, "Head").PartialIds, (std::vector<std::string>{"0001"}));
    const TSearchResult none = SearchRecordRows(rows, "Fan");
    EXPECT_TRUE(none.PartialIds.empty());
    EXPECT_EQ(none.ShowRow, -1);
    EXPECT_EQ(SearchRecordRows(rows, "").ShowRow, -1);
}

TEST(RecordSearch, TargetsSetColumnFilterAndLength)
{
    struct Case {
        int entry;
        TSearchKeyFilter filter;
        int maxLength;
    };
    for (const Case& c : {Case{0, TSearchKeyFilter::Hex, 4}, Case{1, TSearchKeyFilter::Decimal, 5},
                          Case{2, TSearchKeyFilter::None, 0}, Case{3, TSearchKeyFilter::Decimal, 4},
                          Case{4, TSearchKeyFilter::Hex, 0}}) {
        const TSearchTarget* t = GetSearchTarget(c.entry);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Column, c.entry);
        EXPECT_EQ(t->Filter, c.filter);
        EXPECT_EQ(t->MaxLength, c.maxLength);
    }
    EXPECT_EQ(GetSearchTarget(5), nullptr);
    EXPECT_EQ(GetSearchTarget(-1), nullptr);
}

}  // namespace RecordSearchTest

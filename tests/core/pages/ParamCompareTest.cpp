#include "pages/ParamCompare.h"
#include "param/ZufFormatData.h"
#include "support/TestBytes.h"

#include <gtest/gtest.h>

namespace ParamCompareTest {

std::vector<std::string> Marks(const std::vector<TCompareRow>& rows)
{
    std::vector<std::string> marks;
    for (const TCompareRow& r : rows)
        marks.push_back(r.Mark);
    return marks;
}

std::vector<TCompareRow> Rows(const TParamRecordList& records)
{
    return BuildCompareListing(records, nullptr).Rows;
}

TEST(ParamCompare, ListingSortsByIdNamesFromTheDefinitionAndCountsStoredBytes)
{
    const TZUFFormatData formats(FormatFileBytes("config:S\n0x0010,,2,Head\n"), "S.cfg");
    const TParamRecordList records = {
        {0x0011, std::vector<uint8_t>(128, 1)},
        {0x0010, {0x12, 0x34}},
        {0x0001, std::vector<uint8_t>(127, 2)},
    };
    const TCompareListing withFormats = BuildCompareListing(records, &formats);
    ASSERT_EQ(withFormats.Rows.size(), 3u);
    EXPECT_EQ(withFormats.Rows[0].IdHex, "0001");
    EXPECT_EQ(withFormats.Rows[1].IdHex, "0010");
    EXPECT_EQ(withFormats.Rows[1].IdDec, "16");
    EXPECT_EQ(withFormats.Rows[1].Name, "Head");
    EXPECT_EQ(withFormats.Rows[1].Data, "1234");
    EXPECT_EQ(withFormats.Rows[0].Name, "-");
    EXPECT_EQ(withFormats.Rows[2].Size, "128");
    // 127 data bytes take 131, 128 take 133, 2 take 6.
    EXPECT_EQ(withFormats.RecordBytes, 131 + 133 + 6);
    EXPECT_EQ(BuildCompareListing(records, nullptr).Rows[1].Name, "unknown");
}

TEST(ParamCompare, WalkMarksEqualDataSizeAndOneSidedRows)
{
    auto a = Rows({{1, {1}}, {3, {1, 2}}, {4, {9}}, {5, {7}}, {9, {0}}});
    auto b = Rows({{2, {1}}, {3, {1, 2, 3, 4}}, {4, {8}}, {5, {7}}});
    const TCompareCounts c = CompareParamRows(a, b);
    EXPECT_EQ(Marks(a), (std::vector<std::string>{"1", "2", "3", "0", "1"}));
    EXPECT_EQ(Marks(b), (std::vector<std::string>{"1", "2", "3", "0"}));
    EXPECT_EQ(c.Data, 1);
    EXPECT_EQ(c.Size, 1);
    EXPECT_EQ(c.Only1, 2);
    EXPECT_EQ(c.Only2, 1);
}

TEST(ParamCompare, IdenticalSidesEndingTogetherLeaveNothingOver)
{
    auto a = Rows({{1, {1}}, {2, {2}}});
    auto b = a;
    const TCompareCounts c = CompareParamRows(a, b);
    EXPECT_EQ(Marks(a), (std::vector<std::string>{"0", "0"}));
    EXPECT_EQ(c.Data + c.Size + c.Only1 + c.Only2, 0);
}

TEST(ParamCompare, AnEmptySideMarksEveryRowOfTheOther)
{
    auto a = Rows({{1, {1}}, {2, {2}}, {3, {3}}});
    std::vector<TCompareRow> none;
    TCompareCounts c = CompareParamRows(a, none);
    EXPECT_EQ(Marks(a), (std::vector<std::string>{"1", "1", "1"}));
    EXPECT_EQ(c.Only1, 3);
    EXPECT_EQ(c.Only2, 0);

    auto b = Rows({{7, {1}}});
    c = CompareParamRows(none, b);
    EXPECT_EQ(Marks(b), (std::vector<std::string>{"1"}));
    EXPECT_EQ(c.Only2, 1);
}

}  // namespace ParamCompareTest

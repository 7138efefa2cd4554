#include "models/MachineTypeRecord.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace MachineTypeRecordTest {

using TRowSet = std::vector<int>;

const TMachineTypeRow& Row(int i)
{
    return MachineTypeTable()[static_cast<size_t>(i)];
}

// Checks that the rows of each group share one non-zero value of the column,
// that different groups have different values and that every other row holds 0.
template <typename Col>
void ExpectGroups(const char* what, const std::vector<TRowSet>& groups, Col col, bool othersZero)
{
    std::set<uint32_t> seen;
    std::set<int> inGroup;
    for (const auto& g : groups) {
        const uint32_t v = col(Row(g[0]));
        EXPECT_NE(v, 0u) << what << " row " << g[0];
        EXPECT_TRUE(seen.insert(v).second) << what << ": group of row " << g[0] << " repeats a value";
        for (int r : g) {
            EXPECT_EQ(col(Row(r)), v) << what << " row " << r;
            inGroup.insert(r);
        }
    }
    if (othersZero)
        for (int r = 0; r < 124; ++r)
            if (!inGroup.count(r)) {
                EXPECT_EQ(col(Row(r)), 0u) << what << " row " << r;
            }
}

TEST(MachineTypeTable, RowsAndEndRow)
{
    ASSERT_EQ(MachineTypeTable().size(), 124u);
    EXPECT_STREQ(Row(0).modelName, "KX-5812");
    EXPECT_STREQ(Row(74).serialTag, "QU2C");
    EXPECT_STREQ(Row(76).engineName, "KX-4712 Hesko 4180W");
    EXPECT_STREQ(Row(123).modelName, "M-352");
    EXPECT_EQ(Row(123).typeNumber, 121);
    // The end row follows the last row.
    const TMachineTypeRow& end = MachineTypeTable().data()[124];
    EXPECT_EQ(end.mainModuleId, 0u);
    EXPECT_EQ(end.typeNumber, 123);
    EXPECT_STREQ(end.modelName, "unknown");
    for (const auto& r : MachineTypeTable()) {
        const size_t tagLen = std::string(r.serialTag).size();
        EXPECT_TRUE(tagLen == 3 || (tagLen == 4 && std::string(r.serialTag) == "QU2C")) << r.modelName;
    }
}

TEST(MachineTypeTable, MainModuleIdsKeepTheirKindsAndSharing)
{
    const std::vector<TRowSet> shared = {
        {0, 1}, {9, 10}, {22, 23}, {25, 75}, {70, 71, 72, 73}, {91, 93, 95, 97, 99, 101},
        {92, 94, 96, 98, 100, 102}, {103, 105, 107}, {104, 106, 108}, {109, 113, 115}, {110, 114, 116},
        {111, 112, 117, 118}, {119, 120}};
    std::map<uint32_t, std::set<int>> rowsOf;
    for (int r = 0; r < 124; ++r)
        rowsOf[Row(r).mainModuleId].insert(r);
    EXPECT_EQ(rowsOf.size(), 95u);
    for (const auto& g : shared)
        EXPECT_EQ(rowsOf[Row(g[0]).mainModuleId], std::set<int>(g.begin(), g.end())) << "row " << g[0];

    const std::set<int> zuf = {7, 89, 91, 93, 95, 97, 99, 101, 103, 105, 107, 109, 113, 115};
    const std::set<int> kind4 = {70, 71, 72, 73, 87};
    for (int r = 0; r < 124; ++r) {
        const uint32_t id = Row(r).mainModuleId;
        EXPECT_NE(id, 0u);
        EXPECT_EQ(id & ~kModuleIdMask, 0u) << "row " << r;
        EXPECT_EQ(id >> 28, zuf.count(r) ? 0u : kind4.count(r) ? 4u : 1u) << "row " << r;
    }
}

TEST(MachineTypeTable, BoardIdsKeepTheirKindsAndSharing)
{
    ExpectGroups("sub-controller 1",
                 {{0, 1, 2, 3, 4, 6, 7, 8, 24, 25, 26, 27, 32, 33, 34, 35, 36, 37, 43, 49, 68, 69, 74, 75, 76, 77,
                   79, 83, 123},
                  {9, 10, 11, 12, 13}, {22, 23}, {52, 56, 84}, {70, 71}, {72, 73}, {87}, {122}},
                 [](const TMachineTypeRow& r) { return r.subCtrlModuleId1; }, true);
    ExpectGroups("sub-controller 2", {{51, 52, 53, 54, 55, 56, 57, 58, 61, 67, 84, 85, 88}},
                 [](const TMachineTypeRow& r) { return r.subCtrlModuleId2; }, true);
    ExpectGroups("inspection firmware",
                 {{0, 1, 2, 3, 4, 5, 6, 49, 50, 68, 69, 74, 76, 77, 121}, {8}, {9, 10}, {11}, {12, 13},
                  {14, 15, 16, 17}, {18, 19, 20, 21}, {22, 23},
                  {24, 25, 26, 27, 28, 29, 30, 31, 32, 44, 45, 46, 47, 48, 75, 78, 86}, {33, 38},
                  {34, 35, 36, 37, 39, 40, 41, 42, 80, 82}, {43, 79, 83}, {51, 60}, {52, 63, 64}, {53, 61},
                  {54, 57, 58, 85}, {55}, {56, 62, 65, 66, 81, 84}, {59}, {67, 88},
                  {110, 111, 112, 114, 116, 117, 118}, {119, 120}},
                 [](const TMachineTypeRow& r) { return r.inspectionFwId; }, true);
    ExpectGroups("RX210", {{14, 15, 16}, {65}, {66}, {70, 71, 72, 73}, {87}},
                 [](const TMachineTypeRow& r) { return r.rx210ModuleId; }, true);
    EXPECT_EQ(Row(14).rx210ModuleId, 0x30000000u);
    EXPECT_EQ(Row(65).rx210ModuleId, 0x30060100u);
    EXPECT_EQ(Row(66).rx210ModuleId, 0x30060200u);

    const std::set<int> kind5 = {70, 71, 72, 73, 87};
    for (int r = 0; r < 124; ++r) {
        const TMachineTypeRow& row = Row(r);
        if (row.subCtrlModuleId1) {
            EXPECT_EQ(row.subCtrlModuleId1 >> 28, kind5.count(r) ? 5u : 2u) << "row " << r;
        }
        if (row.subCtrlModuleId2) {
            EXPECT_EQ(row.subCtrlModuleId2 >> 28, 3u) << "row " << r;
        }
        if (row.rx210ModuleId) {
            EXPECT_EQ(row.rx210ModuleId >> 28, 3u) << "row " << r;
        }
        if (row.inspectionFwId) {
            EXPECT_EQ(row.inspectionFwId >> 28, 9u) << "row " << r;
        }
        EXPECT_EQ(row.modelCodeWord >> 24, 0u) << "row " << r;
    }
}

TEST(MachineTypeTable, ModelCodeWords)
{
    struct TCase { int group; int code; TRowSet rows; };
    const TCase cases[] = {
        {0, 1, {101, 102, 107, 108, 113, 114}}, {0, 2, {93, 94, 115, 116, 117, 118}}, {0, 3, {97, 98}},
        {0, 4, {91, 92, 103, 104}}, {0, 5, {99, 100}}, {0, 30, {89, 90}}, {1, 0, {12}}, {2, 0, {23}},
        {2, 2, {22}}, {3, 0, {13}}, {4, 0, {24, 25, 26, 27, 28, 29, 30, 31, 75}}, {5, 0, {33, 38}},
        {6, 0, {14, 15}}, {7, 0, {34, 35, 36, 37, 39, 40, 41, 80, 82}}, {8, 0, {17}}, {9, 0, {49, 50}},
        {10, 0, {32}}, {11, 0, {42}}, {12, 0, {18, 19}}, {13, 0, {43, 79, 83}},
        {14, 0, {44, 45, 46, 78, 86}}, {15, 0, {47}}, {16, 0, {20, 21}}, {17, 0, {56, 62, 81, 84}},
        {18, 0, {52}}, {19, 0, {63, 64}}, {20, 0, {48}}, {21, 0, {119}}, {21, 2, {120}}, {22, 0, {61}},
        {23, 0, {16}}, {24, 0, {51, 60}}, {25, 0, {53}}, {26, 0, {54, 57, 58, 67, 85, 88}},
        {27, 0, {65, 66}}, {28, 0, {59}}, {29, 0, {55}},
    };
    std::set<int> listed;
    for (const auto& c : cases)
        for (int r : c.rows) {
            EXPECT_EQ(Row(r).modelCodeWord, static_cast<uint32_t>(c.group << 16 | c.code)) << "row " << r;
            listed.insert(r);
        }
    for (int r = 0; r < 124; ++r)
        if (!listed.count(r)) {
            EXPECT_EQ(Row(r).modelCodeWord, 0u) << "row " << r;
        }
}

TEST(MachineTypeRecord, LookupsByModuleId)
{
    TMachineTypeRecord rec;
    const uint32_t gv = Row(111).mainModuleId;
    EXPECT_EQ(rec.GetNameByModuleId(gv, 1), "GV-787T");
    EXPECT_EQ(rec.GetNameByModuleId(gv | 0x0AB00000, 1), "GV-787T");  // variant digits ignored
    EXPECT_EQ(rec.GetNameByModuleId(gv, 0), "GV-786 Pro QK Engine");
    EXPECT_EQ(rec.GetNameByModuleId(0, 1), "-");
    EXPECT_EQ(rec.GetNameByModuleId(0x0FF00000, 1), "-");  // masks to 0: the end row is never matched
    EXPECT_EQ(rec.GetNameByModuleId(0x1FFFFFFF, 1), "-");

    std::vector<std::string> tags = {"stale"};
    rec.ListSerialTagsByModuleId(gv, tags);
    EXPECT_EQ(tags, (std::vector<std::string>{"QX5", "ZD5", "QX2", "XX2"}));
    rec.ListSerialTagsByModuleId(0x1FFFFFFF, tags);
    EXPECT_TRUE(tags.empty());

    EXPECT_EQ(rec.GetBoardGroup(Row(75).mainModuleId), 4);
    EXPECT_EQ(rec.GetBoardGroup(Row(22).mainModuleId), 2);
    EXPECT_EQ(rec.GetBoardGroup(0x1FFFFFFF), 0);
    EXPECT_EQ(rec.GetInspectionFwId(Row(9).mainModuleId | 0x00300000), Row(10).inspectionFwId);
    EXPECT_EQ(rec.GetInspectionFwId(Row(7).mainModuleId), 0u);
    EXPECT_EQ(rec.GetInspectionFwId(0x1FFFFFFF), 0u);
}

TEST(MachineTypeRecord, LookupsBySerial)
{
    TMachineTypeRecord rec;
    struct TCase { std::string serial; int kind; std::string expected; };
    const TCase cases[] = {
        {"XMC0001", 1, "KX-8519"},
        {"XMC0001", 0, "KX-8519 ZUF Engine"},
        {"ZD5123", 1, "GV-787T"},
        {"QU2C12345", 1, "KX-5812EC"},
        {"QU2X12345", 1, "KX-5812"},
        {"QU2", 1, "KX-5812"},
        {"QU", 1, "-"},
        {"", 1, "-"},
        {"qu2123", 1, "-"},
        {std::string("XMC\0\0", 5), 1, "KX-8519"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rec.GetNameBySerial(c.serial, c.kind), c.expected) << c.serial;
}

TEST(MachineTypeRecord, LookupsByName)
{
    TMachineTypeRecord rec;
    EXPECT_EQ(rec.GetModuleIdByName("unknown"), 0u);
    EXPECT_EQ(rec.GetModuleIdByName(""), 0u);
    EXPECT_EQ(rec.GetModuleIdByName("kx-8519"), 0u);
    EXPECT_EQ(rec.GetModuleIdByName("KX-8519"), Row(7).mainModuleId);

    std::vector<std::string> tags;
    rec.ListSerialTagsByName("GV-787T", tags);
    EXPECT_EQ(tags, (std::vector<std::string>{"QX5", "QX5", "QX5", "ZD5"}));

    std::vector<uint32_t> ids = {42};
    rec.ListModuleIdsByName("absent", ids);
    EXPECT_EQ(ids, std::vector<uint32_t>{42});
    rec.ListModuleIdsByName("OQ-8368ZR", ids);
    EXPECT_EQ(ids, (std::vector<uint32_t>{42, Row(91).mainModuleId, Row(92).mainModuleId}));

    EXPECT_EQ(rec.GetModelCodeByName("LX-8319"), 30);
    EXPECT_EQ(rec.GetModelCodeByName("KX-7533BQ"), 2);
    EXPECT_EQ(rec.GetModelCodeByName("absent"), 0);
    EXPECT_EQ(rec.GetSerialTagByName("Vostrane"), "XMC");
    EXPECT_EQ(rec.GetSerialTagByName("disconnect"), "");

    uint32_t first = 1, second = 1;
    rec.GetSubCtrlModuleIds("IWL-7563CG", first, second);
    EXPECT_EQ(first, Row(52).subCtrlModuleId1);
    EXPECT_EQ(second, Row(52).subCtrlModuleId2);
    EXPECT_NE(second, 0u);
    rec.GetSubCtrlModuleIds("absent", first, second);
    EXPECT_EQ(first, 0u);
    EXPECT_EQ(second, 0u);
    EXPECT_EQ(rec.GetRx210ModuleId("KX-7526K"), 0x30000000u);
    EXPECT_EQ(rec.GetRx210ModuleId("KX-212JB_200V"), rec.GetRx210ModuleId("KX-216JB_100V"));
    EXPECT_NE(rec.GetRx210ModuleId("KZ-234Y"), rec.GetRx210ModuleId("KX-212JB_100V"));
    EXPECT_EQ(rec.GetRx210ModuleId("KX-5812"), 0u);
}

}  // namespace MachineTypeRecordTest

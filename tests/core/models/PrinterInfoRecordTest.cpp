#include "models/MachineTypeRecord.h"
#include "models/PrinterInfoRecord.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace PrinterInfoRecordTest {

TEST(ModelDefineTable, RowsAndModelNumbers)
{
    const auto table = ModelDefineTable();
    ASSERT_EQ(table.size(), 106u);
    EXPECT_STREQ(table[0].modelName, "unknown");
    EXPECT_EQ(table[0].modelNumber, kModelNumberUnknown);
    EXPECT_STREQ(table[105].modelName, "disconnect");
    EXPECT_EQ(table[105].modelNumber, kModelNumberDisconnect);
    EXPECT_EQ(table.data()[106].modelNumber, 0);
    EXPECT_STREQ(table.data()[106].modelName, "-");

    std::set<int> numbers;
    std::set<std::string> names;
    for (const auto& r : table) {
        EXPECT_TRUE(numbers.insert(r.modelNumber).second) << r.modelName;
        EXPECT_TRUE(names.insert(r.modelName).second) << r.modelName;
    }
    for (int n = 1; n <= 110; ++n)
        EXPECT_EQ(numbers.count(n), n == 83 || (n >= 106 && n <= 108) ? 0u : 1u) << n;
}

TEST(ModelDefineTable, EveryRealModelHasAMachineType)
{
    TMachineTypeRecord mt;
    for (const auto& r : ModelDefineTable()) {
        const std::string name = r.modelName;
        if (r.modelNumber == kModelNumberUnknown || r.modelNumber == kModelNumberDisconnect)
            EXPECT_EQ(mt.GetModuleIdByName(name), 0u);
        else
            EXPECT_NE(mt.GetModuleIdByName(name), 0u) << name;
    }
    for (const auto& m : MachineTypeTable()) {
        const std::string name = m.modelName;
        EXPECT_EQ(FindModelDefine(name) == nullptr, name == "Vostrane" || name == "M-352") << name;
    }
}

TEST(ModelDefineTable, ColumnsStayInTheirRanges)
{
    const std::set<int> headCounts = {0, 1, 2, 4, 6, 8, 12};
    const std::set<int> channelCounts = {0, 2, 4, 6, 8, 12};
    const std::set<int> slotCounts = {0, 4, 6, 7, 8};
    const std::set<int> rankSizes = {0, 24, 35, 39, 40};
    const std::set<int> historyCounts = {0, 3, 5, 10, 20};
    const std::set<int> mediaRecords = {0, 31000, 31950, 37000};
    const std::set<int> mediaCounts = {0, 10, 15, 16, 30};
    const std::set<int> modelCodeRecords = {0, 29, 50};
    const std::set<std::string> numberTexts = {"128", "256", "384", "-", ""};
    const auto isHex12 = [](const std::string& s) {
        return s.size() == 12 && s.find_first_not_of("0123456789ABCDEF") == std::string::npos;
    };
    for (const auto& r : ModelDefineTable()) {
        SCOPED_TRACE(r.modelName);
        EXPECT_LE(r.colorIndex, 5u);
        EXPECT_TRUE(headCounts.count(r.headCount));
        EXPECT_TRUE(channelCounts.count(r.headChannelCount));
        EXPECT_TRUE(slotCounts.count(r.inkSlotCount));
        EXPECT_TRUE(isHex12(r.headChannelColors));
        EXPECT_TRUE(isHex12(r.inkSlotColors));
        EXPECT_LE(r.boardDataKind, 2);
        EXPECT_EQ(r.serialRecordId, 5);
        EXPECT_EQ(r.serialRecordSize, 12);
        EXPECT_TRUE(modelCodeRecords.count(r.modelCodeRecordId));
        EXPECT_TRUE(r.modelCodeRecordSize == 0 || r.modelCodeRecordSize == 4);
        EXPECT_TRUE(r.firstHeadRankRecordId == 0 || r.firstHeadRankRecordId == 10);
        EXPECT_TRUE(rankSizes.count(r.headRankSize));
        EXPECT_LE(r.headType, 12);
        EXPECT_TRUE(historyCounts.count(r.historyCount));
        EXPECT_TRUE(r.inkListNumber >= 0 && r.inkListNumber <= 34);
        EXPECT_EQ(r.spareNumber, 0);
        EXPECT_LE(r.monitorKind, 1);
        EXPECT_LE(r.supportLevel, 1);
        EXPECT_TRUE(r.backupFamily >= 1 && r.backupFamily <= 27);
        EXPECT_TRUE(numberTexts.count(r.numberText));
        EXPECT_LE(r.serialPrefixKind, 7);
        EXPECT_TRUE(mediaRecords.count(r.mediaRecordNumber));
        EXPECT_TRUE(mediaCounts.count(r.mediaNameCount));
        EXPECT_LE(r.heaterShiftFlag, 8);
        // The fitted heads lie within the head slots.
        EXPECT_EQ(r.fittedHeadMask >> r.headSlotCount, 0);
    }
}

TEST(ModelDefineTable, ReferenceRows)
{
    const TModelDefineRow* r = FindModelDefine("IWL-7593CG");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->modelNumber, 6);
    EXPECT_STREQ(r->headChannelColors, "112233440000");
    EXPECT_EQ(r->headRankSize, 24);
    EXPECT_EQ(r->headType, 7);
    EXPECT_EQ(r->fittedHeadMask, 17);
    EXPECT_EQ(r->headSlotCount, 8);
    EXPECT_EQ(r->historyCount, 10);
    EXPECT_EQ(r->historyKind, 8);
    EXPECT_EQ(r->resetMode, 12);
    EXPECT_EQ(r->inkListNumber, 18);
    EXPECT_EQ(r->inkSupplyType, 5);
    EXPECT_EQ(r->heaterShiftFlag, 6);

    r = FindModelDefine("GV-787T");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->modelNumber, 100);
    EXPECT_EQ(r->supportLevel, 1);
    EXPECT_EQ(r->modelCodeRecordFlag, 1);
    EXPECT_EQ(r->clockAfterInstallFlag, 0);
    EXPECT_EQ(r->mediaRecordNumber, 0);
    EXPECT_STREQ(r->numberText, "256");

    r = FindModelDefine("unknown");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->inkListNumber, 33);
    EXPECT_EQ(r->headCount, 8);
    EXPECT_EQ(r->versionCheckFlag, 1);
    EXPECT_EQ(r->wizardFirmwareFlag, 1);

    int versionChecks = 0, noClock = 0;
    for (const auto& row : ModelDefineTable()) {
        versionChecks += row.versionCheckFlag;
        noClock += row.clockAfterInstallFlag == 0;
    }
    EXPECT_EQ(versionChecks, 4);  // unknown, IWL-7563CG-F4, IWL-7592CG-F, disconnect
    EXPECT_EQ(noClock, 5);        // four models and disconnect
}

TEST(PrinterInfoRecord, Lookups)
{
    TPrinterInfoRecord rec;
    struct TCase { const char* name; int series; int backup; };
    const TCase cases[] = {
        {"unknown", 0, 1},  {"disconnect", 1, 1}, {"GV-787T", 23, 24}, {"KX-8519", 6, 3},
        {"LX-8319", 22, 27}, {"CZ-6719CG", 21, 26}, {"KX-7512D", 8, 2}, {"unknown ", 0, 0},
        {"Unknown", 0, 0},   {"", 0, 0},          {"Vostrane", 0, 0}, {"M-352", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rec.GetSeriesCode(c.name), c.series) << c.name;
        EXPECT_EQ(rec.GetBackupCategory(c.name), c.backup) << c.name;
    }
}

TEST(PrinterInfoRecord, HeadNozzleLayout)
{
    TPrinterInfoRecord rec;
    struct TCase { int type; int perRow; int rows; };
    const TCase cases[] = {{0, 180, 8}, {2, 180, 2}, {8, 400, 4}, {9, 400, 4}, {10, 400, 8}, {12, 180, 8}};
    for (const auto& c : cases) {
        int perRow = 0, rows = 0;
        rec.GetHeadNozzleLayout(c.type, perRow, rows);
        EXPECT_EQ(perRow, c.perRow) << c.type;
        EXPECT_EQ(rows, c.rows) << c.type;
    }
}

}  // namespace PrinterInfoRecordTest

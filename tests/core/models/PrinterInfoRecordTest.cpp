#include "models/MachineTypeRecord.h"
#include "models/PrinterInfoRecord.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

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

// One column of a row as text, by the column's name.
std::string Column(const TModelDefineRow& r, const std::string& field)
{
    const std::pair<const char*, std::string> columns[] = {
        {"head count", std::to_string(r.headCount)},
        {"head-channel count", std::to_string(r.headChannelCount)},
        {"head-channel colours", r.headChannelColors},
        {"ink-slot count", std::to_string(r.inkSlotCount)},
        {"ink-slot colours", r.inkSlotColors},
        {"first head-rank record", std::to_string(r.firstHeadRankRecordId)},
        {"head-rank size", std::to_string(r.headRankSize)},
        {"head type", std::to_string(r.headType)},
        {"fitted-head mask", std::to_string(r.fittedHeadMask)},
        {"media-name count", std::to_string(r.mediaNameCount)},
        {"model-code record flag", std::to_string(r.modelCodeRecordFlag)},
        {"wizard firmware flag", std::to_string(r.wizardFirmwareFlag)},
        {"version-check flag", std::to_string(r.versionCheckFlag)},
        {"ink supply type", std::to_string(r.inkSupplyType)},
    };
    for (const auto& [name, value] : columns)
        if (field == name)
            return value;
    ADD_FAILURE() << "no column " << field;
    return {};
}

const TModelDefineRow* RowOf(int modelNumber)
{
    for (const TModelDefineRow& r : ModelDefineTable())
        if (r.modelNumber == modelNumber)
            return &r;
    return nullptr;
}

// What the readers of the table state for models, by model number: each row of
// statements holds for every model it names.
TEST(ModelDefineTable, ValuesStatedForModels)
{
    struct TStatement {
        std::vector<int> models;
        const char* field;
        std::string value;
    };
    const std::vector<int> defaultOneHead = {18, 19, 20, 22, 23, 24, 29, 34, 35, 36, 39, 61, 62};
    const std::vector<int> oneHeadFamilies = {2, 32, 33, 40, 43, 50, 54, 55, 56, 57, 67, 41, 46, 69, 72};
    const std::vector<int> twoHeadFamily = {6, 12, 37, 38, 42, 44, 45, 49, 52, 58, 59, 63, 80, 82, 84};
    const std::vector<int> rotaryFamily = {13, 14, 47, 48, 51, 53, 65, 66, 88};
    const TStatement statements[] = {
        // The adjustment builders' column counts and head ranks.
        {defaultOneHead, "head-channel count", "8"},
        {defaultOneHead, "head count", "1"},
        {defaultOneHead, "fitted-head mask", "1"},
        {defaultOneHead, "head-rank size", "24"},
        {{25, 26}, "head-channel count", "8"},
        {{25, 26}, "fitted-head mask", "1"},
        {{25, 26}, "head-rank size", "40"},
        {{27, 28, 30, 31}, "head-channel count", "8"},
        {{27, 28, 30, 31}, "head count", "2"},
        {{27, 28, 30, 31}, "fitted-head mask", "17"},
        {{27, 28, 30, 31}, "head-rank size", "40"},
        {{21}, "head-channel count", "2"},
        {{21}, "head count", "6"},
        {{21}, "fitted-head mask", "63"},
        {{21}, "head-rank size", "35"},
        {oneHeadFamilies, "head-channel count", "8"},
        {oneHeadFamilies, "fitted-head mask", "1"},
        {oneHeadFamilies, "head-rank size", "24"},
        {oneHeadFamilies, "first head-rank record", "10"},
        {twoHeadFamily, "head-channel count", "8"},
        {twoHeadFamily, "head count", "2"},
        {twoHeadFamily, "fitted-head mask", "17"},
        {twoHeadFamily, "head-rank size", "24"},
        {rotaryFamily, "head-channel count", "8"},
        {{64, 81, 85}, "head-channel count", "8"},
        {{64, 81, 85}, "fitted-head mask", "15"},
        {{64, 81, 85}, "head-rank size", "24"},
        {{60, 70, 68, 71}, "head-channel count", "8"},
        {{60, 70, 68, 71}, "head count", "2"},
        {{60, 70, 68, 71}, "fitted-head mask", "17"},
        {{60, 70}, "head-rank size", "24"},
        {{9}, "head-channel count", "4"},
        {{9}, "fitted-head mask", "1"},
        {{9}, "head-rank size", "39"},
        {{15, 16}, "head count", "2"},
        {{15, 16}, "fitted-head mask", "3"},
        {{15, 16}, "head-rank size", "24"},
        {{15, 16}, "head type", "6"},
        {{17, 89}, "head-channel count", "8"},
        {{17, 89}, "head count", "2"},
        {{17, 89}, "fitted-head mask", "3"},
        {{17, 89}, "head-rank size", "39"},
        {{86}, "head-channel count", "8"},
        {{86}, "head count", "2"},
        {{86}, "fitted-head mask", "17"},
        {{86}, "head-rank size", "24"},
        {{91, 93, 96, 97, 98, 99}, "head-channel count", "6"},
        {{92, 94, 95}, "head-channel count", "4"},
        {{90}, "head-channel count", "12"},
        {{100, 101, 102, 103, 104, 105}, "head-rank size", "40"},
        {{100, 101, 102, 103, 104, 105}, "first head-rank record", "10"},
        // Heads of the newer series.
        {{92, 94, 95}, "head count", "4"},
        {{91, 93, 96, 97, 98, 99}, "head count", "6"},
        {{90}, "head count", "12"},
        // Ink slots of the monitors and the setup lists.
        {{97, 98, 99}, "ink-slot count", "6"},
        {{97, 98, 99}, "ink-slot colours", "125364000000"},
        {{5}, "ink-slot count", "8"},
        {{5}, "ink-slot colours", "1A2536470000"},
        {{13, 14, 48, 66}, "ink-slot colours", "332002140000"},
        {{24}, "ink-slot colours", "112233440000"},
        {{2}, "ink-slot colours", "123400000000"},
        {{6}, "ink-slot colours", "112233440000"},
        {{2}, "ink-slot count", "4"},
        {{5, 6, 13, 14, 24, 47, 48, 51, 53, 65, 66, 88}, "ink-slot count", "8"},
        {{6}, "ink supply type", "5"},
        {{8}, "ink-slot colours", "112233440000"},
        {{110}, "ink-slot count", "8"},
        {{110}, "ink-slot colours", "000000000000"},
        {{110}, "ink supply type", "1"},
        {{109}, "ink-slot count", "0"},
        {{109}, "ink-slot colours", "000000000000"},
        // User names.
        {{90, 91, 92, 93, 94, 95, 96, 97, 98, 99}, "media-name count", "16"},
        {{103, 104, 14, 66}, "media-name count", "10"},
        // The board wizard's firmware check.
        {{18, 39, 22, 23, 19, 20, 29, 21, 27, 28, 24, 25, 73, 74, 34, 35, 36, 100, 101, 102, 105, 90, 91, 92, 93, 94,
          95, 96, 97, 98, 99, 109},
         "wizard firmware flag", "0"},
        {{110, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 32, 54, 61, 62, 33, 55, 50, 40, 56, 43, 57, 37,
          44, 38, 45, 63, 49, 52, 42, 58, 64, 26, 41, 69, 72, 46, 60, 68, 70, 71, 30, 31, 59, 47, 51, 48, 66, 65, 75, 76,
          77, 78, 67, 53, 80, 81, 82, 84, 85, 86, 87, 88, 79, 89, 103, 104},
         "wizard firmware flag", "1"},
        {{110, 4, 5, 109}, "version-check flag", "1"},
    };
    for (const TStatement& s : statements)
        for (int model : s.models) {
            const TModelDefineRow* row = RowOf(model);
            ASSERT_NE(row, nullptr) << model;
            EXPECT_EQ(Column(*row, s.field), s.value) << "model " << model << ", " << s.field;
        }

    // The wizard's two lists name every model once.
    std::set<int> named;
    for (const TStatement& s : statements) {
        if (std::string(s.field) != "wizard firmware flag")
            continue;
        for (int model : s.models)
            EXPECT_TRUE(named.insert(model).second) << model;
    }
    EXPECT_EQ(named.size(), ModelDefineTable().size());

    int modelCodeRecords = 0;
    for (const TModelDefineRow& r : ModelDefineTable())
        modelCodeRecords += r.modelCodeRecordFlag;
    EXPECT_EQ(modelCodeRecords, 17);
}

// Readers state the ranges the table holds, and a head rank is a code of the
// model's rank code type: its type reads no more characters than the size.
TEST(ModelDefineTable, HeadRanksFitTheirCodeType)
{
    const std::set<int> masks = {0, 1, 3, 15, 17, 63};
    const std::set<int> slotCounts = {0, 1, 2, 4, 8};
    // Characters each rank code type reads.
    const std::map<int, int> codeLength = {{1, 24}, {2, 34}, {3, 38}, {4, 40}, {5, 24}, {6, 24}, {7, 24},
                                           {8, 39}, {9, 39}, {10, 39}, {11, 39}, {12, 39}};
    for (const TModelDefineRow& r : ModelDefineTable()) {
        SCOPED_TRACE(r.modelName);
        EXPECT_TRUE(masks.count(r.fittedHeadMask));
        EXPECT_TRUE(slotCounts.count(r.headSlotCount));
        if (r.headRankSize == 0)
            continue;
        ASSERT_TRUE(codeLength.count(r.headType));
        EXPECT_LE(codeLength.at(r.headType), r.headRankSize);
    }
}

}  // namespace PrinterInfoRecordTest

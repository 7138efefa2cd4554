/*
 * Checks the restore that merges a saved base parameter set with the set read from a printer, and
 * the ID lists, serial checks and single-record edits around it. A typical restore case puts
 * records into two images with Fill, runs MakeRestoreParamData and compares the base's record
 * list, in some cases also its rebuilt image. The tag of the serial chooses the ID list, and that
 * list decides which base records are replaced. Message boxes land in a scripted prompt, which has
 * to exist before the call that raises them.
 */
#include "param/BackupParamControl.h"

#include "core/param/ParamImageFixture.h"
#include "lang/MessageText.h"
#include "models/MachineTypeRecord.h"
#include "models/PrinterInfoRecord.h"
#include "param/ZufParamData.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace BackupParamControlTest {

using namespace paramtest;

using TIdList = TBackupParamControl::TIdList;

// A serial number whose tag names a model of the given backup family, or ""
// when the built-in tables have none.
std::string SerialOfFamily(int family)
{
    // A row counts when its tag has three characters, its model belongs to the family and the full
    // serial resolves back to that model. Without the last condition, a tag shared by several
    // models could give the caller a serial of another family.
    const TMachineTypeRecord types;
    const TPrinterInfoRecord models;
    for (const TMachineTypeRow& row : MachineTypeTable()) {
        const std::string serial = std::string(row.serialTag) + "A000123";
        if (std::string(row.serialTag).size() == 3 && models.GetBackupCategory(row.modelName) == family &&
            types.GetNameBySerial(serial, 1) == row.modelName)
            return serial;
    }
    return "";
}

// Record 5 holds the serial in 12 bytes, so a ten-character serial leaves two zero bytes at the
// end. The serial must have at most 12 characters, since it is copied straight into the fixed
// buffer.
TParamRecord SerialRecord(const std::string& serial)
{
    Bytes data(12, 0);
    std::copy(serial.begin(), serial.end(), data.begin());
    return {5, data};
}

// A set whose image holds the given records.
void Fill(TZUFParamData& set, const TParamRecordList& records, uint32_t size = 4096)
{
    // InitHeader empties the record list, so the records go in after it. Clearing them once the
    // image is built leaves the image as their sole source, and the code under test has to parse
    // it to see them.
    set.InitHeader(size);
    set.Records = records;
    ASSERT_TRUE(set.BuildImage());
    set.Records.clear();
}

std::vector<uint16_t> Ids(const TParamRecordList& records)
{
    std::vector<uint16_t> ids;
    for (const auto& r : records)
        ids.push_back(r.ID);
    return ids;
}

class BackupParamControlTest : public ::testing::Test {
protected:
    // Declaration order matters: ini is built on store and both sets take the address of ini, so
    // these objects must be constructed in this order.
    TMemorySettingsStore store;
    TZUFIniFile ini{store};
    TZUFParamData base{&ini, nullptr};
    TZUFParamData printer{&ini, nullptr};
    TBackupParamControl control;
};

TEST(BackupIdLists, CommonListAndFamilies)
{
    TBackupParamControl control;
    TIdList ids{1, 2, 3};
    EXPECT_EQ(control.GetCommonBackupIdList(ids), 0);
    ASSERT_EQ(ids.size(), 148u);
    EXPECT_EQ(ids.front(), 5);
    EXPECT_EQ(ids[45], 397);
    EXPECT_EQ(ids.back(), 60005);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());

    // A missing or unknown tag gives result 1, yet the list is still filled: the 9 is replaced by
    // the common IDs.
    for (const std::string& serial : {std::string(), std::string("???0001")}) {
        TIdList got{9};
        EXPECT_EQ(control.GetBackupIdList(got, serial), 1) << serial;
        EXPECT_EQ(got, ids);
    }
}

TEST(BackupIdLists, FamilyListsFollowTheCommonList)
{
    TBackupParamControl control;
    struct Case { int family; size_t count; };
    const Case cases[] = {{2, 26}, {3, 27}, {8, 44}, {16, 50}, {20, 91}, {21, 86}, {22, 94}, {23, 48}, {24, 32}};
    int checked = 0;
    for (const Case& c : cases) {
        const std::string serial = SerialOfFamily(c.family);
        if (serial.empty())
            continue;
        ++checked;
        TIdList ids;
        EXPECT_EQ(control.GetBackupIdList(ids, serial), 0) << c.family;
        ASSERT_EQ(ids.size(), 148 + c.count) << c.family;
        // The two parts are sorted separately and not merged. For family 22 the common part ends
        // with 60005 at index 147 and the family part starts again at 10, so a binary search over
        // the whole list would go wrong.
        EXPECT_TRUE(std::is_sorted(ids.begin() + 148, ids.end())) << c.family;
        if (c.family == 22) {
            EXPECT_EQ(ids[147], 60005);
            EXPECT_EQ((TIdList(ids.begin() + 148, ids.begin() + 151)), (TIdList{10, 11, 85}));
            EXPECT_EQ(ids.back(), 18005);
        }
        // 397 stands in both parts for these families, at index 45 and again at 148 + 5 = 153.
        // Code that walks the list meets the ID twice.
        if (c.family == 20 || c.family == 21) {
            EXPECT_EQ(ids[45], 397);
            EXPECT_EQ(ids[148 + 5], 397);
        }
    }
    EXPECT_GT(checked, 0);
    // These families have a known model but add no IDs of their own, so the result is 0 and not
    // the 1 of an unknown tag.
    for (int family : {1, 25, 26, 27}) {
        const std::string serial = SerialOfFamily(family);
        if (serial.empty())
            continue;
        TIdList ids;
        EXPECT_EQ(control.GetBackupIdList(ids, serial), 0) << family;
        EXPECT_EQ(ids.size(), 148u) << family;
    }
}

TEST_F(BackupParamControlTest, RestoreTakesListedRecordsFromThePrinter)
{
    const std::string serial = SerialOfFamily(22);
    ASSERT_FALSE(serial.empty());
    // 300 and 10 are listed; 7 and 8 are not. 301 only in the base, 302 only in
    // the printer; 360 is listed once in the common list.
    Fill(base, {{7, {1}}, {300, {1}}, SerialRecord("OLD0000001"), {8, {1}}, {301, {1}}, {10, {1}}, {360, {1}}});
    Fill(printer, {{10, {2}}, {300, {2}}, {302, {2}}, SerialRecord(serial), {360, {2}}, {360, {3}}});
    // Base records 7 and 8 stay in front in their old order. The listed ones follow in list order
    // with the printer's data: 5, 300, 302 and 360 from the common part, then 10 from the family
    // part. 301 disappears because the printer has none, and 302 comes in although the base lacked
    // it.
    ASSERT_EQ(control.MakeRestoreParamData(&base, &printer, true, "1.00", serial), 0);
    EXPECT_EQ(Ids(base.Records), (std::vector<uint16_t>{7, 8, 5, 300, 302, 360, 10}));
    EXPECT_EQ(base.Records[2].Data, SerialRecord(serial).Data);
    EXPECT_EQ(base.Records[5].Data, Bytes{2});  // the printer's first 360

    // The rebuilt image holds the merged set.
    TZUFParamData check{&ini, nullptr};
    check.Image = base.Image;
    ASSERT_TRUE(check.Parse());
    EXPECT_EQ(Ids(check.Records), Ids(base.Records));
}

TEST_F(BackupParamControlTest, BoardReplacementKeepsTheBaseSerialAndTakes360Once)
{
    const std::string serial = SerialOfFamily(22);
    ASSERT_FALSE(serial.empty());
    Fill(base, {SerialRecord("OLD0000001"), {345, {1}}, {360, {1}}, {360, {9}}});
    Fill(printer, {SerialRecord(serial), {345, {2}}, {360, {2}}});
    // With false for the normal restore, the base's own 5 and 345 stay while 360 comes from the
    // printer. The base holds 360 twice, so removing just its first copy would leave {9} in the
    // set.
    ASSERT_EQ(control.MakeRestoreParamData(&base, &printer, false, "", serial), 0);
    EXPECT_EQ(Ids(base.Records), (std::vector<uint16_t>{5, 345, 360}));
    EXPECT_EQ(base.Records[0].Data, SerialRecord("OLD0000001").Data);
    EXPECT_EQ(base.Records[1].Data, Bytes{1});
    EXPECT_EQ(base.Records[2].Data, Bytes{2});  // both base copies of 360 gone

    // With the tag XS4, record 345 comes from the printer; 5 stays the base's.
    TZUFParamData base2{&ini, nullptr};
    TZUFParamData printer2{&ini, nullptr};
    Fill(base2, {SerialRecord("OLD0000001"), {345, {1}}});
    Fill(printer2, {SerialRecord("XS4A000123"), {345, {2}}});
    ASSERT_EQ(control.MakeRestoreParamData(&base2, &printer2, false, "", "XS4A000123"), 0);
    EXPECT_EQ(Ids(base2.Records), (std::vector<uint16_t>{5, 345}));
    EXPECT_EQ(base2.Records[0].Data, SerialRecord("OLD0000001").Data);
    EXPECT_EQ(base2.Records[1].Data, Bytes{2});
}

// A base set that holds a listed ID more than once (a file edited by hand, or
// one that an older tool wrote) keeps no copy of it: records are read
// first-found, so a stale copy ahead of the printer's would be what the
// restored printer reads. 397 is listed twice for families 20 and 21, 360 on
// the board-replacement road.
TEST_F(BackupParamControlTest, NoBaseRecordOfAListedIdSurvives)
{
    std::string serial = SerialOfFamily(20);
    if (serial.empty())
        serial = SerialOfFamily(21);
    ASSERT_FALSE(serial.empty());
    struct Case { const char* name; bool normalRestore; TParamRecordList printerRecords; std::vector<uint16_t> ids; };
    // Unlisted 7 and 8 stay first. The rest follows in list order, so 360 comes before 397
    // although the printer has them the other way round. A listed ID that the printer lacks is
    // gone from the result; no base copy fills the gap.
    const Case cases[] = {
        {"restore", true, {{397, {2}}, {360, {2}}}, {7, 8, 360, 397}},
        {"board replacement", false, {{397, {2}}, {360, {2}}}, {7, 8, 360, 397}},
        {"restore, printer without 397", true, {{360, {2}}}, {7, 8, 360}},
        {"board replacement, printer without 360", false, {{397, {2}}}, {7, 8, 397}},
    };
    for (const Case& c : cases) {
        TZUFParamData b{&ini, nullptr};
        TZUFParamData p{&ini, nullptr};
        // 360 and 397 occur twice here, with {1} and {8}; erasing one match per ID would leave the
        // {8} copies behind.
        Fill(b, {{7, {1}}, {360, {1}}, {397, {1}}, {360, {8}}, {8, {1}}, {397, {8}}});
        Fill(p, c.printerRecords);
        ASSERT_EQ(control.MakeRestoreParamData(&b, &p, c.normalRestore, "", serial), 0) << c.name;
        EXPECT_EQ(Ids(b.Records), c.ids) << c.name;
        // Index 2 is where the printer's records begin; 7 and 8 before it keep the base's data.
        for (size_t i = 2; i < b.Records.size(); ++i)
            EXPECT_EQ(b.Records[i].Data, Bytes{2}) << c.name << " " << b.Records[i].ID;

        TZUFParamData check{&ini, nullptr};
        check.Image = b.Image;
        ASSERT_TRUE(check.Parse()) << c.name;
        EXPECT_EQ(Ids(check.Records), c.ids) << c.name;
    }
}

TEST_F(BackupParamControlTest, VersionExtrasFollowTheBaseTag)
{
    // result 1: the version is read as a number and is none.
    struct Case { std::string serial; std::string baseSerial; std::string version; bool extras; int result = 0; };
    // The threshold belongs to the tag in the base's record 5, not to the serial argument. XS4
    // gets the extras at 1.11 and ZQ4 at 1.05, so an XS4 serial with a ZQ4 base has them at 1.05
    // already. An empty version or a base without a serial gives none.
    const Case cases[] = {
        {"XS4A000123", "XS4A000123", "1.10", false}, {"XS4A000123", "XS4A000123", "1.11", true},
        {"ZQ4A000123", "ZQ4A000123", "1.04", false}, {"ZQ4A000123", "ZQ4A000123", "1.05", true},
        {"XS4A000123", "ZQ4A000123", "1.05", true},  {"XS4A000123", "XS4A000123", "", false},
        {"XS4A000123", "", "2.00", false},           {"XS4A000123", "XS4A000123", "unknown", false, 1},
        {"XS4A000123", "XS4A000123", "nonsupport", false, 1},
        {"ZQ4A000123", "XS4A000123", "11.5", false, 1},
        // Not read as a number unless both tags ask for it.
        {"XS4A000123", "", "unknown", false},        {"XS4A000123", "QQ1A000123", "unknown", false},
        {"XQ7A000123", "XS4A000123", "unknown", false},
    };
    for (const Case& c : cases) {
        TScriptedPrompt prompt;
        TZUFParamData b{&ini, nullptr};
        TZUFParamData p{&ini, nullptr};
        TParamRecordList baseRecords;
        if (!c.baseSerial.empty())
            baseRecords.push_back(SerialRecord(c.baseSerial));
        Fill(b, baseRecords);
        Fill(p, {{1001, {1}}, {8005, {1}}});
        ASSERT_EQ(control.MakeRestoreParamData(&b, &p, true, c.version, c.serial), c.result) << c.version;
        EXPECT_EQ(b.FindRecord(1001) != b.Records.end(), c.extras) << c.serial << " " << c.baseSerial << " " << c.version;
        EXPECT_EQ(b.FindRecord(8005) != b.Records.end(), c.extras) << c.version;
    }
}

// A version that is not a number cannot say which records the firmware keeps:
// the restore stops with the conversion error before any record has moved, on
// both roads.
TEST_F(BackupParamControlTest, AVersionThatIsNotANumberMovesNoRecord)
{
    TEnglishTexts texts;
    struct Case { bool normalRestore; std::string version; std::string shown; };
    // The shown text consists of the version's first, third and fourth characters: "unknown" gives
    // ukn and "11.5" gives 1.5. By the same rule 1.11 becomes 111, which converts.
    const Case cases[] = {
        {true, "unknown", "'ukn' is not a valid integer value"},
        {false, "11.5", "'1.5' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        TScriptedPrompt prompt;
        TZUFParamData b{&ini, nullptr};
        TZUFParamData p{&ini, nullptr};
        const TParamRecordList baseRecords = {SerialRecord("XS4A000123"), {300, {1}}, {345, {1}}, {360, {1}}};
        Fill(b, baseRecords);
        Fill(p, {SerialRecord("XS4A000999"), {300, {2}}, {345, {2}}, {360, {2}}, {1001, {2}}});
        const Bytes baseImage = b.Image;
        const Bytes printerImage = p.Image;
        EXPECT_EQ(control.MakeRestoreParamData(&b, &p, c.normalRestore, c.version, "XS4A000123"), 1) << c.version;
        EXPECT_EQ(b.Image, baseImage) << c.version;
        EXPECT_EQ(p.Image, printerImage) << c.version;
        // Fill left the list empty, so these records come from the restore's own parse. Their IDs,
        // and the {1} in record 300, show that the call stopped after parsing and before merging.
        EXPECT_EQ(Ids(b.Records), Ids(baseRecords)) << c.version;
        EXPECT_EQ(b.Records[1].Data, Bytes{1}) << c.version;
        ASSERT_EQ(prompt.Boxes().size(), 1u) << c.version;
        EXPECT_EQ(prompt.Boxes()[0].text, c.shown);
        EXPECT_EQ(prompt.Boxes()[0].caption, GetMessageText(1624));
        EXPECT_EQ(prompt.Boxes()[0].flags, unsigned(MB_OK | MB_ICONERROR));
    }
}

TEST_F(BackupParamControlTest, RestoreStopsWhenASetDoesNotParse)
{
    TScriptedPrompt prompt;
    Fill(printer, {{10, {2}}});
    // 100 bytes are fewer than the header and slot table need, so the base stops the first call.
    // After the refill the emptied printer image stops the second, which makes one box for each
    // failed call.
    base.Image = Bytes(100, 0);
    EXPECT_EQ(control.MakeRestoreParamData(&base, &printer, true, "", ""), 1);
    Fill(base, {{10, {1}}});
    printer.Image.clear();
    EXPECT_EQ(control.MakeRestoreParamData(&base, &printer, true, "", ""), 1);
    EXPECT_EQ(prompt.Boxes().size(), 2u);
}

TEST_F(BackupParamControlTest, ParameterFileSerialCheck)
{
    // The current model's serial record: ID 5, 12 bytes.
    TEnglishTexts texts;
    ini.FileName = ini.ModelNameList.at(0);
    struct Case { const char* name; TParamRecordList records; int result; int message; };
    Bytes zeros(12, 0);
    // 1709 covers a record that is absent, all zero or not 12 bytes long, 1710 a serial whose last
    // six digits are zero, and 1711 a mismatch, for which letter case counts. In the last case
    // text follows a zero byte; that is reported with 1623 and not compared as the short text
    // XS4A.
    const Case cases[] = {
        {"match", {SerialRecord("XS4A123456")}, 0, 0},
        {"missing", {{6, {1}}}, 1, 1709},
        {"all zero", {{5, zeros}}, 1, 1709},
        {"wrong size", {{5, Bytes(8, 'A')}}, 1, 1709},
        {"not entered", {SerialRecord("XS4A000000")}, 1, 1710},
        {"case differs", {SerialRecord("xs4A123456")}, 1, 1711},
        {"nul in the middle", {{5, {'X', 'S', '4', 'A', 0, '1', 0, 0, 0, 0, 0, 0}}}, 1, 1623},
    };
    for (const Case& c : cases) {
        TScriptedPrompt prompt;
        TBackupParamControl check;
        TZUFParamData file{&ini, nullptr};
        Fill(file, c.records);
        EXPECT_EQ(check.CheckParamFileSerial(&file, &ini, "XS4A123456"), c.result) << c.name;
        ASSERT_EQ(prompt.Boxes().size(), c.message ? 1u : 0u) << c.name;
        if (c.message) {
            EXPECT_EQ(prompt.Boxes()[0].text, GetMessageText(c.message)) << c.name;
            if (c.message != 1623) {
                EXPECT_EQ(check.MsgText, prompt.Boxes()[0].text) << c.name;
                EXPECT_EQ(check.MsgTitle, GetMessageText(1861)) << c.name;
            }
        }
    }
}

TEST_F(BackupParamControlTest, SerialCheckLooksTheModelUpWithoutAddingIt)
{
    TScriptedPrompt prompt;
    // A lookup that inserts the missing name would raise this count and make the unknown model
    // look known.
    const size_t models = ini.ModelMap.size();
    ini.FileName = "no such model";
    TZUFParamData file{&ini, nullptr};
    Fill(file, {SerialRecord("XS4A123456")});
    EXPECT_EQ(control.CheckParamFileSerial(&file, &ini, "XS4A123456"), 1);
    EXPECT_EQ(ini.ModelMap.size(), models);
}

TEST(BackupParamControl, ModelCodeRecord)
{
    const TMachineTypeRecord types;
    const uint16_t code = types.GetModelCodeByName(types.GetNameBySerial("ZQ4", 1));
    TBackupParamControl control;
    TZUFParamData set;
    set.Records = {{1, {1}}};
    control.SetModelCodeRecord(&set, "ZQ4A000123", false);
    EXPECT_EQ(set.Records.size(), 1u);

    control.SetModelCodeRecord(&set, "ZQ4A000123", true);
    // A new record has four bytes, high byte first: a code of 0x0123 would be stored as 0, 0,
    // 0x01, 0x23.
    ASSERT_EQ(set.Records.size(), 2u);
    EXPECT_EQ(set.Records[1].ID, 29);
    EXPECT_EQ(set.Records[1].Data, (Bytes{0, 0, uint8_t(code >> 8), uint8_t(code)}));

    // An existing record keeps its length, here two bytes. The unknown tag afterwards writes zeros
    // over the code instead of leaving the old one in place.
    set.Records = {{29, {0xAA, 0xBB}}};
    control.SetModelCodeRecord(&set, "ZQ4A000123", true);
    EXPECT_EQ(set.Records[0].Data, (Bytes{uint8_t(code >> 8), uint8_t(code)}));
    control.SetModelCodeRecord(&set, "???A000123", true);
    EXPECT_EQ(set.Records[0].Data, (Bytes{0, 0}));

    // Without a settings object no model keeps the record.
    TZUFParamData bare;
    control.SetModelCodeRecord(&bare, "ZQ4A000123");
    EXPECT_TRUE(bare.Records.empty());
}

TEST(BackupParamControl, EraseRecordRemovesTheFirstOnly)
{
    TBackupParamControl control;
    TZUFParamData set;
    set.Records = {{3, {1}}, {4, {1}}, {3, {2}}};
    EXPECT_EQ(control.EraseRecord(&set, 3), 0);
    EXPECT_EQ(Ids(set.Records), (std::vector<uint16_t>{4, 3}));
    EXPECT_EQ(set.Records[1].Data, Bytes{2});
    // An ID that is not found still gives 0. Cut to 16 bits, 0x10004 would be 4 and hit a record
    // that is still there, so the full number has to be compared.
    EXPECT_EQ(control.EraseRecord(&set, 9), 0);
    EXPECT_EQ(control.EraseRecord(&set, 0x10004), 0);
    EXPECT_EQ(control.EraseRecord(&set, -1), 0);
    EXPECT_EQ(set.Records.size(), 2u);
}

}  // namespace BackupParamControlTest

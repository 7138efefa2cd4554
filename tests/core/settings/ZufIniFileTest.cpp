#include "models/PrinterInfoRecord.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace ZufIniFileTest {

const std::string kInit = InitInfoKeyPath;
const std::string kWin = WindowKeyPath;

// A store as a first start leaves it.
void FirstStart(TMemorySettingsStore& store)
{
    TScriptedPrompt prompt;
    TZUFIniFile ini(store);
}

std::string ReadText(TMemorySettingsStore& store, const std::string& key, const std::string& name)
{
    std::string s;
    EXPECT_TRUE(store.ReadString(key, name, s)) << name;
    return s;
}

int32_t ReadNumber(TMemorySettingsStore& store, const std::string& key, const std::string& name)
{
    int32_t n = -12345;
    EXPECT_TRUE(store.ReadInteger(key, name, n)) << name;
    return n;
}

TEST(ZufIniFile, FirstStartCreatesBothKeysWithDefaultsAndBuildsTheModelMap)
{
    TMemorySettingsStore store;
    TScriptedPrompt prompt;
    {
        TZUFIniFile ini(store);
        EXPECT_TRUE(prompt.Boxes().empty());
        EXPECT_EQ(ini.FileName, "unknown");
        EXPECT_EQ(ini.CurrentModelName, "unknown");
        EXPECT_EQ(ini.BaudRate, 57600);
        EXPECT_EQ(ini.Timeout, 1000);
        EXPECT_TRUE(ini.RtcSetAuto);
        EXPECT_FALSE(ini.PriInfoBuAuto);
        EXPECT_EQ(ini.SortState, 2);

        const auto table = ModelDefineTable();
        ASSERT_EQ(ini.ModelNameList.size(), table.size());
        EXPECT_EQ(ini.ModelNameList.front(), "unknown");
        std::set<std::string> distinct(ini.ModelNameList.begin(), ini.ModelNameList.end());
        EXPECT_EQ(ini.ModelMap.size(), distinct.size());
        EXPECT_EQ(ini.CurrentModel.ModelNumber, 110);
        EXPECT_EQ(ini.CurrentModel.OsMagic, "josL");
        EXPECT_EQ(ini.CurrentModel.InitMark, "OrvikNvm");
        EXPECT_EQ(ini.CurrentModel.SystemName, "QUILN");
    }
    EXPECT_EQ(ReadText(store, kInit, "CommKind"), "TFTP");
    EXPECT_EQ(ReadText(store, kInit, "IpAddress"), "192.168.1.253");
    EXPECT_EQ(ReadNumber(store, kInit, "RtcSetAuto"), 1);
    EXPECT_EQ(ReadNumber(store, kWin, "SortState"), 2);
    EXPECT_EQ(ReadText(store, kWin, "ColSize"), "");
}

TEST(ZufIniFile, ModelDataComesFromTheTableRow)
{
    TMemorySettingsStore store;
    TScriptedPrompt prompt;
    TZUFIniFile ini(store);
    for (const TModelDefineRow& row : ModelDefineTable()) {
        const TModelData& d = ini.ModelMap.at(row.modelName);
        if (FindModelDefine(row.modelName) != &row)
            continue;  // a repeated name: checked below
        EXPECT_EQ(d.ModelNumber, row.modelNumber) << row.modelName;
        EXPECT_EQ(d.SerialRecordId, std::to_string(row.serialRecordId)) << row.modelName;
        EXPECT_EQ(d.HeadCount, std::to_string(row.headCount)) << row.modelName;
        EXPECT_EQ(d.SeriesCode, std::to_string(row.seriesCode)) << row.modelName;
        EXPECT_EQ(d.HistoryKind, row.historyKind) << row.modelName;
        EXPECT_EQ(d.InkTableNo, row.inkListNumber) << row.modelName;
        EXPECT_EQ(d.Reserved, "");
    }
    // A name that occurs twice keeps the data of its later row.
    std::map<std::string, const TModelDefineRow*> last;
    for (const TModelDefineRow& row : ModelDefineTable())
        last[row.modelName] = &row;
    for (const auto& [name, row] : last)
        EXPECT_EQ(ini.ModelMap.at(name).ModelNumber, row->modelNumber) << name;
}

TEST(ZufIniFile, ReadTimeChecks)
{
    struct Case {
        const char* what;
        std::string fileName;   // stored FileName
        std::string expected;   // current model name
    };
    const Case cases[] = {{"dash", "-", "unknown"}, {"empty", "", "unknown"}, {"not in table", "ZZ-999", "ZZ-999"}};
    for (const auto& c : cases) {
        TMemorySettingsStore store;
        FirstStart(store);
        store.WriteString(kInit, "FileName", c.fileName);
        store.WriteInteger(kInit, "BaudRate", 0);
        store.WriteString(kInit, "Port", "");
        store.DeleteValue(kInit, "RtcSetAuto");
        TScriptedPrompt prompt;
        {
            TZUFIniFile ini(store);
            EXPECT_TRUE(prompt.Boxes().empty()) << c.what;
            EXPECT_EQ(ini.CurrentModelName, c.expected) << c.what;
            if (c.expected == "ZZ-999") {
                EXPECT_EQ(ini.CurrentModel.ModelNumber, 0);
                EXPECT_EQ(ini.CurrentModel.SerialRecordId, "");
                EXPECT_EQ(ini.ModelMap.count("ZZ-999"), 0u);  // looking up adds nothing
                EXPECT_EQ(ini.FindModel("ZZ-999"), nullptr);
            }
            // Checks that write do so at once, before exit.
            EXPECT_EQ(ReadNumber(store, kInit, "BaudRate"), 57600);
            EXPECT_EQ(ReadText(store, kInit, "Port"), "COM1");
            EXPECT_EQ(ReadNumber(store, kInit, "RtcSetAuto"), 1);
            EXPECT_TRUE(ini.RtcSetAuto);
            // "-" and "" become "unknown" in memory only.
            if (c.fileName != "ZZ-999") {
                EXPECT_EQ(ReadText(store, kInit, "FileName"), c.fileName);
            }
        }
        EXPECT_EQ(ReadText(store, kInit, "FileName"), c.expected) << c.what;
    }
}

TEST(ZufIniFile, ObsoleteValuesAreRemoved)
{
    TMemorySettingsStore store;
    FirstStart(store);
    for (const char* name : {"FIFileName", "SIFileName", "PRFileName", "PSFileName", "HSFileName", "RPFileName"})
        store.WriteString(kInit, name, "old");
    FirstStart(store);
    for (const char* name : {"FIFileName", "SIFileName", "PRFileName", "PSFileName", "HSFileName", "RPFileName"})
        EXPECT_FALSE(store.ValueExists(kInit, name)) << name;
}

TEST(ZufIniFile, UnreadableValueIsReportedWithItsStepAndCostsNoOtherSetting)
{
    struct Case {
        const char* what;
        std::function<void(TMemorySettingsStore&)> spoil;
        std::string box;
    };
    const Case cases[] = {
        {"integer missing", [](auto& s) { s.DeleteValue(kInit, "BaudRate"); }, "[RR] Error code : 0001 (4)"},
        {"integer of another type", [](auto& s) { s.WriteString(kInit, "Timeout", "fast"); }, "[RR] Error code : 0001 (6)"},
        {"text of another type", [](auto& s) { s.WriteInteger(kInit, "Port", 3); }, "[RR] Error code : 0001 (3)"},
    };
    for (const auto& c : cases) {
        TMemorySettingsStore store;
        FirstStart(store);
        store.WriteString(kInit, "IpAddress", "10.1.2.3");
        store.WriteString(kInit, "MbcfOpenDirPath", "/srv/checks");
        store.WriteInteger(kWin, "Width", 800);
        c.spoil(store);
        TScriptedPrompt prompt;
        TZUFIniFile ini(store);
        ASSERT_EQ(prompt.Boxes().size(), 1u) << c.what;
        EXPECT_EQ(prompt.Boxes()[0].text, c.box);
        EXPECT_EQ(prompt.Boxes()[0].caption, "error");
        EXPECT_EQ(ini.BaudRate, 57600) << c.what;
        EXPECT_EQ(ini.Timeout, 1000) << c.what;
        EXPECT_EQ(ini.IpAddress, "10.1.2.3") << c.what;
        EXPECT_EQ(ini.MbcfOpenDirPath, "/srv/checks") << c.what;
        EXPECT_EQ(ini.Width, 800) << c.what;
        EXPECT_FALSE(ini.ModelMap.empty());
        EXPECT_EQ(ini.CurrentModel.ModelNumber, 110);
    }
}

TEST(ZufIniFile, SettingsSurviveAStartExitRoundTripAndAreWrittenOnlyAtExit)
{
    TMemorySettingsStore store;
    FirstStart(store);
    {
        TScriptedPrompt prompt;
        TZUFIniFile ini(store);
        ini.FileName = "KX-212JB_100V";
        ini.Language = "Korean";
        ini.CommKind = "Serial";
        ini.Parity = 2;
        ini.PriInfoBuAuto = true;
        ini.HtTLInterval = "30";
        ini.MlcPass = "/run/only";
        ini.State = 2;
        ini.ColSize = "40,80,120";
        ini.Left = -5;
        const int writes = store.WriteCount();
        ini.SSPass = "/home/fe/setup";
        EXPECT_EQ(store.WriteCount(), writes);
        EXPECT_TRUE(prompt.Boxes().empty());
    }
    TScriptedPrompt prompt;
    TZUFIniFile again(store);
    EXPECT_TRUE(prompt.Boxes().empty());
    EXPECT_EQ(again.FileName, "KX-212JB_100V");
    EXPECT_EQ(again.CurrentModelName, "KX-212JB_100V");
    EXPECT_EQ(again.CurrentModel.ModelNumber, again.ModelMap.at("KX-212JB_100V").ModelNumber);
    EXPECT_EQ(again.Language, "Korean");
    EXPECT_EQ(again.CommKind, "Serial");
    EXPECT_EQ(again.Parity, 2);
    EXPECT_TRUE(again.PriInfoBuAuto);
    EXPECT_EQ(again.HtTLInterval, "30");
    EXPECT_EQ(again.SSPass, "/home/fe/setup");
    EXPECT_EQ(again.MlcPass, "");
    EXPECT_EQ(again.State, 2);
    EXPECT_EQ(again.ColSize, "40,80,120");
    EXPECT_EQ(again.Left, -5);
}

TEST(ZufIniFile, RefusedWritesShowTheirBoxes)
{
    {
        TMemorySettingsStore store;
        store.SetRefuseWrites(true);
        TScriptedPrompt prompt;
        auto ini = std::make_unique<TZUFIniFile>(store);
        ASSERT_EQ(prompt.Texts().size(), 2u);
        EXPECT_EQ(prompt.Texts()[0], "[RR] Error code : 0001 (100)");
        EXPECT_EQ(prompt.Texts()[1], "[RR] Error code : 0002");
        EXPECT_EQ(ini->FileName, "unknown");
        EXPECT_FALSE(ini->ModelMap.empty());
        ini.reset();
        ASSERT_EQ(prompt.Texts().size(), 3u);
        EXPECT_EQ(prompt.Texts()[2], "[RW] Error code : 0001");
    }
}

}  // namespace ZufIniFileTest

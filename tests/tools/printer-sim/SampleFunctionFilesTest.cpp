// What the sample printer holds for the pages and side-menu functions of its
// model (SampleFunctionFiles.h), for every model of the model table, read
// with the tool's own readers: the error history lists dated errors that the
// model's table names, the speed-ripple block of a model with the page passes
// its checks and names a printer of the model, every waveform the editor can
// fetch is the one its name asks for, and the sub boards report IDs their
// installs accept; every head rank it holds passes the rank code check of the
// model's type, and the media-name editor reads whole names.
#include "SamplePrinter.h"

#include "common/BigEndian.h"
#include "common/ByteConv.h"
#include "firmware/FwCtrlInstallKind.h"
#include "headrank/RankCodeCheck.h"
#include "listup/HeadRankCode.h"
#include "listup/ListUpTable.h"
#include "listup/errorlog/ErrorLogListUp.h"
#include "listup/errorlog/ErrorNameTables.h"
#include "medianame/MediaNameRules.h"
#include "models/GuiControlRecord.h"
#include "models/MachineTypeRecord.h"
#include "models/PrinterInfoRecord.h"
#include "param/ZufParamData.h"
#include "param/ZufRippleData.h"
#include "settings/ModelData.h"
#include "support/ScriptedPrompt.h"
#include "wave/DischargeWaveFormEditCore.h"
#include "wave/WaveEditing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace SampleFunctionFilesTest {

std::map<std::string, std::vector<uint8_t>> FilesOf(const std::string& model)
{
    std::vector<TSampleFile> files;
    EXPECT_TRUE(SamplePrinterFiles(model, kFixedSampleDay, files));
    std::map<std::string, std::vector<uint8_t>> byName;
    for (TSampleFile& f : files)
        byName[f.Name] = std::move(f.Bytes);
    return byName;
}

// The records of the model's sample parameter image, by ID.
std::map<uint16_t, std::vector<uint8_t>> ParamRecordsOf(const std::string& model)
{
    const TModelData data = TModelData::FromRow(*FindModelDefine(model));
    TZUFParamData set;
    set.Image = SamplePrinterFile(model, kFixedSampleDay, "param.prm");
    set.ImageSize = static_cast<uint32_t>(set.Image.size());
    EXPECT_TRUE(set.Parse({model, data.OsMagic, data.InitMark, data.SystemName}));
    std::map<uint16_t, std::vector<uint8_t>> records;
    for (const TParamRecord& record : set.Records)
        records.emplace(record.ID, record.Data);
    return records;
}

TEST(SampleFunctionFiles, EveryModelsSampleHoldsWhatItsPagesAndFunctionsRead)
{
    TScriptedPrompt prompt;  // a refused file would show its box here
    const TMachineTypeRecord machines;
    for (const std::string& model : SampleModelNames()) {
        SCOPED_TRACE(model);
        const auto files = FilesOf(model);
        const TModelDefineRow& row = *FindModelDefine(model);
        TTabFlags tabs{};
        TGuiControlRecord().GetTabFlags(row.modelNumber, tabs);

        // The error history: every entry dated and named by the model's table.
        ASSERT_TRUE(files.count("errlog.hst"));
        const std::vector<uint8_t>& log = files.at("errlog.hst");
        int version = 0;
        ASSERT_EQ(CheckErrorLogHeader(log, version), TErrorLogHeader::Valid);
        EXPECT_EQ(version, 2);
        TListUpTable table(ErrorLogColumns());
        EXPECT_EQ(ListUpErrorLog(log, version, model, false, table), TErrorLogEnd::Complete);
        EXPECT_GE(table.RowCount(), 5u);
        for (size_t r = 0; r < table.RowCount(); ++r) {
            const std::string date = table.Cell(r, 1);
            EXPECT_TRUE(date.find("2025") != std::string::npos || date.find("2026") != std::string::npos) << date;
            const std::string text = table.Cell(r, 5);
            const std::string name = text.substr(text.find(':') + 1);
            if (ErrorNameTableOf(model)) {
                EXPECT_NE(name.find_first_not_of(' '), std::string::npos) << text;
            }
        }

        // The speed ripple of a model with its page: a sound block of a printer of the model.
        ASSERT_EQ(files.count("speed.rpl"), tabs[26] == 1 ? 1u : 0u);
        if (files.count("speed.rpl")) {
            TZUFRippleData ripple;
            ripple.RawBlock = files.at("speed.rpl");
            ASSERT_TRUE(ripple.Parse());
            EXPECT_EQ(TZUFRippleData::PrinterModelText(ripple.RawBlock), model);
            EXPECT_EQ(machines.GetNameBySerial(ripple.BlockData.SerialNo, 1), model);
            EXPECT_EQ(std::string(ripple.BlockData.FwVersion), "1.14");
            // Forward in the first result, back in the second, which the listing negates.
            EXPECT_GT(ripple.BlockData.Result[0].MEASURED_VALUE[0], 0);
            EXPECT_LT(ripple.BlockData.Result[1].MEASURED_VALUE[0], 0);
        }

        // The waveforms of a model with the editor: one for each head it lists,
        // nozzle row and wave type, the one its name asks for.
        const int heads = tabs[28] == 1 ? std::min<int>(row.headCount, 4) : 0;
        size_t waves = 0;
        for (const auto& [name, bytes] : files)
            waves += name.rfind("WaveInfo.", 0) == 0;
        EXPECT_EQ(waves, static_cast<size_t>(heads * 2 * 7));
        for (int head = 0; head < heads; ++head)
            for (int nozzle = 0; nozzle < 2; ++nozzle)
                for (int type = 0; type < 7; ++type) {
                    const std::string name = WaveDownloadName(head, nozzle, type);
                    ASSERT_TRUE(files.count(name)) << name;
                    dl_waveform_data wave;
                    std::string error;
                    ASSERT_EQ(TDischargeWaveFormEditCore::ParseWaveImage(wave, files.at(name), error), WaveDone) << error;
                    EXPECT_EQ(std::vector<int>({wave.head, wave.nozzle, wave.waveType}),
                              std::vector<int>({head, nozzle, type}));
                    EXPECT_GT(wave.stateCount, 0);
                }

        // The heater controller and the sub board answer IDs their installs accept.
        uint32_t first = 0, second = 0;
        machines.GetSubCtrlModuleIds(model, first, second);
        if (files.count("OrvikHModuleId")) {
            EXPECT_NE(ChooseHeaterFileFilter(false, ReadBe32(files.at("OrvikHModuleId").data()), first, second), 0);
        }
        const uint32_t subBoard = machines.GetRx210ModuleId(model);
        if (FindLedCtrlInstallKind(subBoard)) {
            ASSERT_TRUE(files.count("OrvikMModuleId"));
            EXPECT_EQ(ReadBe32(files.at("OrvikMModuleId").data()), subBoard);
        }
    }
    EXPECT_TRUE(prompt.Boxes().empty()) << prompt.Texts().front();
}

// Every head rank the sample holds, in the rank records of the head slots and
// in the head-replacement log (the code of the head taken out, from byte 6 of
// a 128-byte entry, cut to the digits of byte 4 by the log card), passes the
// rank code check of the model's rank code type at the length of the model's
// rank records, as the registration asks of a code; and none is a head's
// factory-default code. The models with the head-rank entry hold the rank
// record of every head slot it writes.
TEST(SampleFunctionFiles, EveryHeadRankPassesTheRankCodeCheckOfTheModelsType)
{
    constexpr int kHeadRankEntry = 17;
    constexpr uint16_t kFirstLogEntry = 700;
    constexpr int kLogEntries = 20;
    TScriptedPrompt prompt;  // a code that is no text would show its box here
    for (const std::string& model : SampleModelNames()) {
        SCOPED_TRACE(model);
        const TModelDefineRow& row = *FindModelDefine(model);
        TFunctionFlags functions{};
        TGuiControlRecord().GetFunctionFlags(row.modelNumber, functions);
        const bool entry = functions[kHeadRankEntry] == 1;
        const int type = row.headType;
        const size_t size = row.headRankSize;
        const auto records = ParamRecordsOf(model);
        std::vector<std::string> ranks;
        for (int slot = 0; slot < 8; ++slot) {
            // Series 20 to 22, which have no head-rank entry, keep the heads'
            // voltages (2 bytes) in the first of these records.
            const auto record = records.find(static_cast<uint16_t>(row.firstHeadRankRecordId + slot));
            if (record == records.end() || record->second.size() != size) {
                EXPECT_FALSE(entry && slot < row.headSlotCount) << "no rank record of head slot " << slot;
                continue;
            }
            std::string rank;
            ASSERT_TRUE(BytesToText(rank, record->second));
            EXPECT_EQ(rank.size(), size) << rank;
            ranks.push_back(rank);
        }
        size_t logged = 0;
        for (int i = 0; i < kLogEntries; ++i) {
            // An entry the printer has not written starts with 0xFF.
            const auto record = records.find(static_cast<uint16_t>(kFirstLogEntry + i));
            if (record == records.end() || record->second.size() != 128 || record->second[0] == 0xFF)
                continue;
            const std::vector<uint8_t>& replaced = record->second;
            const auto end = std::find(replaced.begin() + 6, replaced.begin() + 46, uint8_t{0});
            const std::string rank(replaced.begin() + 6, end);
            EXPECT_EQ(rank.size(), replaced[4]) << rank;
            ranks.push_back(rank);
            ++logged;
        }
        EXPECT_GT(logged, 0u);
        for (const std::string& rank : ranks) {
            int checkedType = 0;
            EXPECT_TRUE(CheckRankCode(rank, type, checkedType)) << rank << ": rank code type " << type;
            std::string headType;
            EXPECT_FALSE(GetHeadModelFromRankCode(rank, headType)) << rank << ": " << headType;
        }
    }
    EXPECT_TRUE(prompt.Boxes().empty()) << prompt.Texts().front();
}

// The media-name editor reads whole names on every model that offers it: the
// names of the bank it reads (the rotary one where the model reads the flag
// and the printer selects it) are records of the group's length and the end
// byte, so that every field takes a name as long as the group's default
// names, and the 16-name models' language is set.
TEST(SampleFunctionFiles, TheMediaNameEditorReadsWholeNames)
{
    constexpr int kMediaNameEdit = 2;
    // Where the setup list reads the names' records as the user types' set
    // location Y (4 bytes), which the sample holds as the list reads it.
    const std::set<std::string> namesAtLocations = {"KX-235HY", "KX-535HY"};
    TScriptedPrompt prompt;  // a name that is no text would show its box here
    size_t editors = 0;
    for (const std::string& model : SampleModelNames()) {
        SCOPED_TRACE(model);
        const TModelDefineRow& row = *FindModelDefine(model);
        TFunctionFlags functions{};
        TGuiControlRecord().GetFunctionFlags(row.modelNumber, functions);
        const TMediaNameGroup* group = FindMediaNameGroup(row.mediaNameCount);
        if (functions[kMediaNameEdit] != 1 || !group || row.mediaRecordNumber == 0 || namesAtLocations.count(model))
            continue;
        ++editors;
        const auto records = ParamRecordsOf(model);
        const auto firstByte = [&records](uint16_t id) {
            const auto record = records.find(id);
            return record == records.end() || record->second.empty() ? -1 : int{record->second[0]};
        };
        if (row.mediaNameCount == 16) {
            EXPECT_GT(firstByte(kLanguageFlagRecord), 0);
        }
        uint8_t rotary = 0;
        if (ReadsRotaryFlag(row.mediaNameCount, row.modelNumber)) {
            ASSERT_GE(firstByte(kRotaryFlagRecord), 0);
            rotary = static_cast<uint8_t>(firstByte(kRotaryFlagRecord));
        }
        const uint16_t first = FirstNameRecordId(row.mediaRecordNumber, rotary);
        for (int i = 0; i < group->NameCount; ++i) {
            const auto record = records.find(static_cast<uint16_t>(first + i));
            ASSERT_NE(record, records.end()) << "name " << i + 1;
            EXPECT_EQ(record->second.size(), static_cast<size_t>(group->DesignLength) + 1) << "name " << i + 1;
            std::string name;
            EXPECT_TRUE(RecordDataToName(record->second, name));
            EXPECT_FALSE(name.empty()) << "name " << i + 1;
        }
    }
    EXPECT_GT(editors, 0u);
    EXPECT_TRUE(prompt.Boxes().empty()) << prompt.Texts().front();
}

}  // namespace SampleFunctionFilesTest

// What the sample printer holds for the pages and side-menu functions of its
// model (SampleFunctionFiles.h), for every model of the model table, read
// with the tool's own readers: the error history lists dated errors that the
// model's table names, the speed-ripple block of a model with the page passes
// its checks and names a printer of the model, every waveform the editor can
// fetch is the one its name asks for, and the sub boards report IDs their
// installs accept.
#include "SamplePrinter.h"

#include "common/BigEndian.h"
#include "firmware/FwCtrlInstallKind.h"
#include "listup/ListUpTable.h"
#include "listup/errorlog/ErrorLogListUp.h"
#include "listup/errorlog/ErrorNameTables.h"
#include "models/GuiControlRecord.h"
#include "models/MachineTypeRecord.h"
#include "models/PrinterInfoRecord.h"
#include "param/ZufRippleData.h"
#include "support/ScriptedPrompt.h"
#include "wave/DischargeWaveFormEditCore.h"
#include "wave/WaveEditing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace SampleFunctionFilesTest {

std::map<std::string, std::vector<uint8_t>> FilesOf(const std::string& model)
{
    std::vector<TSampleFile> files;
    EXPECT_TRUE(SamplePrinterFiles(model, files));
    std::map<std::string, std::vector<uint8_t>> byName;
    for (TSampleFile& f : files)
        byName[f.Name] = std::move(f.Bytes);
    return byName;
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

}  // namespace SampleFunctionFilesTest

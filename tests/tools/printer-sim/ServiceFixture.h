// A printer on loopback for the service tests: the simulator with the printer
// behaviour over a temporary folder, our transfer routine on POSIX sockets,
// the settings with a selected model, the working parameter set and a host
// that records what the services ask of the main window.
#pragma once

#include "PrinterBehaviour.h"
#include "PrinterSim.h"

#include "common/BigEndian.h"
#include "models/PrinterInfoRecord.h"
#include "net/UdpSock.h"
#include "param/ZufParamData.h"
#include "services/ServiceContext.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "support/MessageIds.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "support/TestBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class TFakeHost : public TServiceHost {
public:
    explicit TFakeHost(TZUFIniFile& settings) : settings_(settings) {}

    void BeginProcess(int kind) override { processes.push_back(kind); ++open; }
    void EndProcess() override { --open; }
    void SelectModel(const std::string& name) override
    {
        selected.push_back(name);
        settings_.CurrentModelName = FindModelDefine(name) ? name : "unknown";
        const TModelData* model = settings_.FindModel(settings_.CurrentModelName);
        settings_.CurrentModel = model ? *model : TModelData{};
    }
    void HeaderChanged() override { ++headerChanges; }
    void StartPrinterLink() override { ++linkStarts; }
    bool AutoBackupEnabled() override { return autoBackup; }
    int RunAutoBackup() override
    {
        ++backups;
        return backup ? backup() : backupResult;
    }
    bool RunSerialEntry(TSerialEntryForm& form) override
    {
        entryForms.push_back(form);
        return entry ? entry(form) : false;
    }

    std::vector<int> processes;
    int open = 0;  // processing notices begun and not yet ended (an end without a begin is harmless)
    std::vector<std::string> selected;
    int headerChanges = 0;
    int linkStarts = 0;
    bool autoBackup = false;
    int backupResult = 1;
    // The backup's own work in place of backupResult (its result).
    std::function<int()> backup;
    int backups = 0;
    std::function<bool(TSerialEntryForm&)> entry;
    std::vector<TSerialEntryForm> entryForms;

private:
    TZUFIniFile& settings_;
};

// The box text of a message ID, as the scripted prompt shows it.
inline std::string Id(int id)
{
    return TMessageIds::Text(id);
}

// Every model's parameter image carries these header texts.
inline TZUFParamData::TModelTexts ImageTexts()
{
    return {"", "josL", "OrvikNvm", "QUILN"};
}

// A parameter image of the given size holding the records.
inline std::vector<uint8_t> ParamImage(const TParamRecordList& records, uint32_t size = 4096)
{
    TZUFParamData set;
    set.InitHeader(size, ImageTexts());
    set.Records = records;
    EXPECT_TRUE(set.BuildImage());
    return set.Image;
}

// The serial-number record of the table's models (ID 5, 12 bytes).
inline TParamRecord SerialRecord(const std::string& serial)
{
    std::vector<uint8_t> data(serial.begin(), serial.end());
    data.resize(12, 0);
    return {5, data};
}

inline std::vector<uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

// The fixture's short name for a printer number's four bytes.
inline std::vector<uint8_t> Be32(uint32_t v)
{
    return Be32Bytes(v);
}

class ServiceFixture : public ::testing::Test {
protected:
    ServiceFixture()
    {
        CUdpSock::Install();
        sim.SetBehaviour(&printer);
        target.Set("127.0.0.1", 0);
        comm.Target = &target;
        comm.ReceiveWaitMs = 400;
        comm.JobStartWaitMs = 0;
        comm.SendEndWaitMs = 0;
        routine.CancelDelayMs = 0;
        transfer.Pause = [](int) {};
        ResetScript();
    }

    // The fixture's script: no scripted answers, short resend waits (also the
    // wait after the last acknowledgement of a write).
    void ResetScript()
    {
        TSimScript script;
        script.resendWaitMs = 200;
        sim.SetScript(script);
    }

    void SetUp() override
    {
        ASSERT_TRUE(sim.Start());
        target.SetPort(sim.Port());
    }

    void Put(const std::string& name, const std::vector<uint8_t>& bytes) { WriteBytes(dir / name, bytes); }
    std::vector<uint8_t> Got(const std::string& name) { return ReadBytes(dir / name); }
    bool Has(const std::string& name) { return std::filesystem::exists(dir / name); }
    // Scripted answers on top of the fixture's script.
    void Refuse(const std::string& name, const std::string& text = kSimFileNotFound)
    {
        TSimScript s = sim.Script();
        s.refuse[name] = text;
        sim.SetScript(s);
    }
    void Busy(const std::string& name, int times)
    {
        TSimScript s = sim.Script();
        s.busy[name] = times;
        sim.SetScript(s);
    }
    void Silent(const std::string& name)
    {
        TSimScript s = sim.Script();
        s.silent[name] = true;
        sim.SetScript(s);
    }
    void Select(const std::string& model) { host.SelectModel(model); }
    // Texts of the boxes shown so far.
    std::vector<std::string> Texts() const { return prompt.Texts(); }

    TTempDir dir;
    TPrinterBehaviour printer{dir.Path()};
    TPrinterSim sim{dir.Path()};
    TMemorySettingsStore store;
    TZUFIniFile settings{store};
    TLanTarget target;
    TTransferContext comm;
    TCommJobRoutine routine{comm};
    TTransferRoutine transfer{routine};
    TZUFParamData paramSet2;
    TFakeHost host{settings};
    TServiceContext ctx{transfer, comm, settings, paramSet2, &host};
    TScriptedPrompt prompt;
    TMessageIds ids;
};

// An inst.iq file: main version at 0, sub at 8, the second sub at 16 when
// given (32 bytes, else 24), each at most 6 characters.
inline std::vector<uint8_t> InstIq(const std::string& main, const std::string& sub,
                                   const std::string* sub2 = nullptr)
{
    std::vector<uint8_t> f(sub2 ? 32 : 24, 0);
    auto put = [&f](size_t at, const std::string& s) { std::copy(s.begin(), s.end(), f.begin() + at); };
    put(0, main);
    put(8, sub);
    if (sub2)
        put(16, *sub2);
    return f;
}

// Starting the panel emulator against the simulated printer: the language
// records, the restart request and the wait for the new mode, and every way
// the start can fail.
#include "FunctionPrinter.h"
#include "ServiceFixture.h"

#include "panel/PanelStart.h"
#include "services/ServiceMessages.h"

#include <algorithm>

namespace PanelStartSimTest {

class PanelStartSim : public ServiceFixture {
protected:
    void SetUp() override
    {
        sim.SetBehaviour(&functionPrinter);
        ServiceFixture::SetUp();
        paramSet2.IniFile = &settings;
        Select("KX-4712");
        Put("OrvikModuleId", Be32Bytes(0x10001002));
        Put("Ope.mod", Bytes("DG"));
        start.Wait = [this](int ms) { waits.push_back(ms); };
        // The printer comes back in the new mode at the first check.
        functionPrinter.SetOptions({.restartReads = 0});
    }
    void Params(const TParamRecordList& records) { Put("param.prm", ParamImage(records, 4096)); }
    TParamRecordList PrinterRecords()
    {
        TZUFParamData set;
        set.Image = Got("param.prm");
        EXPECT_TRUE(set.Parse(ImageTexts()));
        return set.Records;
    }
    std::vector<uint8_t> Record(uint16_t id)
    {
        std::vector<uint8_t> out;
        return GetParamRecord(id, 0, out, PrinterRecords()) == 0 ? out : std::vector<uint8_t>{};
    }
    size_t Count(uint16_t id)
    {
        const TParamRecordList records = PrinterRecords();
        return static_cast<size_t>(
            std::count_if(records.begin(), records.end(), [id](const TParamRecord& r) { return r.ID == id; }));
    }
    // The files the tool wrote, in order, and then the restart requests.
    std::vector<std::string> Writes()
    {
        std::vector<std::string> w;
        for (const std::string& line : printer.Log())
            if (line.rfind("W ", 0) == 0 && line != "W Ope.mod")
                w.push_back(line);
        for (const char* restart : {"ReBoot.Dg", "ReBoot.Mt"})
            for (int n = sim.Requests(restart); n > 0; --n)
                w.push_back(std::string("R ") + restart);
        return w;
    }

    TFunctionPrinter functionPrinter{printer};
    TZUFParamData paramSet3{&settings, nullptr};
    TFunctionContext fctx{ctx, paramSet3, nullptr};
    TPanelStart start{fctx};
    std::vector<int> waits;
};

const TParamRecord kSerial = SerialRecord("XQ7A123456");

TEST_F(PanelStartSim, DiagnosisModeWritesSingleRecordsRestartsAndWaits)
{
    Params({kSerial, {kPanelLanguageRecordId, {0}}});
    EXPECT_EQ(start.StartInMode(DiagnosisMode(), kPanelEnglish), 0);
    EXPECT_EQ(Writes(), (std::vector<std::string>{"W 88B8.pid", "W 0166.pid", "R ReBoot.Dg"}));
    EXPECT_EQ(Record(kPanelLanguageRecordId), std::vector<uint8_t>{1});
    EXPECT_EQ(Record(kSavedLanguageRecordId), std::vector<uint8_t>{0});
    // Already in DG before the restart, the first check finds the mode.
    EXPECT_EQ(waits, std::vector<int>{kRestartFirstWaitMs});
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(host.open, 0);
    EXPECT_EQ(start.MsgTitle, Id(PANELEMU_CAPTION));

    // A second start keeps the first saved language.
    EXPECT_EQ(start.StartInMode(DiagnosisMode(), kPanelJapanese), 0);
    EXPECT_EQ(Record(kPanelLanguageRecordId), std::vector<uint8_t>{0});
    EXPECT_EQ(Record(kSavedLanguageRecordId), std::vector<uint8_t>{0});
    EXPECT_EQ(Count(kSavedLanguageRecordId), 1u);
}

TEST_F(PanelStartSim, BoardManagerModeSendsTheWholeSet)
{
    Put("Ope.mod", Bytes("BM"));
    Params({kSerial, {kPanelLanguageRecordId, {0}}});
    EXPECT_EQ(start.StartInMode(MaintenanceMode(), kPanelEnglish), 0);
    EXPECT_EQ(Writes(), (std::vector<std::string>{"W param.prm", "R ReBoot.Mt"}));
    EXPECT_EQ(Record(kPanelLanguageRecordId), std::vector<uint8_t>{1});
    EXPECT_EQ(Record(kSavedLanguageRecordId), std::vector<uint8_t>{0});

    Put("Ope.mod", Bytes("BM"));
    EXPECT_EQ(start.StartInMode(MaintenanceMode(), kPanelJapanese), 0);
    EXPECT_EQ(Count(kPanelLanguageRecordId), 1u);
    EXPECT_EQ(Count(kSavedLanguageRecordId), 1u);
    EXPECT_EQ(Record(kPanelLanguageRecordId), std::vector<uint8_t>{0});
    EXPECT_EQ(Record(kSavedLanguageRecordId), std::vector<uint8_t>{0});
}

TEST_F(PanelStartSim, LanguageRecordsByWhatTheSetHolds)
{
    struct Case {
        const char* what;
        std::string mode;
        TParamRecordList records;
        std::vector<std::string> writes;
        bool warned;
    };
    const Case cases[] = {
        {"nothing to save", "DG", {kSerial}, {"W 88B8.pid", "R ReBoot.Dg"}, false},
        {"saved already", "DG", {kSerial, {35000, {1}}, {358, {0}}}, {"W 88B8.pid", "R ReBoot.Dg"}, false},
        {"only the saved one", "DG", {kSerial, {358, {1}}}, {"W 88B8.pid", "R ReBoot.Dg"}, false},
        {"language of two bytes", "DG", {kSerial, {35000, {1, 0}}}, {"R ReBoot.Dg"}, true},
        {"saved of two bytes", "BM", {kSerial, {35000, {1}}, {358, {0, 0}}}, {"R ReBoot.Dg"}, true},
        {"BM without records", "BM", {kSerial}, {"W param.prm", "R ReBoot.Dg"}, false},
    };
    for (const Case& c : cases) {
        Put("Ope.mod", Bytes(c.mode));
        Params(c.records);
        const std::vector<std::string> before = Writes();
        prompt.Clear();
        EXPECT_EQ(start.StartInMode(DiagnosisMode(), kPanelEnglish), 0) << c.what;
        std::vector<std::string> added = Writes();
        for (const std::string& line : before)
            added.erase(std::find(added.begin(), added.end(), line));
        EXPECT_EQ(added, c.writes) << c.what;
        EXPECT_EQ(Texts(), c.warned ? std::vector<std::string>{Id(MSGBOX_PANELEMU_LANGREC_SIZE)}
                                    : std::vector<std::string>{})
            << c.what;
        if (c.what == std::string("BM without records")) {
            EXPECT_EQ(Record(kPanelLanguageRecordId), std::vector<uint8_t>{1});
            EXPECT_EQ(Count(kSavedLanguageRecordId), 0u);
        }
    }
}

TEST_F(PanelStartSim, FailuresStopTheStartWithTheirBox)
{
    struct Case {
        const char* what;
        std::string mode;
        const TPanelMode* panelMode;
        TFunctionPrinterOptions options;
        std::string refuse;  // a file the printer refuses (or, when silent, never answers)
        int box;
        bool restartRead;
        bool silent = false;
    };
    const Case cases[] = {
        {"print mode", "PR", &DiagnosisMode(), {}, "", MSGBOX_PANELEMU_PRMODE, false},
        {"mode refused", "DG", &DiagnosisMode(), {}, "Ope.mod", MSGBOX_PANELEMU_OPEMOD_NG, false},
        {"mode of three letters", "DGX", &DiagnosisMode(), {}, "", MSGBOX_PANELEMU_OPEMOD_NG, false},
        {"parameters refused", "DG", &DiagnosisMode(), {}, "param.prm", MSGBOX_PACK_COMM_ERR, false},
        {"record write refused", "DG", &DiagnosisMode(), {}, "88B8.pid", MSGBOX_PACK_COMM_ERR, false},
        {"key check unanswered", "DG", &DiagnosisMode(), {}, "S_Key", MSGBOX_PACK_COMM_ERR, false, true},
        {"restart refused DG", "DG", &DiagnosisMode(), {.rebootSupported = false}, "", MSGBOX_PANELEMU_FWNONSPT_DG, true},
        {"restart refused MT", "DG", &MaintenanceMode(), {.rebootSupported = false}, "", MSGBOX_PANELEMU_FWNONSPT_MT, true},
        {"23 bytes", "DG", &DiagnosisMode(), {.rebootReplySize = 23}, "", MSGBOX_PANELEMU_FWNONSPT_DG, true},
        {"25 bytes", "MT", &MaintenanceMode(), {.rebootReplySize = 25}, "", MSGBOX_PANELEMU_FWNONSPT_MT, true},
        {"declined DG", "DG", &DiagnosisMode(), {.rebootAnswer = 1}, "", MSGBOX_PANELEMU_DGSWITCH_NG, true},
        {"declined MT", "DG", &MaintenanceMode(), {.rebootAnswer = 0x8000}, "", MSGBOX_PANELEMU_MTSWITCH_NG, true},
        {"never DG", "MT", &DiagnosisMode(), {.restartReads = -1}, "", MSGBOX_PANELEMU_DGREBOOT_NG, true},
        {"never MT", "DG", &MaintenanceMode(), {.restartReads = -1}, "", MSGBOX_PANELEMU_MTREBOOT_NG, true},
    };
    for (const Case& c : cases) {
        ResetScript();
        if (c.silent)
            Silent(c.refuse);
        else if (!c.refuse.empty())
            Refuse(c.refuse, "Not allowed to access");
        Put("Ope.mod", Bytes(c.mode));
        Params({kSerial, {kPanelLanguageRecordId, {0}}});
        functionPrinter.SetOptions(c.options);
        const int requests = sim.Requests(c.panelMode->RestartFile);
        prompt.Clear();
        waits.clear();
        EXPECT_EQ(start.StartInMode(*c.panelMode, kPanelEnglish), 1) << c.what;
        EXPECT_EQ(Texts(), std::vector<std::string>{Id(c.box)}) << c.what;
        EXPECT_EQ(prompt.Boxes().back().caption, Id(PANELEMU_CAPTION)) << c.what;
        EXPECT_EQ(sim.Requests(c.panelMode->RestartFile) - requests, c.restartRead ? 1 : 0) << c.what;
        EXPECT_LE(host.open, 0) << c.what;
        if (c.options.restartReads == -1) {
            EXPECT_EQ(waits.size(), static_cast<size_t>(kRestartCheckCount)) << c.what;
            EXPECT_EQ(waits.front(), kRestartFirstWaitMs) << c.what;
        }
    }
}

TEST_F(PanelStartSim, StartWithoutModeShowsTheNoteAndChangesNothing)
{
    Put("Ope.mod", Bytes("PR"));
    Params({kSerial});
    start.ShowNoModeNote();
    EXPECT_EQ(start.CheckModel(), 0);
    EXPECT_EQ(Texts(), std::vector<std::string>{Id(MSGBOX_PANELEMU_PRMODEL_NOTE)});
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(sim.Requests("Ope.mod"), 0);
}

}  // namespace PanelStartSimTest

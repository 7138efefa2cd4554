// The board replacement wizard's new-setup road against the simulated
// replacement board: the restore of a saved parameter file, and the skip to
// a fresh image with the serial number typed in again.
#include "WizardFixture.h"

#include "common/FileBytes.h"
#include "wizard/BoardRepWizardMessages.h"
#include "wizard/BoardRepWizardSteps.h"
#include "wizard/SerialEntryRules.h"

#include <functional>

namespace BoardRepWizardNewSetupSimTest {

using P = TWizardPage;

const std::vector<uint8_t> kBoardMac = {0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5};

class BoardRepWizardNewSetup : public WizardFixture {
protected:
    BoardRepWizardNewSetup() { installingBoard = true; }

    void SetUp() override
    {
        WizardFixture::SetUp();
        state.Reset(2);
        state.NewSetup = 1;
        // The replacement board as its check saw it, its store already holding data.
        Put("BoardDependent", BoardFile(kModuleId, 0xC0));
        state.CurBdDependent.module_id = Be32(kModuleId);
        state.CurBdDependent.board_id = kBoardMac;
        Put("param.prm", ParamImage({SerialRecord("XQ7A000001"), {150, {7, 7}}}, 4096));
    }

    // A saved parameter file: serial, a setup record, a record the restore
    // never takes from a file, and a full log ring with the given counters.
    std::string SavedFile(const TParamRecordList& extra = {}, std::vector<uint8_t> counters = {5, 6, 7, 0, 0})
    {
        TParamRecordList records = {SerialRecord("XQ7A123456"), {100, {1, 2, 3}}, {360, {9, 9}}};
        for (size_t i = 0; i < counters.size(); ++i)
            records.push_back(LogRecord(static_cast<uint16_t>(kRepLogFirstId + i), counters[i]));
        records.insert(records.end(), extra.begin(), extra.end());
        return SaveFile(ParamImage(records, 4096));
    }
    std::string SaveFile(const std::vector<uint8_t>& bytes)
    {
        const auto path = picked.Path() / "saved.prm";
        WriteBytes(path, bytes);
        return path.string();
    }

    bool WrittenSince(size_t from) const
    {
        const auto log = board.Log();
        for (size_t i = from; i < log.size(); ++i)
            if (log[i].rfind("W ", 0) == 0)
                return true;
        return false;
    }
    // The page a result leaves the wizard on, from the page it was run on.
    static TWizardPage Reached(const TStepResult& r, TWizardPage from)
    {
        return r.Kind == TStepKind::Stay ? from : r.Page;
    }

    TTempDir picked;
    TMessageIds texts{{{1828, "#1828:%s"}}};
    TBoardRepWizardState state;
    TWizardProgress progress;
    TBoardRepWizardSteps steps{fctx, state, progress};
};

TEST_F(BoardRepWizardNewSetup, RestoreWritesTheSavedFileWithTheLogCarriedOn)
{
    state.BackupFilePath = SavedFile();
    Answer({IDYES});
    const TStepResult r = steps.BackupRestore(WizardExampleTime());
    EXPECT_EQ(r.Page, P::BoardRepFin);
    EXPECT_EQ(r.Mark, P::BoardRepFin);
    EXPECT_EQ(Texts(), std::vector<std::string>{TMessageIds::Text(MSGBOX_BDREPWZ_MBRLSAVE_CONT_CONF)});
    EXPECT_EQ(settings.BprmDirPath, picked.Path().string());
    EXPECT_EQ(Bytes(kWizardExampleDateTim), Got("date.tim"));
    const TParamRecordList records = BoardRecords();
    EXPECT_EQ(Find(records, 5)->Data, SerialRecord("XQ7A123456").Data);
    EXPECT_EQ(Find(records, 100)->Data, (std::vector<uint8_t>{1, 2, 3}));
    // Listed records come from the reset board, which has none.
    EXPECT_EQ(Find(records, 360), nullptr);
    EXPECT_EQ(Find(records, 150), nullptr);
    // The ring goes on after the newest entry 60003.
    const TParamRecord* entry = Find(records, 60004);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Data[0], 8);
    EXPECT_EQ(entry->Data[kRepLogPattern], 2);
    EXPECT_EQ(std::vector<uint8_t>(entry->Data.begin() + kRepLogNewMac, entry->Data.begin() + kRepLogNewMac + 6),
              kBoardMac);
    EXPECT_EQ(Find(records, 60003)->Data[0], 7);
}

TEST_F(BoardRepWizardNewSetup, RestoreKeepsTheFilesLogWhenNoEntryIsAdded)
{
    struct Case {
        const char* name;
        uint8_t mbrlSaveKind;
        std::vector<int> answers;
        std::vector<uint8_t> counters;
    };
    const std::vector<Case> cases = {
        {"ring ended", 2, {IDYES}, {200, 255, 3, 4, 5}},
        {"log declined", 2, {IDNO}, {5, 6, 7, 0, 0}},
        {"model keeps no log", 1, {}, {5, 6, 7, 0, 0}},
    };
    for (const Case& c : cases) {
        prompt.Clear();
        state.MbrlSaveKind = c.mbrlSaveKind;
        state.BackupFilePath = SavedFile({}, c.counters);
        for (int a : c.answers)
            prompt.QueueAnswer(a);
        EXPECT_EQ(steps.BackupRestore(WizardExampleTime()).Page, P::BoardRepFin) << c.name;
        const TParamRecordList records = BoardRecords();
        for (uint16_t i = 0; i < kRepLogSlots; ++i) {
            const TParamRecord* r = Find(records, static_cast<uint16_t>(kRepLogFirstId + i));
            ASSERT_NE(r, nullptr) << c.name;
            EXPECT_EQ(r->Data[0], c.counters[i]) << c.name;
        }
    }
}

TEST_F(BoardRepWizardNewSetup, RestoreRefusesBeforeTheBoardIsTouched)
{
    struct Case {
        const char* name;
        std::function<void()> setup;
        int message;
        TWizardPage page;
    };
    const std::vector<Case> cases = {
        {"no file", [this] { state.BackupFilePath.clear(); }, MSGBOX_BDREPWZ_BUPDATA_NONSEL, P::BackupDataSend},
        {"file gone", [this] { state.BackupFilePath = (picked.Path() / "none.prm").string(); },
         1690, P::BackupDataSend},
        {"no parameter image", [this] { state.BackupFilePath = SaveFile(Bytes("not a parameter file")); },
         MSGBOX_BINTOPRM_RESULT_WRG, P::BackupDataSend},
        {"no serial record",
         [this] { state.BackupFilePath = SaveFile(ParamImage({{100, {1}}}, 4096)); },
         MSGBOX_BDREPWZ_SELBUDT_NONSERIAL, P::BackupDataSend},
        {"serial of 11 bytes",
         [this] { state.BackupFilePath = SaveFile(ParamImage({{5, std::vector<uint8_t>(11, 'X')}}, 4096)); },
         MSGBOX_BDREPWZ_SELBUDT_NONSERIAL, P::BackupDataSend},
        {"another model's serial",
         [this] { state.BackupFilePath = SaveFile(ParamImage({SerialRecord("ZZ9A123456")}, 4096)); },
         MSGBOX_BDREPWZ_SELBUDT_INCOMP, P::BackupDataSend},
        {"printing mode", [this] { Put("Ope.mod", Bytes("PR")); }, MSGBOX_BDREPWZ_BM_REBOOT_NEED,
         P::BackupDataSend},
        {"board swapped", [this] { Put("BoardDependent", BoardFile(kModuleId, 0xC1)); },
         MSGBOX_BDREPWZ_CHANGE_WRG, P::BackupDataSend},
        {"versions refused", [this] { Refuse("inst.iq"); }, MSGBOX_BDREPWZ_MAINFW_INST_NG,
         P::MainFwInstall},
        // The conversion error first: the version decides which records the
        // board keeps for this model.
        {"version not a number",
         [this] {
             Select("KX-7515K");
             Put("inst.iq", InstIq("1.1.5", ""));
             state.BackupFilePath = SaveFile(ParamImage({SerialRecord("XS4A123456"), {360, {9, 9}}}, 4096));
         },
         MSGBOX_BDREPWZ_BUPRM_OPE_FAIL, P::BackupDataSend},
    };
    for (const Case& c : cases) {
        prompt.Clear();
        ResetScript();
        Select("KX-4712");
        Put("Ope.mod", Bytes("BM"));
        Put("BoardDependent", BoardFile(kModuleId, 0xC0));
        Put("inst.iq", InstIq("1.23", ""));
        state.BackupFilePath = SavedFile();
        const size_t logFrom = board.Log().size();
        c.setup();
        // 1814 Yes where it is asked; OK to every box.
        for (int i = 0; i < 4; ++i)
            prompt.QueueAnswer(IDOK);
        const TStepResult r = steps.BackupRestore(WizardExampleTime());
        EXPECT_EQ(Texts().back(), TMessageIds::Text(c.message)) << c.name;
        EXPECT_EQ(Reached(r, P::BackupDataSend), c.page) << c.name;
        EXPECT_NE(r.Kind, TStepKind::Close) << c.name;
        EXPECT_FALSE(WrittenSince(logFrom)) << c.name;
    }
}

TEST_F(BoardRepWizardNewSetup, SkipFillsTheSerialPageByTheModel)
{
    Answer({IDNO});
    EXPECT_EQ(steps.BackupSkip().Kind, TStepKind::Stay);
    EXPECT_EQ(state.NewSerialModel, "***");
    Answer({IDYES});
    const TStepResult r = steps.BackupSkip();
    EXPECT_EQ(r.Page, P::RepBdSerialSet);
    EXPECT_EQ(r.Mark, P::RepBdSerialSet);
    EXPECT_EQ(state.NewSerialModel, "XQ7");
    const char letter = WizardDestinationLetter(settings.CurrentModel.SerialPrefixKind);
    EXPECT_EQ(state.NewSerialDest, letter ? std::string(1, letter) : std::string("*"));
    EXPECT_EQ(state.NewSerialDestFixed, letter != 0);
}

TEST_F(BoardRepWizardNewSetup, SerialStepWritesAFreshImageWithTheTypedSerial)
{
    state.NewSerialModel = "XQ7";
    state.NewSerialDest = "*";
    state.NewSerialNum = "123456";
    // A placeholder left: box 1804, nothing sent.
    const size_t logFrom = board.Log().size();
    Answer({IDOK});
    EXPECT_EQ(steps.SerialSetNext(WizardExampleTime()).Kind, TStepKind::Stay);
    EXPECT_EQ(Texts().back(), TMessageIds::Text(MSGBOX_INPUT_SERIAL_CONF));
    EXPECT_EQ(board.Log().size(), logFrom);

    state.NewSerialDest = "W";
    prompt.Clear();
    Answer({IDYES, IDYES});
    const TStepResult r = steps.SerialSetNext(WizardExampleTime());
    EXPECT_EQ(r.Page, P::BoardRepFin);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"#1828:XQ7W123456",
                                                 TMessageIds::Text(MSGBOX_BDREPWZ_MBRLSAVE_CONT_CONF)}));
    EXPECT_EQ(Bytes(kWizardExampleDateTim), Got("date.tim"));
    const TParamRecordList records = BoardRecords();
    EXPECT_EQ(Find(records, 5)->Data, SerialRecord("XQ7W123456").Data);
    EXPECT_EQ(Find(records, 150), nullptr);
    const TParamRecord* entry = Find(records, 60001);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Data[0], 1);
    EXPECT_EQ(entry->Data[kRepLogPattern], 3);
    EXPECT_EQ(std::vector<uint8_t>(entry->Data.begin() + kRepLogNewMac, entry->Data.begin() + kRepLogNewMac + 6),
              kBoardMac);
    for (uint16_t id = kRepLogFirstId + 1; id < kRepLogFirstId + kRepLogSlots; ++id)
        EXPECT_EQ(Find(records, id)->Data, std::vector<uint8_t>(kRepLogSize, 0));
    // Serial record, the five log records, and the model-code record where the model keeps one.
    EXPECT_EQ(records.size(), settings.CurrentModel.ModelCodeRecordFlag ? 7u : 6u);
}

// Next checks the letter and the number by their fields' rules, whatever set
// them: a number shorter than the field, one with a letter, a digit for the
// letter are refused with the placeholder's box, and nothing is sent.
TEST_F(BoardRepWizardNewSetup, SerialStepRefusesAPartItsFieldsRuleRefuses)
{
    state.NewSerialModel = "XQ7";
    const struct {
        const char* dest;
        const char* num;
    } cases[] = {{"W", "12"}, {"W", "12345a"}, {"W", "1234567"}, {"1", "123456"}, {"", "123456"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dest) + c.num);
        state.NewSerialDest = c.dest;
        state.NewSerialNum = c.num;
        prompt.Clear();
        const size_t logFrom = board.Log().size();
        Answer({IDOK});
        EXPECT_EQ(steps.SerialSetNext(WizardExampleTime()).Kind, TStepKind::Stay);
        EXPECT_EQ(Texts(), std::vector<std::string>{TMessageIds::Text(MSGBOX_INPUT_SERIAL_CONF)});
        EXPECT_EQ(board.Log().size(), logFrom);
    }
}

TEST_F(BoardRepWizardNewSetup, SerialStepFailuresReturnToTheSerialPage)
{
    state.NewSerialModel = "XQ7";
    state.NewSerialDest = "W";
    state.NewSerialNum = "123456";
    state.MbrlSaveKind = 1;
    struct Case {
        const char* name;
        std::function<void()> setup;
        int message;
    };
    const std::vector<Case> cases = {
        {"board swapped", [this] { Put("BoardDependent", BoardFile(kModuleId, 0xC1)); }, MSGBOX_BDREPWZ_CHANGE_WRG},
        {"session check", [this] { Silent("S_Key"); }, MSGBOX_BDREPWZ_BD_COM_FAIL_RETRY},
        {"image unreadable", [this] { Silent("param.prm"); }, MSGBOX_BDREPWZ_BD_COM_FAIL_RETRY},
    };
    for (const Case& c : cases) {
        prompt.Clear();
        ResetScript();
        Put("BoardDependent", BoardFile(kModuleId, 0xC0));
        c.setup();
        Answer({IDYES, IDOK, IDOK, IDOK});
        const TStepResult r = steps.SerialSetNext(WizardExampleTime());
        EXPECT_EQ(r.Kind, TStepKind::ShowPage) << c.name;
        EXPECT_EQ(r.Page, P::RepBdSerialSet) << c.name;
        EXPECT_EQ(Texts().back(), TMessageIds::Text(c.message)) << c.name;
    }
    // Cancel in the error box closes the wizard.
    prompt.Clear();
    ResetScript();
    Put("BoardDependent", BoardFile(kModuleId, 0xC1));
    Answer({IDYES, IDCANCEL});
    EXPECT_EQ(steps.SerialSetNext(WizardExampleTime()).Kind, TStepKind::Close);
}

}  // namespace BoardRepWizardNewSetupSimTest

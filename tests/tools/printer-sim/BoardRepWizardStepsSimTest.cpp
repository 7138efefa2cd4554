// The board replacement wizard's steps against the simulated board: the
// diagnosis and its failure pages, the backup with its same-board check and
// the erase by the model's rule, the cancel question, the clock put and the
// finish page's package save.
#include "WizardFixture.h"

#include "common/FileBytes.h"
#include "functions/ServiceFunctions.h"
#include "services/PrinterFileOps.h"
#include "wizard/BoardRepWizardMessages.h"
#include "wizard/BoardRepWizardSteps.h"

#include <functional>

namespace BoardRepWizardStepsSimTest {

using P = TWizardPage;

class TRecordingProgress : public TWizardProgress {
public:
    void MarkStep(TWizardPage page) override { marks.push_back(page); }
    void ShowProgress(int titleId, int, int) override { titles.push_back(titleId); }
    std::vector<TWizardPage> marks;
    std::vector<int> titles;
};

class BoardRepWizardSteps : public WizardFixture {
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        state.Reset(0);
    }
    // The diagnosis of the board as it is now.
    TStepResult Diagnose() { return steps.CrashBdCheckNext(); }

    TBoardRepWizardState state;
    TRecordingProgress progress;
    TBoardRepWizardSteps steps{fctx, state, progress};
};

struct TBoardCase {
    const char* name;
    std::function<void(BoardRepWizardSteps&)> setup;
    TWizardPage page;
};

TEST_F(BoardRepWizardSteps, DiagnosisEndsOnThePageOfWhatTheBoardAnswered)
{
    // Each case starts from the fixture's board in board-manager mode.
    const std::vector<std::pair<const char*, std::function<void()>>> setups = {
        {"board-manager mode", [] {}},
        {"printing mode", [this] { Put("Ope.mod", Bytes("PR")); }},
        {"another mode", [this] { Put("Ope.mod", Bytes("DG")); }},
        {"mode refused", [this] { Refuse("Ope.mod"); }},
        {"mode of 3 bytes", [this] { Put("Ope.mod", Bytes("BMX")); }},
        {"mode unanswered", [this] { Silent("Ope.mod"); }},
        {"printer busy", [this] { Busy("Ope.mod", 1000); }},
        {"board data unanswered", [this] { Silent("BoardDependent"); }},
        {"board data refused", [this] { Refuse("BoardDependent"); }},
        {"board data short", [this] { Put("BoardDependent", std::vector<uint8_t>(15, 1)); }},
    };
    const std::vector<TWizardPage> pages = {P::BdDataBackup,  P::BdCheckModeNg, P::BdCheckModeNg, P::BdCheckBrank,
                                            P::BdCheckBrank,  P::BdCheckComErr, P::BdCheckComErr, P::BdCheckComErr,
                                            P::BdCheckBrank,  P::BdCheckBrank};
    for (size_t i = 0; i < setups.size(); ++i) {
        ResetScript();
        Put("Ope.mod", Bytes("BM"));
        Put("BoardDependent", BoardFile(kModuleId, 0xA0));
        state.Reset(0);
        setups[i].second();
        const TStepResult r = Diagnose();
        EXPECT_EQ(r.Kind, TStepKind::ShowPage) << setups[i].first;
        EXPECT_EQ(r.Page, pages[i]) << setups[i].first;
        EXPECT_EQ(r.PauseMs, kWizardResultPauseMs) << setups[i].first;
        EXPECT_EQ(r.Mark.has_value(), pages[i] == P::BdDataBackup) << setups[i].first;
    }
    EXPECT_TRUE(prompt.Boxes().empty());
}

TEST_F(BoardRepWizardSteps, DiagnosisPutsTheBoardIntoTheLogRecord)
{
    TSystemTime t;
    t.year = 2026;
    t.month = 12;
    t.day = 16;
    t.hour = 14;
    t.minute = 5;
    EXPECT_EQ(steps.StartNext(t).Page, P::CrashBdCheck);
    ASSERT_EQ(Diagnose().Page, P::BdDataBackup);
    const TRepLog& log = state.RepLog;
    EXPECT_EQ(std::vector<uint8_t>(log.begin() + 1, log.begin() + 7), (std::vector<uint8_t>{0x07, 0xEA, 12, 16, 14, 5}));
    EXPECT_EQ(std::vector<uint8_t>(log.begin() + 8, log.begin() + 14),
              (std::vector<uint8_t>{0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5}));
    EXPECT_EQ(std::vector<uint8_t>(log.begin() + 14, log.begin() + 18), Be32Bytes(kModuleId));
}

TEST_F(BoardRepWizardSteps, BackupHoldsTheImageAndClearsTheBoardInTheChecksummedSession)
{
    const std::vector<uint8_t> image = Got("param.prm");
    ASSERT_EQ(Diagnose().Page, P::BdDataBackup);
    Answer({IDYES});
    const TStepResult r = steps.BackupNext();
    EXPECT_EQ(r.Page, P::BdReplace);
    EXPECT_EQ(r.Mark, P::BdReplace);
    EXPECT_EQ(state.NewSetup, 0);
    EXPECT_EQ(state.CrashBdParamImage, image);
    EXPECT_EQ(state.CrashBdSerial, "XQ7A123456");
    EXPECT_EQ(state.CrashBdMainFwVer, "1.23");
    EXPECT_EQ(state.CrashBdModuleId, kModuleId);
    EXPECT_NE(state.CrashBdModel, "");
    EXPECT_EQ(std::vector<uint8_t>(state.RepLog.begin() + 18, state.RepLog.begin() + 24),
              (std::vector<uint8_t>{'1', '.', '2', '3', 0, 0}));
    EXPECT_EQ(Texts(), std::vector<std::string>{TMessageIds::Text(MSGBOX_BDREPWZ_FBDATA_ERS_CONF)});
    // The board now holds the header and no records, written inside the
    // checksummed session with the erase command.
    TZUFParamData left;
    left.Image = Got("param.prm");
    ASSERT_TRUE(left.Parse(ImageTexts()));
    EXPECT_TRUE(left.Records.empty());
    EXPECT_EQ(Writes("Bp.erase"), 1);
    EXPECT_EQ(Writes("SB_Key"), 1);
}

TEST_F(BoardRepWizardSteps, BackupOfThePlainEraseModelUsesThePlainSession)
{
    Select(kPlainEraseModel);
    ASSERT_EQ(Diagnose().Page, P::BdDataBackup);
    Answer({IDYES});
    EXPECT_EQ(steps.BackupNext().Page, P::BdReplace);
    EXPECT_EQ(Writes("Bp.erase"), 1);
    EXPECT_EQ(Writes("SB_Key"), 0);
    TZUFParamData left;
    left.Image = Got("param.prm");
    ASSERT_TRUE(left.Parse(ImageTexts()));
    EXPECT_TRUE(left.Records.empty());
}

TEST_F(BoardRepWizardSteps, BackupWithoutEraseKeepsTheBoardsData)
{
    const std::vector<uint8_t> image = Got("param.prm");
    ASSERT_EQ(Diagnose().Page, P::BdDataBackup);
    Answer({IDNO});
    EXPECT_EQ(steps.BackupNext().Page, P::BdReplace);
    EXPECT_EQ(state.NewSetup, 0);
    EXPECT_EQ(Got("param.prm"), image);
    EXPECT_EQ(Writes("Bp.erase"), 0);
}

TEST_F(BoardRepWizardSteps, BothBackupButtonsRefuseABoardThatIsNotTheDiagnosedOne)
{
    struct Case {
        const char* name;
        std::function<void()> setup;
        int text;
    };
    const std::vector<Case> cases = {
        {"printing mode", [this] { Put("Ope.mod", Bytes("PR")); }, MSGBOX_BDREPWZ_BM_REBOOT_NEED},
        {"mode refused", [this] { Refuse("Ope.mod"); }, MSGBOX_BDREPWZ_MAINBD_WRG},
        {"mode unanswered", [this] { Silent("Ope.mod"); }, MSGBOX_BDREPWZ_BD_COM_FAIL_RETRY},
        {"board data refused", [this] { Refuse("BoardDependent"); }, MSGBOX_BDREPWZ_BD_COM_FAIL_RETRY},
        {"board data short", [this] { Put("BoardDependent", std::vector<uint8_t>(12, 0)); },
         MSGBOX_BDREPWZ_MAINBD_WRG},
        {"another board", [this] { Put("BoardDependent", BoardFile(kModuleId, 0xB0)); }, MSGBOX_BDREPWZ_CHANGE_WRG},
    };
    ASSERT_EQ(Diagnose().Page, P::BdDataBackup);
    const std::vector<uint8_t> image = Got("param.prm");
    for (const Case& c : cases) {
        for (bool next : {true, false}) {
            ResetScript();
            Put("Ope.mod", Bytes("BM"));
            Put("BoardDependent", BoardFile(kModuleId, 0xA0));
            c.setup();
            prompt.Clear();
            Answer({IDOK});
            const TStepResult r = next ? steps.BackupNext() : steps.BackupGetPrm();
            EXPECT_EQ(r.Kind, TStepKind::ShowPage) << c.name;
            EXPECT_EQ(r.Page, P::BdDataBackup) << c.name;
            EXPECT_EQ(Texts(), std::vector<std::string>{TMessageIds::Text(c.text)}) << c.name;
            EXPECT_EQ(state.NewSetup, 1) << c.name;
            EXPECT_FALSE(state.BackupNextEnabled) << c.name;
        }
    }
    EXPECT_EQ(Got("param.prm"), image);
    // Cancel in the box closes the wizard.
    ResetScript();
    Put("Ope.mod", Bytes("PR"));
    Answer({IDCANCEL});
    EXPECT_EQ(steps.BackupNext().Kind, TStepKind::Close);
}

TEST_F(BoardRepWizardSteps, BackupOfAnImageThatDoesNotParse)
{
    ASSERT_EQ(Diagnose().Page, P::BdDataBackup);
    Put("param.prm", std::vector<uint8_t>(4096, 0x5A));
    for (int answer : {IDOK, IDCANCEL}) {
        prompt.Clear();
        // Parse's own box comes first.
        Answer({IDOK, answer});
        const TStepResult r = steps.BackupNext();
        EXPECT_TRUE(Shown(MSGBOX_BDREPWZ_FBPRM_GET_NG));
        EXPECT_FALSE(Shown(MSGBOX_BDREPWZ_FBDATA_ERS_CONF));
        EXPECT_EQ(r.Kind, answer == IDOK ? TStepKind::ShowPage : TStepKind::Close);
        EXPECT_EQ(state.NewSetup, 1);
    }
    EXPECT_EQ(Writes("Bp.erase"), 0);
}

TEST_F(BoardRepWizardSteps, ParameterSaveEnablesNextOnlyWhenAFileWasWritten)
{
    TTempDir out;
    ASSERT_EQ(Diagnose().Page, P::BdDataBackup);
    Answer({IDOK});
    prompt.QueuePath("");
    EXPECT_EQ(steps.BackupGetPrm().Kind, TStepKind::Stay);
    EXPECT_FALSE(state.BackupNextEnabled);

    prompt.Clear();
    Answer({IDOK});
    prompt.QueuePath((out / "failed.prm").string());
    EXPECT_EQ(steps.BackupGetPrm().Kind, TStepKind::Stay);
    EXPECT_TRUE(state.BackupNextEnabled);
    EXPECT_EQ(ReadBytes(out / "failed.prm"), Got("param.prm"));
}

TEST_F(BoardRepWizardSteps, CancelAsksAndAddsTheMemoryWarningWhileDataIsHeld)
{
    Answer({IDCANCEL});
    EXPECT_EQ(steps.Cancel().Kind, TStepKind::Stay);
    EXPECT_EQ(Texts().back(), TMessageIds::Text(MSGBOX_BDREPWZ_WIZ_CANCEL_CONF));
    state.NewSetup = 0;
    Answer({IDOK});
    EXPECT_EQ(steps.Cancel().Kind, TStepKind::Close);
    EXPECT_EQ(Texts().back(), TMessageIds::Text(MSGBOX_BDREPWZ_WIZ_CANCEL_CONF) +
                                  TMessageIds::Text(MSGBOX_BDREPWZ_WIZ_CANCEL_CONF_ADD));
}

TEST_F(BoardRepWizardSteps, ClockPutSendsDateAndTimeWithoutSeconds)
{
    const TSystemTime t = WizardExampleTime();
    EXPECT_EQ(steps.PutDateTime(t), 0);
    EXPECT_EQ(Got("date.tim"), Bytes(kWizardExampleDateTim));
    Refuse("date.tim", "Access violation");
    EXPECT_EQ(steps.PutDateTime(t), 1);
}

TEST_F(BoardRepWizardSteps, FinishPageOffersCancelOnlyAfterAFailedPackage)
{
    TTempDir out;
    // A failed build: End stays disabled, Cancel is offered.
    fnHost.packageResult = 0;
    steps.FinishGetMpi();
    EXPECT_FALSE(state.FinishEndEnabled);
    EXPECT_TRUE(state.FinishGetMpiEnabled);
    EXPECT_TRUE(state.FinishCancelOffered);

    // A cancelled save dialog is no failure.
    state.Reset(0);
    fnHost.packageResult = 1;
    prompt.QueuePath("");
    steps.FinishGetMpi();
    EXPECT_FALSE(state.FinishEndEnabled);
    EXPECT_TRUE(state.FinishGetMpiEnabled);
    EXPECT_FALSE(state.FinishCancelOffered);

    prompt.QueuePath((out / "printer.rdi").string());
    steps.FinishGetMpi();
    EXPECT_TRUE(state.FinishEndEnabled);
    EXPECT_EQ(ReadBytes(out / "printer.rdi"), Bytes("RDI"));
}

TEST_F(BoardRepWizardSteps, EndRunsTheAutomaticBackupWithTheWizardsTag)
{
    host.autoBackup = true;
    host.backupResult = 0;
    EXPECT_EQ(steps.FinishEnd().Kind, TStepKind::Stay);
    EXPECT_EQ(ctx.ActionTag, kTagBoardRepWizard);
    EXPECT_EQ(prompt.Boxes().size(), 1u);
    host.backupResult = 1;
    EXPECT_EQ(steps.FinishEnd().Kind, TStepKind::Close);
    host.autoBackup = false;
    EXPECT_EQ(steps.FinishEnd().Kind, TStepKind::Close);
    EXPECT_EQ(host.backups, 2);
}

TEST_F(BoardRepWizardSteps, NoCommunicationNextTakesTheNewSetupRoad)
{
    state.NewSetup = 0;
    // The replacement-board check runs at once; its first question answered No.
    Answer({IDNO});
    EXPECT_EQ(steps.BdCheckComErrNext().Kind, TStepKind::Stay);
    EXPECT_EQ(state.NewSetup, 1);
    EXPECT_EQ(progress.marks, std::vector<TWizardPage>{P::BdReplace});
    EXPECT_EQ(Texts(), std::vector<std::string>{TMessageIds::Text(MSGBOX_BDREPWZ_ALBD_REP_CONF)});
}

}  // namespace BoardRepWizardStepsSimTest

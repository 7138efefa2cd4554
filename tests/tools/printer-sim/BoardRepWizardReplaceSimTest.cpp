// The board replacement wizard's steps on the replacement board against the
// simulated board: the check of the mounted board and the pages it leads to,
// the install of main firmware with the board's restart, and the write of the
// failed board's data in a byte-sum session.
#include "WizardFixture.h"

#include "common/FileBytes.h"
#include "core/firmware/FwImageBuilder.h"
#include "firmware/FwImageEdit.h"
#include "models/MachineTypeRecord.h"
#include "wizard/BoardRepWizardMessages.h"
#include "wizard/BoardRepWizardSteps.h"

#include <functional>

namespace BoardRepWizardReplaceSimTest {

using P = TWizardPage;

class TRecordingProgress : public TWizardProgress {
public:
    void MarkStep(TWizardPage page) override { marks.push_back(page); }
    void UnmarkStep() override { ++unmarks; }
    void RestartWait() override { ++restartWaits; }
    std::vector<TWizardPage> marks;
    int unmarks = 0;
    int restartWaits = 0;
};

constexpr uint32_t kOtherGroupId = 0x10001035;  // a board of group 29

class BoardRepWizardReplace : public WizardFixture {
protected:
    BoardRepWizardReplace() { installingBoard = true; }

    void SetUp() override
    {
        WizardFixture::SetUp();
        TFwInstallOptions o;
        o.installMs = 0;
        o.installedVersion = "1.30";
        board.SetInstallOptions(o);
        state.Reset(2);
        // The failed board as the backup left it, and a spare board mounted.
        state.NewSetup = 0;
        state.CrashBdModuleId = kModuleId;
        state.CrashBdMainFwVer = "1.23";
        state.CrashBdParamImage = CrashImage();
        state.CurBdDependent.module_id = Be32(kModuleId);
        Put("BoardDependent", BoardFile(kModuleId, 0xC0));
        Put("param.prm", ParamImage({}, 4096));
        Put("inst.iq", InstIq("1.23", ""));
    }

    // The failed board's image: serial number, the two records a write-back
    // drops, and a complete log ring whose newest entry is 60003.
    static std::vector<uint8_t> CrashImage()
    {
        TParamRecordList records = {SerialRecord("XQ7A123456"), {345, {1, 2, 3, 4}}, {360, {9, 9}}};
        const uint8_t counters[] = {1, 2, 3, 0, 0};
        for (uint16_t i = 0; i < kRepLogSlots; ++i)
            records.push_back(LogRecord(static_cast<uint16_t>(kRepLogFirstId + i), counters[i]));
        return ParamImage(records, 4096);
    }

    // The replacement-board check with its two questions answered Yes.
    TStepResult Check()
    {
        Answer({IDYES, IDYES});
        return steps.ReplaceNext();
    }


    // An image file the engineer chose with Browse.
    std::vector<uint8_t> Choose(const std::vector<uint8_t>& image)
    {
        const auto path = picked.Path() / "main.jfl";
        WriteBytes(path, image);
        state.MainFwPath = path.string();
        return image;
    }

    TTempDir picked;
    TMessageIds texts{{{1810, "#1810:%s"}, {1830, "#1830:%d/%d"}, {1832, "#1832:%d/%d"}, {1878, "#1878:%d"}}};
    TBoardRepWizardState state;
    TRecordingProgress progress;
    TBoardRepWizardSteps steps{fctx, state, progress};
};

TEST_F(BoardRepWizardReplace, CheckEndsOnThePageOfWhatTheBoardAnswered)
{
    struct Case {
        const char* name;
        std::function<void()> setup;
        TWizardPage page;
        int pauseMs;
    };
    const std::vector<Case> cases = {
        {"spare board, same version", [] {}, P::FwInstCmp, kWizardResultPauseMs},
        {"printing mode", [this] { Put("Ope.mod", Bytes("PR")); }, P::RepBdCheckModeNg, kWizardResultPauseMs},
        // Any mode but board-manager mode asks for the restart in that mode.
        {"diagnosis mode", [this] { Put("Ope.mod", Bytes("DG")); }, P::RepBdCheckModeNg, kWizardResultPauseMs},
        {"mode unanswered", [this] { Silent("Ope.mod"); }, P::RepBdCheckComErr, kWizardResultPauseMs},
        {"board data unanswered", [this] { Silent("BoardDependent"); }, P::RepBdCheckComErr, kWizardResultPauseMs},
        {"versions unanswered", [this] { Silent("inst.iq"); }, P::RepBdCheckComErr, kWizardResultPauseMs},
        {"board of another group", [this] { Put("BoardDependent", BoardFile(kOtherGroupId, 0xC0)); },
         P::FinstBdDiff, kWizardResultPauseMs},
        {"older firmware on the spare board", [this] { Put("inst.iq", InstIq("1.20", "")); }, P::MainFwInstall, 0},
    };
    for (const Case& c : cases) {
        ResetScript();
        Put("Ope.mod", Bytes("BM"));
        Put("BoardDependent", BoardFile(kModuleId, 0xC0));
        Put("inst.iq", InstIq("1.23", ""));
        state.RepBdBlank = 1;
        state.FwInstallForced = 0;
        c.setup();
        const TStepResult r = Check();
        EXPECT_EQ(r.Kind, TStepKind::ShowPage) << c.name;
        EXPECT_EQ(r.Page, c.page) << c.name;
        EXPECT_EQ(r.PauseMs, c.pauseMs) << c.name;
        EXPECT_EQ(state.FwInstallForced, 0) << c.name;
        if (c.page == P::FwInstCmp) {
            EXPECT_EQ(state.RepBdBlank, 0) << c.name;
        }
        if (c.page == P::MainFwInstall) {
            EXPECT_EQ(r.Mark, P::MainFwInstall);
            EXPECT_EQ(state.MainFwMemoId, BDREPWZ_MEMO_MFICMP_TXT);
        }
    }
    // The replacement board's ID and version went into the log record.
    EXPECT_EQ(std::vector<uint8_t>(state.RepLog.begin() + kRepLogNewModuleId, state.RepLog.begin() + 40),
              (std::vector<uint8_t>{0x10, 0x00, 0x10, 0x02, '1', '.', '2', '0', 0, 0}));
}

TEST_F(BoardRepWizardReplace, BoardWithoutModeGetsMainFirmware)
{
    Refuse("Ope.mod");
    state.RepLog.fill(0xEE);
    Answer({IDYES});
    const TStepResult r = steps.ReplaceNext();
    EXPECT_EQ(r.Page, P::MainFwInstall);
    EXPECT_EQ(r.Mark, P::MainFwInstall);
    EXPECT_EQ(state.RepBdBlank, 1);
    EXPECT_EQ(state.MainFwMemoId, BDREPWZ_MEMO_MFICMP_TXT);
    for (size_t i = kRepLogNewModuleId; i < kRepLogInstModuleId; ++i)
        EXPECT_EQ(state.RepLog[i], 0) << i;
    EXPECT_EQ(state.RepLog[kRepLogNewMac], 0xEE);
}

TEST_F(BoardRepWizardReplace, QuestionsOfTheCheck)
{
    // No to the first question: nothing is read.
    Answer({IDNO});
    EXPECT_EQ(steps.ReplaceNext().Kind, TStepKind::Stay);
    EXPECT_TRUE(board.Log().empty());
    // No to the second: back to the replacement page.
    Answer({IDYES, IDNO});
    EXPECT_EQ(steps.ReplaceNext().Page, P::BdReplace);

    // A board that holds a serial number is offered for override.
    Put("param.prm", ParamImage({SerialRecord("XQ7A654321")}, 4096));
    prompt.Clear();
    Answer({IDYES, IDYES, IDYES});
    TStepResult r = steps.ReplaceNext();
    EXPECT_EQ(r.Page, P::FwInstCmp);
    EXPECT_EQ(r.Mark, P::FwInstCmp);
    EXPECT_EQ(Texts().back(), "#1810:XQ7A654321");
    Answer({IDYES, IDYES, IDNO});
    EXPECT_EQ(steps.ReplaceNext().Page, P::FinstSnoSave);

    // A version that is no number cannot be compared: box, OK back to the replacement page.
    Put("param.prm", ParamImage({}, 4096));
    Put("inst.iq", InstIq("unknown", ""));
    prompt.Clear();
    Answer({IDYES, IDYES, IDOK});
    r = steps.ReplaceNext();
    EXPECT_EQ(r.Page, P::BdReplace);
    EXPECT_EQ(Texts().back(), TMessageIds::Text(MSGBOX_BDREPWZ_MAINFW_INST_NG));
}

TEST_F(BoardRepWizardReplace, NewSetupRoadTakesTheSelectedModel)
{
    state.NewSetup = 1;
    Put("inst.iq", InstIq("unknown", ""));
    // Same model as the selected one, no serial number: no version comparison.
    EXPECT_EQ(Check().Page, P::FwInstCmp);
    // Another model of the same group must be installed.
    const TMachineTypeRecord types;
    uint32_t sameGroup = 0;
    for (const TMachineTypeRow& row : MachineTypeTable())
        if ((row.mainModuleId & kModuleIdMask) != kModuleId &&
            types.GetBoardGroup(row.mainModuleId) == types.GetBoardGroup(kModuleId))
            sameGroup = row.mainModuleId;
    ASSERT_NE(sameGroup, 0u);
    Put("BoardDependent", BoardFile(sameGroup, 0xC0));
    const TStepResult r = Check();
    EXPECT_EQ(r.Page, P::MainFwInstall);
    EXPECT_EQ(r.PauseMs, 0);
    EXPECT_EQ(state.FwInstallForced, 1);
}

TEST_F(BoardRepWizardReplace, InstallOnABlankBoard)
{
    Refuse("Ope.mod");
    Answer({IDYES});
    ASSERT_EQ(steps.ReplaceNext().Page, P::MainFwInstall);
    ResetScript();
    MountBlankBoard();

    const std::vector<uint8_t> image = Choose(TFwImageBuilder().ModuleId(0x12001002).Entry(600).Version("130").Build());
    prompt.Clear();
    Answer({IDOK});
    const TStepResult r = steps.FwInstallNext();
    EXPECT_EQ(r.Page, P::StkDataSend);
    EXPECT_EQ(r.Mark, P::StkDataSend);
    EXPECT_EQ(Texts(), std::vector<std::string>{TMessageIds::Text(MSGBOX_BDREPWZ_BM_REBOOT)});
    EXPECT_EQ(progress.restartWaits, 1);
    // What was sent: the checked bytes, marked, without the version trailer.
    std::vector<uint8_t> expected = image;
    AdjustFirmwareImage(expected);
    expected.resize(expected.size() - 8);
    ASSERT_EQ(board.ReceivedNames(), std::vector<std::string>{"engine.jfl"});
    EXPECT_EQ(board.Received()[0].second, expected);
    EXPECT_EQ(std::vector<uint8_t>(state.RepLog.begin() + kRepLogInstModuleId, state.RepLog.begin() + 50),
              (std::vector<uint8_t>{0x12, 0x00, 0x10, 0x02, '1', '.', '3', '0', 0, 0}));
    EXPECT_EQ(settings.FIPass, picked.Path().string());

    // The data send follows on the installed board.
    Answer({IDYES});
    EXPECT_EQ(steps.StkDataSendNext(GetLocalSystemTime()).Page, P::BoardRepFin);
}

TEST_F(BoardRepWizardReplace, InstallStopsBeforeSending)
{
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::vector<int> answers;
        std::string lastBox;
    };
    const auto image = TFwImageBuilder().ModuleId(0x12001002).Entry(600).Version("130").Build();
    std::vector<uint8_t> badFrame = image;
    badFrame[0] ^= 0xFF;
    const std::vector<Case> cases = {
        {"no file", [this] { state.MainFwPath.clear(); }, {IDOK},
         TMessageIds::Text(MSGBOX_BDREPWZ_MAINFW_NONSEL)},
        {"file gone", [this] { state.MainFwPath = (picked.Path() / "gone.jfl").string(); }, {IDOK},
         TMessageIds::Text(1690)},
        {"bad frame", [&] { Choose(badFrame); }, {IDOK}, "#1878:2"},
        {"image older than the board's, No",
         [this] { Choose(TFwImageBuilder().ModuleId(0x12001002).Entry(60).Version("120").Build()); },
         {IDNO}, TMessageIds::Text(MSGBOX_BDREPWZ_AB_MFW_CANTVD_CONF)},
        {"image older than the failed board's, No",
         [this] {
             state.RepBdBlank = 1;
             Choose(TFwImageBuilder().ModuleId(0x12001002).Entry(60).Version("120").Build());
         },
         {IDNO}, TMessageIds::Text(MSGBOX_BDREPWZ_FB_MFW_CANTVD_CONF)},
        {"another board connected", [this] { Put("BoardDependent", BoardFile(kModuleId, 0xD0)); }, {IDOK},
         TMessageIds::Text(MSGBOX_BDREPWZ_CHANGE_WRG)},
    };
    for (const Case& c : cases) {
        Choose(image);
        Put("BoardDependent", BoardFile(kModuleId, 0xC0));
        state.CurBdDependent.board_id = {0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5};
        state.RepBdBlank = 0;
        prompt.Clear();
        c.setup();
        for (int a : c.answers)
            prompt.QueueAnswer(a);
        const TStepResult r = steps.FwInstallNext();
        EXPECT_TRUE(r.Kind == TStepKind::Stay || r.Page == P::MainFwInstall) << c.name;
        ASSERT_FALSE(Texts().empty()) << c.name;
        EXPECT_EQ(Texts().back(), c.lastBox) << c.name;
        EXPECT_TRUE(board.ReceivedNames().empty()) << c.name;
    }
}

TEST_F(BoardRepWizardReplace, ModuleIdRefusedAfterTheInstallGoesBackToTheReplacementPage)
{
    state.CurBdDependent.board_id = {0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5};
    Choose(TFwImageBuilder().ModuleId(0x12001002).Entry(600).Version("130").Build());
    Refuse("OrvikModuleId");
    Answer({IDOK, IDOK});
    const TStepResult r = steps.FwInstallNext();
    EXPECT_EQ(r.Page, P::BdReplace);
    EXPECT_EQ(Texts().back(), TMessageIds::Text(MSGBOX_BDREPWZ_MAINFW_INST_NG));
    EXPECT_EQ(progress.unmarks, 1);
    EXPECT_TRUE(state.MainFwPath.empty());
    // Re-install chosen, no file: nothing is installed.
    state.FwReinstall = 1;
    EXPECT_EQ(steps.FwInstallNext().Page, P::StkDataSend);
}

TEST_F(BoardRepWizardReplace, DataSendWritesTheFailedBoardsImageUnderTheByteSum)
{
    state.CurBdDependent.board_id = {0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5};
    Answer({IDYES});
    const TStepResult r = steps.StkDataSendNext(GetLocalSystemTime());
    EXPECT_EQ(r.Page, P::BoardRepFin);
    EXPECT_EQ(r.Mark, P::BoardRepFin);
    EXPECT_EQ(Texts(), std::vector<std::string>{TMessageIds::Text(MSGBOX_BDREPWZ_MBRLSAVE_CONT_CONF)});
    EXPECT_EQ(ctx.LastSessionCheck, TSessionCheck::Verified);
    EXPECT_EQ(Writes("date.tim"), 1);
    const TParamRecordList records = BoardRecords();
    EXPECT_EQ(Find(records, 360), nullptr);
    EXPECT_NE(Find(records, 345), nullptr);
    EXPECT_NE(Find(records, 5), nullptr);
    const TParamRecord* entry = Find(records, 60004);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Data[0], 4);
    EXPECT_EQ(entry->Data[kRepLogPattern], 1);
    EXPECT_EQ(std::vector<uint8_t>(entry->Data.begin() + kRepLogNewMac, entry->Data.begin() + kRepLogNewMac + 6),
              state.CurBdDependent.board_id);
}

TEST_F(BoardRepWizardReplace, DataSendFailuresAndItsOtherRoads)
{
    state.CurBdDependent.board_id = {0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5};
    // The model of the plain erase: the clearing runs no byte-sum session.
    Select("KX-7515K");
    // The printer's sum differs: 1839, OK back to the page.
    TPrinterOptions miscount;
    miscount.miscountSum = true;
    board.SetOptions(miscount);
    Answer({IDYES, IDOK});
    EXPECT_EQ(steps.StkDataSendNext(GetLocalSystemTime()).Page, P::StkDataSend);
    EXPECT_EQ(Texts().back(), TMessageIds::Text(MSGBOX_BDREPWZ_FBBU_SEND_NG));
    EXPECT_EQ(ctx.LastSessionCheck, TSessionCheck::Mismatch);
    board.SetOptions({});

    // An image that cannot be written is refused before the board is touched.
    state.CrashBdParamImage.resize(300);
    const size_t writesBefore = board.Log().size();
    prompt.Clear();
    // The parse shows its own boxes before 1839.
    Answer({IDYES, IDOK, IDOK, IDOK});
    EXPECT_EQ(steps.StkDataSendNext(GetLocalSystemTime()).Page, P::StkDataSend);
    EXPECT_EQ(Texts().back(), TMessageIds::Text(MSGBOX_BDREPWZ_FBBU_SEND_NG));
    const auto log = board.Log();
    for (size_t i = writesBefore; i < log.size(); ++i)
        EXPECT_EQ(log[i].rfind("W ", 0), std::string::npos) << log[i];

    // No log entry (kind 1); this model drops 345 too; a printer without the
    // byte-sum session gets the plain session check.
    state.CrashBdParamImage = CrashImage();
    state.MbrlSaveKind = 1;
    Refuse("SA_Key");
    prompt.Clear();
    EXPECT_EQ(steps.StkDataSendNext(GetLocalSystemTime()).Page, P::BoardRepFin);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(Writes("Bp.erase"), 2);  // the first press cleared the board too
    EXPECT_EQ(Writes("SB_Key"), 1);    // only the session of the first press
    const TParamRecordList records = BoardRecords();
    EXPECT_EQ(Find(records, 345), nullptr);
    EXPECT_EQ(Find(records, 360), nullptr);
    EXPECT_EQ(Find(records, 60004)->Data[0], 0);
}

}  // namespace BoardRepWizardReplaceSimTest

// The board replacement wizard offscreen against the simulated board: its
// pages and texts, the road from the start page through the diagnosis and the
// backup to the replacement page, the failure pages with Retry, the cancel
// question and error boxes that close it, and the LAN target it switches to
// and gives back on every close.
#include "wizard/BoardRepWizardDlg.h"

#include "functions/FunctionMessages.h"
#include "param/ZufParamData.h"
#include "settings/ZufIniFile.h"
#include "core/firmware/FwImageBuilder.h"
#include "tools/printer-sim/WizardFixture.h"
#include "wizard/BoardRepWizardHost.h"
#include "wizard/BoardRepWizardMessages.h"

#include "support/GuiTestApp.h"
#include "ui/WorkScope.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace BoardRepWizardDlgTest {

using P = TWizardPage;

class TFakeWizardHost : public TBoardRepWizardHost {
public:
    TFakeWizardHost(TFunctionContext& fn, int& port) : fn_(fn), port_(port) {}
    TFunctionContext& Functions() override { return fn_; }
    TLanAddress BoardLanTarget() override { return {"127.0.0.1", port_}; }
    void RestoreLanTarget() override
    {
        ++restores;
        LiveLanTarget().Set(fn_.Settings().IpAddress, kTftpPortStandard);
    }
    void BeginWizard() override { ++begins; }
    void EndWizard() override { ++ends; }
    int restores = 0, begins = 0, ends = 0;

private:
    TFunctionContext& fn_;
    int& port_;
};

class BoardRepWizardDlgTest : public WizardFixture {
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        port = sim.Port();
        // The wizard's transfers go wherever the live target points.
        comm.Target = &LiveLanTarget();
        settings.IpAddress = "127.0.0.9";
        LiveLanTarget().Set(settings.IpAddress, kTftpPortStandard);
    }

    bool ReachPage(TWizardPage page)
    {
        return WaitProcessingEvents([&] { return dlg.CurrentPage() == page; });
    }
    void Click(TWizardPage page, const char* role)
    {
        QPushButton* button = dlg.Button(page, role);
        ASSERT_NE(button, nullptr) << role;
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << role;
        button->click();
    }
    static QString Text(int id) { return QString::fromStdString(TMessageIds::Text(id)); }
    QString Panel(int i) const { return dlg.findChild<QLabel*>(QString("StatusBar1_Panel%1").arg(i))->text(); }

    // Start, the diagnosis, and the backup page.
    void ToBackupPage()
    {
        dlg.show();
        Click(P::Start, "NextButton");
        ASSERT_EQ(dlg.CurrentPage(), P::CrashBdCheck);
        Click(P::CrashBdCheck, "NextButton");
        ASSERT_TRUE(ReachPage(P::BdDataBackup));
    }

    QApplication& app = GuiTestApp();
    int port = 0;
    TFakeWizardHost wizardHost{fctx, port};
    TBoardRepWizardDlg dlg{wizardHost};
};

TEST_F(BoardRepWizardDlgTest, PagesAndTextsComeFromThePageTable)
{
    auto* stack = dlg.findChild<QStackedWidget*>("BRW_PageControl");
    ASSERT_NE(stack, nullptr);
    ASSERT_EQ(stack->count(), static_cast<int>(kWizardPageCount));
    for (const TWizardPageDef& def : WizardPageDefs()) {
        EXPECT_EQ(stack->widget(static_cast<int>(def.Page))->objectName().toStdString(), def.Name);
        if (def.TitleId) {
            auto* title = dlg.findChild<QLabel*>(QString("TS_%1_TitleLabel").arg(def.Code));
            ASSERT_NE(title, nullptr) << def.Name;
            EXPECT_EQ(title->text(), Text(def.TitleId)) << def.Name;
        }
        for (const TWizardButtonDef& b : def.Buttons)
            EXPECT_EQ(dlg.Button(def.Page, b.Role)->text(), Text(b.MessageId)) << def.Name << b.Role;
    }
    EXPECT_EQ(dlg.windowTitle(), Text(MAIN_BUTTON_BDREP_WIZ_CAP));
    EXPECT_EQ(Panel(0), Text(BDREPWZ_STSBAR_FBINFO_TXT));
    // Every button has its step; the finish page's Cancel stays hidden.
    dlg.show();
    EXPECT_FALSE(dlg.Button(P::BackupDataSend, "RestoreButton")->isHidden());
    EXPECT_FALSE(dlg.Button(P::BdReplace, "NextButton")->isHidden());
    EXPECT_FALSE(dlg.Button(P::BdCheckComErr, "NextButton")->isHidden());
    EXPECT_FALSE(dlg.Button(P::BdCheckComErr, "RetryButton")->isHidden());
    EXPECT_TRUE(dlg.Button(P::BoardRepFin, "CancelButton")->isHidden());
    EXPECT_FALSE(dlg.Button(P::BdDataBackup, "GetPrmButton")->isHidden());
}

TEST_F(BoardRepWizardDlgTest, StockRoadUpToTheReplacementPage)
{
    TTempDir out;
    dlg.show();
    EXPECT_EQ(LiveLanTarget().Host(), "127.0.0.1");
    EXPECT_EQ(wizardHost.begins, 1);
    EXPECT_EQ(dlg.IndexTitles(), QStringList{Text(1064)});
    ASSERT_NE(dlg.WizardParamSet(), nullptr);
    Click(P::Start, "NextButton");
    Click(P::CrashBdCheck, "NextButton");
    // The pause runs on a timer with the progress page in front.
    EXPECT_EQ(dlg.CurrentPage(), P::Progress);
    ASSERT_TRUE(ReachPage(P::BdDataBackup));
    EXPECT_EQ(dlg.IndexTitles(), (QStringList{Text(1064), Text(1065), Text(1066)}));
    EXPECT_FALSE(dlg.Button(P::BdDataBackup, "NextButton")->isEnabled());

    Answer({IDOK});
    prompt.QueuePath((out / "failed.prm").string());
    Click(P::BdDataBackup, "GetPrmButton");
    EXPECT_EQ(dlg.CurrentPage(), P::BdDataBackup);
    EXPECT_TRUE(dlg.Button(P::BdDataBackup, "NextButton")->isEnabled());

    prompt.Clear();
    Answer({IDYES});
    Click(P::BdDataBackup, "NextButton");
    ASSERT_TRUE(ReachPage(P::BdReplace));
    EXPECT_EQ(dlg.IndexTitles(), (QStringList{Text(1064), Text(1065), Text(1066), Text(1067)}));
    EXPECT_EQ(Panel(2), "Serial No. : XQ7A123456");
    EXPECT_EQ(Panel(3), "Main F/W Ver. : 1.23");
    EXPECT_EQ(dlg.State().NewSetup, 0);

    // Cancel with the data held in memory warns of the loss and closes.
    prompt.Clear();
    Answer({IDOK});
    Click(P::BdReplace, "CancelButton");
    EXPECT_EQ(Texts().back(), TMessageIds::Text(MSGBOX_BDREPWZ_WIZ_CANCEL_CONF) +
                                  TMessageIds::Text(MSGBOX_BDREPWZ_WIZ_CANCEL_CONF_ADD));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(LiveLanTarget().Host(), "127.0.0.9");
    EXPECT_EQ(LiveLanTarget().Port(), kTftpPortStandard);
    EXPECT_EQ(wizardHost.restores, 1);
    EXPECT_EQ(wizardHost.ends, 1);
    EXPECT_EQ(dlg.WizardParamSet(), nullptr);

    // The next opening starts from cleared board data.
    dlg.show();
    EXPECT_EQ(dlg.CurrentPage(), P::Start);
    EXPECT_EQ(dlg.IndexTitles(), QStringList{Text(1064)});
    EXPECT_EQ(dlg.State().NewSetup, 1);
    EXPECT_TRUE(dlg.State().CrashBdParamImage.empty());
    EXPECT_TRUE(dlg.State().CrashBdSerial.empty());
    EXPECT_EQ(dlg.State().CurBdDependent.board_id, std::vector<uint8_t>(6, 0));
    EXPECT_EQ(dlg.State().RepLog, TRepLog{});
    EXPECT_EQ(Panel(2), "Serial No. :");
    EXPECT_EQ(dlg.findChild<QLineEdit*>("TS_NSS_NewSerialModelEdit")->text(), "***");
    EXPECT_EQ(LiveLanTarget().Host(), "127.0.0.1");
}

TEST_F(BoardRepWizardDlgTest, FailurePagesRetryFromTheInstructions)
{
    Put("Ope.mod", Bytes("PR"));
    dlg.show();
    Click(P::Start, "NextButton");
    Click(P::CrashBdCheck, "NextButton");
    ASSERT_TRUE(ReachPage(P::BdCheckModeNg));
    Click(P::BdCheckModeNg, "RetryButton");
    EXPECT_EQ(dlg.CurrentPage(), P::CrashBdCheck);
    EXPECT_EQ(dlg.IndexTitles(), (QStringList{Text(1064), Text(1065)}));

    Silent("Ope.mod");
    Click(P::CrashBdCheck, "NextButton");
    ASSERT_TRUE(ReachPage(P::BdCheckComErr));

    // Cancel answered Cancel keeps the wizard where it was; 1807 only with data held.
    Answer({IDCANCEL});
    Click(P::BdCheckComErr, "CancelButton");
    EXPECT_EQ(Texts().back(), TMessageIds::Text(MSGBOX_BDREPWZ_WIZ_CANCEL_CONF));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.CurrentPage(), P::BdCheckComErr);
    EXPECT_EQ(wizardHost.restores, 0);
}

TEST_F(BoardRepWizardDlgTest, ErrorBoxCancelClosesAndGivesTheTargetBack)
{
    ToBackupPage();
    // A board swapped in after the diagnosis.
    Put("BoardDependent", BoardFile(kModuleId, 0xB0));
    Answer({IDOK});
    dlg.State().BackupNextEnabled = true;
    dlg.RunAction(TWizardAction::BackupNext);
    EXPECT_EQ(Texts().back(), TMessageIds::Text(MSGBOX_BDREPWZ_CHANGE_WRG));
    EXPECT_EQ(dlg.CurrentPage(), P::BdDataBackup);
    EXPECT_TRUE(dlg.isVisible());

    Answer({IDCANCEL});
    dlg.RunAction(TWizardAction::BackupNext);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(LiveLanTarget().Host(), "127.0.0.9");
    EXPECT_EQ(wizardHost.restores, 1);
}

// Escape, the close box and a close from code while a step's transfer runs
// leave the wizard as it is (it closes through its own buttons): the step
// ends whole on its next page. A step that throws (the application reports
// it) leaves the wizard usable, so that Cancel still closes it.
TEST_F(BoardRepWizardDlgTest, AStepEndsWholeUnderACloseAndAThrowLeavesTheWizardUsable)
{
    dlg.show();
    Click(P::Start, "NextButton");
    bool closed = false, stayed = false;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (closed || sim.TransferDatagrams() == 0)
            return;
        closed = true;
        QTest::keyClick(&dlg, Qt::Key_Escape);
        dlg.close();
        static_cast<QDialog&>(dlg).reject();
        stayed = dlg.isVisible();
    });
    probe.start(1);
    Click(P::CrashBdCheck, "NextButton");
    ASSERT_TRUE(ReachPage(P::BdDataBackup));
    EXPECT_TRUE(closed);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(wizardHost.ends, 0);

    dlg.SetStep(TWizardAction::BackupGetPrm, []() -> TStepResult { throw std::runtime_error("step"); });
    EXPECT_THROW(Click(P::BdDataBackup, "GetPrmButton"), std::runtime_error);
    EXPECT_EQ(dlg.CurrentPage(), P::BdDataBackup);
    Answer({IDOK});
    Click(P::BdDataBackup, "CancelButton");
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(wizardHost.ends, 1);
}

TEST_F(BoardRepWizardDlgTest, NoCommunicationNextRunsTheReplacementCheck)
{
    Silent("Ope.mod");
    dlg.show();
    Click(P::Start, "NextButton");
    Click(P::CrashBdCheck, "NextButton");
    ASSERT_TRUE(ReachPage(P::BdCheckComErr));
    // The new board answers: same model as the selected one, no serial number.
    ResetScript();
    Put("param.prm", ParamImage({}, 4096));
    Answer({IDYES, IDYES});
    Click(P::BdCheckComErr, "NextButton");
    ASSERT_TRUE(ReachPage(P::FwInstCmp));
    EXPECT_EQ(dlg.State().NewSetup, 1);
    // The replacement title is added before the check runs; its page shares it.
    EXPECT_EQ(dlg.IndexTitles(), (QStringList{Text(1064), Text(1065), Text(1067)}));
}

// The stock-data road from the replacement page on: the failed board backed
// up and erased, then the new board mounted.
class BoardRepWizardRoadTest : public BoardRepWizardDlgTest {
protected:
    BoardRepWizardRoadTest() { installingBoard = true; }

    void SetUp() override
    {
        BoardRepWizardDlgTest::SetUp();
        dlg.RestartWaitMs = 20;
        dlg.Clock = WizardExampleTime;
        Put("param.prm", ParamImage({SerialRecord("XQ7A123456"), {360, {9}}, LogRecord(60001, 3)}, 4096));
    }

    void ToReplacementPage()
    {
        ToBackupPage();
        Answer({IDOK});
        prompt.QueuePath((out.Path() / "failed.prm").string());
        Click(P::BdDataBackup, "GetPrmButton");
        prompt.Clear();
        Answer({IDYES});
        Click(P::BdDataBackup, "NextButton");
        ASSERT_TRUE(ReachPage(P::BdReplace));
        // The new board: another board ID, no serial number.
        Put("BoardDependent", BoardFile(kModuleId, 0xC0));
        prompt.Clear();
    }

    void ExpectFailedBoardsDataWritten()
    {
        TZUFParamData set;
        set.Image = Got("param.prm");
        ASSERT_TRUE(set.Parse(ImageTexts()));
        std::vector<uint16_t> ids;
        for (const TParamRecord& r : set.Records)
            ids.push_back(r.ID);
        EXPECT_NE(std::find(ids.begin(), ids.end(), 5), ids.end());
        EXPECT_EQ(std::find(ids.begin(), ids.end(), 360), ids.end());
        EXPECT_EQ(ctx.LastSessionCheck, TSessionCheck::Verified);
        EXPECT_EQ(Got("date.tim"), Bytes(kWizardExampleDateTim));
    }

    TTempDir out;
};

TEST_F(BoardRepWizardRoadTest, BlankBoardGetsMainFirmwareAndTheData)
{
    ToReplacementPage();
    // A board without main firmware: it refuses Ope.mod until an install.
    MountBlankBoard();
    Answer({IDYES});
    Click(P::BdReplace, "NextButton");
    ASSERT_TRUE(ReachPage(P::MainFwInstall));
    EXPECT_EQ(dlg.findChild<QLabel*>("TS_MFI_Memo")->text(), Text(BDREPWZ_MEMO_MFICMP_TXT));

    const auto image = out.Path() / "main.jfl";
    WriteBytes(image, TFwImageBuilder().ModuleId(0x12001002).Entry(600).Version("130").Build());
    prompt.QueuePath(image.string());
    Click(P::MainFwInstall, "BrowseButton");
    EXPECT_EQ(dlg.findChild<QLineEdit*>("TS_MFI_JflFilePathEdit")->text().toStdString(), image.string());

    prompt.Clear();
    Answer({IDOK});
    Click(P::MainFwInstall, "NextButton");
    ASSERT_TRUE(ReachPage(P::StkDataSend));
    EXPECT_EQ(Texts().back(), TMessageIds::Text(MSGBOX_BDREPWZ_BM_REBOOT));
    EXPECT_EQ(board.ReceivedNames(), std::vector<std::string>{"engine.jfl"});
    EXPECT_EQ(dlg.findChild<QProgressBar*>("TS_PRG_ProgressBar")->maximum(), 6000);

    prompt.Clear();
    Answer({IDYES});
    Click(P::StkDataSend, "NextButton");
    ASSERT_TRUE(ReachPage(P::BoardRepFin));
    EXPECT_EQ(dlg.IndexTitles(),
              (QStringList{Text(1064), Text(1065), Text(1066), Text(1067), Text(1068), Text(1069), Text(1071)}));
    ExpectFailedBoardsDataWritten();
}

TEST_F(BoardRepWizardRoadTest, BoardWithFirmwareSkipsTheInstall)
{
    ToReplacementPage();
    Put("inst.iq", InstIq("1.23", ""));
    Answer({IDYES, IDYES});
    Click(P::BdReplace, "NextButton");
    ASSERT_TRUE(ReachPage(P::FwInstCmp));
    Click(P::FwInstCmp, "SkipButton");
    EXPECT_EQ(dlg.CurrentPage(), P::StkDataSend);
    prompt.Clear();
    Answer({IDYES});
    Click(P::StkDataSend, "NextButton");
    ASSERT_TRUE(ReachPage(P::BoardRepFin));
    EXPECT_TRUE(board.ReceivedNames().empty());
    ExpectFailedBoardsDataWritten();
}

// Cancel pressed while the backup page reads the failed board's parameters,
// once confirmed, stops the read at its next step: no backup file is saved, no
// success is told and the wizard closes once the read has returned.
TEST_F(BoardRepWizardRoadTest, CancelDuringTheBackupReadStopsItAndClosesTheWizard)
{
    ToBackupPage();
    const auto backup = out.Path() / "failed.prm";
    Answer({IDOK, IDOK});  // the read's question, then the cancel's
    prompt.QueuePath(backup.string());
    const int datagrams = sim.TransferDatagrams();
    bool pressed = false;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (pressed || sim.TransferDatagrams() == datagrams)
            return;
        pressed = true;
        Click(P::BdDataBackup, "CancelButton");
    });
    probe.start(1);
    Click(P::BdDataBackup, "GetPrmButton");
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(WaitProcessingEvents([&] { return !dlg.isVisible(); }));
    EXPECT_EQ(wizardHost.ends, 1);
    EXPECT_FALSE(std::filesystem::exists(backup));
    for (const TMessageBoxRequest& box : prompt.Boxes())
        EXPECT_NE(box.flags & MB_ICONMASK, unsigned(MB_ICONINFORMATION)) << box.text;
}

// The wizard closed by done() from code while a step talks to the board (the
// diagnosis of the failed board, the backup read of its data) closes once the
// step has returned, through its one close: the step stops at its next
// transfer, saves nothing, tells no success, and the wizard gives the LAN
// target back and ends.
TEST_F(BoardRepWizardRoadTest, DoneDuringAStepClosesTheWizardOnceTheStepHasReturned)
{
    const auto backup = out.Path() / "failed.prm";
    for (const P page : {P::CrashBdCheck, P::BdDataBackup}) {
        SCOPED_TRACE(static_cast<int>(page));
        prompt.Clear();
        if (page == P::BdDataBackup) {
            ToBackupPage();
            Answer({IDOK});
            prompt.QueuePath(backup.string());
        } else {
            dlg.show();
            Click(P::Start, "NextButton");
            ASSERT_EQ(dlg.CurrentPage(), P::CrashBdCheck);
        }
        const int restores = wizardHost.restores, ends = wizardHost.ends;
        const int datagrams = sim.TransferDatagrams();
        bool closed = false, waited = false;
        QTimer probe;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            if (closed || sim.TransferDatagrams() == datagrams)
                return;
            closed = true;
            dlg.done(QDialog::Rejected);
            waited = dlg.isVisible();
        });
        probe.start(1);
        Click(page, page == P::BdDataBackup ? "GetPrmButton" : "NextButton");
        probe.stop();
        EXPECT_TRUE(closed);
        EXPECT_TRUE(waited);
        EXPECT_TRUE(WaitProcessingEvents([&] { return !dlg.isVisible(); }));
        EXPECT_EQ(wizardHost.ends, ends + 1);
        EXPECT_EQ(wizardHost.restores, restores + 1);
        EXPECT_FALSE(std::filesystem::exists(backup));
        for (const TMessageBoxRequest& box : prompt.Boxes())
            EXPECT_NE(box.flags & MB_ICONMASK, unsigned(MB_ICONINFORMATION)) << box.text;
        EXPECT_TRUE(WaitProcessingEvents([&] { return Work().Depth() == 0 && !Work().Silenced(); }));
    }
}

// The new-setup road: the failed board does not answer, the new board keeps
// its main firmware, and the restore page follows.
class BoardRepWizardNewSetupRoadTest : public BoardRepWizardRoadTest {
protected:
    void ToRestorePage()
    {
        Silent("Ope.mod");
        dlg.show();
        Click(P::Start, "NextButton");
        Click(P::CrashBdCheck, "NextButton");
        ASSERT_TRUE(ReachPage(P::BdCheckComErr));
        ResetScript();
        Put("BoardDependent", BoardFile(kModuleId, 0xC0));
        Put("param.prm", ParamImage({}, 4096));
        Answer({IDYES, IDYES});
        Click(P::BdCheckComErr, "NextButton");
        ASSERT_TRUE(ReachPage(P::FwInstCmp));
        Click(P::FwInstCmp, "SkipButton");
        ASSERT_EQ(dlg.CurrentPage(), P::BackupDataSend);
        prompt.Clear();
    }
};

TEST_F(BoardRepWizardNewSetupRoadTest, RestoreFromASavedFileReachesTheFinish)
{
    ToRestorePage();
    EXPECT_FALSE(dlg.Button(P::BackupDataSend, "RestoreButton")->isEnabled());
    EXPECT_TRUE(dlg.Button(P::BackupDataSend, "SkipButton")->isEnabled());
    const auto saved = out.Path() / "saved.prm";
    WriteBytes(saved, ParamImage({SerialRecord("XQ7A123456"), {100, {1, 2}}}, 4096));
    prompt.QueuePath(saved.string());
    Click(P::BackupDataSend, "BrowseButton");
    EXPECT_EQ(dlg.findChild<QLineEdit*>("TS_BDS_BudFilePathEdit")->text().toStdString(), saved.string());
    EXPECT_FALSE(dlg.Button(P::BackupDataSend, "SkipButton")->isEnabled());
    // Clear and choose again.
    Click(P::BackupDataSend, "ClearButton");
    EXPECT_TRUE(dlg.findChild<QLineEdit*>("TS_BDS_BudFilePathEdit")->text().isEmpty());
    EXPECT_FALSE(dlg.Button(P::BackupDataSend, "RestoreButton")->isEnabled());
    prompt.QueuePath(saved.string());
    Click(P::BackupDataSend, "BrowseButton");

    Answer({IDYES});
    Click(P::BackupDataSend, "RestoreButton");
    ASSERT_TRUE(ReachPage(P::BoardRepFin));
    EXPECT_EQ(dlg.IndexTitles().back(), Text(1071));
    const TParamRecordList records = BoardRecords();
    EXPECT_EQ(Find(records, 5)->Data, SerialRecord("XQ7A123456").Data);
    EXPECT_EQ(Find(records, 100)->Data, (std::vector<uint8_t>{1, 2}));
    EXPECT_EQ(Got("date.tim"), Bytes(kWizardExampleDateTim));
}

TEST_F(BoardRepWizardNewSetupRoadTest, SkipWithATypedSerialReachesTheFinish)
{
    ToRestorePage();
    Answer({IDYES});
    Click(P::BackupDataSend, "SkipButton");
    ASSERT_EQ(dlg.CurrentPage(), P::RepBdSerialSet);
    auto* model = dlg.findChild<QLineEdit*>("TS_NSS_NewSerialModelEdit");
    auto* dest = dlg.findChild<QLineEdit*>("TS_NSS_NewSerialDestEdit");
    auto* num = dlg.findChild<QLineEdit*>("TS_NSS_NewSerialNumEdit");
    EXPECT_EQ(model->text(), "XQ7");
    EXPECT_TRUE(model->isReadOnly());
    // Overtyping from the start; Backspace and letters change nothing.
    if (!dest->isReadOnly()) {
        dest->setCursorPosition(0);
        QTest::keyClicks(dest, "w");
    }
    num->setCursorPosition(0);
    QTest::keyClicks(num, "12x345");
    QTest::keyClick(num, Qt::Key_Backspace);
    EXPECT_EQ(num->text(), "12345*");
    // A placeholder left: 1804, the page stays.
    prompt.Clear();
    Answer({IDOK});
    Click(P::RepBdSerialSet, "NextButton");
    EXPECT_EQ(dlg.CurrentPage(), P::RepBdSerialSet);
    EXPECT_EQ(Texts().back(), TMessageIds::Text(MSGBOX_INPUT_SERIAL_CONF));

    QTest::keyClicks(num, "6");
    const std::string serial = "XQ7" + dest->text().toStdString() + "123456";
    prompt.Clear();
    Answer({IDYES, IDYES});
    Click(P::RepBdSerialSet, "NextButton");
    ASSERT_TRUE(ReachPage(P::BoardRepFin));
    const TParamRecordList records = BoardRecords();
    EXPECT_EQ(Find(records, 5)->Data, SerialRecord(serial).Data);
}

}  // namespace BoardRepWizardDlgTest

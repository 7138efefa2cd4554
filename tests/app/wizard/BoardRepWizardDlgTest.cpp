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

#include "support/CancelTrial.h"
#include "support/GuiTestApp.h"
#include "support/ScopedPrompt.h"
#include "transport/CommJob.h"
#include "ui/WorkScope.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <random>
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

// The steps of the wizard that talk to the board, each run by a button of its
// page: the diagnosis, the backup read and the backup of the failed board,
// the replacement-board check (of a board with firmware and of a blank one),
// the install of main firmware, the data send, the check on the new-setup
// road, the restore from a saved file, the serial entry, and the finish
// page's package and backup.
enum class TWizardStep {
    Diagnosis,
    BackupRead,
    Backup,
    ReplaceCheck,
    BlankBoardCheck,
    FwInstall,
    DataSend,
    NewSetupCheck,
    Restore,
    SerialEntry,
    FinishPackage,
    FinishBackup,
};

struct TWizardStepRow {
    const char* Name;
    TWizardStep Step;
    TWizardPage Page;
    TWizardAction Action;
};

std::ostream& operator<<(std::ostream& os, const TWizardStepRow& row)
{
    return os << row.Name;
}

const TWizardStepRow kWizardSteps[] = {
    {"Diagnosis", TWizardStep::Diagnosis, P::CrashBdCheck, TWizardAction::CrashBdCheckNext},
    {"BackupRead", TWizardStep::BackupRead, P::BdDataBackup, TWizardAction::BackupGetPrm},
    {"Backup", TWizardStep::Backup, P::BdDataBackup, TWizardAction::BackupNext},
    {"ReplaceCheck", TWizardStep::ReplaceCheck, P::BdReplace, TWizardAction::ReplaceNext},
    {"BlankBoardCheck", TWizardStep::BlankBoardCheck, P::BdReplace, TWizardAction::ReplaceNext},
    {"FwInstall", TWizardStep::FwInstall, P::MainFwInstall, TWizardAction::FwInstallNext},
    {"DataSend", TWizardStep::DataSend, P::StkDataSend, TWizardAction::StkDataSendNext},
    {"NewSetupCheck", TWizardStep::NewSetupCheck, P::BdCheckComErr, TWizardAction::BdCheckComErrNext},
    {"Restore", TWizardStep::Restore, P::BackupDataSend, TWizardAction::BackupRestore},
    {"SerialEntry", TWizardStep::SerialEntry, P::RepBdSerialSet, TWizardAction::SerialSetNext},
    {"FinishPackage", TWizardStep::FinishPackage, P::BoardRepFin, TWizardAction::FinishGetMpi},
    {"FinishBackup", TWizardStep::FinishBackup, P::BoardRepFin, TWizardAction::FinishEnd},
};

const TWizardStepRow& StepRow(TWizardStep step)
{
    return *std::find_if(std::begin(kWizardSteps), std::end(kWizardSteps),
                         [step](const TWizardStepRow& row) { return row.Step == step; });
}

// The engineer at the wizard: Yes to every question and OK to every other
// box (the Cancel question's OK confirms it), a file of the test's folder in
// every file dialog. The fixture's prompt still records every request.
class TEngineer final : public TScopedPrompt {
public:
    explicit TEngineer(const std::filesystem::path& folder) : folder_(folder) {}
    int MessageBox(const TMessageBoxRequest& request) override
    {
        Previous().MessageBox(request);
        const unsigned type = request.flags & MB_TYPEMASK;
        return type == MB_YESNO || type == MB_YESNOCANCEL ? IDYES : IDOK;
    }
    bool FileDialog(const TFileDialogRequest& request, std::string& path) override
    {
        std::string recorded;
        Previous().FileDialog(request, recorded);
        if (request.kind != TFileDialogKind::Save)
            return false;
        path = (folder_ / ("saved" + std::to_string(++saves_) + "." + request.defaultExt)).string();
        return true;
    }

private:
    std::filesystem::path folder_;
    int saves_ = 0;
};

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
        comm.SocketFactory = LoggingSockets(sends);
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

    // The failed board on the cable again, as the fixture set it up.
    void FreshBoard()
    {
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directory(dir.Path());
        Put("OrvikModuleId", Be32Bytes(kModuleId));
        Put("BoardDependent", BoardFile(kModuleId, 0xA0));
        Put("param.prm", ParamImage({SerialRecord("XQ7A123456"), {360, {9}}, LogRecord(60001, 3)}, 4096));
        Put("inst.iq", InstIq("1.23", ""));
        Put("Ope.mod", Bytes("BM"));
        Put("errlog.hst", std::vector<uint8_t>(256, 0x31));
        board.SetInstallOptions({});
        ResetScript();
        host.autoBackup = false;
        host.backup = nullptr;
    }

    // The wizard open on the page whose button runs the step, with the state
    // and the board the road before it leaves (its earlier steps run as the
    // engineer answers, without their pauses).
    void ToStep(TWizardStep step, TWizardPage page)
    {
        using S = TWizardStep;
        TBoardRepWizardSteps& steps = dlg.Steps();
        TBoardRepWizardState& st = dlg.State();
        dlg.show();
        steps.StartNext(WizardExampleTime());
        // The replacement board: another board ID, no serial number.
        auto mountNewBoard = [&] { Put("BoardDependent", BoardFile(kModuleId, 0xC0)); };
        switch (step) {
        case S::Diagnosis:
            break;
        case S::BackupRead:
        case S::Backup:
            steps.CrashBdCheckNext();
            st.BackupNextEnabled = true;
            break;
        case S::ReplaceCheck:
        case S::BlankBoardCheck:
        case S::FwInstall:
        case S::DataSend:
            steps.CrashBdCheckNext();
            steps.BackupNext();
            mountNewBoard();
            if (step == S::BlankBoardCheck || step == S::FwInstall)
                MountBlankBoard();
            if (step == S::FwInstall) {
                // The check found it blank; its image is chosen.
                st.RepBdBlank = 1;
                const auto image = out.Path() / "main.jfl";
                WriteBytes(image, TFwImageBuilder().ModuleId(0x12001002).Entry(600).Version("130").Build());
                st.MainFwPath = image.string();
            }
            if (step == S::DataSend)
                steps.ReplaceNext();
            break;
        case S::NewSetupCheck:
        case S::Restore:
        case S::SerialEntry:
            mountNewBoard();
            Put("param.prm", ParamImage({}, 4096));
            if (step == S::NewSetupCheck)
                break;
            steps.BdCheckComErrNext();
            if (step == S::Restore) {
                const auto saved = out.Path() / "saved.prm";
                WriteBytes(saved, ParamImage({SerialRecord("XQ7A123456"), {100, {1, 2}}}, 4096));
                st.BackupFilePath = saved.string();
                break;
            }
            steps.BackupSkip();
            st.NewSerialNum = "123456";
            if (!st.NewSerialDestFixed)
                st.NewSerialDest = "A";
            break;
        case S::FinishPackage:
            // Offered once a package could not be made.
            st.FinishCancelOffered = true;
            break;
        case S::FinishBackup:
            st.FinishEndEnabled = true;
            host.autoBackup = true;
            host.backup = [this] {
                return fctx.Svc.TransferFile("errlog.hst", COMM_STEXT_TFTP_DATADL_CAP, CJ_LAN_DATA_GET) == TR_DONE;
            };
            break;
        }
        dlg.ShowPage(page);
    }

    // The files saved in the test's folder, with their times.
    std::map<std::string, std::filesystem::file_time_type> Saved() const
    {
        std::map<std::string, std::filesystem::file_time_type> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(out.Path()))
            if (entry.is_regular_file())
                files[entry.path().string()] = entry.last_write_time();
        return files;
    }
    // Files saved or changed since the snapshot, by name.
    std::string SavedSince(const std::map<std::string, std::filesystem::file_time_type>& before) const
    {
        std::string saved;
        for (const auto& [path, time] : Saved())
            if (const auto it = before.find(path); it == before.end() || it->second != time)
                saved += " " + std::filesystem::path(path).filename().string();
        return saved;
    }
    bool Working() const { return Work().HasWork(&dlg); }
    QProgressBar* ProgressBar() const { return dlg.findChild<QProgressBar*>("TS_PRG_ProgressBar"); }

    TTempDir out;
    // Every datagram the wizard's transfers send.
    std::shared_ptr<TSendLog> sends = std::make_shared<TSendLog>();
    // Installed by the tests that run the steps as the engineer answers.
    std::optional<TEngineer> engineer;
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

// The wizard closed by done() from code during every step that talks to the
// board: at a request of the step (its first, or a write further on), in the
// step's pause before the install page, in the wait for the board's restart
// after an install, and in the pause before a step's result page. The close
// waits while the step works and comes once the step has returned, through
// the wizard's one close: nothing is sent after it (so nothing is written),
// nothing is saved, no box is shown (no success either), the waits end on it,
// and the wizard gives the LAN target back and ends. A close in the pause
// before the result page closes at once, and the wizard opened again stays
// on its start page.
TEST_F(BoardRepWizardRoadTest, DoneDuringAStepClosesTheWizardOnceTheStepHasReturned)
{
    using S = TWizardStep;
    enum class TAt { Request, Pause, RestartWait, ResultPause };
    struct TCase {
        TWizardStep Step;
        TAt At;
        // The request of the step the close comes at: the ordinal-th of the file.
        const char* File = "";
        int Ordinal = 1;
    };
    const TCase cases[] = {
        {S::Diagnosis, TAt::Request, "Ope.mod"},
        {S::Diagnosis, TAt::ResultPause},
        {S::BackupRead, TAt::Request, "Ope.mod"},
        {S::BackupRead, TAt::Request, "param.prm"},
        {S::Backup, TAt::Request, "param.prm", 3},  // the erase's write of the failed board
        {S::ReplaceCheck, TAt::Request, "BoardDependent"},
        {S::BlankBoardCheck, TAt::Pause},
        {S::FwInstall, TAt::Request, "engine.jfl"},
        {S::FwInstall, TAt::RestartWait},
        {S::DataSend, TAt::Request, "param.prm", 3},  // the failed board's data written back
        {S::NewSetupCheck, TAt::Request, "Ope.mod"},
        {S::Restore, TAt::Request, "param.prm", 4},  // the saved file written
        {S::SerialEntry, TAt::Request, "param.prm", 4},  // the image with the serial written
        {S::FinishPackage, TAt::Request, "Ope.mod"},
        {S::FinishBackup, TAt::Request, "errlog.hst"},
    };
    engineer.emplace(out.Path());
    for (const TCase& c : cases) {
        const TWizardStepRow& row = StepRow(c.Step);
        SCOPED_TRACE(std::string(row.Name) + " " + c.File + " " + std::to_string(static_cast<int>(c.At)));
        FreshBoard();
        ASSERT_NO_FATAL_FAILURE(ToStep(c.Step, row.Page));
        dlg.RestartWaitMs = c.At == TAt::RestartWait ? 60000 : 20;
        const int restores = wizardHost.restores, ends = wizardHost.ends;
        const int requestsBefore = *c.File ? sim.Requests(c.File) : 0;
        prompt.Clear();
        bool closed = false, waited = false;
        size_t sendsAtClose = 0, boxesAtClose = 0;
        std::map<std::string, std::filesystem::file_time_type> savedAtClose;
        QElapsedTimer sinceClose;
        QTimer probe;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            if (closed)
                return;
            const bool progress = dlg.CurrentPage() == P::Progress;
            bool now = false;
            switch (c.At) {
            case TAt::Request: now = Working() && sim.Requests(c.File) - requestsBefore >= c.Ordinal; break;
            case TAt::Pause:
                now = Working() && progress && ProgressBar()->value() == 100 && comm.TransferIdle.load() == 1;
                break;
            case TAt::RestartWait: now = Working() && ProgressBar()->maximum() == 6000; break;
            case TAt::ResultPause: now = !Working() && progress; break;
            }
            if (!now)
                return;
            // No datagram goes out between the count and the close.
            const std::lock_guard gate(comm.SendGate);
            closed = true;
            sendsAtClose = sends->Size();
            boxesAtClose = prompt.Boxes().size();
            savedAtClose = Saved();
            sinceClose.start();
            dlg.done(QDialog::Rejected);
            waited = dlg.isVisible();
        });
        probe.start(1);
        dlg.RunAction(row.Action);
        EXPECT_TRUE(WaitProcessingEvents([&] { return closed; }));
        probe.stop();
        EXPECT_EQ(waited, c.At != TAt::ResultPause);
        EXPECT_TRUE(WaitProcessingEvents([&] { return !dlg.isVisible(); }));
        if (c.At == TAt::RestartWait) {
            EXPECT_LT(sinceClose.elapsed(), dlg.RestartWaitMs / 2) << "the wait for the restart ran on";
        }
        if (c.At == TAt::Pause) {
            EXPECT_LT(sinceClose.elapsed(), kWizardResultPauseMs / 2) << "the pause before the result page ran on";
        }
        EXPECT_EQ(wizardHost.ends, ends + 1);
        EXPECT_EQ(wizardHost.restores, restores + 1);
        EXPECT_EQ(LiveLanTarget().Host(), "127.0.0.9");
        EXPECT_EQ(dlg.WizardParamSet(), nullptr);
        EXPECT_EQ(sends->SentFrom(sendsAtClose), "") << "sent after the close";
        EXPECT_EQ(SavedSince(savedAtClose), "") << "saved after the close";
        const std::vector<std::string> texts = prompt.Texts();
        for (size_t i = boxesAtClose; i < texts.size(); ++i)
            ADD_FAILURE() << "told after the close: " << texts[i];
        for (const TMessageBoxRequest& box : prompt.Boxes())
            EXPECT_NE(box.flags & MB_ICONMASK, unsigned(MB_ICONINFORMATION)) << box.text;
        EXPECT_TRUE(WaitProcessingEvents([&] { return Work().Depth() == 0 && !Work().Silenced(); }));
        if (c.At == TAt::ResultPause) {
            // Opened again at once, it stays on its start page once the
            // pause of the closed opening has passed.
            dlg.show();
            bool passed = false;
            QTimer::singleShot(kWizardResultPauseMs, [&] { passed = true; });
            EXPECT_TRUE(WaitProcessingEvents([&] { return passed; }));
            EXPECT_EQ(dlg.CurrentPage(), P::Start);
            EXPECT_EQ(dlg.IndexTitles(), QStringList{Text(1064)});
            dlg.done(QDialog::Rejected);
        }
        ASSERT_FALSE(dlg.isVisible());
    }
}

// The wizard's own cancel trial, over every step that talks to the board:
// at a moment of the step drawn from the trial's grid (every 10 ms of its
// first 400 ms, then every 50 ms up to its end) with the board answering at
// once, after 50 ms and after 300 ms a reply, the engineer presses the
// wizard's Cancel where the page in front shows one (the backup read's page,
// the finish page once a package could not be made) and confirms its
// question; in front of the progress page, which has no buttons, the wizard
// is closed from code. Until the press the wizard shows the step's page or
// the progress page; after it nothing more is sent to the board, nothing is
// saved, nothing is told but the Cancel question after a Cancel, no page
// follows, and the wizard closes once the step has returned. The
// Cancel question is asked only when the engineer presses Cancel: a step run
// to its end never asks it. The moments are drawn with the trials' seed.
class BoardRepWizardCancelTrial : public BoardRepWizardRoadTest,
                                  public ::testing::WithParamInterface<TWizardStepRow> {
protected:
    void SetPace(int ms)
    {
        TSimScript script = sim.Script();
        script.delayMs = ms;
        sim.SetScript(script);
    }
};

TEST_P(BoardRepWizardCancelTrial, NothingIsSentAfterThePressAndTheCancelTellsNothingMore)
{
    const TWizardStepRow& row = GetParam();
    engineer.emplace(out.Path());
    const std::string question = TMessageIds::Text(MSGBOX_BDREPWZ_WIZ_CANCEL_CONF);
    auto prepare = [&](int pace) {
        FreshBoard();
        ToStep(row.Step, row.Page);
        SetPace(pace);
        prompt.Clear();
    };
    auto closeAfter = [&] {
        EXPECT_TRUE(WaitProcessingEvents([&] { return !Working() && !Work().Silenced(); }));
        if (dlg.isVisible())
            dlg.done(QDialog::Rejected);
        ASSERT_FALSE(dlg.isVisible());
    };

    // The step's length at once and the datagrams it sends, from one run to
    // its end; it never asks the Cancel question.
    ASSERT_NO_FATAL_FAILURE(prepare(0));
    const size_t sentBefore = sends->Size();
    QElapsedTimer clock;
    clock.start();
    dlg.RunAction(row.Action);
    const int length = static_cast<int>(clock.elapsed());
    const int datagrams = static_cast<int>(sends->Size() - sentBefore);
    for (const std::string& text : prompt.Texts())
        EXPECT_FALSE(text.starts_with(question)) << "asked without a Cancel";
    ASSERT_NO_FATAL_FAILURE(closeAfter());

    std::mt19937 rng(kCancelTrialSeed + static_cast<unsigned>(std::hash<std::string>{}(row.Name) % 1000));
    int presses = 0, cancels = 0;
    std::vector<std::string> failures;
    for (const int pace : kCancelTrialPaces) {
        const std::vector<int> grid = CancelTrialMoments(CancelTrialLastMoment(length, datagrams, pace));
        for (int draw = 0; draw < 2; ++draw) {
            const int moment = grid[std::uniform_int_distribution<size_t>(0, grid.size() - 1)(rng)];
            ASSERT_NO_FATAL_FAILURE(prepare(pace));
            const int ends = wizardHost.ends;
            bool pressed = false, cancel = false;
            uint8_t newSetup = 1;
            TWizardPage pageAtPress = P::Start, pageAtClose = P::Start;
            size_t sendsAtPress = 0, boxesAtPress = 0;
            std::map<std::string, std::filesystem::file_time_type> savedAtPress;
            const QMetaObject::Connection closing =
                QObject::connect(&dlg, &QDialog::finished, [&] { pageAtClose = dlg.CurrentPage(); });
            QTimer press;
            press.setSingleShot(true);
            QObject::connect(&press, &QTimer::timeout, [&] {
                if (!Working())
                    return;
                QPushButton* button = dlg.Button(dlg.CurrentPage(), "CancelButton");
                // No datagram goes out between the count and the press.
                const std::lock_guard gate(comm.SendGate);
                pressed = true;
                cancel = button && button->isVisible() && button->isEnabled();
                newSetup = dlg.State().NewSetup;
                pageAtPress = dlg.CurrentPage();
                sendsAtPress = sends->Size();
                boxesAtPress = prompt.Boxes().size();
                savedAtPress = Saved();
                if (cancel)
                    QTest::mouseClick(button, Qt::LeftButton);
                else
                    dlg.done(QDialog::Rejected);
            });
            press.start(moment);
            dlg.RunAction(row.Action);
            press.stop();
            ASSERT_NO_FATAL_FAILURE(closeAfter());
            QObject::disconnect(closing);
            if (!pressed)
                continue;
            ++presses;
            cancels += cancel ? 1 : 0;
            std::string what;
            if (const std::string sent = sends->SentFrom(sendsAtPress); !sent.empty())
                what += " sent after the press:" + sent + ";";
            const std::vector<std::string> texts = prompt.Texts();
            std::vector<std::string> told(texts.begin() + static_cast<std::ptrdiff_t>(boxesAtPress), texts.end());
            const std::string asked =
                question + (newSetup == 0 ? TMessageIds::Text(MSGBOX_BDREPWZ_WIZ_CANCEL_CONF_ADD) : "");
            if (cancel ? told != std::vector<std::string>{asked} : !told.empty()) {
                what += cancel ? " told other than the Cancel question:" : " told after a close:";
                for (const std::string& text : told)
                    what += " " + text.substr(0, 12);
                what += ";";
            }
            if (const std::string saved = SavedSince(savedAtPress); !saved.empty())
                what += " saved" + saved + ";";
            // While the step runs the wizard shows its page or the progress page.
            if (pageAtPress != row.Page && pageAtPress != P::Progress)
                what += " the page " + std::string(WizardPageDef(pageAtPress).Name) + " was in front;";
            if (wizardHost.ends != ends + 1)
                what += " the wizard did not close once;";
            else if (pageAtClose != pageAtPress)
                what += " a page followed the press;";
            if (!what.empty())
                failures.push_back(std::string(cancel ? "Cancel" : "a close") + " at " + std::to_string(moment) +
                                   " ms, " + std::to_string(pace) + " ms a reply:" + what);
        }
    }
    std::cout << "cancel trial of the wizard's " << row.Name << ": presses " << presses << " (Cancel " << cancels
              << "), failures " << failures.size() << "\n";
    for (const std::string& failure : failures)
        ADD_FAILURE() << failure;
}

INSTANTIATE_TEST_SUITE_P(EveryStep, BoardRepWizardCancelTrial, ::testing::ValuesIn(kWizardSteps),
                         [](const ::testing::TestParamInfo<TWizardStepRow>& info) { return info.param.Name; });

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

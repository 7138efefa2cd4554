// The whole program path of a parameter edit: the main window with its pages,
// service context and transfer routine against the simulated printer on
// loopback. Receive lists the printer's set, a record is changed on the page,
// Send writes the changed set back into the printer's param.prm.
#include "support/SimMainWindow.h"

#include "app/mainform/PrinterAndWindow.h"
#include "platform/webpost/ServicePeer.h"

#include "dialogs/CommDlg.h"
#include "dialogs/PrmRecordEditDlg.h"
#include "mainform/MainForm.h"
#include "mainform/ServiceFunctionMenu.h"
#include "pages/ParamListView.h"
#include "pages/ParamRecordEditTabPage.h"
#include "transport/TransferRoutine.h"
#include "report/ReportMessages.h"
#include "settings/MemberPassword.h"
#include "settings/ZufIniFile.h"
#include "support/MessageIds.h"

#include "common/ClickLabel.h"
#include "common/Panel.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest/QTest>

#include <filesystem>

namespace MainFormEndToEndTest {

TEST(MainFormEndToEnd, ReceivedRecordEditedOnThePageReachesThePrinter)
{
    TPrinterAndWindow f;
    f.Put("OrvikModuleId", Be32(0x10001002));
    f.Put("inst.iq", InstIq("1.23", ""));
    f.Put("Ope.mod", Bytes("BM"));
    f.Put("param.prm", ParamImage({SerialRecord("XQ7A123456"), {0x0010, {0x00, 0x20}}, {0x0036, {0, 0, 0, 2}}}));

    // Receive: no question over an empty page, the finish box at the end.
    f.prompt.QueueAnswer(IDOK);
    ASSERT_TRUE(f.Button("RecvButton")->isEnabled());
    f.Button("RecvButton")->click();
    EXPECT_EQ(f.prompt.Boxes().size(), 1u) << (f.prompt.Texts().empty() ? "" : f.prompt.Texts()[0]);
    TParamListView& list = *f.Page().ListView();
    ASSERT_EQ(list.RowCount(), 3);
    EXPECT_EQ(list.Row(0).IdHex, "0005");
    EXPECT_EQ(list.Row(1).IdHex, "0010");
    EXPECT_EQ(list.Row(1).Data, "0020");
    EXPECT_EQ(f.form->TransferComm().TransferIdle.load(), 1);
    EXPECT_TRUE(f.form->findChild<QWidget*>("TabPagePanel")->isEnabled());

    // Change record 0x0010 through the page's record dialog.
    f.Page().RunDialog = [](QDialog& d) {
        auto& dlg = static_cast<TPrmRecordEditDlg&>(d);
        dlg.FormShow();
        dlg.DataEdit->setText("ABCD");
        dlg.DataEditExit();
        dlg.AdRnwButtonClick();
        return dlg.result();
    };
    list.clearSelection();
    list.SetCurrentRow(1);
    list.SelectRow(1);
    f.prompt.QueueAnswer(IDOK);
    f.Page().PE_ListViewClick();
    ASSERT_EQ(list.Row(1).Data, "ABCD");

    // Send: the question, then the finish box.
    f.prompt.Clear();
    f.prompt.QueueAnswer(IDOK);
    f.prompt.QueueAnswer(IDOK);
    ASSERT_TRUE(f.Button("SendButton")->isEnabled());
    f.Button("SendButton")->click();
    EXPECT_EQ(f.prompt.Boxes().size(), 2u);

    TZUFParamData check;
    check.Image = ReadBytes(f.dir / "param.prm");
    ASSERT_TRUE(check.Parse(ImageTexts()));
    ASSERT_EQ(check.Records.size(), 3u);
    EXPECT_EQ(check.Records[0].Data, SerialRecord("XQ7A123456").Data);
    EXPECT_EQ(check.Records[1].ID, 0x0010);
    EXPECT_EQ(check.Records[1].Data, (std::vector<uint8_t>{0xAB, 0xCD}));
    EXPECT_EQ(check.Records[2].Data, (std::vector<uint8_t>{0, 0, 0, 2}));
    const std::vector<std::string> log = f.printer.Log();
    EXPECT_NE(std::find(log.begin(), log.end(), "W param.prm"), log.end());
}

TEST(MainFormEndToEnd, HeaderCancelStopsAHiddenTransferAndTheLampGoesBack)
{
    TPrinterAndWindow f;
    TSimScript script = f.sim.Script();
    script.silent["S_Key"] = true;
    f.sim.SetScript(script);
    f.form->CommDialog().Routine().CancelDelayMs = 0;
    auto* lamp = f.form->findChild<TPanel*>("ProcessShape");
    const QColor busy(0x80, 0xFF, 0x80);
    bool lit = false;
    // While the printer stays silent: once the lamp is lit, the header's cancel.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, f.form.get(), [&] {
        if (lamp->Colour() != busy)
            return;
        watch.stop();
        lit = true;
        emit f.form->findChild<TClickLabel*>("CommCancelLabel")->Clicked();
    });
    watch.start(10);
    QElapsedTimer clock;
    clock.start();
    f.prompt.QueueAnswer(IDOK);  // the transfer's own error box, if it shows one
    EXPECT_EQ(f.form->TransferFile(false, "S_Key", COMM_STEXT_TFTP_DATAUL_CAP, 22), TR_FAILED);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(f.form->TransferComm().State.load(), 45);
    EXPECT_TRUE(lit);
    EXPECT_EQ(lamp->Colour(), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(f.form->IdleFlag.load(), 1);
}

TEST(MainFormEndToEnd, SideMenuAcquisitionLeavesAPackageThatTheUploadSends)
{
    TPrinterAndWindow f;
    TMessageIds ids;
    TTempDir backup, elsewhere;
    f.form->BackupFolder = backup.Path().string();
    f.Put("OrvikModuleId", Be32(0x10001002));
    f.Put("inst.iq", InstIq("1.23", "0.45"));
    f.Put("Ope.mod", Bytes("PR"));
    f.Put("param.prm", ParamImage({SerialRecord("XQ7A123456"), {0x0036, {0, 0, 0, 2}}}));
    f.Put("BoardDependent", {0x10, 0x00, 0x10, 0x02, 0x00, 0x80, 0x92, 0x1A, 0x2B, 0x3C, 0, 0, 0, 0, 0, 0});
    f.Put("errlog.hst", {0x31, 0x28, 0x00, 0x01, 0, 0, 0, 0, 0x12, 0x34});
    f.Put("Sys.rpt", std::vector<uint8_t>(16384, 0x11));
    f.Put("event.iq", {1, 2, 3});
    f.Put("PnlDt", std::vector<uint8_t>(208, 0x22));

    // Acquisition: the question, the worker's build, the copy offered and made.
    f.prompt.QueueAnswer(IDOK);
    f.prompt.QueueAnswer(IDYES);
    f.prompt.QueuePath((elsewhere / "copy.rdi").string());
    ASSERT_TRUE(f.form->findChild<QWidget*>("GetPrinterInfoLabel")->isVisible());
    QTest::mouseClick(f.form->findChild<QWidget*>("GetPrinterInfoLabel"), Qt::LeftButton);
    ASSERT_EQ(f.prompt.Texts().back(), TMessageIds::Text(MSGBOX_MNTINFO_SAVE_FIN));
    std::vector<std::filesystem::path> packages;
    for (const auto& e : std::filesystem::directory_iterator(backup.Path()))
        packages.push_back(e.path());
    ASSERT_EQ(packages.size(), 1u);
    EXPECT_EQ(packages[0].extension(), ".rdi");
    EXPECT_EQ(packages[0].filename().string().substr(0, 11), "XQ7A123456_");
    EXPECT_EQ(ReadBytes(elsewhere / "copy.rdi"), ReadBytes(packages[0]));
    EXPECT_TRUE(f.form->findChild<QWidget*>("TabPagePanel")->isEnabled());

    // Upload: the login check, the list, the upload; the package is gone.
    TTempDir serverDir;
    TServicePeer peer(serverDir.Path(), {}, "0,0", backup.Path(), TLocalHttpSystem().PcIdentifier());
    ASSERT_TRUE(peer.Ready());
    TTestHooks hooks(peer.CaFile(), peer.Port());
    f.form->ServiceMenu().SetWebPostLibrary(BinDir / TestWebPostLibraryName);
    f.form->Services().Settings.ServiceHost = "localhost";
    f.form->Services().Settings.MemberLoginId = Login;
    f.form->MemberPassword().Set(Password);
    f.prompt.Clear();
    f.prompt.QueueAnswer(IDOK);
    QTest::mouseClick(f.form->findChild<QWidget*>("KxClubUploadLabel"), Qt::LeftButton);
    EXPECT_EQ(f.prompt.Texts().back(), TMessageIds::Text(MSGBOX_PINFOUL_ONLINE_FIN));
    EXPECT_TRUE(std::filesystem::is_empty(backup.Path()));
}

// A receive on the parameter edit page shows the printer it read in the
// header, and its size line counts the records listed.
TEST(MainFormEndToEnd, AParameterReceiveFillsTheHeaderAndTheSizeLine)
{
    TPrinterAndWindow f;
    f.Put("OrvikModuleId", Be32(0x10001002));
    f.Put("inst.iq", InstIq("1.23", ""));
    f.Put("param.prm", ParamImage({SerialRecord("XQ7A123456"), {0x0010, {0x00, 0x20}}, {0x0036, {0, 0, 0, 2}}}));
    auto label = [&](const char* name) { return f.form->findChild<QLabel*>(name)->text().toStdString(); };
    ASSERT_EQ(label("Main_SerialLabel"), "-");
    f.prompt.QueueAnswer(IDOK);
    f.Button("RecvButton")->click();
    ASSERT_EQ(f.Page().ListView()->RowCount(), 3);
    EXPECT_EQ(label("Main_SerialLabel"), "XQ7A123456");
    EXPECT_EQ(label("Main_FwVerLabel"), "1.23");
    const std::string sizeLine = label("PE_DSZ_StatusBarPanel");
    EXPECT_NE(sizeLine.find("(3 records)"), std::string::npos) << sizeLine;
}
}  // namespace MainFormEndToEndTest

#include "support/GuiTestApp.h"
#include "core/param/ParamImageFixture.h"
#include "lang/MessageText.h"
#include "dialogs/NvramSizeSetDlg.h"
#include "dialogs/PrmRecordEditDlg.h"
#include "app/pages/FakeParamHost.h"
#include "pages/ParamListView.h"
#include "pages/ParamRecordEditTabPage.h"
#include "common/Scrambler.h"
#include "report/TolvLinkage.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"

#include <QMouseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace ParamRecordEditTabPageTest {

std::vector<uint8_t> Text(const std::string& s, size_t size)
{
    std::vector<uint8_t> b(s.begin(), s.end());
    b.resize(size, 0);
    return b;
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& p, const std::vector<uint8_t>& bytes)
{
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<std::string> Captions(const TParamListView& list)
{
    std::vector<std::string> ids;
    for (int i = 0; i < list.RowCount(); ++i)
        ids.push_back(list.Row(i).IdHex);
    return ids;
}

// The printer's set: serial number of a KX-5812 and three records.
TParamRecordList PrinterRecords()
{
    return {{5, Text("QU2-0042", 12)}, {0x0010, {0x12, 0x34}}, {0x0020, {0x01}}};
}

struct TPageFixture {
    TPageFixture() : sheet(new QWidget), page(host, sheet.get()) {}
    bool app = (GuiTestApp(), true);  // before any widget
    paramtest::TEnglishTexts texts;
    TFakeParamHost host;
    std::unique_ptr<QWidget> sheet;
    TParamRecordEditTabPage page;
    TParamListView& List() { return *page.ListView(); }
    QToolButton* Button(const char* name) { return sheet->findChild<QToolButton*>(name); }
    QString Label(const char* name) { return sheet->findChild<QLabel*>(name)->text(); }
};

TEST(ParamRecordEditTabPage, ReceiveListsTheSetAndStaysBusyForTheWholeTransfer)
{
    GuiTestApp();
    TScriptedPrompt prompt;
    TPageFixture f;
    f.host.printer.Serve("param.prm", f.host.Image(PrinterRecords()));

    // Commands that arrive while the transfer runs (a drop, a timer) change nothing.
    TTempDir dir;
    WriteFile(dir / "other.prm", f.host.Image({{5, Text("QU2-0001", 12)}}));
    bool busySeen = false;
    bool recvEnabledDuring = true;
    f.host.printer.DuringTransfer = [&] {
        busySeen = f.page.Busy();
        recvEnabledDuring = f.Button("RecvButton")->isEnabled();
        f.page.Open((dir / "other.prm").string());
        f.page.New();
        f.page.Erase();
        RunPageClear(f.page);
        f.page.Add1Click();
    };
    RunPageReceive(f.host, f.page);

    EXPECT_TRUE(busySeen);
    EXPECT_FALSE(recvEnabledDuring);
    EXPECT_FALSE(f.page.Busy());
    // One notice from before the version read (which ends none of its own)
    // until the set is listed, inside the page's busy hold.
    const std::vector<std::string> expected = {"ui off", "begin 0", "versions", "transfer 12", "end", "ui on"};
    EXPECT_EQ(f.host.Log, expected);
    EXPECT_EQ(Captions(f.List()), (std::vector<std::string>{"0005", "0010", "0020"}));
    EXPECT_EQ(f.Label("BP_SerialLabel"), "QU2-0042 (KX-5812)");
    EXPECT_EQ(f.Label("BP_FirmVerLabel").toStdString().find("1.10"), 0u);
    EXPECT_FALSE(f.page.FileName.empty());
    EXPECT_FALSE(f.page.HasSaveFile);
    EXPECT_FALSE(f.Button("SaveButton")->isEnabled());
    EXPECT_TRUE(f.Button("SaveAsButton")->isEnabled());
    EXPECT_TRUE(f.Button("RecvButton")->isEnabled());
    EXPECT_TRUE(f.host.Marks["BPE"]);
    // Only the completion box: nothing of the refused commands asked or warned.
    ASSERT_EQ(prompt.Boxes().size(), 1u);
    EXPECT_EQ(prompt.Boxes()[0].flags & MB_ICONMASK, unsigned(MB_ICONINFORMATION));
}

TEST(ParamRecordEditTabPage, ReceiveFailureLeavesThePageClearedAndAsksNothingNextTime)
{
    GuiTestApp();
    TScriptedPrompt prompt;
    TPageFixture f;
    f.host.printer.AlwaysAnswer("param.prm", TR_FAILED);
    RunPageReceive(f.host, f.page);
    EXPECT_EQ(f.List().RowCount(), 0);
    EXPECT_TRUE(f.page.FileName.empty());
    ASSERT_EQ(prompt.Boxes().size(), 1u);
    EXPECT_EQ(prompt.Boxes()[0].flags & MB_ICONMASK, unsigned(MB_ICONERROR));
    EXPECT_FALSE(f.page.Busy());
}

TEST(ParamRecordEditTabPage, EditSaveReopenSearchAndSendTheEditedBytes)
{
    GuiTestApp();
    TScriptedPrompt prompt;
    TTempDir dir;
    TPageFixture f;
    f.host.printer.Serve("param.prm", f.host.Image(PrinterRecords()));
    RunPageReceive(f.host, f.page);
    ASSERT_EQ(f.List().RowCount(), 3);

    // Add record 0x0030 = 00 07 through the record dialog.
    f.page.RunDialog = [&](QDialog& d) {
        auto& dlg = static_cast<TPrmRecordEditDlg&>(d);
        dlg.FormShow();
        dlg.IDEdit->setText("30");
        dlg.IDEditExit();
        dlg.SizeEdit->setText("2");
        dlg.SizeEditExit();
        dlg.DataEdit->setText("0007");
        dlg.DataEditExit();
        dlg.AdRnwButtonClick();
        return dlg.result();
    };
    prompt.QueueAnswer(IDOK);  // the add confirmation
    f.page.Add1Click();
    ASSERT_EQ(Captions(f.List()), (std::vector<std::string>{"0005", "0010", "0020", "0030"}));
    EXPECT_TRUE(f.List().IsRowSelected(3));

    // Delete record 0x0020 through the pop-up menu.
    f.List().clearSelection();
    f.List().SelectRow(2);
    prompt.QueueAnswer(IDOK);
    f.page.PUM_Record_DelClick();
    ASSERT_EQ(Captions(f.List()), (std::vector<std::string>{"0005", "0010", "0030"}));

    // A record-format file for the model, then save as a parameter file and reopen it.
    std::vector<uint8_t> cfg;
    for (char ch : std::string("config:S\n0x0010,,2,Head temp,-1,100\n"))
        cfg.push_back(uint8_t(~uint8_t(ch)));
    std::filesystem::create_directory(dir / "cfg");
    WriteFile(dir / "cfg" / "KX-5812.cfg", cfg);
    WriteFile(dir / "cfg" / "WYK.cfg", cfg);
    f.host.IniFile().CFGPass = (dir / "cfg").string();
    const auto saved = dir / "KX-5812_site.prm";
    prompt.QueuePath(saved.string());
    f.page.BPE_FileSaveExecute();  // a received set asks for a name first
    ASSERT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(f.page.SavePath, saved.string());

    prompt.QueueAnswer(IDOK);  // open over a set
    prompt.QueuePath(saved.string());
    f.page.BPE_FileOpenClick();
    ASSERT_EQ(Captions(f.List()), (std::vector<std::string>{"0005", "0010", "0030"}));
    EXPECT_TRUE(f.page.ParamFileOpened);
    EXPECT_EQ(f.page.FileName, "_site.prm");
    EXPECT_EQ(f.List().Row(1).Name, "Head temp");  // the format chosen by the file's name
    EXPECT_EQ(f.sheet->findChild<QComboBox*>("CfgSelectCmbBox")->currentText(), "KX-5812");
    EXPECT_EQ(f.Label("BP_FilePathLabel").toStdString(), saved.string());
    EXPECT_EQ(f.host.IniFile().PRPass, dir.Path().string());

    // Change record 0x0010 and save: the opened file is written, not a new one.
    f.page.RunDialog = [&](QDialog& d) {
        auto& dlg = static_cast<TPrmRecordEditDlg&>(d);
        dlg.FormShow();
        EXPECT_EQ(dlg.IDdecEdit->text(), "16");
        dlg.DataEdit->setText("ABCD");
        dlg.DataEditExit();
        dlg.AdRnwButtonClick();
        return dlg.result();
    };
    f.List().clearSelection();
    f.List().SetCurrentRow(1);
    f.List().SelectRow(1);
    prompt.QueueAnswer(IDOK);
    f.page.PE_ListViewClick();
    EXPECT_EQ(f.List().Row(1).Data, "ABCD");
    f.page.BPE_FileSaveExecute();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);  // the file and cfg/
    {
        TZUFParamData check(&f.host.IniFile(), nullptr);
        check.Image = ReadFile(saved);
        ASSERT_TRUE(check.Parse());
        ASSERT_EQ(check.Records.size(), 3u);
        EXPECT_EQ(check.Records[1].Data, (std::vector<uint8_t>{0xAB, 0xCD}));
    }

    // Search the data column for "07".
    f.page.SearchTgtCmbBoxChange(4);
    f.sheet->findChild<QLineEdit*>("PrmRecordSearchBox")->setText("07");
    f.page.SearchBtnClick();
    EXPECT_EQ(f.List().PartialMatchIds(), (std::vector<std::string>{"0030"}));
    EXPECT_TRUE(f.List().IsRowSelected(2));

    // Send: the printer holds the list as shown.
    prompt.QueueAnswer(IDOK);
    f.page.SendButtonClick();
    TZUFParamData sent(&f.host.IniFile(), nullptr);
    sent.Image = f.host.printer.LastPut("param.prm");
    ASSERT_TRUE(sent.Parse());
    ASSERT_EQ(sent.Records.size(), 3u);
    EXPECT_EQ(sent.Records[1].Data, (std::vector<uint8_t>{0xAB, 0xCD}));
    EXPECT_EQ(sent.Records[2].ID, 0x0030);
    EXPECT_EQ(prompt.Texts().back(), GetMessageText(1255));
}

TEST(ParamRecordEditTabPage, OpenRefusesOtherModelsAndUnreadableKinds)
{
    GuiTestApp();
    TScriptedPrompt prompt;
    TTempDir dir;
    TPageFixture f;
    const auto image = f.host.Image({{5, Text("###1", 12)}, {1, {1}}});
    WriteFile(dir / "a.prm", image);
    WriteFile(dir / "a.PRM", image);
    WriteFile(dir / "a.csv", image);

    f.page.Open((dir / "a.prm").string());  // unknown serial tag while KX-5812 is selected
    EXPECT_EQ(f.List().RowCount(), 0);
    EXPECT_EQ(prompt.Texts().back(), GetMessageText(1405));
    f.page.Open((dir / "a.PRM").string());
    EXPECT_EQ(prompt.Texts().back(), GetMessageText(1422));
    f.page.Open((dir / "a.csv").string());
    EXPECT_EQ(prompt.Boxes().back().flags & MB_ICONMASK, unsigned(MB_ICONERROR));
    EXPECT_TRUE(f.page.FileName.empty());

    f.host.SelectModel("unknown");
    f.page.Open((dir / "a.prm").string());
    EXPECT_EQ(f.List().RowCount(), 2);
    EXPECT_EQ(prompt.Texts().back(), GetMessageText(1263));
}

TEST(ParamRecordEditTabPage, NewMakesAnEmptySetOfTheChosenSize)
{
    GuiTestApp();
    TScriptedPrompt prompt;
    TPageFixture f;
    f.page.RunDialog = [](QDialog& d) {
        auto& dlg = static_cast<TNvramSizeSetDlg&>(d);
        dlg.NvramSizeComboBox->setCurrentIndex(1);
        dlg.OkButtonClick();
        return dlg.result();
    };
    prompt.QueueAnswer(IDOK);
    f.page.New();
    EXPECT_EQ(f.page.NvramSize, 81908u);
    EXPECT_EQ(f.host.ParamSet(1).ImageSize, 81908u);
    EXPECT_EQ(f.List().RowCount(), 0);
    EXPECT_TRUE(f.Button("SaveButton")->isEnabled());
    EXPECT_FALSE(f.page.FileName.empty());
}

TEST(ParamRecordEditTabPage, EraseRemovesCheckedOrUncheckedRecords)
{
    GuiTestApp();
    TScriptedPrompt prompt;
    TPageFixture f;
    f.host.printer.Serve("param.prm", f.host.Image(PrinterRecords()));
    RunPageReceive(f.host, f.page);

    prompt.QueueAnswer(IDYES);
    f.page.Erase();  // Yes with nothing checked
    EXPECT_EQ(prompt.Texts().back(), GetMessageText(1294));
    EXPECT_EQ(f.List().RowCount(), 3);

    f.List().SelectRow(0);
    f.page.PUM_Record_ChkonClick();
    prompt.QueueAnswer(IDNO);  // erase the unchecked ones
    f.page.Erase();
    EXPECT_EQ(Captions(f.List()), (std::vector<std::string>{"0005"}));
}

TEST(ParamRecordEditTabPage, SaveAsCsvWritesTheListedRows)
{
    GuiTestApp();
    TScriptedPrompt prompt;
    TTempDir dir;
    TPageFixture f;
    f.host.printer.Serve("param.prm", f.host.Image({{5, Text("QU2-0042", 12)}, {100, {0xFF, 0xFE}}, {7, {}}}));
    RunPageReceive(f.host, f.page);
    const auto csv = dir / "list.csv";
    prompt.QueuePath(csv.string());
    f.page.BPE_FileSaveAsExecute();
    const std::vector<uint8_t> bytes = ReadFile(csv);
    const std::string text(bytes.begin(), bytes.end());
    // The title lines, the column names ending their own line, then the rows.
    const std::string titles =
        "Version,\r\nModel," + f.host.IniFile().FileName + "\r\nID,Size,Data,Value,Description\r\n5,12,0x";
    EXPECT_EQ(text.substr(0, titles.size()), titles) << text;
    EXPECT_NE(text.find("\r\n100,2,0xFFFE,-2,\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\n7,0,0x,,\r\n"), std::string::npos) << text;
    EXPECT_FALSE(f.page.HasSaveFile);  // a CSV save keeps the save target
}

// The page's information panel is the pages' one: a receive widens it to its
// longest value and it opens and closes from its own pictures.
TEST(ParamRecordEditTabPage, InformationPanelWidensOpensAndClosesByItself)
{
    GuiTestApp();
    TScriptedPrompt prompt;
    TPageFixture f;
    f.host.printer.Serve("param.prm", f.host.Image(PrinterRecords()));
    RunPageReceive(f.host, f.page);
    QWidget* panel = f.sheet->findChild<QWidget*>("BP_InfoPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(f.sheet->findChild<QWidget*>("BP_FilePathPanel")->isVisibleTo(panel));  // received: no path row
    auto right = [&](const char* cell) {
        QWidget* w = f.sheet->findChild<QWidget*>(cell);
        return w->x() + w->width();
    };
    EXPECT_EQ(right("BP_FirmVerPanel"), right("BP_OpeTimePanel"));
    EXPECT_EQ(right("BP_ActTagPanel"), right("BP_OpeTimePanel"));
    const int open = panel->height();

    auto release = [&](const char* image) {
        QWidget* w = f.sheet->findChild<QWidget*>(image);
        QMouseEvent e(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    release("BP_Info_CloseImage");
    EXPECT_EQ(panel->height(), f.sheet->findChild<QWidget*>("BP_InfoTitlePanel")->height());
    EXPECT_TRUE(f.sheet->findChild<QWidget*>("BP_Info_OpenImage")->isVisibleTo(panel));
    release("BP_Info_OpenImage");
    EXPECT_EQ(panel->height(), open);
}

TEST(ParamRecordEditTabPage, OpensSavedReports)
{
    GuiTestApp();
    TScriptedPrompt prompt;
    TTempDir dir;
    TPageFixture f;
    f.host.SelectModel("unknown");
    TZUFParamData current;
    current.Image = f.host.Image({{5, Text("###1", 12)}, {1, {1}}, {0x30, {2, 3}}});
    current.Records = {{5, Text("###1", 12)}, {1, {1}}, {0x30, {2, 3}}};
    TTolvLinkage report;
    std::string text;
    ASSERT_TRUE(report.BuildReportText(text, "2024/01/05 09:30:07", "WYK_AC_000", &current, nullptr, {},
                                       {0x31, 0x28, 0x00, 0x01}));
    std::vector<uint8_t> plain(text.begin(), text.end());
    WriteFile(dir / "r.csv", plain);
    std::vector<uint8_t> pie = plain;
    const std::vector<uint8_t> key = {9, 8, 7, 6};
    ScrambleFileData(key, pie);
    pie.insert(pie.begin(), key.begin(), key.end());
    WriteFile(dir / "r.pie", pie);
    WriteFile(dir / "bad.pie", {1, 2});
    TRdiPackageContent content;
    content.Year = 2024;
    content.SerialNo = "###1";
    content.Report = plain;
    content.EventLog = {1, 2, 3};
    std::vector<uint8_t> rdi = AssembleRdiPackage(content, [n = uint8_t{0}]() mutable { return n++; });
    WriteFile(dir / "r.rdi", rdi);
    rdi.push_back(0);
    WriteFile(dir / "bad.rdi", rdi);

    for (const char* name : {"r.csv", "r.pie", "r.rdi"}) {
        f.page.Open((dir / name).string());
        EXPECT_EQ(f.List().RowCount(), 3) << name;
    }
    const size_t boxes = prompt.Boxes().size();
    f.page.Open((dir / "bad.pie").string());
    ASSERT_EQ(prompt.Boxes().size(), boxes + 1);
    EXPECT_EQ(prompt.Boxes().back().flags & MB_ICONMASK, unsigned(MB_ICONERROR));
    EXPECT_NE(prompt.Texts().back().find("-1"), std::string::npos) << prompt.Texts().back();
    f.page.Open((dir / "bad.rdi").string());
    ASSERT_EQ(prompt.Boxes().size(), boxes + 2);
    EXPECT_NE(prompt.Texts().back().find("-1"), std::string::npos) << prompt.Texts().back();
}

}  // namespace ParamRecordEditTabPageTest

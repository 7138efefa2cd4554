// The setup-information page's receive and one-step export against the
// simulator, and its open and save over files.
#include "ListPageSimFixture.h"

#include "listup/ActionTag.h"
#include "listup/setup/SetupListFile.h"
#include "listup/setup/SetupPageOps.h"
#include "mainform/FirmwareVersionText.h"
#include "models/PrinterInfoRecord.h"
#include "report/RdiPackage.h"
#include "report/TolvLinkage.h"
#include "services/SerialChecks.h"
#include "services/ServiceMessages.h"
#include "support/ErrorLogFiles.h"
#include "support/ReportFixture.h"

namespace SetupInfoSimTest {

class SetupInfoSim : public ListPageSimFixture {
protected:
    SetupInfoSim()
    {
        page.Clock = [] { return kNow; };
        page.ListUp = [this](TSetupInfoCore& p, int series, int mode) {
            listUps.push_back({series, mode});
            p.SetupMemo.Add("Machine Type            = 1");
            p.UserTypeMemo.Add("User Type: 1");
            return listResult;
        };
        page.FillTargets = [this](int series, const std::string& model, bool rotary) {
            targets.push_back({series, model, rotary});
        };
    }

    void RunReceive() override { SetupRecv(page, ctx); }

    struct TTargets {
        int series;
        std::string model;
        bool rotary;
        bool operator==(const TTargets&) const = default;
    };
    uint8_t rotaryFlag = 0;
    TSetupInfoCore page{settings, paramSet2, rotaryFlag};
    std::vector<std::pair<int, int>> listUps;
    std::vector<TTargets> targets;
    bool listResult = true;
};

TEST_F(SetupInfoSim, ReceiveListsAndFillsThePanel)
{
    rotaryFlag = 1;
    Receive();
    EXPECT_EQ(Texts(), (std::vector<std::string>{Id(1201), Id(MSGBOX_SETUP_INFO_DL_FIN)}));
    for (const TMessageBoxRequest& box : prompt.Boxes())
        EXPECT_EQ(box.caption, Id(MAIN_TAB_SETUP_LIST_CAP));
    const uint16_t series = TPrinterInfoRecord().GetSeriesCode("KX-4712");
    EXPECT_EQ(listUps, (std::vector<std::pair<int, int>>{{series, SETUP_MODE_RECEIVED}}));
    EXPECT_EQ(targets, (std::vector<TTargets>{{series, "KX-4712", false}}));
    EXPECT_EQ(rotaryFlag, 0);
    EXPECT_TRUE(page.Listed);
    EXPECT_TRUE(page.ReceivedMode);
    EXPECT_EQ(page.SerialNumber, "XQ7C123456");
    EXPECT_EQ(page.Info.Serial, "XQ7C123456 (KX-4712)");
    EXPECT_EQ(page.Info.ActTag, "unsupported");
    EXPECT_EQ(page.Info.FilePath, "-");
    EXPECT_EQ(page.Info.FirmVer, GetFirmwareVersionText(series, "1.23", "0.45"));
    EXPECT_EQ(page.SetupMemo.Lines(), std::vector<std::string>{"Machine Type            = 1"});
    EXPECT_EQ(host.open, 0);
}

TEST_F(SetupInfoSim, ReceiveStopsAndFailures)
{
    // A model-code record to check against (the printer has no such file or is busy).
    const std::string modelCodeRecord = settings.CurrentModel.ModelCodeRecordId;
    const uint16_t pidRecord = 4100;
    struct TCase {
        const char* what;
        std::function<void()> arrange;
        std::vector<std::string> boxes;
        bool listed;
    };
    const TCase cases[] = {
        {"param.prm refused", [this] { Refuse("param.prm"); }, {Id(1201), Id(MSGBOX_PACK_COMM_ERR)}, false},
        {"printer busy", [this] { Busy("param.prm", 10); }, {Id(1201), Id(MSGBOX_PACK_COMM_ERR)}, false},
        {"nothing listed", [this] { listResult = false; }, {Id(1201)}, false},
        // The model-code check refused or busy: the receive goes on.
        {"model code refused", [&] { settings.CurrentModel.ModelCodeRecordId = "4100"; }, {Id(1201), Id(MSGBOX_SETUP_INFO_DL_FIN)}, true},
        {"model code busy",
         [&] {
             settings.CurrentModel.ModelCodeRecordId = "4100";
             Busy(PidFileName(pidRecord), 10);
         },
         {Id(1201), Id(MSGBOX_PACK_COMM_ERR), Id(MSGBOX_SETUP_INFO_DL_FIN)}, true},
    };
    for (const TCase& c : cases) {
        ResetScript();
        PutPrinter();
        settings.CurrentModel.ModelCodeRecordId = modelCodeRecord;
        listResult = true;
        prompt.Clear();
        // The previous case's list: a failed receive starts from an empty page.
        page.Listed = true;
        page.Info.Serial = "old";
        c.arrange();
        Receive();
        EXPECT_EQ(Texts(), c.boxes) << c.what;
        EXPECT_EQ(page.Listed, c.listed) << c.what;
        EXPECT_EQ(page.Info.Serial.empty(), !c.listed) << c.what;
        EXPECT_EQ(host.open, 0) << c.what;
    }
    // The memos keep what a failing builder wrote, the target list is filled.
    listResult = false;
    targets.clear();
    prompt.Clear();
    Receive();
    EXPECT_EQ(page.SetupMemo.Lines().size(), 1u);
    EXPECT_EQ(targets.size(), 1u);
    EXPECT_FALSE(page.Listed);
}

TEST_F(SetupInfoSim, ChecksBeforeTheClearLeaveThePage)
{
    Receive();
    ASSERT_TRUE(page.Listed);
    // Cancelled, and opening with a model without a serial-number record: nothing changes.
    Receive(IDCANCEL);
    EXPECT_TRUE(page.Listed);
    EXPECT_EQ(page.SetupMemo.Lines().size(), 1u);
    settings.CurrentModel.SerialRecordSize = "x";
    prompt.Clear();
    SetupOpen(page, File("p.prm", ParamImage({SerialRecord("XQ7C123456")})));
    EXPECT_EQ(Texts(), std::vector<std::string>{Id(MSGBOX_MACHINE_TYPE_LOST)});
    EXPECT_TRUE(page.Listed);
}

TEST_F(SetupInfoSim, ASerialTagNoModelHasIsRefused)
{
    ReceiveASerialNoModelHas();
    ASSERT_FALSE(Texts().empty());
    EXPECT_EQ(Texts().back(), Id(MSGBOX_UNSUPPORT_MACHINE_PRM));
    EXPECT_EQ(page.ModelName, "-");
    EXPECT_FALSE(page.Listed);
    EXPECT_TRUE(listUps.empty());
    EXPECT_EQ(host.open, 0);
}

TEST(SetupRotaryFlag, TheRecordByModel)
{
    TMemorySettingsStore store;
    TZUFIniFile settings{store};
    TZUFParamData set;
    uint8_t flag = 0;
    TSetupInfoCore page{settings, set, flag};
    struct TCase {
        const char* model;
        bool acceptUnknown;
        TParamRecordList records;
        uint8_t expected;
    };
    const TCase cases[] = {
        {"unknown", true, {{10703, {1}}}, 1},
        {"unknown", false, {{10703, {1}}}, 0},
        {"KX-535HY", false, {{30574, {0}}}, 1},
        {"KX-535HY", true, {{10703, {1}}}, 0},
        {"IWL-572HY", false, {{10703, {1}}}, 1},
        {"IWL-572HY", false, {{10703, {1, 2}}}, 0},
        {"IWL-572HY", false, {}, 0},
        {"KX-4712", true, {{10703, {1}}, {30574, {1}}}, 0},
    };
    for (const TCase& c : cases) {
        set.Records = c.records;
        EXPECT_EQ(SetupRotaryFlag(page, c.model, c.acceptUnknown), c.expected) << c.model << " " << c.acceptUnknown;
    }
}

TEST_F(SetupInfoSim, OpenRefusalsAndFileKinds)
{
    const std::vector<uint8_t> prm = PrinterParamFile();
    const TOpenCase cases[] = {
        {"upper-case extension", File("x.PRM", prm), {Id(MSGBOX_NOT_SUPPORT_FILE)}, false},
        {"raw image with .bin", File("x.bin", prm), {Id(MSGBOX_NOT_SUPPORT_FILE)}, false},
        {"missing file", (dir / "none.prm").string(), {"Cannot open file \"" + (dir / "none.prm").string() + "\"."},
         false},
        {"empty file", File("e.prm", {}), {}, false},
        {"a report the reader refuses", File("x.csv", {'n', 'o'}), {}, false},
        {"a package the reader refuses", File("x.rdi", {1, 2, 3}), {}, false},
        {"no serial record", File("n.prm", ParamImage({TextRecord(400, "1.14", 6)})),
         {Id(MSGBOX_SERIAL_NO_NOT_FOUND)}, false},
        {"another model's file", File("o.prm", ParamImage({SerialRecord("QU2A000001")})),
         {Id(MSGBOX_STUP_FILEOPEN_FILEMDL_DIF)}, false},
        {"parameter file", File("p.prm", prm), {Id(MSGBOX_LIST_UP_FIN)}, true},
    };
    for (const TOpenCase& c : cases) {
        prompt.Clear();
        paramSet2.Image = {0xAB};
        rotaryFlag = 1;
        SetupOpen(page, c.path);
        if (!c.boxes.empty()) {
            EXPECT_EQ(Texts(), c.boxes) << c.what;
        }
        EXPECT_FALSE(Texts().empty()) << c.what;  // never silent, never a crash
        EXPECT_EQ(page.Listed, c.listed) << c.what;
        EXPECT_FALSE(page.ReceivedMode) << c.what;
        EXPECT_EQ(rotaryFlag, 0) << c.what;
        EXPECT_EQ(settings.SuibOpenDirPath, dir.Path().string()) << c.what;
    }
    // The readers' results fill the page's own messages.
    prompt.Clear();
    SetupOpen(page, (dir / "x.rdi").string());
    ASSERT_EQ(prompt.Boxes().size(), 1u);
    EXPECT_EQ(prompt.Boxes()[0].flags & MB_ICONMASK, unsigned(MB_ICONERROR));
    EXPECT_EQ(prompt.Boxes()[0].caption, Id(MAIN_TAB_SETUP_LIST_CAP));
    EXPECT_EQ(Texts()[0].rfind(Id(MSGBOX_STUP_FILEOPEN_RDIFILE_NG), 0), 0u) << Texts()[0];

    SetupOpen(page, (dir / "p.prm").string());
    const uint16_t series = TPrinterInfoRecord().GetSeriesCode("KX-4712");
    EXPECT_EQ(page.Info.FirmVer, GetFirmwareVersionText(series, "1.14", "2.10"));  // 293 over 401
    EXPECT_EQ(page.Info.CreDate, "unsupported");
    EXPECT_EQ(page.Info.AppVer, "unsupported");
    EXPECT_EQ(page.Info.ActTag, "unsupported");
    EXPECT_EQ(page.Info.FilePath, (dir / "p.prm").string());
    EXPECT_EQ(listUps.back(), (std::pair<int, int>{series, SETUP_MODE_OPENED}));
    EXPECT_EQ(targets.back(), (TTargets{series, "KX-4712", false}));

    // With the model "unknown" selected, another model's file lists.
    Select("unknown");
    prompt.Clear();
    SetupOpen(page, (dir / "o.prm").string());
    EXPECT_TRUE(page.Listed);
    EXPECT_EQ(page.ModelName, "KX-5812");
}

TEST_F(SetupInfoSim, OpensReportsAndPackages)
{
    TZUFParamData current = SerialOnlySet();
    TFixedReportHost reportHost;
    TTolvLinkage writer(&reportHost);
    const auto report = [&](const std::string& tag, const std::string& date) {
        std::string text;
        EXPECT_TRUE(writer.BuildReportText(text, date, tag, &current, nullptr, SampleRecord(), {0x31, 0x28, 0x00, 0x01}));
        return std::vector<uint8_t>(text.begin(), text.end());
    };
    const std::vector<uint8_t> plain = report("WYK_AC_006", "2024/01/05 09:30:07");
    const std::vector<uint8_t> pie = PieFile(plain);
    TRdiPackageContent content;
    content.Year = 2024;
    content.Month = 1;
    content.Day = 5;
    content.ToolVersion = "6071";
    content.SerialNo = "XQ7C123456";
    content.MainFwVersion = "1.23";
    content.HcntFwVersion = "0.45";
    content.Report = plain;
    content.EventLog = {1, 2, 3};

    const std::string csv = File("r.csv", plain);
    for (const std::string& path : {csv, File("r.pie", pie),
                                    File("r.rdi", AssembleRdiPackage(content, [n = uint8_t{0}]() mutable { return n++; }))}) {
        prompt.Clear();
        SetupOpen(page, path);
        EXPECT_EQ(Texts(), std::vector<std::string>{Id(MSGBOX_LIST_UP_FIN)}) << path;
        EXPECT_EQ(page.Info.Serial, "XQ7C123456 (KX-4712)") << path;
        EXPECT_EQ(page.Info.FilePath, path);
        EXPECT_NE(page.Info.CreDate, "unknown") << path;
        // The installing tag names the installed version, then the account.
        EXPECT_NE(page.Info.ActTag.find(" / v"), std::string::npos) << page.Info.ActTag;
        EXPECT_EQ(page.Info.ActTag.substr(page.Info.ActTag.size() - 13), " <engineer01>") << page.Info.ActTag;
    }
    // The package was written by this program (creator kind 1).
    EXPECT_EQ(page.Info.AppVer, "6071 (WYK)");

    // Another tag has no version part; an empty date reads "unknown"; an empty tag "unknown" and the account.
    struct TCase {
        std::string tag, date, actTag, creDate;
    };
    const TCase cases[] = {
        {"WYK_AC_010", "2024/01/05 09:30:07", ActionTagRowText("WYK_AC_010", "", "engineer01"), ""},
        {"WYK_AC_010", "", "", "unknown"},
        {"", "2024/01/05 09:30:07", "unknown <engineer01>", ""},
    };
    for (const TCase& c : cases) {
        prompt.Clear();
        SetupOpen(page, File("t.csv", report(c.tag, c.date)));
        EXPECT_TRUE(page.Listed) << c.tag;
        if (!c.actTag.empty()) {
            EXPECT_EQ(page.Info.ActTag, c.actTag) << c.tag;
        }
        if (!c.creDate.empty()) {
            EXPECT_EQ(page.Info.CreDate, c.creDate) << c.tag;
        }
    }
    EXPECT_EQ(ActionTagRowText("WYK_AC_010", "", "engineer01").find(" / v"), std::string::npos);
}

const char* const kReceivedGolden =
    "\xEF\xBB\xBF"
    "**************\r\n"
    "* Setup List *\r\n"
    "**************\r\n"
    "\r\n"
    "<Information>\r\n"
    "Receive Date      : 2024/03/05 09:07\r\n"
    "Application Ver.  : 1.2.3.4 (WYK)\r\n"
    "WYK Action Tag    : unsupported\r\n"
    "Serial No.        : 1234 (KX-5812)\r\n"
    "FPGA / DIGA Ver.  : 0001 / 0002\r\n"
    "Firmware Ver.     : 1.14(Main)\r\n"
    "Ink Color / Type  : unset / unknown\r\n"
    "Total Print Area  : 12.00 m2\r\n"
    "Operation Time    : unsupported\r\n"
    "\r\n"
    "<Menu Setup>\r\n"
    "Machine Type            = 1\r\n"
    "言語                    = 日本語\r\n"
    "\r\n";

TEST_F(SetupInfoSim, SaveWritesTheListsOnce)
{
    page.Listed = true;
    page.SerialNumber = "1234";
    page.Info = {"unsupported", "1.2.3.4 (WYK)", "2024/03/05 09:07", "/data/p.prm", "0001 / 0002", "1.14(Main)",
                 "unsupported", "1234 (KX-5812)", "unset / unknown", "12.00 m2"};
    page.SetupMemo.Add("Machine Type            = 1");
    page.SetupMemo.Add("言語                    = 日本語");
    settings.SSPass = dir.Path().string();

    // Received data, no user types: no file-path line, the separator still there.
    const std::string path = (dir / "out.txt").string();
    WriteBytes(path, std::vector<uint8_t>(5000, 'x'));
    prompt.QueuePath(path);
    prompt.QueueAnswer(IDYES);
    EXPECT_TRUE(SetupSave(page));
    ASSERT_EQ(prompt.Dialogs().size(), 1u);
    EXPECT_EQ(prompt.Dialogs()[0].fileName, "STU_1234_20240305-0907.txt");
    EXPECT_EQ(prompt.Dialogs()[0].initialDir, dir.Path().string());
    EXPECT_EQ(prompt.Dialogs()[0].caption, Id(DLOG_TTL_SETUP_SAVE));
    EXPECT_EQ(prompt.Dialogs()[0].filter, kSetupListFilter);
    EXPECT_EQ(ReadText(path), kReceivedGolden);  // the longer old file replaced whole
    EXPECT_EQ(Texts(), (std::vector<std::string>{Id(1227), Id(MSGBOX_SUIF_SAVE_FIN)}));

    // An opened file: "File Path" first and "Creation Date"; the user types after the separator.
    page.ReceivedMode = false;
    page.UserTypeMemo.Add("User Type: 1");
    const std::string opened = SetupSaveText(page);
    EXPECT_EQ(opened.substr(0, opened.find("Application")),
              "\xEF\xBB\xBF**************\r\n* Setup List *\r\n**************\r\n\r\n<Information>\r\n"
              "File Path         : /data/p.prm\r\n"
              "Creation Date     : 2024/03/05 09:07\r\n");
    EXPECT_TRUE(opened.ends_with("= 日本語\r\n\r\nUser Type: 1\r\n"));

    // No to the overwrite question writes nothing; an unwritable folder gives the error and keeps the setting.
    settings.SSPass.clear();
    prompt.Clear();
    prompt.QueuePath(path);
    prompt.QueueAnswer(IDNO);
    EXPECT_FALSE(SetupSave(page));
    EXPECT_EQ(ReadText(path), kReceivedGolden);
    prompt.Clear();
    prompt.QueuePath((dir / "no-such-folder" / "x.txt").string());
    EXPECT_FALSE(SetupSave(page));
    EXPECT_EQ(Texts(), std::vector<std::string>{Id(MSGBOX_STUP_LISTTOTXT_ERR)});
    EXPECT_EQ(prompt.Boxes()[0].flags & MB_ICONMASK, unsigned(MB_ICONERROR));
    EXPECT_EQ(settings.SSPass, "");
    // Cancelled.
    prompt.Clear();
    prompt.QueuePath("");
    EXPECT_FALSE(SetupSave(page));
    EXPECT_TRUE(Texts().empty());
}

TEST_F(SetupInfoSim, GetSetupInfoListsAndSavesAtOnce)
{
    settings.SSPass = "/somewhere";
    rotaryFlag = 0;
    PutPrinter({SerialRecord("XQ7C123456"), TextRecord(400, "1.14", 6), {10703, {1}}});
    Select("unknown");
    const std::string path = (dir / "list.txt").string();
    prompt.QueueAnswer(IDOK);   // start
    prompt.QueueAnswer(IDOK);   // the printer differs from the selected model: go on
    prompt.QueueAnswer(IDYES);  // the printer's serial: go on
    prompt.QueuePath(path);
    EXPECT_TRUE(GetSetupInfo(page, ctx)) << ::testing::PrintToString(Texts());
    ASSERT_EQ(prompt.Dialogs().size(), 1u);
    EXPECT_EQ(prompt.Dialogs()[0].fileName, "SetupList_XQ7C123456_20240305-0907.txt");
    EXPECT_EQ(prompt.Dialogs()[0].initialDir, "");
    EXPECT_EQ(prompt.Dialogs()[0].filter, kSetupInfoFileFilter);
    EXPECT_EQ(Texts().back(), Id(MSGBOX_SUIF_SAVE_FIN));
    EXPECT_EQ(prompt.Boxes().back().caption, Id(TTL_SETUP_INFO_DL_CONF));
    EXPECT_EQ(settings.SSPass, "/somewhere");
    EXPECT_EQ(host.open, 0);

    // Listed, with the rotary record of the data just received, but the page stays cleared.
    EXPECT_EQ(rotaryFlag, 1);
    EXPECT_FALSE(page.Listed);
    EXPECT_EQ(page.SerialNumber, "");
    EXPECT_TRUE(targets.empty());
    EXPECT_EQ(page.Info.Serial, "XQ7C123456 (KX-4712)");
    const std::string text = ReadText(path);
    EXPECT_EQ(text.find("File Path"), std::string::npos);
    EXPECT_NE(text.find("\r\nReceive Date      : 2024/03/05 09:07\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nWYK Action Tag    : \r\nSerial No.        : XQ7C123456 (KX-4712)\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("<Menu Setup>\r\nMachine Type            = 1\r\n\r\nUser Type: 1\r\n"), std::string::npos);
}

TEST_F(SetupInfoSim, GetSetupInfoFailures)
{
    // A failed transfer shows no box of the page's own.
    Refuse("param.prm");
    prompt.QueueAnswer(IDOK);
    EXPECT_FALSE(GetSetupInfo(page, ctx));
    EXPECT_EQ(Texts(), std::vector<std::string>{Id(1201)});
    EXPECT_TRUE(prompt.Dialogs().empty());
    EXPECT_EQ(host.open, 0);

    ResetScript();
    listResult = false;
    prompt.Clear();
    prompt.QueueAnswer(IDOK);
    EXPECT_FALSE(GetSetupInfo(page, ctx));
    EXPECT_EQ(Texts(), std::vector<std::string>{Id(1201)});
    EXPECT_TRUE(prompt.Dialogs().empty());
    EXPECT_EQ(host.open, 0);

    // Save dialog cancelled: the lists stay, no file.
    listResult = true;
    prompt.Clear();
    prompt.QueueAnswer(IDOK);
    prompt.QueuePath("");
    EXPECT_FALSE(GetSetupInfo(page, ctx));
    EXPECT_EQ(page.SetupMemo.Lines().size(), 1u);
    EXPECT_EQ(Texts(), std::vector<std::string>{Id(1201)});
}

}  // namespace SetupInfoSimTest

// The adjustment-parameter page's receive against the simulator, and its open
// and save over files.
#include "ListPageSimFixture.h"

#include "common/FileBytes.h"
#include "listup/adjust/AdjustDispatch.h"
#include "listup/adjust/AdjustPageOps.h"
#include "mainform/FirmwareVersionText.h"
#include "models/PrinterInfoRecord.h"
#include "pages/ParamFileOpen.h"
#include "services/ServiceMessages.h"

namespace AdjustParamSimTest {

class AdjustParamSim : public ListPageSimFixture {
protected:
    AdjustParamSim()
    {
        page.Clock = [] { return kNow; };
        page.ListUp = [this](TAdjustParamCore& p, int series, int mode) {
            listUps.push_back({series, mode});
            p.Memo.Add("Machine Type            = 1");
            return listResult;
        };
    }

    void RunReceive() override { AdjustRecv(page, ctx); }

    TAdjustParamCore page{settings, paramSet2};
    std::vector<std::pair<int, int>> listUps;
    bool listResult = true;
};

TEST_F(AdjustParamSim, ReceiveListsAndFillsThePanel)
{
    Receive();
    EXPECT_EQ(Texts(), (std::vector<std::string>{Id(1201), Id(1416)}));
    const uint16_t series = TPrinterInfoRecord().GetSeriesCode("KX-4712");
    EXPECT_EQ(listUps, (std::vector<std::pair<int, int>>{{series, ADJUST_MODE_RECEIVED}}));
    EXPECT_TRUE(page.Listed);
    EXPECT_TRUE(page.ReceivedMode);
    EXPECT_EQ(page.ModelName, "KX-4712");
    EXPECT_EQ(page.SerialNumber, "XQ7C123456");
    EXPECT_EQ(page.Info.Serial, "XQ7C123456 (KX-4712)");
    EXPECT_EQ(page.Info.ActTag, "unsupported");
    EXPECT_EQ(page.Info.FilePath, "-");
    EXPECT_EQ(page.Info.FirmVer, GetFirmwareVersionText(series, "1.23", "0.45"));
    EXPECT_EQ(page.Memo.Lines(), std::vector<std::string>{"Machine Type            = 1"});
    EXPECT_EQ(host.open, 0);
}

TEST_F(AdjustParamSim, ReceiveFailuresLeaveThePageEmpty)
{
    const TReceiveFailureCase cases[] = {
        {"param.prm refused", [this] { Refuse("param.prm"); }, {Id(1201), Id(MSGBOX_PACK_COMM_ERR)}},
        {"printer busy", [this] { Busy("param.prm", 10); }, {Id(1201), Id(MSGBOX_PACK_COMM_ERR)}},
        {"nothing listed", [this] { listResult = false; }, {Id(1201)}},
    };
    for (const TReceiveFailureCase& c : cases) {
        ResetScript();
        PutPrinter();
        listResult = true;
        prompt.Clear();
        page.Listed = true;
        c.arrange();
        Receive();
        EXPECT_EQ(Texts(), c.boxes) << c.what;
        EXPECT_FALSE(page.Listed) << c.what;
        EXPECT_EQ(page.Info.Serial, "") << c.what;
        EXPECT_EQ(host.open, 0) << c.what;
    }
}

TEST_F(AdjustParamSim, ASerialTagNoModelHasIsRefused)
{
    // Only with "unknown" selected does the printer check let such a serial pass.
    ReceiveASerialNoModelHas();
    ASSERT_FALSE(Texts().empty());
    EXPECT_EQ(Texts().back(), Id(MSGBOX_UNSUPPORT_MACHINE_PRM));
    EXPECT_EQ(page.ModelName, "-");
    EXPECT_FALSE(page.Listed);
    EXPECT_TRUE(listUps.empty());
    EXPECT_EQ(host.open, 0);
}

TEST_F(AdjustParamSim, CancelledReceiveKeepsTheList)
{
    Receive();
    Receive(IDCANCEL);
    EXPECT_TRUE(page.Listed);
    EXPECT_EQ(page.Memo.Lines().size(), 1u);
    EXPECT_EQ(listUps.size(), 1u);
}

TEST_F(AdjustParamSim, ASeriesWithoutBuilderListsNothingAndSaysNothing)
{
    // A printer of series 14, which has no builder, whose model offers this page.
    page.ListUp = ListUpBySeries;
    Select("unknown");
    settings.ModelMap["KZ-234Y"].ModelNumber = 22;
    PutPrinter({SerialRecord("JH8A000001"), TextRecord(400, "1.14", 6)});
    prompt.QueueAnswer(IDOK);  // start
    prompt.QueueAnswer(IDOK);   // the printer differs from the selected model: go on
    prompt.QueueAnswer(IDYES);  // its serial number: go on
    AdjustRecv(page, ctx);
    ASSERT_FALSE(Texts().empty());
    EXPECT_EQ(Texts().back().substr(0, 5), Id(MSGBOX_PRINTER_SERIAL_CONF));
    EXPECT_EQ(page.ModelName, "KZ-234Y");
    EXPECT_FALSE(page.Listed);
    EXPECT_TRUE(page.Memo.Empty());
    EXPECT_EQ(host.open, 0);
}

TEST_F(AdjustParamSim, OpenRefusalsAndFileKinds)
{
    const std::vector<uint8_t> prm = PrinterParamFile();
    const TOpenCase cases[] = {
        {"upper-case extension", File("x.PRM", prm), {Id(MSGBOX_NOT_SUPPORT_FILE)}, false},
        {"raw image with .bin", File("x.bin", prm), {Id(MSGBOX_NOT_SUPPORT_FILE)}, false},
        {"missing file", (dir / "none.prm").string(),
         {"Cannot open file \"" + (dir / "none.prm").string() + "\"."}, false},
        {"a report the reader refuses", File("x.csv", {'n', 'o'}), {Id(MSGBOX_AJST_FILEOPEN_CSVFILE_NG)}, false},
        {"no serial record", File("n.prm", ParamImage({TextRecord(400, "1.14", 6)})),
         {Id(MSGBOX_SERIAL_NO_NOT_FOUND)}, false},
        {"a package the reader refuses", File("x.rdi", {1, 2, 3}), {Id(MSGBOX_AJST_FILEOPEN_RDIFILE_NG)}, false},
        {"another model's file", File("o.prm", ParamImage({SerialRecord("QU2A000001")})),
         {Id(MSGBOX_AJST_FILEOPEN_FILEMDL_DIF)}, false},
        {"parameter file", File("p.prm", prm), {Id(MSGBOX_LIST_UP_FIN)}, true},
    };
    for (const TOpenCase& c : cases) {
        prompt.Clear();
        paramSet2.Image = {0xAB};
        AdjustOpen(page, c.path);
        EXPECT_EQ(Texts(), c.boxes) << c.what;
        EXPECT_EQ(page.Listed, c.listed) << c.what;
        EXPECT_FALSE(page.ReceivedMode) << c.what;
        EXPECT_EQ(settings.AjpbOpenDirPath, dir.Path().string()) << c.what;
        if (c.boxes.size() == 1 && (c.boxes[0] == Id(MSGBOX_NOT_SUPPORT_FILE) || c.boxes[0][0] == 'C')) {
            EXPECT_EQ(paramSet2.Image, std::vector<uint8_t>{0xAB}) << c.what;  // set 2 untouched
        }
    }
    const uint16_t series = TPrinterInfoRecord().GetSeriesCode("KX-4712");
    EXPECT_EQ(page.Info.FirmVer, GetFirmwareVersionText(series, "1.14", "2.10"));
    EXPECT_EQ(page.Info.CreDate, "unsupported");
    EXPECT_EQ(page.Info.AppVer, "unsupported");
    EXPECT_EQ(page.Info.ActTag, "unsupported");
    EXPECT_EQ(page.Info.FilePath, (dir / "p.prm").string());
    EXPECT_EQ(listUps.back(), (std::pair<int, int>{series, ADJUST_MODE_OPENED}));

    // With the model "unknown" selected, another model's file lists.
    Select("unknown");
    prompt.Clear();
    AdjustOpen(page, (dir / "o.prm").string());
    EXPECT_TRUE(page.Listed);
    EXPECT_EQ(page.ModelName, "KX-5812");
}

TEST_F(AdjustParamSim, OpenListsADefaultBuilderModel)
{
    page.ListUp = ListUpBySeries;
    const std::vector<uint8_t> prm =
        ParamImage({SerialRecord("XQ7C123456"), TextRecord(400, "1.14", 6), TextRecord(10, "R10", 24),
                    {1508, Be32(235)}, {1054, Be32(8640)}, {79, Be32(1)}, {213, {0x01, 0xA4}}});
    AdjustOpen(page, File("list.prm", prm));
    EXPECT_EQ(Texts(), std::vector<std::string>{Id(MSGBOX_LIST_UP_FIN)});
    EXPECT_TRUE(page.Listed);
    const std::vector<std::string>& lines = page.Memo.Lines();
    ASSERT_EQ(lines.size(), 57u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
              (std::vector<std::string>{"Head Rank             = R10",
                                        "                        [1]   [2]   [3]   [4]  ",
                                        "Volt. 240  CW -VH3L-  = 23.5V ****  ****  ****  "}));
    EXPECT_EQ(lines[11], "UniD Head A 240  -#1- =  720  ");
    EXPECT_EQ(lines[35], "Company Code          = under construction");
    EXPECT_EQ(lines[36], "Cap Sequence          = TypeB");
    EXPECT_EQ(lines[37], "Servo 240 Cw   gp     = 0x01A4");
    EXPECT_EQ(lines.back(), "Servo 320 Ccw  wc     = ");
}

TEST_F(AdjustParamSim, OpenListsFamily2And41Models)
{
    page.ListUp = ListUpBySeries;
    Select("KX-7531");
    AdjustOpen(page, File("f2.prm", ParamImage({SerialRecord("ZA4C123456"), TextRecord(400, "2.08", 6),
                                                 TextRecord(10, "R10", 24), {83, Be32(0x002A000C)}, {86, Be32(1)},
                                                 {1000, Be32(24)}, {1020, Be32(100)}, {19, Be32(0)}})));
    EXPECT_EQ(Texts(), std::vector<std::string>{Id(MSGBOX_LIST_UP_FIN)});
    EXPECT_TRUE(page.Listed);
    const std::vector<std::string>& f2 = page.Memo.Lines();
    ASSERT_EQ(f2.size(), 66u);
    EXPECT_EQ(std::vector<std::string>(f2.begin(), f2.begin() + 3),
              (std::vector<std::string>{"Rear VR               =  12     GAIN =   H",
                                        "Edge VR               =  42     GAIN =   L", "Head Rank             = R10"}));
    EXPECT_EQ(f2[8], "UniD 320 VSD3 A  -#1- =    2   ");
    EXPECT_EQ(f2[30], "BiD  320 VSD3    -#1- =    4  ");
    EXPECT_EQ(f2[40], "Top Margin            = 25.00mm");
    EXPECT_EQ(f2.back(), "Servo 460 Ccw  wc     = ");

    prompt.Clear();
    Select("KX-7526K");
    AdjustOpen(page, File("f41.prm", ParamImage({SerialRecord("ZW4C123456"), TextRecord(400, "1.08", 6),
                                                  {287, Be32(-125)}, {1620, Be32(24)}, {291, Be32(-1234)}})));
    EXPECT_EQ(Texts(), std::vector<std::string>{Id(MSGBOX_LIST_UP_FIN)});
    const std::vector<std::string>& f41 = page.Memo.Lines();
    ASSERT_EQ(f41.size(), 79u);
    EXPECT_EQ(f41[2], "PG Adjust             = -1.25mm");
    EXPECT_EQ(f41[35], "BiD  320 VSD2         =    1  ");
    EXPECT_EQ(f41[45], "LED Pointer(X)        = -1.23mm");
    EXPECT_EQ(f41.back(), "Servo 400 Ccw  wc     = ");
}

TEST_F(AdjustParamSim, OpenListsEachSeriesAndFamilyModels)
{
    page.ListUp = ListUpBySeries;
    struct TCase {
        const char* model;
        const char* serial;
        TParamRecordList records;
        std::string firstLine;
        size_t lines;
    };
    const TCase cases[] = {
        {"OQ-8368ZR", "QE3A000001", {{10, {0x00, 0xF0}}}, "Head Voltage 1       = 240V", 81},
        {"CZ-8319CG", "XL3A000001", {{11, {0x00, 0xF1}}}, "Head Voltage 2       = 241V", 81},
        {"LX-8319", "QB3A000001", {{21, {0x00, 0x64}}}, "Head Voltage 12      = 100V", 106},
        {"GV-787R", "JG5A000001", {TextRecord(10, "R40", 40)}, "Head Rank            = R40", 28},
        // The families of model codes 86, 15, 16, 9 and 17/89.
        {"IWL-7593Q", "YJ4A000001", {{83, Be32(0x0022002D)}, {86, Be32(2)}}, "Rear VR               =  45     GAIN =   L", 64},
        {"IWL-6974HY", "YE7A000001", {TextRecord(10, "R10", 24)}, "Head Rank1            = R10", 34},
        {"IWL-7593HG", "YR4A000001", {{83, Be32(0x0022002D)}, {86, Be32(2)}}, "Rear VR               =  45     GAIN =   L", 54},
        {"IWL-T563CG-F", "YI5A000001", {TextRecord(10, "R10", 39)}, "Head Rank              = R10", 53},
        {"CJ-7565", "YK4A000001", {TextRecord(10, "R10", 39)}, "Head Rank1            = R10", 27},
        {"LQ-7512", "YV4A000001", {TextRecord(10, "R10", 39)}, "Head Rank1            = R10", 27},
    };
    for (const TCase& c : cases) {
        Select(c.model);
        prompt.Clear();
        TParamRecordList records = {SerialRecord(c.serial), TextRecord(400, "1.14", 6)};
        records.insert(records.end(), c.records.begin(), c.records.end());
        AdjustOpen(page, File(std::string(c.model) + ".prm", ParamImage(records)));
        EXPECT_EQ(Texts(), std::vector<std::string>{Id(MSGBOX_LIST_UP_FIN)}) << c.model;
        EXPECT_TRUE(page.Listed) << c.model;
        EXPECT_EQ(page.ModelName, c.model);
        ASSERT_FALSE(page.Memo.Lines().empty()) << c.model;
        EXPECT_EQ(page.Memo.Lines()[0], c.firstLine) << c.model;
        EXPECT_EQ(page.Memo.Lines().size(), c.lines) << c.model;
    }
}

TEST_F(AdjustParamSim, ReceiveListsASeries22Printer)
{
    page.ListUp = ListUpBySeries;
    Select("LX-8319");
    Put("OrvikModuleId", Be32Bytes(0x10001054));
    Put("param.prm", ParamImage({SerialRecord("QB3A000001"), TextRecord(400, "1.14", 6), {97, {0xF6, 0x14}}}));
    Receive();
    EXPECT_EQ(Texts(), (std::vector<std::string>{Id(1201), Id(MSGBOX_AJST_PARAM_DL_FIN)}));
    EXPECT_TRUE(page.Listed);
    const std::vector<std::string>& lines = page.Memo.Lines();
    ASSERT_EQ(lines.size(), 105u);
    EXPECT_EQ(lines[42], "HeadPitch Qlty 1pass =  2.540 ******  ******  ******  ******  ******  ");
}

TEST_F(AdjustParamSim, OpenListsAFamily6Model)
{
    page.ListUp = ListUpBySeries;
    Select("IWL-7593CG");
    AdjustOpen(page, File("f6.prm", ParamImage({SerialRecord("WB4C123456"), TextRecord(400, "2.00", 6),
                                                TextRecord(10, "R10", 24), TextRecord(14, "R14", 24),
                                                {83, Be32(0x002A000C)}, {86, Be32(2)}, {1100, Be32(24)},
                                                {1127, {0xFE}}, {1130, Be32(48)}, {1124, {0xFE}},
                                                {1115, Be32(120)}, {19, Be32(0)}, {200, Be32(52000)}})));
    EXPECT_EQ(Texts(), std::vector<std::string>{Id(MSGBOX_LIST_UP_FIN)});
    EXPECT_TRUE(page.Listed);
    const std::vector<std::string>& lines = page.Memo.Lines();
    ASSERT_EQ(lines.size(), 109u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              (std::vector<std::string>{"Rear VR               =  12     GAIN =   L",
                                        "Edge VR               =  42     GAIN =   H", "Head Rank1            = R10",
                                        "Head Rank2            = R14"}));
    EXPECT_EQ(lines[5], "UniD 320 VSD1 H1 -#1- =    2   ????   ????   ????   ????   ????   ????   ????  -2");
    EXPECT_EQ(lines[41], "                        [1]    [2]  [Ofs1] [Ofs2]");
    EXPECT_EQ(lines[42], "BiD  320 VSD1    -#1- =    2   ****     -2  ");
    EXPECT_EQ(lines[61], "Ccw  320 VSD1 H1 -#1- =   10   ????   ????   ????   ????   ????   ????   ");
    EXPECT_EQ(lines[97], "Top Margin            = 25.00mm");
    EXPECT_EQ(lines[105], "Servo 320 Cw          = 0x0000  0x0000       0       0    52000");
    EXPECT_EQ(lines.back(), "Servo 460 Ccw         = 0x0000  0x0000       0       0       0");
}

TEST_F(AdjustParamSim, OpenListsAFamily1Model)
{
    page.ListUp = ListUpBySeries;
    Select("IWL-7565DG");
    AdjustOpen(page, File("f1.prm", ParamImage({SerialRecord("WV4C123456"), TextRecord(400, "1.03", 6),
                                                TextRecord(10, "R10", 24), TextRecord(14, "R14", 24),
                                                {83, Be32(0x002A000C)}, {86, Be32(2)}, {1100, Be32(288)},
                                                {1136, {0xFD}}, {1140, Be32(300)}, {19, Be32(0)},
                                                {631, Be32(1)}, {200, Be32(52000)}})));
    EXPECT_EQ(Texts(), std::vector<std::string>{Id(MSGBOX_LIST_UP_FIN)});
    EXPECT_TRUE(page.Listed);
    const std::vector<std::string>& lines = page.Memo.Lines();
    ASSERT_EQ(lines.size(), 93u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              (std::vector<std::string>{"Rear VR               =  12     GAIN =   L",
                                        "Edge VR               =  42     GAIN =   H", "Head Rank1            = R10",
                                        "Head Rank2            = R14"}));
    EXPECT_EQ(lines[5], "UniD 320 VSD1 H1 -#1- =   24   ????   ????   ????   ????   ????   ????   ????     -3");
    EXPECT_EQ(lines[53], "                        [1]    [2]  [Ofs1] [Ofs2]");
    EXPECT_EQ(lines[54], "BiD  320 VSD1    -#1- =   12   ****   ****   ****");
    EXPECT_EQ(lines[78], "Top Margin            = 25.00mm");
    EXPECT_EQ(lines[85], "Nozzle Offset         = Type B");
    EXPECT_EQ(lines[87], "Servo 320 Cw          = 0x0000  0x0000       0       0    52000");
    EXPECT_EQ(lines.back(), "Servo 460 Ccw         = 0x0000  0x0000       0       0       0");
}

TEST_F(AdjustParamSim, OpenListsFamily13And64Models)
{
    page.ListUp = ListUpBySeries;
    Select("KX-533");
    AdjustOpen(page, File("f13.prm", ParamImage({SerialRecord("JV5C123456"), TextRecord(400, "1.01", 6),
                                                 TextRecord(10, "R10", 39), {83, Be32(0x002A000C)}, {86, Be32(1)},
                                                 {1100, Be32(288)}, {1120, Be32(480)}, {19, Be32(0)}})));
    EXPECT_EQ(Texts(), std::vector<std::string>{Id(MSGBOX_LIST_UP_FIN)});
    EXPECT_TRUE(page.Listed);
    const std::vector<std::string>& f13 = page.Memo.Lines();
    ASSERT_EQ(f13.size(), 50u);
    EXPECT_EQ(std::vector<std::string>(f13.begin(), f13.begin() + 5),
              (std::vector<std::string>{"Rear VR               =  12     GAIN =   H",
                                        "Edge VR               =  42     GAIN =   L", "Head Rank             = R10",
                                        "                        [1]    [2]    [3]    [4]   ",
                                        "UniD 320 VSD1 A  -#1- =   24   "}));
    EXPECT_EQ(f13[28], "BiD  320 VSD1    -#1- =   20  ");
    EXPECT_EQ(f13[40], "Top Margin            = 25.00mm");
    EXPECT_EQ(f13.back(), "Servo 400 Ccw         = 0x0000  0x0000       0       0       0");

    prompt.Clear();
    Select("KX-8357DR");
    AdjustOpen(page, File("f64.prm", ParamImage({SerialRecord("VD3A123456"), TextRecord(10, "R10", 24),
                                                 {81, Be32(3)}, {40100, Be32(288)}, {52130, Be32(480)}})));
    EXPECT_EQ(Texts(), std::vector<std::string>{Id(MSGBOX_LIST_UP_FIN)});
    const std::vector<std::string>& f64 = page.Memo.Lines();
    ASSERT_EQ(f64.size(), 178u);
    EXPECT_EQ(f64[0], "Head1 Rank            = R10");
    EXPECT_EQ(f64[2], "UniD 320 VSD1 H1 -#1- =   24   ????   ????   ????   ????   ????   ????    -- ");
    EXPECT_EQ(f64[75], "BiD  320 VSD1    -#1- = ****   ****   ****     20   ");
    EXPECT_EQ(f64.back(), "Servo 240 Ccw         = 0x0000  0x0000       0       0       0");
}

TEST_F(AdjustParamSim, SaveWritesTheListOnce)
{
    page.ReceivedMode = false;
    page.Listed = true;
    page.SerialNumber = "1234";
    page.Info.FilePath = "/data/p.prm";
    page.Info.CreDate = "2024/03/05 09:07";
    page.Info.AppVer = "1.2.3.4 (WYK)";
    page.Info.ActTag = "unsupported";
    page.Info.Serial = "1234 (KX-5812)";
    page.Info.FpgaDigaVer = "0001 / 0002";
    page.Info.FirmVer = "1.14(Main)";
    page.Info.ColorType = "unset / unknown";
    page.Info.TotalPrint = "12.00 m2";
    page.Info.OpeTime = "unsupported";
    page.Memo.Add("PG Adjust             = 3");
    settings.ASPass = dir.Path().string();

    const std::string path = (dir / "out.txt").string();
    prompt.QueuePath(path);
    EXPECT_TRUE(AdjustSave(page));
    ASSERT_EQ(prompt.Dialogs().size(), 1u);
    EXPECT_EQ(prompt.Dialogs()[0].fileName, "ADJ_1234_20240305-0907.txt");
    EXPECT_EQ(prompt.Dialogs()[0].initialDir, dir.Path().string());
    const std::vector<uint8_t> bytes = Got("out.txt");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
              "\xEF\xBB\xBF"
              "*********************\r\n"
              "* Adjust Parameters *\r\n"
              "*********************\r\n"
              "\r\n"
              "<Information>\r\n"
              "File Path         : /data/p.prm\r\n"
              "Creation Date     : 2024/03/05 09:07\r\n"
              "Application Ver.  : 1.2.3.4 (WYK)\r\n"
              "WYK Action Tag    : unsupported\r\n"
              "Serial No.        : 1234 (KX-5812)\r\n"
              "FPGA / DIGA Ver.  : 0001 / 0002\r\n"
              "Firmware Ver.     : 1.14(Main)\r\n"
              "Ink Color / Type  : unset / unknown\r\n"
              "Total Print Area  : 12.00 m2\r\n"
              "Operation Time    : unsupported\r\n"
              "\r\n"
              "<Param List>\r\n"
              "PG Adjust             = 3\r\n");
    EXPECT_EQ(Texts(), std::vector<std::string>{Id(MSGBOX_ADPM_SAVE_FIN)});

    // No to the overwrite question writes nothing; a received list has no file-path line.
    settings.ASPass.clear();
    page.ReceivedMode = true;
    prompt.Clear();
    prompt.QueuePath(path);
    prompt.QueueAnswer(IDNO);
    EXPECT_FALSE(AdjustSave(page));
    EXPECT_EQ(Got("out.txt"), bytes);
    EXPECT_EQ(Texts(), std::vector<std::string>{Id(1227)});
    EXPECT_EQ(settings.ASPass, "");
    EXPECT_EQ(AdjustSaveText(page).find("File Path"), std::string::npos);
    EXPECT_NE(AdjustSaveText(page).find("Receive Date      : "), std::string::npos);

    // A folder that cannot be written: an error box, and the setting stays.
    prompt.Clear();
    prompt.QueuePath((dir / "no-such-folder" / "x.txt").string());
    EXPECT_FALSE(AdjustSave(page));
    EXPECT_EQ(Texts(), std::vector<std::string>{Id(MSGBOX_LIST_SAVE_NG)});
    EXPECT_EQ(settings.ASPass, "");
    EXPECT_EQ(AdjustSaveName("", TSystemTime{2024, 3, 2, 5, 9, 7, 0, 0}), "ADJ__20240305-0907.txt");
    EXPECT_EQ(AdjustSaveName("../a b", TSystemTime{2024, 3, 2, 5, 9, 7, 0, 0}), "ADJ_ab_20240305-0907.txt");
}

TEST_F(AdjustParamSim, OpenListsTheTwoHeadFamilies)
{
    page.ListUp = ListUpBySeries;
    Select("KX-7552HG");
    AdjustOpen(page, File("hg.prm", ParamImage({SerialRecord("VP4A000001"), {159, Be32(150)}})));
    EXPECT_EQ(Texts(), std::vector<std::string>{Id(MSGBOX_LIST_UP_FIN)});
    EXPECT_TRUE(page.Listed);
    EXPECT_EQ(page.Memo.Lines().size(), 77u + 2u);
    EXPECT_EQ(page.Memo.Lines()[2], "Maint. Unit Adjust    = +1.50mm");

    prompt.Clear();
    Select("KX-7552HK");
    AdjustOpen(page, File("hk.prm", ParamImage({SerialRecord("VN4A000001"), TextRecord(400, "1.01", 6),
                                                {83, Be32(0x00070005)}, {86, Be32(1)}})));
    EXPECT_EQ(Texts(), std::vector<std::string>{Id(MSGBOX_LIST_UP_FIN)});
    ASSERT_EQ(page.Memo.Lines().size(), 55u);
    EXPECT_EQ(page.Memo.Lines()[0], "Rear VR               =   5     GAIN =   H");
    EXPECT_EQ(page.Memo.Lines()[50], "                          gp      gi     glpf   scale     wc");
}

}  // namespace AdjustParamSimTest

// The log-analysis page's receive against the simulator, its open over files
// and its export.
#include "ListPageSimFixture.h"

#include "common/BigEndian.h"
#include "lang/FormatText.h"
#include "lang/MessageText.h"
#include "listup/loganalysis/LogAnalysisPageOps.h"
#include "mainform/FirmwareVersionText.h"
#include "mainform/LogAnalysisLayout.h"
#include "models/PrinterInfoRecord.h"
#include "pages/ParamFileOpen.h"
#include "report/PicsvData.h"
#include "report/RdiPackage.h"
#include "report/TolvLinkage.h"
#include "services/ServiceMessages.h"
#include "support/ErrorLogFiles.h"
#include "LogCardRecords.h"
#include "support/ReportFixture.h"
#include "UsageLogBytes.h"

namespace LogAnalysisSimTest {

std::vector<std::string> CardsOf(const TZUFIniFile& settings, const std::string& model)
{
    std::vector<std::string> names;
    for (int id : LogBrowseTargets(settings, model))
        names.push_back(GetMessageText(id));
    return names;
}

// The box of a KX-4712 set that holds no log: the model's four cards find no record.
std::string NoLogs()
{
    const std::string missing = Id(1484) + "\n\n";
    return Id(1452) + Id(1454) + missing + Id(1455) + missing + Id(1456) + missing + Id(1462) + missing + Id(1453);
}

class LogAnalysisSim : public ListPageSimFixture {
protected:
    LogAnalysisSim()
    {
        page.Clock = [] { return kNow; };
    }

    void RunReceive() override { LogAnalysisRecv(page, ctx); }

    TZUFParamData paramSet4;
    TLogAnalysisCore page{settings, paramSet2, paramSet4};
};

TEST_F(LogAnalysisSim, ReceiveListsTheCardsOfTheSelectedModel)
{
    Receive();
    EXPECT_EQ(Texts(), (std::vector<std::string>{Id(1201), NoLogs()}));
    ASSERT_FALSE(prompt.Boxes().empty());
    EXPECT_EQ(prompt.Boxes().back().caption, Id(136));
    EXPECT_TRUE(page.Listed);
    EXPECT_TRUE(page.ReceivedMode);
    EXPECT_EQ(page.SerialNo, "XQ7C123456");
    EXPECT_EQ(page.Info.Serial, "XQ7C123456 (KX-4712)");
    EXPECT_EQ(page.Info.ActTag, "unsupported");
    EXPECT_EQ(page.Info.FilePath, "-");
    const uint16_t series = TPrinterInfoRecord().GetSeriesCode("KX-4712");
    EXPECT_EQ(page.Info.FirmVer, GetFirmwareVersionText(series, "1.23", "0.45"));
    EXPECT_EQ(page.StampTime.minute, kNow.minute);
    EXPECT_EQ(page.BrowseTargets, CardsOf(settings, "KX-4712"));
    EXPECT_TRUE(page.LayoutModel.empty());  // a specific model keeps its layout
    EXPECT_EQ(host.open, 0);
}

TEST_F(LogAnalysisSim, ReceiveFailures)
{
    const TReceiveFailureCase cases[] = {
        {"param.prm refused", [this] { Refuse("param.prm"); }, {Id(1201), Id(MSGBOX_RFN_NONSPT_ERR)}},
        {"printer busy", [this] { Busy("param.prm", 10); }, {Id(1201), Id(MSGBOX_PACK_COMM_ERR)}},
    };
    for (const TReceiveFailureCase& c : cases) {
        ResetScript();
        PutPrinter();
        prompt.Clear();
        page.Listed = true;
        page.SerialNo = "OLD";
        c.arrange();
        Receive();
        EXPECT_EQ(Texts(), c.boxes) << c.what;
        EXPECT_FALSE(page.Listed) << c.what;
        EXPECT_EQ(page.SerialNo, "") << c.what;
        EXPECT_EQ(host.open, 0) << c.what;
    }
}

TEST_F(LogAnalysisSim, CancelAndAModelWithoutSerialRecordKeepThePage)
{
    Receive();
    ASSERT_TRUE(page.Listed);
    prompt.Clear();
    Receive(IDCANCEL);
    EXPECT_EQ(Texts(), std::vector<std::string>{Id(1201)});
    EXPECT_TRUE(page.Listed);
    EXPECT_EQ(page.SerialNo, "XQ7C123456");

    settings.CurrentModel.SerialRecordId = "0";
    prompt.Clear();
    LogAnalysisOpen(page, settings, File("p.prm", ParamImage({SerialRecord("XQ7C123456")})));
    EXPECT_EQ(Texts(), std::vector<std::string>{Id(MSGBOX_MACHINE_TYPE_LOST)});
    EXPECT_TRUE(page.Listed);
    EXPECT_EQ(settings.LAPrmPath, "");
}

TEST_F(LogAnalysisSim, ASerialTagNoModelHasIsRefused)
{
    ReceiveASerialNoModelHas();
    ASSERT_FALSE(Texts().empty());
    EXPECT_EQ(Texts().back(), Id(MSGBOX_UNSUPPORT_MACHINE_PRM));
    EXPECT_FALSE(page.Listed);
    EXPECT_EQ(host.open, 0);
}

TEST_F(LogAnalysisSim, WithUnknownSelectedTheListsTakeThePrintersLayout)
{
    Select("unknown");
    prompt.QueueAnswer(IDOK);   // start
    prompt.QueueAnswer(IDOK);   // the printer differs from the selected model: go on
    prompt.QueueAnswer(IDYES);  // the serial is checked against the printer's model: go on
    LogAnalysisRecv(page, ctx);
    EXPECT_TRUE(page.Listed) << ::testing::PrintToString(Texts());
    EXPECT_EQ(page.LayoutModel, "KX-4712");
    // The selector keeps the cards of "unknown"; only those are listed.
    EXPECT_EQ(page.BrowseTargets, CardsOf(settings, "unknown"));
}

TEST_F(LogAnalysisSim, OpenRefusalsAndFileKinds)
{
    const std::vector<uint8_t> prm = PrinterParamFile();
    const TOpenCase cases[] = {
        {"upper-case extension", File("DATA.PRM", prm), {Id(MSGBOX_NOT_SUPPORT_FILE)}, false},
        {"no extension", File("data", prm), {Id(MSGBOX_NOT_SUPPORT_FILE)}, false},
        {"missing file", (dir / "none.prm").string(), {"Cannot open file \"" + (dir / "none.prm").string() + "\"."},
         false},
        {"a report the reader refuses", File("x.csv", {'n', 'o'}), {Id(MSGBOX_LGAL_FILEOPEN_CSVFILE_NG)}, false},
        {"an empty scrambled report", File("x.pie", {}), {Id(MSGBOX_LGAL_FILEOPEN_PIEFILE_NG)}, false},
        {"a truncated package", File("x.rdi", {1, 2, 3}), {Id(MSGBOX_LGAL_FILEOPEN_RDIFILE_NG)}, false},
        {"no serial record", File("n.prm", ParamImage({TextRecord(400, "1.14", 6)})),
         {Id(MSGBOX_SERIAL_NO_NOT_FOUND)}, false},
        {"another model's file", File("o.prm", ParamImage({SerialRecord("QU2A000001")})),
         {Id(MSGBOX_LGAL_FILEOPEN_FILEMDL_DIF)}, false},
        {"parameter file", File("p.prm", prm), {NoLogs()}, true},
    };
    for (const TOpenCase& c : cases) {
        prompt.Clear();
        paramSet2.Image = {0xAB};
        LogAnalysisOpen(page, settings, c.path);
        EXPECT_EQ(Texts(), c.boxes) << c.what;
        EXPECT_EQ(page.Listed, c.listed) << c.what;
        EXPECT_FALSE(page.ReceivedMode) << c.what;
        EXPECT_EQ(settings.LAPrmPath, dir.Path().string()) << c.what;
        if (c.boxes.size() == 1 && (c.boxes[0] == Id(MSGBOX_NOT_SUPPORT_FILE) || c.boxes[0][0] == 'C')) {
            EXPECT_EQ(paramSet2.Image, std::vector<uint8_t>{0xAB}) << c.what;  // set 2 untouched
        }
        EXPECT_EQ(prompt.Boxes().back().caption, Id(136)) << c.what;
    }
    // Record 293 is shown over record 401; a parameter file has no creation date, creator or tag.
    const uint16_t series = TPrinterInfoRecord().GetSeriesCode("KX-4712");
    EXPECT_EQ(page.Info.FirmVer, GetFirmwareVersionText(series, "1.14", "2.10"));
    EXPECT_EQ(page.Info.CreDate, "unsupported");
    EXPECT_EQ(page.Info.AppVer, "unsupported");
    EXPECT_EQ(page.Info.ActTag, "unsupported");
    EXPECT_EQ(page.Info.FilePath, (dir / "p.prm").string());
    EXPECT_EQ(page.SerialNo, "XQ7C123456");

    // Another model's file refused: the selector already offers that model's cards.
    prompt.Clear();
    LogAnalysisOpen(page, settings, (dir / "o.prm").string());
    EXPECT_EQ(page.BrowseTargets, CardsOf(settings, "KX-5812"));
    // With the model "unknown" selected it lists, in that model's layout.
    Select("unknown");
    prompt.Clear();
    LogAnalysisOpen(page, settings, (dir / "o.prm").string());
    EXPECT_TRUE(page.Listed);
    EXPECT_EQ(page.LayoutModel, "KX-5812");
    EXPECT_EQ(page.SerialNo, "QU2A000001");
}

TEST_F(LogAnalysisSim, AReportsTemporaryImageGoesToSetFour)
{
    TZUFParamData current = SerialOnlySet();
    TZUFParamData temporary;
    temporary.Image = ParamImage({SerialRecord("XQ7C123456"), TextRecord(77, "tmp", 4)});
    temporary.Records = {SerialRecord("XQ7C123456"), TextRecord(77, "tmp", 4)};
    TFixedReportHost reportHost;
    TTolvLinkage writer(&reportHost);
    // Only the head-rank registration's reports carry the temporary records.
    const auto report = [&](const TZUFParamData* temp) {
        std::string text;
        EXPECT_TRUE(writer.BuildReportText(text, "2024/01/05 09:30:07", temp ? "WYK_AC_017" : "WYK_AC_006", &current,
                                           temp, SampleRecord(), {0x31, 0x28, 0x00, 0x01}));
        return std::vector<uint8_t>(text.begin(), text.end());
    };
    paramSet4.Image = {0xCD};
    LogAnalysisOpen(page, settings, File("plain.csv", report(nullptr)));
    EXPECT_TRUE(page.Listed);
    EXPECT_EQ(paramSet4.Image, std::vector<uint8_t>{0xCD});  // no temporary image: set 4 untouched

    const std::vector<uint8_t> pie = PieFile(report(&temporary));
    prompt.Clear();
    LogAnalysisOpen(page, settings, File("temp.pie", pie));
    EXPECT_EQ(Texts(), std::vector<std::string>{NoLogs()});
    EXPECT_NE(paramSet4.Image, std::vector<uint8_t>{0xCD});
    EXPECT_TRUE(std::any_of(paramSet4.Records.begin(), paramSet4.Records.end(),
                            [](const TParamRecord& r) { return r.ID == 77; }));
    EXPECT_FALSE(std::any_of(paramSet2.Records.begin(), paramSet2.Records.end(),
                             [](const TParamRecord& r) { return r.ID == 77; }));
    EXPECT_EQ(page.Info.CreDate.substr(page.Info.CreDate.size() - 6), " 09:30");
}

TEST_F(LogAnalysisSim, APackageNamesItsCreatorAndDate)
{
    TZUFParamData current = SerialOnlySet();
    TFixedReportHost reportHost;
    TTolvLinkage writer(&reportHost);
    std::string text;
    ASSERT_TRUE(writer.BuildReportText(text, "", "WYK_AC_008", &current, nullptr, SampleRecord(), {0x31, 0x28, 0x00, 0x01}));
    TRdiPackageContent content;
    content.Year = 2024;
    content.Month = 3;
    content.Day = 5;
    content.Hour = 9;
    content.Minute = 7;
    content.Second = 42;
    content.ToolVersion = "6071";
    content.SerialNo = "XQ7C123456";
    content.MainFwVersion = "1.23";
    content.HcntFwVersion = "0.45";
    content.Report.assign(text.begin(), text.end());
    LogAnalysisOpen(page, settings,
                    File("r.rdi", AssembleRdiPackage(content, [n = uint8_t{0}]() mutable { return n++; })));
    EXPECT_TRUE(page.Listed) << ::testing::PrintToString(Texts());
    EXPECT_EQ(page.Info.AppVer, "6071 (WYK)");
    EXPECT_EQ(page.Info.CreDate, "2024/03/05 09:07");
    EXPECT_EQ(page.Info.ActTag.find(" / v"), std::string::npos);  // no install version for this tag
    EXPECT_EQ(page.Info.ActTag.substr(page.Info.ActTag.size() - 13), " <engineer01>");
}

TEST_F(LogAnalysisSim, AParameterFileWithTheUsageLogsListsTheDayTable)
{
    Select("IWL-7593HG");
    const TParamRecordList records = {
        SerialRecord("YR4A000001"),
        {10700, PowerRecord({24, 3, 10, 1, 0}, {1, 3})},
        {10701, MaintenanceRecord(24, 1, {{3, 9, 2, 3}, {3, 9, 4, 5}})},
        {10702, HeadTempRecord({24, 3, 10, 0, 0}, {0})},
        {806, CountRecord({24, 3, 11, 0, 0}, {7})},
        {990, CountRecord({24, 3, 9, 0, 0}, {1})},
        {808, CountRecord({24, 3, 10, 0, 0}, {2})},
    };
    LogAnalysisOpen(page, settings, File("usage.prm", ParamImage(records)));
    ASSERT_TRUE(page.Listed) << ::testing::PrintToString(Texts());
    ASSERT_TRUE(page.Offers(PUS));
    ASSERT_FALSE(Texts().empty());
    EXPECT_EQ(Texts().back().find(Id(1457)), std::string::npos);  // the usage card listed
    std::vector<std::vector<std::string>> rows;
    for (const TLogCardRow& row : page.Lists[PUS].Rows) {
        rows.push_back({row.Caption});
        rows.back().insert(rows.back().end(), row.SubItems.begin(), row.SubItems.end());
    }
    const std::vector<std::vector<std::string>> expected = {
        {"1", "1", "2024/03/09", Id(337), Id(341), "30" + Id(342), "", "1" + Id(343), "", "", ""},
        {"2", "", "2024/03/09", "", Id(341), "50" + Id(342), "", "", "", "", ""},
        {"3", "2", "2024/03/10", Id(339), "", "", "", "", "2" + Id(344), Id(340), "-"},
        {"4", "3", "2024/03/11", "", "", "", "7" + Id(343), "", "", "", ""},
    };
    EXPECT_EQ(rows, expected);
}

// The head, ink-expiration and print logs of an IWL-7593HG (ten 128-byte head
// records): one entry each, the head entry numbered number.
TParamRecordList HeadInkPrintLogs(uint8_t number)
{
    TParamRecordList records;
    for (uint16_t i = 0; i < 10; ++i) {
        std::vector<uint8_t> head(128, 0xFF);
        head[1] = 0;
        if (i == 0) {
            std::fill(head.begin(), head.end(), uint8_t{0});
            head[1] = number;
            const uint8_t date[] = {0x07, 0xE8, 3, 7, 9, 5};
            std::copy(std::begin(date), std::end(date), head.begin() + 46);
        }
        records.push_back({static_cast<uint16_t>(700 + i), head});
    }
    std::vector<uint8_t> expired(48, 0);
    WriteBe32(expired.data(), (24u << 24) | (3u << 20) | (8u << 14) | (10u << 8) | 30u);
    records.push_back({850, expired});
    for (uint16_t p = 0; p < 10; ++p) {
        std::vector<uint8_t> job(144, 0);
        WriteBe32(job.data(), p == 0 ? 42 : 0xFFFFFFFF);
        const uint8_t start[] = {0x07, 0xE8, 3, 9, 1, 2, 3};
        std::copy(std::begin(start), std::end(start), job.begin() + 36);
        records.push_back({static_cast<uint16_t>(470 + p), job});
    }
    return records;
}

TEST_F(LogAnalysisSim, AParameterFileWithTheHeadInkAndPrintLogsListsThem)
{
    Select("IWL-7593HG");
    TParamRecordList records = HeadInkPrintLogs(3);
    records.insert(records.begin(), SerialRecord("YR4A000001"));
    LogAnalysisOpen(page, settings, File("logs.prm", ParamImage(records)));
    ASSERT_TRUE(page.Listed) << ::testing::PrintToString(Texts());
    ASSERT_TRUE(page.Offers(HDR) && page.Offers(IED) && page.Offers(PRT));
    ASSERT_FALSE(Texts().empty());
    for (int title : {1462, 1466, 1467})
        EXPECT_EQ(Texts().back().find(Id(title)), std::string::npos) << title;
    EXPECT_EQ(page.Lists[HDR].Cell(0, 3), "3");
    EXPECT_EQ(page.Lists[HDR].Cell(0, 4), "2024/03/07 09:05");
    EXPECT_EQ(page.Lists[IED].Cell(0, 2), "2024/03/08 10:30");
    EXPECT_EQ(page.Lists[PRT].Cell(0, 4), "2024/03/09 01:02:03");
    EXPECT_EQ(page.CountLabels["LA_HrlCntLabel"], "1" + Id(311));
    EXPECT_EQ(page.CountLabels["LA_IedCntLabel"], "1" + Id(318));
    EXPECT_EQ(page.CountLabels["LA_PrtCntLabel"], "1" + Id(317));
}

TEST_F(LogAnalysisSim, TheHeadCardOfAReportWithATemporaryImageReadsIt)
{
    TZUFParamData current, temporary;
    current.Records = HeadInkPrintLogs(5);
    current.Records.insert(current.Records.begin(), SerialRecord("XQ7C123456"));
    current.Image = ParamImage(current.Records, 8192);
    temporary.Records = HeadInkPrintLogs(9);
    temporary.Records.insert(temporary.Records.begin(), SerialRecord("XQ7C123456"));
    temporary.Image = ParamImage(temporary.Records, 8192);
    TFixedReportHost reportHost;
    TTolvLinkage writer(&reportHost);
    std::string text;
    ASSERT_TRUE(writer.BuildReportText(text, "2024/01/05 09:30:07", "WYK_AC_017", &current, &temporary,
                                      SampleRecord(), {0x31, 0x28, 0x00, 0x01}));
    const std::vector<uint8_t> pie = PieFile(Bytes(text));
    LogAnalysisOpen(page, settings, File("temp.pie", pie));
    ASSERT_TRUE(page.Listed) << ::testing::PrintToString(Texts());
    // The head card lists the temporary image (set 4), each record present a
    // row, where the KX-4712's own five records would give one row of entry 5.
    ASSERT_EQ(page.Lists[HDR].Rows.size(), 10u);
    EXPECT_EQ(page.Lists[HDR].Cell(0, 3), "9");
    EXPECT_EQ(page.Lists[HDR].Cell(1, 3), "0");
}

// Parameter files with the option, waste-tank, soak cleaning and board
// replacement logs list the cards their models offer: the IWL-272HY the
// option, soak cleaning and board cards, the IWL-6974HY the waste-tank card.
TEST_F(LogAnalysisSim, FilesWithTheOptionTankSoakAndBoardLogsListThem)
{
    TLogBytes option = UnsetOptionRecord();
    SetOptionEntry(option, 0, OptionEntry(24, 1, 5, 9, 7, 2, {120, 0x80, 50, 250, 0}));
    TLogBytes soak = UnsetSoakCleaningRecord(24, 1);
    SetSoakCleaningSlot(soak, 0, 12, 20, 2, 30);
    SetSoakCleaningSlot(soak, 1, 1, 3, 1, 45);
    const auto open = [&](const std::string& serial) {
        TParamRecordList records = {SerialRecord(serial), {840, option},
                                    {733, {23, 6, 1, 22, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, {773, soak},
                                    {60001, BoardReplacementRecord(1, 2024, 2, 29, 10, 30, 2)}};
        for (uint16_t id = 60002; id <= 60005; ++id)
            records.push_back({id, TLogBytes(52, 0)});
        prompt.Clear();
        LogAnalysisOpen(page, settings, File(serial + ".prm", ParamImage(records)));
        ASSERT_TRUE(page.Listed) << ::testing::PrintToString(Texts());
        ASSERT_FALSE(prompt.Boxes().empty());
        for (int title : {1461, 1463, 1464, 1465})
            EXPECT_EQ(prompt.Boxes().back().text.find(Id(title)), std::string::npos) << prompt.Boxes().back().text;
    };
    const auto cells = [this](LogCard card) {
        std::vector<std::vector<std::string>> rows;
        for (const TLogCardRow& row : page.Lists[card].Rows)
            rows.push_back(row.SubItems);
        return rows;
    };
    using TRows = std::vector<std::vector<std::string>>;
    Select("unknown");
    open("WO9C123456");
    EXPECT_EQ(cells(OPT), (TRows{{"1", "2024/01/05 09:07", Id(356), "120cm x 50m", "Fast", Id(357)}}));
    EXPECT_EQ(page.CountLabels.at("LA_OplCntLabel"), "1" + Id(310));
    EXPECT_EQ(cells(SKC), (TRows{{"1", "2023/12/20", FormatText(GetMessageText(345), {2}), "30" + Id(346)},
                                 {"2", "2024/01/03", FormatText(GetMessageText(345), {1}), "45" + Id(346)}}));
    EXPECT_EQ(page.CountLabels.at("LA_SkcCntLabel"), "2" + Id(316));
    ASSERT_EQ(cells(MBR).size(), 1u);
    EXPECT_EQ(cells(MBR)[0][1], "2024/02/29 10:30");
    EXPECT_EQ(cells(MBR)[0][2], Id(383));
    EXPECT_EQ(page.CountLabels.at("LA_MrlCntLabel"), "1" + Id(317));
    EXPECT_TRUE(cells(WTF).empty());

    open("YE7C123456");
    EXPECT_EQ(cells(WTF), (TRows{{"2", "2022/02/03"}, {"1", "2023/06/01"}}));
    EXPECT_EQ(page.CountLabels.at("LA_WtfCntLabel"), "2" + Id(315));
    EXPECT_TRUE(cells(OPT).empty());
}

}  // namespace LogAnalysisSimTest

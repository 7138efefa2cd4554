// The log-analysis page through the main window against the simulated
// printer: the tool bar's receive fills the panel, the card selector and the
// tab mark and offers the save; the open button's file lists; the save
// writes the chosen format.
#include "support/SimMainWindow.h"

#include "listup/loganalysis/LogAnalysisPageOps.h"
#include "pages/LogAnalysisTabPage.h"
#include "LogCardRecords.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTreeView>

namespace LogAnalysisPageTest {

// A parameter set of the printer with the serial number and the logs of the
// firmware-update, ink-switching, smart-chip serial, obstacle, recovery,
// ink-type and head-replacement cards.
TParamRecordList LogFileRecords(const std::string& serial)
{
    // Entry 0 of 20 is written and the rest stay unset. The bytes 07 E8 02 1D 08 09 0A read as
    // 2024/02/29 08:09:10, and the digits 1234 and 0567 come back as 1.234 and 0.567 in the
    // firmware-update list further down.
    TLogBytes fwVup = UnsetFwVupRecord(20);
    SetFwVupEntry(fwVup, 20, 0, "123405671000", {0x07, 0xE8, 0x02, 0x1D, 0x08, 0x09, 0x0A, 0x00});
    TParamRecordList records = {SerialRecord(serial), {480, fwVup}};
    // The braces set how many rows a log yields: two from {1, 2}, three from {1, 2, 3}. The five
    // numbers before the last argument's end are a date and time, so 24, 3, 1, 7, 0 starts the
    // first log at 2024/03/01 07:00; each further row is one day later.
    for (const TParamRecordList& log : {SwitchLog(740, {1, 2}, 2, 0x95, 24, 3, 1, 7, 0),
                                        SwitchLog(790, {1, 2, 3}, 7, 20, 24, 3, 2, 7, 5)})
        records.insert(records.end(), log.begin(), log.end());
    // A big-endian number fills the first four bytes: 00 00 30 39 is 12345. The remaining 396
    // bytes stay 0xFF and yield no rows, so the card lists a single serial.
    TLogBytes serials(400, 0xFF);
    serials[0] = serials[1] = 0;
    serials[2] = 0x30;
    serials[3] = 0x39;
    records.push_back({10520, serials});
    TLogBytes obstacles = FreeObstacleRecord(1);
    // The first five bytes are year since 2000, month, day, hour and minute: 18 0C 1F 17 3B gives
    // 2024/12/31 23:59. The second slot gives 2025/01/02 03:04 in the same way.
    SetObstacleSlot(obstacles, 0, {0x18, 0x0C, 0x1F, 0x17, 0x3B, 0x0F, 0x5B, 0x00});
    SetObstacleSlot(obstacles, 1, {0x19, 0x01, 0x02, 0x03, 0x04, 0x0F, 0x50, 0x00});
    records.push_back({805, obstacles});
    // Eight records, 820 to 827, become the eight slots of the recovery card. Each has entry 0
    // written and its other entries unset, which the blank cells checked later depend on.
    for (uint16_t id = 820; id <= 827; ++id) {
        TLogBytes recovery = UnsetRecoveryRecord();
        SetRecoveryEntry(recovery, 0, RecoveryPart(2023, 4, 1, 9, 0, 3, 1), RecoveryPart(2023, 4, 1, 9, 30, 0, 0));
        records.push_back({id, recovery});
    }
    // Five head records of the new format, the first one written.
    for (uint16_t id = 700; id < 705; ++id) {
        TLogBytes head(128, 0xFF);
        head[1] = id == 700 ? 1 : 0;
        // The end of the range is exclusive, so bytes 2 to 11 become zero and everything from byte
        // 12 on stays 0xFF.
        if (id == 700)
            std::fill(head.begin() + 2, head.begin() + 12, uint8_t{0});
        records.push_back({id, head});
    }
    return records;
}

// Main window for model KX-4712 with the log page already in front. The parameter image is put in
// place before the page is shown, and so before a test can click receive.
struct TLogWindow : TSimMainWindow {
    TLogWindow() : TSimMainWindow("KX-4712")
    {
        Put("OrvikModuleId", Be32(0x10001002));
        Put("inst.iq", InstIq("1.23", "0.45"));
        Put("param.prm", ParamImage(LogFileRecords("XQ7C123456")));
        ShowPage();
    }
    // Selects the outer tab first, then the log page inside it. It is separate from the
    // constructor so that a test can bring the page up again after changing the model.
    void ShowPage()
    {
        form->findChild<QTabWidget*>("PageControl1")->setCurrentWidget(form->findChild<QWidget*>("TabSheet_PRM"));
        form->findChild<QTabWidget*>("PR_PageControl")->setCurrentWidget(Sheet());
    }
    QWidget* Sheet() const { return form->findChild<QWidget*>("TabSheet_LGA"); }
    // Searches below the log page alone, so a widget elsewhere in the form is not found. The
    // result is null when no child has both this name and this type.
    template <typename T>
    T* Find(const char* name) const { return Sheet()->findChild<T*>(name); }
    // The label must exist, since the result of Find is used without a check.
    std::string Label(const char* name) const { return Find<QLabel>(name)->text().toStdString(); }
};

TEST(LogAnalysisPage, ReceiveThroughTheToolBarThenSave)
{
    TLogWindow f;
    auto* save = f.Find<QAbstractButton>("LA_SaveButton");
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->isEnabled());
    // click() runs the handler before it returns, so answers, paths and filters have to be queued
    // before the click that uses them.
    f.prompt.QueueAnswer(IDOK);
    auto* recv = f.Find<QAbstractButton>("LA_RecvButton");
    ASSERT_TRUE(recv && recv->isEnabled());
    recv->click();
    EXPECT_EQ(f.LastBox(), "#1451");
    EXPECT_EQ(f.Label("LA_SerialLabel"), "XQ7C123456 (KX-4712)");
    EXPECT_EQ(f.Label("LA_ActTagLabel"), "unsupported");
    EXPECT_EQ(f.Label("LA_T_CreDateLabel"), "Receive Date");
    EXPECT_TRUE(save->isEnabled());
    EXPECT_GT(f.Find<QComboBox>("LT_BrowseTgtComboBox")->count(), 0);

    const std::filesystem::path out = f.dir / "log.csv";
    f.prompt.Clear();
    f.prompt.QueuePath(out.string());
    // Filter 2 picks the CSV format, as the comma-separated line checked below shows.
    f.prompt.QueueFilter(2);
    save->click();
    EXPECT_EQ(f.LastBox(), "#1270");
    const std::vector<uint8_t> bytes = ReadBytes(out);
    const std::string text(bytes.begin(), bytes.end());
    // rfind with position 0 tests the start of the text and nothing further. The file must begin
    // with the UTF-8 byte order mark. A hex escape takes in every hex digit that follows it, and
    // the L of "Log" ends this one; a heading starting with A to F would need a split literal.
    EXPECT_EQ(text.rfind("\xEF\xBB\xBFLog Analysis\n\n", 0), 0u);
    EXPECT_NE(text.find("Serial No.,XQ7C123456 (KX-4712)\n"), std::string::npos);

    // Clear (confirmed) empties the page and takes the save away.
    f.prompt.QueueAnswer(IDOK);
    f.Find<QAbstractButton>("LA_ClearButton")->click();
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(f.Label("LA_SerialLabel"), "");
}

TEST(LogAnalysisPage, OpenedFileShowsItsPath)
{
    TLogWindow f;
    const std::filesystem::path file = f.dir / "saved.prm";
    WriteBytes(file, ParamImage(LogFileRecords("XQ7C123456")));
    // No answer is queued here, unlike for receive: opening asks for a path.
    f.prompt.QueuePath(file.string());
    f.Find<QAbstractButton>("LA_OpenButton")->click();
    EXPECT_EQ(f.LastBox(), "#1451");
    EXPECT_EQ(f.Label("LA_FilePathLabel"), file.string());
    // The same label reads "Receive Date" after a receive, so the caption follows the source of
    // the data.
    EXPECT_EQ(f.Label("LA_T_CreDateLabel"), "Creation Date");
    EXPECT_EQ(f.Label("LA_CreDateLabel"), "unsupported");
    EXPECT_TRUE(f.Find<QAbstractButton>("LA_SaveButton")->isEnabled());
}

TEST(LogAnalysisPage, ExportAndSortLabelsCarryTheListsCaptions)
{
    TLogWindow f;
    f.prompt.QueueAnswer(IDOK);
    f.Find<QAbstractButton>("LA_RecvButton")->click();
    ASSERT_EQ(f.LastBox(), "#1451");
    auto* page = f.Sheet()->findChild<TLogAnalysisTabPage*>();
    ASSERT_NE(page, nullptr);
    TLogAnalysisCore& core = page->Core();
    // This model offers neither card; the selector offers both here.
    core.BrowseTargets = {"#137", "#141", "#146"};

    // The captions came from the language file when the window set its texts.
    struct TCase {
        TLogExportFormat format;
        const char* part;
    };
    // The text format heads the columns with letters and explains them in a legend, which takes
    // two cases. CSV writes the captions straight into its header line, which ends in a comma.
    const TCase cases[] = {
        {LOG_EXPORT_TEXT, " No. | (A) | (B) | (C) | (D) | (E)\n"},
        {LOG_EXPORT_TEXT, "(A)#0Detected (RTC)\n(B)#0Cause\n(C)#0Media thickness\n(D)#0Correction\n"
                          "(E)#0Head height check\n"},
        {LOG_EXPORT_CSV, "No.,Detected (RTC),Cause,Media thickness,Correction,Head height check,\n"},
    };
    for (const TCase& c : cases) {
        const std::string text = LogAnalysisSaveText(core, c.format);
        EXPECT_NE(text.find(c.part), std::string::npos) << c.part << "\nin\n" << text;
    }

    // The sort labels name the sorted column: the waste-tank builder's sort, and a click.
    core.SortWasteTankByDate();
    // The sort was made on the core and not through the page, so the labels are refreshed before
    // one is read.
    page->ShowState();
    EXPECT_EQ(f.Label("LA_WtfStatusBarLabel"), "Date (RTC)#118");
    // Emits the header's signal as a click would. Section 3 is the cause because column 0 comes
    // before the number and the detection date.
    f.Find<QTreeView>("LA_ObdListView")->header()->sectionClicked(3);
    EXPECT_EQ(f.Label("LA_ObdStatusBarLabel"), "Cause#118");
}
// Files with the six logs opened on the page: no model offers all six cards,
// so an IWL-7593Q file lists five and a KX-7533NK file the obstacle card.
TEST(LogAnalysisPage, FilesWithLogsListTheirCards)
{
    TLogWindow f;
    f.form->SelectModel("unknown");  // the file names its model
    f.ShowPage();
    // Both files opened here carry the same records and differ in the serial, so different lists
    // come from the model the serial leads to. The last box must name none of the six numbers.
    const auto open = [&f](const std::string& serial) {
        const std::filesystem::path file = f.dir / (serial + ".prm");
        WriteBytes(file, ParamImage(LogFileRecords(serial)));
        f.prompt.QueuePath(file.string());
        f.Find<QAbstractButton>("LA_OpenButton")->click();
        for (int title : {1454, 1455, 1456, 1458, 1459, 1460})
            EXPECT_EQ(f.LastBox().find("#" + std::to_string(title)), std::string::npos) << f.LastBox();
    };
    open("YJ4C123456");
    // Reads the model's display text and skips column 0. The model is fetched on each call, so the
    // result is current after a second file is opened.
    const auto shown = [&f](const char* list) {
        std::vector<std::vector<std::string>> rows;
        QAbstractItemModel* m = f.Find<QTreeView>(list)->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            rows.emplace_back();
            for (int c = 1; c < m->columnCount(); ++c)
                rows.back().push_back(m->index(r, c).data().toString().toStdString());
        }
        return rows;
    };
    using TRows = std::vector<std::vector<std::string>>;
    EXPECT_EQ(shown("LA_FvlListView"), (TRows{{"1", "2024/02/29 08:09:10", "1.234", "0.567", ""}}));
    EXPECT_EQ(f.Label("LA_FvlCntLabel"), "1#300");
    // The columns widen to their cells.
    auto* fvl = f.Find<QTreeView>("LA_FvlListView");
    // Measured with the view's own font, so the check holds whatever font the machine uses.
    EXPECT_GE(fvl->columnWidth(2), fvl->fontMetrics().horizontalAdvance("2024/02/29 08:09:10"));
    EXPECT_EQ(shown("LA_IclListView"), (TRows{{"1", "2024/03/01 07:00", "Pigment", "#321#323", "*#329", "#332", "#334"},
                                              {"2", "2024/03/02 07:00", "Pigment", "#321#323", "*#329", "#332", "#334"}}));
    EXPECT_EQ(shown("LA_UcsListView"), (TRows{{"1", "12345"}}));
    EXPECT_EQ(f.Label("LA_UcsCntLabel"), "1#302");
    // The file does hold two obstacle entries; this model does not offer the card, so they are not
    // listed.
    EXPECT_TRUE(shown("LA_ObdListView").empty());
    EXPECT_EQ(shown("LA_IklListView"), (TRows{{"1", "2024/03/02 07:05", "KX-ZORE7", "KX-BQL"},
                                              {"2", "2024/03/03 07:05", "KX-ZORE7", "KX-BQL"},
                                              {"3", "2024/03/04 07:05", "KX-ZORE7", "KX-BQL"}}));
    EXPECT_EQ(f.Label("LA_IklCntLabel"), "3#309");

    // The recovery card: three rows a slot, the groups shaded in turn.
    auto* rcv = f.Find<QTreeView>("LA_RcvListView");
    ASSERT_EQ(rcv->model()->rowCount(), 24);
    EXPECT_EQ(rcv->model()->headerData(1, Qt::Horizontal).toString(), "#194");
    // Row 3 is the first row of slot 2, as each slot takes three rows. Row 4 belongs to the same
    // slot, but its entry is unset, so it shows just the slot number.
    EXPECT_EQ(shown("LA_RcvListView")[3], (std::vector<std::string>{"2", "1", "3", "2023/04/01 09:00", "2023/04/01 09:30"}));
    EXPECT_EQ(shown("LA_RcvListView")[4], (std::vector<std::string>{"2", "", "", "", ""}));
    for (int row = 0; row < 24; ++row) {
        const QVariant back = rcv->model()->index(row, 2).data(Qt::BackgroundRole);
        // Integer division groups the rows: 0 to 2 give 0 and stay plain, 3 to 5 give 1 and are
        // shaded. Comparing both sides as booleans also fails a plain row that has the grey.
        EXPECT_EQ(back.isValid() && back.value<QColor>() == QColor(0xE6, 0xE6, 0xE6), (row / 3) % 2 == 1) << row;
    }

    open("WY4C123456");
    EXPECT_EQ(shown("LA_ObdListView"), (TRows{{"1", "2024/12/31 23:59", "#350", "1.5mm", "0.5mm", "ON"},
                                              {"2", "2025/01/02 03:04", "#347", "", "", ""}}));
    EXPECT_EQ(f.Label("LA_OdlCntLabel"), "2#308");
    // Four non-zero places in the layout, at three rows a slot, make 12.
    EXPECT_EQ(rcv->model()->rowCount(), 12);  // layout "123400000000"

    // The export holds the obstacle rows.
    const std::filesystem::path out = f.dir / "logs.csv";
    f.prompt.QueuePath(out.string());
    f.prompt.QueueFilter(2);
    f.Find<QAbstractButton>("LA_SaveButton")->click();
    EXPECT_EQ(f.LastBox(), "#1270");
    // Empty cells keep their commas, so the second row ends in three of them. Unlike the header
    // line, a full row has no comma after its last cell.
    EXPECT_NE(ReadText(out).find("1,2024/12/31 23:59,#350,1.5mm,0.5mm,ON\n2,2025/01/02 03:04,#347,,,\n"),
              std::string::npos);
}
}  // namespace LogAnalysisPageTest

/*
 * Exercises the waveform editor page from its buttons, menus and combo boxes down to the files it
 * writes and the printer calls it makes. Images built in memory reach the page through a temporary
 * file or the fake printer, and the tests then read back the table, the chart series, the prompts
 * and the stored bytes. The page and its two hosts share one fake printer, so transfers, buffers
 * and process nesting are observed in one place. Prompt answers must be queued before the click
 * that needs them, because a click runs its whole handler before it returns.
 */
#include "support/GuiTestApp.h"

#include "app/pages/FakeParamHost.h"
#include "common/BigEndian.h"
#include "common/FileBytes.h"
#include "pages/DischargeWaveFormEditTabPage.h"
#include "pages/WavePageHost.h"
#include "support/MessageIds.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "wave/WaveTexts.h"

#include <QAction>
#include <QChartView>
#include <QComboBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <filesystem>

namespace DischargeWaveFormEditTabPageTest {

// Holds a reference to the printer owned by the parameter host, so the page sees the same fake
// through either host. Marks keeps each call in order, which lets a test comparing it with a
// single true also rule out extra calls.
class TFakeWaveHost final : public TWavePageHost {
public:
    explicit TFakeWaveHost(TFakePrinterAccess& printer) : printer_(printer) {}
    TPrinterAccess& Printer() override { return printer_; }
    void MarkWavePage(bool hasData) override { Marks.push_back(hasData); }
    std::vector<bool> Marks;

private:
    TFakePrinterAccess& printer_;
};

// The image of a waveform of head 2, nozzle B and the flushing type, with
// three states whose times are 1.00, 2.50 and 4.00 us.
std::vector<uint8_t> WaveImage(uint16_t stateCount = 3, uint16_t waveType = 6)
{
    // A 32-byte header is followed by 32 bytes for each state, so three states take 128 bytes. The
    // header words at 0, 2 and 4 are the selector indexes for head, nozzle and wave type, the
    // state count is at 16, and the SP data starts at 20.
    std::vector<uint8_t> b(32 + 32 * size_t(stateCount), 0);
    WriteBe16(&b[0], 1);
    WriteBe16(&b[2], 1);
    WriteBe16(&b[4], waveType);
    WriteBe32(&b[8], 1);
    WriteBe16(&b[16], stateCount);
    b[20] = 0x1A;
    b[21] = 0x2B;
    // Times and voltages are stored in hundredths: 250 shows as 2.50 and 2050 as 20.50. States
    // past the third stay zero.
    const uint32_t times[] = {100, 250, 400};
    const uint32_t volts[] = {1000, 2050, 0};
    for (size_t k = 0; k < stateCount && k < 3; ++k) {
        uint8_t* s = &b[32 + 32 * k];
        // Only the second state has its lowest flag bit set, which gives the LAT chart one step up
        // and one step down to check.
        WriteBe32(s, k == 1 ? 1 : 0);
        WriteBe32(s + 16, times[k]);
        WriteBe32(s + 20, volts[k]);
    }
    return b;
}

struct TPage {
    TPage(const std::string& model = "KX-5812") : wave(host.printer), sheet(new QWidget)
    {
        // The model name is set before the page is built and reset, because the reset takes the
        // number of states from the model.
        host.IniFile().CurrentModelName = model;
        page = std::make_unique<TDischargeWaveFormEditTabPage>(host, wave, sheet.get());
        page->ResetWaveEditTab();
        // A fixed clock makes the file name proposed by Save predictable.
        page->Clock = [] {
            TSystemTime t;
            t.year = 2024;
            t.month = 3;
            t.day = 5;
            t.hour = 9;
            t.minute = 7;
            return t;
        };
    }
    bool app = (GuiTestApp(), true);
    TMessageIds ids;
    TScriptedPrompt prompt;
    TFakeParamHost host;
    TFakeWaveHost wave;
    // Member order matters here: the page is built last from the hosts and the sheet, and is
    // destroyed first, while they still exist.
    std::unique_ptr<QWidget> sheet;
    std::unique_ptr<TDischargeWaveFormEditTabPage> page;

    template <typename T>
    T* Find(const char* name) const
    {
        return sheet->findChild<T*>(name);
    }
    QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }
    QTableWidget* Table() const { return Find<QTableWidget>("WE_StringGrid"); }
    // Takes the column first, as the page's own grid does, whereas QTableWidget::item takes the
    // row first. A cell without an item reads as empty text, so it differs from a zeroed cell,
    // which reads "0".
    QString Cell(int column, int row) const
    {
        QTableWidgetItem* item = Table()->item(row, column);
        return item ? item->text() : QString();
    }
    // The index is the order in which the page added its series. On the waveform chart, 1 is the
    // curve, and 2 and 3 are the guides for the selected state.
    QList<QPointF> Series(const char* chart, int series) const
    {
        auto* view = Find<QChartView>(chart);
        return static_cast<QLineSeries*>(view->chart()->series().at(series))->points();
    }
    QValueAxis* TimeAxis(const char* chart) const
    {
        return static_cast<QValueAxis*>(Find<QChartView>(chart)->chart()->axes(Qt::Horizontal).first());
    }
    // Opens the waveform through the open dialog.
    void OpenFile(const std::filesystem::path& path)
    {
        // The path feeds the file dialog and the OK answers the box that reports the opened file.
        prompt.QueuePath(path.string());
        prompt.QueueAnswer(IDOK);
        Button("WE_OpenButton")->click();
    }
};

const char* const kCharts[] = {"WE_Wave_Chart", "WE_LAT_Chart", "WE_NCHG_Chart", "WE_CH_Chart", "WE_DTS_Chart"};

TEST(DischargeWaveFormEditTabPage, StartsForTheModelWithEditingDisabled)
{
    TPage f("M-352");
    EXPECT_EQ(f.page->WE_StateCount(), 128);
    // Column 0 holds the row titles, so 128 states need 129 columns and state n sits in column n.
    EXPECT_EQ(f.Table()->columnCount(), 129);
    EXPECT_EQ(f.Cell(0, WaveRowNchg), "ENB");
    EXPECT_EQ(f.Find<QChartView>("WE_CH_Chart")->chart()->title(), "TENBS");
    EXPECT_FALSE(f.Table()->isEnabled());
    for (const char* b : {"WE_SaveButton", "WE_ULButton", "WE_GOPButton"})
        EXPECT_FALSE(f.Button(b)->isEnabled()) << b;
    for (const char* b : {"WE_NewButton", "WE_OpenButton", "WE_DLButton"})
        EXPECT_TRUE(f.Button(b)->isEnabled()) << b;
    EXPECT_EQ(f.Button("WE_DLButton")->toolTip(), QString::fromUtf8("プリンタから波形データを取得して表示します。"));
    EXPECT_EQ(f.Find<QComboBox>("WE_WaveTypeSel_ComboBox")->count(), 7);
    EXPECT_EQ(f.Find<QComboBox>("WE_HdSel_ComboBox")->currentText(), "");
    // The title column shows its titles whole.
    for (int row = 0; row < WaveRowCount; ++row) {
        const QRect room = f.Table()->visualRect(f.Table()->model()->index(row, 0));
        // The 6 pixels leave a margin around the text, so a title that only just fits its cell
        // fails as well.
        EXPECT_LT(f.Table()->fontMetrics().horizontalAdvance(f.Cell(0, row)) + 6, room.width())
            << f.Cell(0, row).toStdString();
    }
}

TEST(DischargeWaveFormEditTabPage, NewAsksThenZeroesEverything)
{
    TPage f;
    TTempDir dir;
    WriteFileBytes(dir / "a.wfd", WaveImage());
    f.OpenFile(dir / "a.wfd");
    ASSERT_EQ(f.Cell(2, WaveRowTime), "2.50");

    f.prompt.Clear();
    // Cancel must leave the cells, the selectors and the charts as they were, so one of each is
    // checked before the second click answers OK.
    f.prompt.QueueAnswer(IDCANCEL);
    f.Button("WE_NewButton")->click();
    EXPECT_EQ(f.Cell(2, WaveRowTime), "2.50");
    EXPECT_EQ(f.Find<QComboBox>("WE_HdSel_ComboBox")->currentIndex(), 1);
    EXPECT_FALSE(f.Series("WE_Wave_Chart", 1).isEmpty());
    ASSERT_EQ(f.prompt.Boxes().size(), 1u);
    EXPECT_EQ(f.prompt.Boxes()[0].text, kWaveTextResetQuestion);

    f.prompt.QueueAnswer(IDOK);
    f.Button("WE_NewButton")->click();
    // This model has 52 states. The file filled only three of them, but New has to write "0" into
    // the whole grid, including columns the file did not reach.
    for (int c = 1; c <= 52; ++c)
        for (int r = WaveRowTime; r <= WaveRowCommonState; ++r)
            ASSERT_EQ(f.Cell(c, r), "0") << c << " " << r;
    for (const char* box : {"WE_HdSel_ComboBox", "WE_NzlSel_ComboBox", "WE_WaveTypeSel_ComboBox"})
        EXPECT_EQ(f.Find<QComboBox>(box)->currentText(), "") << box;
    EXPECT_EQ(f.Find<QLineEdit>("WE_SpData_Edit")->text(), "");
    for (const char* chart : kCharts)
        EXPECT_TRUE(f.Series(chart, 0).isEmpty()) << chart;
    // Upload becomes available after New alone, without a file having been opened or saved.
    EXPECT_TRUE(f.Button("WE_ULButton")->isEnabled());
}

TEST(DischargeWaveFormEditTabPage, OpenShowsTheWaveformAndItsCharts)
{
    TPage f;
    TTempDir dir;
    WriteFileBytes(dir / "a.wfd", WaveImage());

    // A name of no file warns and asks again; a cancel then ends it.
    f.prompt.QueuePath((dir / "none.wfd").string());
    // The empty path stands for a cancelled dialog. Without it the retry after the warning would
    // have no scripted end.
    f.prompt.QueuePath("");
    f.Button("WE_OpenButton")->click();
    ASSERT_EQ(f.prompt.Dialogs().size(), 2u);
    EXPECT_EQ(f.prompt.Dialogs()[0].caption, "テスト");
    EXPECT_EQ(f.prompt.Dialogs()[0].filter, "Waveform data file(*.wfd)|*.wfd");
    EXPECT_EQ(f.prompt.Texts(), (std::vector<std::string>{"#1690"}));

    f.prompt.Clear();
    f.OpenFile(dir / "a.wfd");
    EXPECT_EQ(f.prompt.Texts(), (std::vector<std::string>{kWaveTextOpened}));
    EXPECT_EQ(f.Find<QComboBox>("WE_HdSel_ComboBox")->currentText(), QString::fromUtf8("ヘッド　２"));
    EXPECT_EQ(f.Find<QComboBox>("WE_WaveTypeSel_ComboBox")->currentIndex(), 6);
    // The four SP data bytes show as eight hexadecimal digits, so the two zero bytes after 1A 2B
    // are kept.
    EXPECT_EQ(f.Find<QLineEdit>("WE_SpData_Edit")->text(), "1A2B0000");
    EXPECT_EQ(f.Cell(1, WaveRowTime), "1.00");
    EXPECT_EQ(f.Cell(2, WaveRowVoltage), "20.50");
    // The printer's general buffer ends up holding the file's bytes unchanged.
    EXPECT_EQ(f.host.printer.GeneralBuffer(), WaveImage());
    EXPECT_TRUE(f.Table()->isEnabled());
    EXPECT_TRUE(f.Button("WE_SaveButton")->isEnabled());
    EXPECT_EQ(f.wave.Marks, (std::vector<bool>{true}));
    // Chart output ran: three plotted states (the fourth time is 0).
    EXPECT_EQ(f.page->WE_PlotCount, 3);
    // Three states give four points, because the first state's voltage is also drawn back to time
    // 0: (0, 10.0) precedes (1.0, 10.0).
    EXPECT_EQ(f.Series("WE_Wave_Chart", 1),
              (QList<QPointF>{{0, 10.0}, {1.0, 10.0}, {2.5, 20.5}, {4.0, 0}}));
    // Flag charts are drawn as steps with two points for each state, hence 6 points for three
    // states. Index 2 opens the second state at the end of the first, at time 1.0, where its flag
    // raises the line to 1.
    EXPECT_EQ(f.Series("WE_LAT_Chart", 0).size(), 6);
    EXPECT_EQ(f.Series("WE_LAT_Chart", 0)[2], QPointF(1.0, 1));

    // A file too short for its states leaves the page as it was.
    std::vector<uint8_t> shortImage = WaveImage();
    // The header still announces three states, which need 32 + 3 * 32 = 128 bytes, so 100 bytes
    // end inside the third one. The checks below confirm that the size is tested before the table,
    // selectors or charts are touched.
    shortImage.resize(100);
    WriteFileBytes(dir / "short.wfd", shortImage);
    f.prompt.Clear();
    f.prompt.QueuePath((dir / "short.wfd").string());
    f.Button("WE_OpenButton")->click();
    EXPECT_EQ(f.prompt.Texts(), (std::vector<std::string>{kWaveTextSizeError}));
    EXPECT_EQ(f.prompt.Boxes()[0].flags & MB_ICONMASK, unsigned(MB_ICONERROR));
    EXPECT_EQ(f.Cell(1, WaveRowTime), "1.00");
    EXPECT_EQ(f.Find<QComboBox>("WE_HdSel_ComboBox")->currentIndex(), 1);
    EXPECT_EQ(f.Series("WE_Wave_Chart", 1).size(), 4);
}

TEST(DischargeWaveFormEditTabPage, SaveWritesTheImageUnderTheChosenName)
{
    TPage f;
    TTempDir dir;
    WriteFileBytes(dir / "a.wfd", WaveImage());
    f.OpenFile(dir / "a.wfd");
    // Six digits fill three of the four SP data bytes. The saved image must pad on the right,
    // giving 1A 2B 3C 00 and not 00 1A 2B 3C.
    f.Find<QLineEdit>("WE_SpData_Edit")->setText("1A2B3C");

    f.prompt.Clear();
    // The name has no extension, and the file is read back under exactly this name, so Save must
    // not append one.
    const std::filesystem::path out = dir / "saved";
    f.prompt.QueuePath(out.string());
    f.Button("WE_SaveButton")->click();
    ASSERT_EQ(f.prompt.Dialogs().size(), 1u);
    // The proposed name joins the clock's date and time with the head, nozzle and wave type
    // indexes at two digits each: 1, 1 and 6 become 010106.
    EXPECT_EQ(f.prompt.Dialogs()[0].fileName, "2024-03-05_09-07_010106.wfd");
    EXPECT_EQ(f.prompt.Dialogs()[0].filter, "");
    EXPECT_EQ(f.prompt.Texts(), (std::vector<std::string>{kWaveTextSaved}));
    std::vector<uint8_t> saved;
    ASSERT_TRUE(ReadFileBytes(out, saved));
    // Save writes the 52 states of the model, not the three that were opened: 32 + 32 * 52 = 1696
    // bytes.
    ASSERT_EQ(saved.size(), 32u + 32 * 52);
    EXPECT_EQ((std::vector<uint8_t>(saved.begin() + 20, saved.begin() + 24)),
              (std::vector<uint8_t>{0x1A, 0x2B, 0x3C, 0x00}));
    // Skips the header and the first state, then goes 16 bytes into the second state to its time,
    // 2.50 stored as 250.
    EXPECT_EQ(ReadBe32(&saved[32 + 32 + 16]), 250u);

    // An existing file: No keeps it, Yes replaces it.
    f.prompt.Clear();
    // The edit makes the page differ from the file on disk. Otherwise an overwrite despite the No
    // would write the same bytes and go unnoticed.
    f.Find<QLineEdit>("WE_SpData_Edit")->setText("FF");
    f.prompt.QueuePath(out.string());
    f.prompt.QueueAnswer(IDNO);
    f.Button("WE_SaveButton")->click();
    EXPECT_EQ(f.prompt.Texts(), (std::vector<std::string>{"#1227"}));
    EXPECT_EQ(f.prompt.Boxes()[0].caption, "#1373");
    std::vector<uint8_t> kept;
    ReadFileBytes(out, kept);
    EXPECT_EQ(kept, saved);

    // A cell that does not convert, an empty selector, a folder that cannot
    // take the file: the box, and nothing written.
    struct Case {
        std::function<void()> spoil;
        std::string text;
    };
    // The spoil functions capture this pointer by reference, so each acts on the page that the
    // loop has just created and not on a page from an earlier case.
    TPage* g = nullptr;
    // Column 40 lies beyond the three opened states, which shows that Save converts cells outside
    // the plotted range too.
    const Case cases[] = {
        {[&] { g->page->Grid().SetCell(40, WaveRowVoltage, "1,5"); }, "'1,5' は浮動小数点数ではありません"},
        {[&] { g->Find<QLineEdit>("WE_SpData_Edit")->clear(); }, kWaveTextIncomplete},
    };
    for (const Case& c : cases) {
        TPage other;
        g = &other;
        other.OpenFile(dir / "a.wfd");
        c.spoil();
        other.prompt.Clear();
        // The queued path would let a wrongly continued save go through. No dialog and no file
        // therefore prove that the input is checked before a name is asked for.
        other.prompt.QueuePath((dir / "never").string());
        other.Button("WE_SaveButton")->click();
        EXPECT_EQ(other.prompt.Texts(), (std::vector<std::string>{c.text}));
        EXPECT_TRUE(other.prompt.Dialogs().empty());
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "never"));
    f.prompt.Clear();
    f.prompt.QueuePath((dir / "no-folder" / "x.wfd").string());
    f.Button("WE_SaveButton")->click();
    ASSERT_EQ(f.prompt.Boxes().size(), 1u);
    EXPECT_EQ(f.prompt.Boxes()[0].flags & MB_ICONMASK, unsigned(MB_ICONERROR));
}

TEST(DischargeWaveFormEditTabPage, DownloadAsksThePrinterForTheChosenWaveform)
{
    TPage f;
    // Nothing selected: its own box, no transfer.
    f.Button("WE_DLButton")->click();
    EXPECT_EQ(f.prompt.Texts(), (std::vector<std::string>{kWaveTextNoTarget}));
    EXPECT_TRUE(f.host.printer.Calls().empty());
    // The ARP cache is cleared even though this click ends without a transfer.
    EXPECT_EQ(f.host.printer.arpClears, 1);

    // These indexes choose the file requested from the printer: 1, 1 and 6 give WaveInfo.010106,
    // with the same digits as in the proposed save name.
    f.page->Grid().Head.SetIndex(1);
    f.page->Grid().Nozzle.SetIndex(1);
    f.page->Grid().WaveType.SetIndex(6);
    struct Case {
        int result;
        std::vector<std::string> texts;
    };
    // A refusal has its own message, while busy and failed share one. The cases can share a page
    // because a failed download leaves the table disabled, as it was at the start.
    const Case cases[] = {
        {TR_REFUSED, {kWaveTextSure, "#1302"}},
        {TR_BUSY, {kWaveTextSure, "#1301"}},
        {TR_FAILED, {kWaveTextSure, "#1301"}},
    };
    for (const Case& c : cases) {
        f.prompt.Clear();
        f.host.printer.Answer("WaveInfo.010106", c.result);
        f.prompt.QueueAnswer(IDOK);
        f.Button("WE_DLButton")->click();
        EXPECT_EQ(f.prompt.Texts(), c.texts);
        EXPECT_EQ(f.prompt.Boxes().back().caption, "#1395");
        EXPECT_FALSE(f.Table()->isEnabled());
    }

    f.prompt.Clear();
    // Serve replaces the failure left by the last case, so the same request now returns an image.
    f.host.printer.Serve("WaveInfo.010106", WaveImage());
    f.prompt.QueueAnswer(IDOK);
    f.Button("WE_DLButton")->click();
    EXPECT_EQ(f.prompt.Texts(), (std::vector<std::string>{kWaveTextSure, kWaveTextDownloaded}));
    const TFakePrinterAccess::TCall& call = f.host.printer.Calls().back();
    EXPECT_EQ(call.file, "WaveInfo.010106");
    EXPECT_EQ(call.job, CJ_LAN_DATA_GET);
    EXPECT_EQ(call.message, 530);
    EXPECT_TRUE(call.showErrors);
    EXPECT_EQ(f.host.printer.processKinds.back(), 0);
    // Each process display that was begun has also been ended, or the depth would not be back at
    // 0.
    EXPECT_EQ(f.host.printer.processDepth, 0);
    EXPECT_EQ(f.Cell(3, WaveRowTime), "4.00");
    EXPECT_TRUE(f.Table()->isEnabled());
    // A single mark shows that the three failed downloads before this one did not report any data.
    EXPECT_EQ(f.wave.Marks, (std::vector<bool>{true}));
}

TEST(DischargeWaveFormEditTabPage, UploadSendsTheImageAfterTheWriteSession)
{
    TPage f;
    TTempDir dir;
    WriteFileBytes(dir / "a.wfd", WaveImage());
    f.OpenFile(dir / "a.wfd");
    f.prompt.QueuePath((dir / "saved.wfd").string());
    f.Button("WE_SaveButton")->click();
    // The bytes written by Save are the reference for the upload, which has to send the same full
    // image.
    std::vector<uint8_t> saved;
    ASSERT_TRUE(ReadFileBytes(dir / "saved.wfd", saved));

    // A failed session check sends nothing.
    f.prompt.Clear();
    f.host.printer.Answer("S_Key", TR_BUSY);
    f.prompt.QueueAnswer(IDOK);
    f.Button("WE_ULButton")->click();
    EXPECT_EQ(f.prompt.Texts(), (std::vector<std::string>{kWaveTextSure, "#1301"}));
    EXPECT_TRUE(f.host.printer.Puts().empty());
    EXPECT_EQ(f.host.printer.processDepth, 0);

    // A refused session still uploads.
    f.prompt.Clear();
    // Only the answer for S_Key changes from busy to refused: busy stops before anything is sent,
    // while refused lets the waveform go out.
    f.host.printer.Answer("S_Key", TR_REFUSED);
    f.prompt.QueueAnswer(IDOK);
    f.Button("WE_ULButton")->click();
    EXPECT_EQ(f.prompt.Texts(), (std::vector<std::string>{kWaveTextSure, kWaveTextUploaded}));
    EXPECT_EQ(f.host.printer.LastPut("WaveInfo"), saved);
    const TFakePrinterAccess::TCall& call = f.host.printer.Calls().back();
    EXPECT_EQ(call.job, CJ_LAN_DATA_PUT);
    EXPECT_EQ(call.message, 531);
    EXPECT_TRUE(call.showErrors);

    // A refused write, and Cancel at the question.
    f.prompt.Clear();
    // S_Key now succeeds, so the refusal reported below can only come from writing WaveInfo
    // itself.
    f.host.printer.Serve("S_Key", {0});
    f.host.printer.Answer("WaveInfo", TR_REFUSED);
    f.prompt.QueueAnswer(IDOK);
    f.Button("WE_ULButton")->click();
    EXPECT_EQ(f.prompt.Texts(), (std::vector<std::string>{kWaveTextSure, "#1302"}));
    // Cancel is checked by the number of calls, which would also reveal a session check made
    // before the question was answered.
    const size_t calls = f.host.printer.Calls().size();
    f.prompt.QueueAnswer(IDCANCEL);
    f.Button("WE_ULButton")->click();
    EXPECT_EQ(f.host.printer.Calls().size(), calls);
}

TEST(DischargeWaveFormEditTabPage, WaveTypeChoiceSetsTheGridWidth)
{
    TPage f("M-352");
    auto* type = f.Find<QComboBox>("WE_WaveTypeSel_ComboBox");
    f.prompt.QueueAnswer(IDOK);
    type->setCurrentIndex(0);
    // QComboBox emits activated only when a user picks an entry, so after setting the index in
    // code the test has to emit it by hand.
    emit type->activated(0);
    // Type 0 shows 8 states plus the title column.
    EXPECT_EQ(f.Table()->columnCount(), 9);
    EXPECT_EQ(f.Table()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(f.Cell(8, WaveRowTime), "0");
    // The grid behind the table still has the model's 128 states although only 8 are shown, and
    // the hidden ones are zeroed too.
    EXPECT_EQ(f.page->Grid().Cell(128, WaveRowTime), "0");

    // Cancel keeps the new type over the old grid.
    f.page->Grid().SetCell(1, WaveRowTime, "3.00");
    f.prompt.QueueAnswer(IDCANCEL);
    type->setCurrentIndex(4);
    emit type->activated(4);
    EXPECT_EQ(type->currentIndex(), 4);
    EXPECT_EQ(f.page->Grid().WaveType.Index(), 4);
    EXPECT_EQ(f.page->Grid().Cell(1, WaveRowTime), "3.00");
    EXPECT_EQ(f.Table()->columnCount(), 9);

    // The page reset widens the grid while the type stays.
    f.prompt.QueueAnswer(IDOK);
    type->setCurrentIndex(1);
    emit type->activated(1);
    EXPECT_EQ(f.Table()->columnCount(), 9);
    // After this reset the width follows the model and not the selected type, so the table can be
    // 129 columns wide while a type with 8 states is still chosen.
    f.page->ResetWaveEditTab();
    EXPECT_EQ(f.Table()->columnCount(), 129);
    EXPECT_EQ(type->currentIndex(), 1);
}

TEST(DischargeWaveFormEditTabPage, FlagCellsTakeZeroOrOneAndPasteFillsTimes)
{
    TPage f;
    f.prompt.QueueAnswer(IDOK);
    f.Button("WE_NewButton")->click();
    // The row comes first here, so this selects the LAT flag of state 2. One key press then sets
    // the cell without opening an editor, and a key other than a digit it accepts leaves the old
    // value.
    f.Table()->setCurrentCell(WaveRowLat, 2);
    QTest::keyClick(f.Table(), Qt::Key_X);
    EXPECT_EQ(f.page->Grid().Cell(2, WaveRowLat), "0");
    QTest::keyClick(f.Table(), Qt::Key_1);
    EXPECT_EQ(f.page->Grid().Cell(2, WaveRowLat), "1");
    EXPECT_EQ(f.Cell(2, WaveRowLat), "1");
    // The SP data box keeps hexadecimal digits, upper-cased.
    f.Find<QLineEdit>("WE_SpData_Edit")->setFocus();
    QTest::keyClicks(f.Find<QLineEdit>("WE_SpData_Edit"), "a1g-f");
    EXPECT_EQ(f.Find<QLineEdit>("WE_SpData_Edit")->text(), "A1F");

    // Paste needs a wave type; then lines up to the first without a tab.
    f.prompt.Clear();
    // Each line fills one state with time and voltage, starting at state 1 although the cell
    // selected above is in column 2. The third line has no tab, so the paste ends there and state
    // 3 keeps its 0.
    f.page->ClipboardText = [] { return std::string("1.00\t5.00\r\n2.00\t6.00\r\n3.00\r\n"); };
    f.page->WE_R_Menu_PasteClick();
    EXPECT_EQ(f.prompt.Texts(), (std::vector<std::string>{kWaveTextChooseType}));
    EXPECT_EQ(f.page->Grid().Cell(1, WaveRowTime), "0");
    // New cleared the type selector, which is why the first paste was turned away. The same
    // clipboard text is accepted once a type is set.
    f.page->Grid().WaveType.SetIndex(2);
    f.page->WE_R_Menu_PasteClick();
    EXPECT_EQ(f.Cell(1, WaveRowTime), "1.00");
    EXPECT_EQ(f.Cell(2, WaveRowVoltage), "6.00");
    EXPECT_EQ(f.Cell(3, WaveRowTime), "0");

    // Clear zeroes the grid without a question.
    f.prompt.Clear();
    f.page->WE_R_Menu_ClearClick();
    EXPECT_EQ(f.Cell(1, WaveRowTime), "0");
    EXPECT_TRUE(f.prompt.Boxes().empty());
}

TEST(DischargeWaveFormEditTabPage, SelectionGuidesAndTheStateRange)
{
    TPage f;
    TTempDir dir;
    WriteFileBytes(dir / "a.wfd", WaveImage());
    f.OpenFile(dir / "a.wfd");

    // State 2 runs from the end of state 1 at 1.0 to its own time 2.5. Series 2 retraces that
    // piece of the curve, series 3 is an upright line at its start, and the DTS chart gets an
    // upright line at its end.
    f.page->WE_StringGridSelectCell(2, WaveRowTime);
    EXPECT_EQ(f.Series("WE_Wave_Chart", 2), (QList<QPointF>{{1.0, 10.0}, {2.5, 20.5}}));
    EXPECT_EQ(f.Series("WE_Wave_Chart", 3), (QList<QPointF>{{1.0, 0}, {1.0, 20.5}}));
    EXPECT_EQ(f.Series("WE_DTS_Chart", 2), (QList<QPointF>{{2.5, 0}, {2.5, 2}}));

    // Zoom from state 0 to 2 on every chart; a click shows the whole waveform again.
    auto* begin = f.Find<QComboBox>("WE_BeginState_ComboBox");
    auto* end = f.Find<QComboBox>("WE_EndState_ComboBox");
    // The lists are filled when they drop down, so this has to happen before an index can be set.
    // Three plotted states give four entries, because state 0 stands for time 0.
    f.page->StateSelComboBoxDropDown(begin);
    f.page->StateSelComboBoxDropDown(end);
    EXPECT_EQ(begin->count(), 4);
    begin->setCurrentIndex(0);
    // Setting the index is enough to zoom here, unlike the wave type box, which needs its
    // activated signal. State 2 ends at 2.5, which becomes the right edge of the time axis.
    end->setCurrentIndex(2);
    for (const char* chart : kCharts) {
        EXPECT_EQ(f.TimeAxis(chart)->min(), 0) << chart;
        EXPECT_EQ(f.TimeAxis(chart)->max(), 2.5) << chart;
    }
    begin->setCurrentIndex(2);  // 2 to 2 changes nothing
    EXPECT_EQ(f.TimeAxis("WE_Wave_Chart")->max(), 2.5);
    // Column 9 has no plotted state, so the click clears the guides, yet it still restores the
    // time axis to the last plotted time, 4.0.
    f.page->WE_StringGridSelectCell(9, WaveRowTime);
    EXPECT_EQ(f.TimeAxis("WE_LAT_Chart")->max(), 4.0);
    EXPECT_TRUE(f.Series("WE_Wave_Chart", 2).isEmpty());

    // The chart menu's entries toggle marks and voltage lines.
    auto* marks = f.Find<QAction>("WE_WC_MkShow");
    auto* lines = f.Find<QAction>("WE_WC_SubLineShow");
    ASSERT_TRUE(marks && lines);
    EXPECT_EQ(marks->text(), QString::fromUtf8("マーカを表示する"));
    marks->trigger();
    lines->trigger();
    EXPECT_TRUE(marks->isChecked());
    // Marks appear as point labels on the curve itself, and voltage lines as grid lines of the
    // vertical axis.
    EXPECT_TRUE(static_cast<QLineSeries*>(f.Find<QChartView>("WE_Wave_Chart")->chart()->series().at(1))
                    ->pointLabelsVisible());
    EXPECT_TRUE(f.Find<QChartView>("WE_Wave_Chart")->chart()->axes(Qt::Vertical).first()->isGridLineVisible());
    marks->trigger();
    EXPECT_FALSE(marks->isChecked());
}

}  // namespace DischargeWaveFormEditTabPageTest

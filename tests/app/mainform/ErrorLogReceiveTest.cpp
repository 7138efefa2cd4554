// The error-history receive from the page's button, through the main window
// against the simulated printer: the listed log with its names, dates and
// information panel, and the ways the printer's error log can be refused.
#include "app/mainform/PrinterAndWindow.h"

#include "listup/DateText.h"
#include "mainform/ServiceFunctionMenu.h"
#include "models/ListUpModel.h"
#include "pages/ErrorLogTabPage.h"
#include "ErrorLogBuilder.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace ErrorLogReceiveTest {

// Puts a main window on the error-log page beside a simulated printer holding the files a receive
// reads, then runs receives from the page's own button. A test adds errlog.hst with Put, calls
// Receive, and reads the message texts from prompt and the outcome from the page. The serial
// record put here is the one the panel test expects back as XQ7A123456.
struct TErrorLogWindow : TPrinterAndWindow {
    TErrorLogWindow()
    {
        form->findChild<QTabWidget*>("PageControl1")->setCurrentWidget(form->findChild<QWidget*>("TabSheet_ELR"));
        Put("OrvikModuleId", Be32(0x10001002));
        Put("inst.iq", InstIq("1.23", ""));
        Put("param.prm", ParamImage({SerialRecord("XQ7A123456"), {0x0036, {0, 0, 0, 2}}}));
    }
    QPushButton* Button(const char* name) const
    {
        return form->findChild<QWidget*>("TabSheet_ELR")->findChild<QPushButton*>(name);
    }
    // The cast is unchecked, so "ELR" must stay the name under which the form gives out this page
    // type.
    TErrorLogTabPage& Page() const { return *static_cast<TErrorLogTabPage*>(form->Page("ELR")); }
    QString Info(const char* item) const
    {
        return form->findChild<QLabel*>(QString("EL_%1Label").arg(item))->text();
    }
    // The cells of the list as it shows them.
    std::vector<std::string> ShownRow(int row) const
    {
        // Read through the proxy, so rows come in the sorted order on screen and not in the order
        // of the log.
        std::vector<std::string> cells;
        const QAbstractItemModel& m = Page().Proxy();
        for (int c = 0; c < m.columnCount(); ++c)
            cells.push_back(m.index(row, c).data().toString().toStdString());
        return cells;
    }
    void Receive()
    {
        // Texts of earlier boxes go first, so that Texts() begins with this receive. The answer
        // must be queued before the click, which runs the button's handler before it returns.
        prompt.Clear();
        prompt.QueueAnswer(IDOK);
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(Button("EL_RecvButton")->isEnabled());
        Button("EL_RecvButton")->click();
    }
};

TEST(ErrorLogReceive, AFormatTwoLogIsListedWithNamesDatesAndThePanel)
{
    TErrorLogWindow f;
    TMessageIds ids;
    // The message texts of the tests read as the Japanese column: Japanese names.
    f.Put("errlog.hst", ErrorLogV2({{0x0010, 0x0003, PackLogDate(15, 3, 7, 14, 30)},
                                    {0x0041, 0x0000, 0xFFFFFFFF},
                                    {0x0102, 0x00A0, 0}}));
    // A sort chosen before: descending by the row number.
    f.Page().SortMode = 1;
    // Set before the receive, so the checks below also show that a newly filled list takes the
    // standing sort: rows 3, 2, 1.
    f.Page().SortColumn = 0;
    f.Receive();
    EXPECT_EQ(f.prompt.Texts(), (std::vector<std::string>{"#1201", "#1630"}));
    ASSERT_EQ(f.Page().Model().rowCount(), 3);
    // The code is hexadecimal in its own column and decimal in the text: 0102 gives E258. A code
    // without a name keeps its number alone, and the text is filled with blanks to 23 characters
    // (5 + 18 here). A date of 0 shows as zeros, 0xFFFFFFFF as dashes.
    EXPECT_EQ(f.ShownRow(0), (std::vector<std::string>{" 3", "0000/00/00", "00:00", "0102", "00A0",
                                                      "E258:" + std::string(18, ' ')}));
    EXPECT_EQ(f.ShownRow(1), (std::vector<std::string>{" 2", "----/--/--", "--:--", "0041", "0000",
                                                      "E065: ｴﾗｰ 065" + std::string(10, ' ')}));
    EXPECT_EQ(f.ShownRow(2), (std::vector<std::string>{" 1", "2015/03/07", "14:30", "0010", "0003",
                                                      "E016: CPUｴﾗｰ" + std::string(11, ' ')}));
    EXPECT_EQ(f.Info("ActTag"), "unsupported");
    EXPECT_EQ(f.Info("FilePath"), "-");
    EXPECT_TRUE(f.form->findChild<QWidget*>("EL_FilePathPanel")->isHidden());
    EXPECT_EQ(f.form->findChild<QLabel*>("EL_T_CreDateLabel")->text(), "Receive Date");
    // Compared with the page's own stamp, so the result does not hang on the clock.
    EXPECT_EQ(f.Info("CreDate").toStdString(), FormatDateTimeText(f.Page().StampTime));
    EXPECT_EQ(f.Info("Serial"), "XQ7A123456 (KX-4712)");
    EXPECT_EQ(f.Page().SerialNo, "XQ7A123456");
    EXPECT_EQ(f.form->findChild<QLabel*>("PC1_TS_ELR_DummyLabel")->property("Tag").toInt(), 1);
    EXPECT_TRUE(f.form->findChild<QWidget*>("TabPagePanel")->isEnabled());
    EXPECT_EQ(f.form->TransferComm().ShowTransferErrors, 1);
}

TEST(ErrorLogReceive, ErrorLogsThePrinterRefusesOrThatCannotBeRead)
{
    struct {
        const char* Name;
        std::vector<uint8_t> Log;  // empty: none in the folder
        std::function<void(TSimScript&)> Script;
        const char* Box;
        // Entries read before a fault stay listed, so a case can expect both an error box and a
        // row.
        int Rows;
    } cases[] = {
        {"format 1", ErrorLogV1({0x0010, 0x0011}), nullptr, nullptr, 2},
        {"refused", ErrorLogV1({0x0010}), [](TSimScript& s) { s.refuse["errlog.hst"] = "Access violation"; },
         "#1302", 0},
        {"busy", ErrorLogV1({0x0010}), [](TSimScript& s) { s.busy["errlog.hst"] = 20; }, "#1301", 0},
        {"wrong magic", {0x30, 0x28, 0x00, 0x01, 0, 0, 0, 0}, nullptr, "#1633", 0},
        {"version 3", ErrorLogHeader(3), nullptr, "#1634", 0},
        {"two bytes", {0x31, 0x28}, nullptr, "#1633", 0},
        {"a cut-off format-2 entry",
         [] {
             std::vector<uint8_t> i = ErrorLogV2({{0x0010, 0, 0}}, false);
             // Three bytes after one whole entry: the first is listed, the rest ends in #1633.
             i.insert(i.end(), {0x00, 0x10, 0x00});
             return i;
         }(),
         nullptr, "#1633", 1},
        {"month 13", ErrorLogV2({{0x0010, 0, 0}, {0x0011, 0, PackLogDate(21, 13, 1, 0, 0)}}), nullptr, "#1633", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new window and printer for each case, so no refusal or listed row carries over.
        TErrorLogWindow f;
        TMessageIds ids;
        f.Put("errlog.hst", c.Log);
        // Calling an empty std::function would throw. The current script is copied and changed,
        // which keeps its other settings, and must be set before the receive.
        if (c.Script) {
            TSimScript script = f.sim.Script();
            c.Script(script);
            f.sim.SetScript(script);
        }
        f.Receive();
        const std::vector<std::string> texts = f.prompt.Texts();
        // Guards texts[0], and asks for an outcome besides the opening question.
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[0], "#1201");
        if (c.Box)
            EXPECT_EQ(texts.back(), c.Box);
        else
            EXPECT_EQ(texts.back(), "#1630");
        EXPECT_EQ(f.Page().Model().rowCount(), c.Rows);
        // Follows the rows and not the outcome: after #1633 with one row listed, saving is still
        // offered.
        EXPECT_EQ(f.Button("EL_SaveButton")->isEnabled(), c.Rows > 0) << "rows listed can be saved";
        EXPECT_TRUE(f.form->findChild<QWidget*>("TabPagePanel")->isEnabled()) << "the window is enabled again";
    }
}

}  // namespace ErrorLogReceiveTest

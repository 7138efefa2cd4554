// What a screen reader reads of the main window's values and switches,
// through the accessible tree Qt builds, in each language: the waveform
// grid's cells with their row's title and their state number as the table's
// header items, and Ctrl+Tab out of the grid; the compare page's boxes by
// words written for a listener; the side menu's switch with the menu's
// state; the panel page's display as its lines; the family's "JB" badge on
// the side-menu entries.
#include "support/AccessibleCaption.h"
#include "support/AtSpiSignals.h"
#include "support/SimMainWindow.h"

#include "lang/MessageText.h"
#include "wave/WaveGridModel.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace AccessibleReadingTest {

const char* const kLanguages[] = {"English", "Japanese", "Korean", "Chinese"};

std::string Text(int id)
{
    return GetMessageText(id);
}

// A text written for a listener is there in the language: not empty, not a
// marker of a missing text, and not the English one in another language.
void ExpectWritten(int id, const std::string& language, const std::string& english)
{
    const std::string text = Text(id);
    EXPECT_FALSE(text.empty()) << id;
    EXPECT_EQ(text.find("[ 00"), std::string::npos) << id << ": " << text;
    if (language != "English") {
        EXPECT_NE(text, english) << id << " is English in " << language;
    }
}

QAccessibleInterface* Accessible(QObject* o)
{
    return o ? QAccessible::queryAccessibleInterface(o) : nullptr;
}

std::string Name(QAccessibleInterface* i)
{
    return i ? i->text(QAccessible::Name).toStdString() : "(none)";
}

void ShowPage(TMainForm& form, const char* tab)
{
    auto* button = form.findChild<QPushButton*>(QString(tab) + "_DummyButton");
    ASSERT_NE(button, nullptr) << tab;
    button->click();
    QApplication::processEvents();
}

// The waveform page with the sample waveform opened, as an engineer opens it.
QTableWidget* OpenedWaveGrid(TSimMainWindow& window)
{
    TMainForm& form = *window.form;
    ShowPage(form, "PC1_TS_DWE");
    window.prompt.QueuePath(WYK_SOURCE_DIR "/tools/screenshot/fixtures/waveform.wfd");
    window.prompt.QueueAnswer(IDOK);
    form.findChild<QPushButton*>("WE_OpenButton")->click();
    auto* grid = form.findChild<QTableWidget*>("WE_StringGrid");
    EXPECT_TRUE(grid && grid->isEnabled());
    return grid;
}

class AccessibleReading : public ::testing::TestWithParam<const char*> {};

// Each cell is read with its row's title, which the grid shows in its first
// column, and its state ("State No." and the column's number), as the
// table's header items; the headers stay hidden, so the grid looks as before.
TEST_P(AccessibleReading, AWaveformCellReadsItsRowTitleAndItsStateNumber)
{
    TSimMainWindow window("KX-7515K", GetParam());
    QTableWidget* grid = OpenedWaveGrid(window);
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->horizontalHeader()->isHidden());
    EXPECT_TRUE(grid->verticalHeader()->isHidden());
    QAccessibleInterface* table = Accessible(grid);
    ASSERT_TRUE(table && table->tableInterface());
    EXPECT_EQ(Name(table), Text(2005));
    const int last = grid->columnCount() - 1;
    struct TCell {
        int Row, Column;
        const char* RowTitle;
        std::string State;
    };
    const TCell cells[] = {
        {WaveRowTime, 1, "Time[us]", "State No. 1"},
        {WaveRowVoltage, 26, "Voltage[V]", "State No. 26"},
        {WaveRowLat, 3, "LAT", "State No. 3"},
        {WaveRowCommonState, last, "Common St.", "State No. " + std::to_string(last)},
        {WaveRowStateNo, 7, "State No.", "State No. 7"},
    };
    for (const TCell& c : cells) {
        SCOPED_TRACE(std::to_string(c.Row) + "," + std::to_string(c.Column));
        QAccessibleInterface* cell = table->tableInterface()->cellAt(c.Row, c.Column);
        ASSERT_TRUE(cell && cell->tableCellInterface());
        EXPECT_EQ(Name(cell), grid->item(c.Row, c.Column)->text().toStdString());
        const QList<QAccessibleInterface*> rows = cell->tableCellInterface()->rowHeaderCells();
        const QList<QAccessibleInterface*> columns = cell->tableCellInterface()->columnHeaderCells();
        ASSERT_EQ(rows.size(), 1);
        ASSERT_EQ(columns.size(), 1);
        EXPECT_EQ(Name(rows[0]), c.RowTitle);
        EXPECT_EQ(Name(columns[0]), c.State);
        EXPECT_EQ(table->tableInterface()->columnDescription(c.Column).toStdString(), c.State);
        EXPECT_EQ(table->tableInterface()->rowDescription(c.Row).toStdString(), c.RowTitle);
    }
}

// Tab walks the cells; Ctrl+Tab and Ctrl+Shift+Tab leave the grid for the
// window's next and previous stop, whichever cell is current.
TEST_P(AccessibleReading, CtrlTabLeavesTheWaveformGridBothWays)
{
    TSimMainWindow window("KX-7515K", GetParam());
    QTableWidget* grid = OpenedWaveGrid(window);
    ASSERT_NE(grid, nullptr);
    window.form->activateWindow();
    struct TCase {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        bool Leaves;
    };
    const TCase cases[] = {
        {Qt::Key_Tab, Qt::NoModifier, false},
        {Qt::Key_Tab, Qt::ControlModifier, true},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, true},
        {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Key) + " " + std::to_string(c.Modifiers.toInt()));
        grid->setFocus(Qt::TabFocusReason);
        grid->setCurrentCell(WaveRowVoltage, 5);
        ASSERT_TRUE(grid->hasFocus());
        QTest::keyClick(grid, c.Key, c.Modifiers);
        EXPECT_EQ(!grid->hasFocus(), c.Leaves);
        if (!c.Leaves)
            EXPECT_EQ(grid->currentColumn(), 6);
        else
            EXPECT_EQ(grid->currentColumn(), 5);
    }
}

// The compare page's model choices and file boxes show no caption: they are
// named by which parameter set they hold, in words for a listener.
TEST_P(AccessibleReading, TheCompareBoxesAreNamedByTheirParameterSetInWords)
{
    TSimMainWindow window("KX-7515K", GetParam());
    TMainForm& form = *window.form;
    ShowPage(form, "PC1_PR_TS_BPC");
    const std::string english[] = {"Model of the first parameter set", "Model of the second parameter set",
                                   "File of the first parameter set", "File of the second parameter set"};
    const std::pair<const char*, int> boxes[] = {
        {"PC_ModelComboBox_Prm1", 2006}, {"PC_ModelComboBox_Prm2", 2007},
        {"PC_Prm1FilePathEdit", 2008},   {"PC_Prm2FilePathEdit", 2009}};
    for (size_t n = 0; n < std::size(boxes); ++n) {
        const auto& [control, id] = boxes[n];
        SCOPED_TRACE(control);
        QWidget* box = form.findChild<QWidget*>(control);
        ASSERT_NE(box, nullptr);
        ExpectWritten(id, GetParam(), english[n]);
        if (std::string(GetParam()) == "English") {
            EXPECT_EQ(Text(id), english[n]);
        }
        const std::string read = qobject_cast<QComboBox*>(box)
                                     ? Accessible(box)->text(QAccessible::Description).toStdString()
                                     : Name(Accessible(box));
        EXPECT_EQ(read, Text(id));
        EXPECT_EQ(read.find("Prm"), std::string::npos) << read;
    }
}

// The side menu's switch reads as a check box checked while the menu shows,
// and a press that hides or shows the menu is told as the AT-SPI client
// receives it.
TEST_P(AccessibleReading, TheSideMenuSwitchTellsWhetherTheMenuShows)
{
    TSimMainWindow window("KX-7515K", GetParam());
    TMainForm& form = *window.form;
    auto* split = form.findChild<QToolButton*>("SplitMenuDummyButton");
    QWidget* menu = form.findChild<QWidget*>("FuncMenuSplitView");
    ASSERT_TRUE(split && menu);
    TAtSpiSignals bus;
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(press);
        QAccessibleInterface* i = Accessible(split);
        EXPECT_EQ(Name(i), Text(2010));
        EXPECT_EQ(i->role(), QAccessible::CheckBox);
        EXPECT_TRUE(i->state().checkable);
        EXPECT_EQ(bool(i->state().checked), menu->isVisibleTo(&form));
        (void)bus.Take();
        split->click();
        int told = -1;
        for (const TAtSpiSignal& s : bus.Take())
            if (s.Object == split && s.Name == "checked")
                told = s.Detail1;
        EXPECT_EQ(told, menu->isVisibleTo(&form) ? 1 : 0);
    }
}

// The panel page's display is read as one text, its caption and then each
// line it shows, not as its cells one by one, for both kinds of panel.
TEST_P(AccessibleReading, ThePanelDisplayReadsAsItsLines)
{
    TSimMainWindow window("KX-7515K", GetParam());
    TMainForm& form = *window.form;
    ExpectWritten(812, GetParam(), "Panel display");
    struct TDisplay {
        const char* Panel;
        const char* Cell;
        int Cells;
        std::string Shown;
        std::string Read;
    };
    const std::string line1 = " MENU  1/3 READY    ", line2 = "   INK  LOW         ";
    const TDisplay displays[] = {
        {"Lcd_LinePanel", "Lcd_Label", 20, line1, Text(812) + ", MENU  1/3 READY"},
        {"G2PN_LcdBodyPanel", "G2_Lcd_Label", 40, line1 + line2, Text(812) + ", MENU  1/3 READY, INK  LOW"},
        {"G2PN_LcdBodyPanel", "G2_Lcd_Label", 40, std::string(20, ' ') + line2, Text(812) + ", INK  LOW"},
    };
    for (const TDisplay& d : displays) {
        SCOPED_TRACE(d.Panel);
        QWidget* panel = form.findChild<QWidget*>(d.Panel);
        ASSERT_NE(panel, nullptr);
        for (int n = 0; n < d.Cells; ++n)
            form.findChild<QLabel*>(QString("%1%2").arg(d.Cell).arg(n + 1))->setText(QString(QChar(d.Shown[n])));
        QAccessibleInterface* i = Accessible(panel);
        EXPECT_EQ(Name(i), d.Read);
        EXPECT_EQ(i->role(), QAccessible::StaticText);
        EXPECT_EQ(i->childCount(), 0);
    }
}

// On the family's model the side menu's install entries show the "JB" badge,
// read after the entry's caption; another model's entries read no badge.
TEST_P(AccessibleReading, TheFamilyBadgeIsReadAfterTheEntryCaption)
{
    TSimMainWindow window("KZ-234Y", GetParam());
    TMainForm& form = *window.form;
    int badges = 0;
    for (const char* base : {"FirmIstl", "SubconIstl", "Rx210Istl", "SerialEntry"}) {
        SCOPED_TRACE(base);
        auto* jb = form.findChild<QLabel*>(QString(base) + "PomJbImage");
        auto* caption = form.findChild<QLabel*>(QString(base) + "Label");
        auto* button = form.findChild<QWidget*>(QString(base) + "Button");
        ASSERT_TRUE(jb && caption && button);
        if (!jb->isVisibleTo(&form) || !caption->isVisibleTo(&form))
            continue;
        ++badges;
        EXPECT_EQ(Name(Accessible(button)), (HeardCaption(caption->text()) + ", JB").toStdString());
    }
    EXPECT_GT(badges, 0);
    form.SelectModel("KX-7515K");
    for (const char* base : {"FirmIstl", "SubconIstl"}) {
        auto* caption = form.findChild<QLabel*>(QString(base) + "Label");
        EXPECT_EQ(Name(Accessible(form.findChild<QWidget*>(QString(base) + "Button"))),
                  HeardCaption(caption->text()).toStdString())
            << base;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, AccessibleReading, ::testing::ValuesIn(kLanguages));

}  // namespace AccessibleReadingTest

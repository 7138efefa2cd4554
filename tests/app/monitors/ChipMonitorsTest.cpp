// The smart-chip and ink-credit monitors on a fake host: the slot columns a
// model gives, the analysis mode, painting from the live or the page's
// record, the consumption copied to the clipboard, and the ink credits.
#include "app/monitors/FakeMonitorHost.h"

#include "common/ClickLabel.h"
#include "common/Panel.h"
#include "monitors/CSmartMonitorDlg.h"
#include "monitors/InkCreditMonitorDlg.h"
#include "monitors/MonitorControls.h"
#include "ui/ClipboardText.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace ChipMonitorsTest {

// Model() has already copied the entry to CurrentModel before the slot count and colours are
// known, so the finished entry is copied again. The returned reference is the one in the map;
// later changes through it would not reach CurrentModel.
TModelData& SlotModel(TFakeMonitorHost& host, int16_t number, const char* count, const char* code)
{
    TModelData& model = host.Model("M", "2", "6", 0, number);
    model.InkSlotCount = count;
    model.InkSlotColors = code;
    host.ini.CurrentModel = model;
    return model;
}

// Dates in the year-first short format, as a Japanese PC writes them.
void FixLocale() { QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan)); }

// Fills one slot, counted from 0, with a chip that was read. Only chip_info is shifted by one;
// dates, error states and usage take the slot number directly.
void ReadSlot(sysrpt_binary_data& r, size_t slot)
{
    chip_info_record& chip = r.chip_info[slot + 1];
    chip.chip_read_flag = 1;
    chip.ink_color_code = 2;
    chip.ink_type_code = 6;
    chip.ink_capacity = 220000000;
    chip.ink_consumption = 123456789;
    chip.company_code = 1;
    // A date is packed with the year from bit 20, the month from bit 16 and the day from bit 11,
    // so this is 2021/10/10.
    r.chip_dates[slot].words[7] = (2021 << 20) | (10 << 16) | (10 << 11);
    // 30 February does not exist, which makes this the date that cannot be converted and shows as
    // "Cnv. err".
    r.chip_dates[slot].words[1] = (2021 << 20) | (2 << 16) | (30 << 11);
    r.err_status[slot] = 52;
    r.chip_usage[slot].fca_capacity = 300;
}

TEST(ChipMonitors, SlotColumnsByModel)
{
    // Each case takes either a table name or the made-up model's number, count and code. The
    // numbers are checked for hidden slots too, so a slot can be hidden and still carry a number,
    // as slots 9 to 12 of "unknown" do.
    struct Case {
        const char* table;  // a model of the built-in table, or nullptr for the made-up model below
        int16_t model;
        const char *count, *code;
        std::vector<int> lefts;  // per slot, -1 hidden
        std::vector<const char*> numbers;
        int width;
        bool originRight;
    };
    // Columns are 120 wide and the caption takes one of them, so eight shown slots need 120 * 9 =
    // 1080 and none leaves 120. A hidden slot leaves no gap: with slots 4 and 5 of IWL-272HY
    // hidden, the sixth moves up to 480 and is numbered 4. With the origin on the right the order
    // is mirrored and slot 1 stands furthest right.
    const Case cases[] = {
        {"KX-7515", 0, nullptr, nullptr, {120, 240, 360, 480, 600, 720, 840, 960, -1, -1, -1, -1},
         {"1", "2", "3", "4", "5", "6", "7", "8", "", "", "", ""}, 1080, false},
        {"IWL-272HY", 0, nullptr, nullptr, {120, 240, 360, -1, -1, 480, 600, 720, -1, -1, -1, -1},
         {"1", "2", "3", "", "", "4", "5", "6", "", "", "", ""}, 840, false},
        {"IWL-7563CG", 0, nullptr, nullptr, {480, 360, 240, 120, -1, -1, -1, -1, -1, -1, -1, -1},
         {"1", "2", "3", "4", "", "", "", "", "", "", "", ""}, 600, true},
        {"IWL-7592CG-F", 0, nullptr, nullptr, {960, 840, 720, 600, 480, 360, 240, 120, -1, -1, -1, -1},
         {"1", "2", "3", "4", "5", "6", "7", "8", "", "", "", ""}, 1080, true},
        {"unknown", 0, nullptr, nullptr, {120, 240, 360, 480, 600, 720, 840, 960, -1, -1, -1, -1},
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}, 1080, false},
        {"disconnect", 0, nullptr, nullptr, std::vector<int>(12, -1), std::vector<const char*>(12, ""), 120, false},
        {nullptr, 30, "12", "123456789ABC", {120, 240, 360, 480, 600, 720, 840, 960, 1080, 1200, 1320, 1440},
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}, 1560, false},
        // Short or bad layout codes show no slot; the window still opens.
        {nullptr, 24, "8", "1122", std::vector<int>(12, -1), std::vector<const char*>(12, ""), 120, false},
        {nullptr, 24, "8", "11a233440000", std::vector<int>(12, -1), std::vector<const char*>(12, ""), 120, false},
    };
    for (const Case& c : cases) {
        // A new host for each case keeps the model and any recorded boxes of one case out of the
        // next.
        TFakeMonitorHost host;
        if (c.table)
            host.TableModel(c.table);
        else
            SlotModel(host, c.model, c.count, c.code);
        TCSmartMonitorDlg dlg(host);
        dlg.show();
        SCOPED_TRACE(c.table ? c.table : c.code);
        for (size_t i = 0; i < 12; ++i) {
            // isVisibleTo asks whether the panel would show along with its dialog, so the answer
            // does not hang on the state of the window itself.
            EXPECT_EQ(dlg.SlotPanels[i]->isVisibleTo(&dlg), c.lefts[i] >= 0) << i;
            if (c.lefts[i] >= 0) {
                EXPECT_EQ(dlg.SlotPanels[i]->x(), c.lefts[i]) << i;
            }
            EXPECT_EQ(dlg.NumLabels[i]->text(), c.numbers[i]) << i;
        }
        EXPECT_EQ(dlg.size(), QSize(c.width, 540));
        EXPECT_EQ(dlg.OriginRight, c.originRight);
        EXPECT_EQ(dlg.findChild<QLabel*>("OriginGuideRPanel")->isVisibleTo(&dlg), c.originRight);
        EXPECT_EQ(dlg.findChild<QLabel*>("OriginGuideLPanel")->isVisibleTo(&dlg), !c.originRight);
        // The button starts 40 left of the middle: 500 in a window 1080 wide, 20 in one of 120.
        EXPECT_EQ(dlg.CancelBtn->x(), c.width / 2 - 40);
        EXPECT_TRUE(host.prompt.Boxes().empty());
        dlg.close();
    }
}

TEST(ChipMonitors, ModelMissingFromTheMapShowsNoSlotAndAddsNoEntry)
{
    TFakeMonitorHost host;
    host.modelName = "NOT-IN-MAP";
    // Counted before the dialog is made, since looking up a missing name with the map's index
    // operator would quietly insert it. The host has already entered "M", so the count is not
    // zero.
    const size_t models = host.ini.ModelMap.size();
    TCSmartMonitorDlg dlg(host);
    dlg.StartTimer();
    dlg.show();
    EXPECT_EQ(dlg.size(), QSize(120, 540));
    // The tick looks the model up again while running, so it too must leave the map as it was.
    dlg.Timer1Timer();
    EXPECT_EQ(host.ini.ModelMap.size(), models);
    EXPECT_TRUE(host.prompt.Boxes().empty());
    EXPECT_TRUE(dlg.WdSwitchCheckBox->isVisible());
    dlg.close();
}

TEST(ChipMonitors, MachineTypeHidesTheSlotsOfModels27And28)
{
    TFakeMonitorHost host;
    struct Case {
        const char* model;
        long long machineType;
        int shown;
    };
    // The two models react in opposite ways: machine type 3 hides all slots of KX-7529 and type 2
    // shows eight, while for KX-7529D type 2 hides them and type 3 shows them.
    for (const Case& c : {Case{"KX-7529", 3, 0}, Case{"KX-7529", 2, 8}, Case{"KX-7529D", 2, 0},
                          Case{"KX-7529D", 3, 8}}) {
        // The host is shared by the cases, so model and machine type are both set before the
        // dialog that reads them is made.
        host.TableModel(c.model);
        host.machineType = c.machineType;
        TCSmartMonitorDlg dlg(host);
        dlg.show();
        int shown = 0;
        for (TPanel* panel : dlg.SlotPanels)
            shown += panel->isVisibleTo(&dlg) ? 1 : 0;
        EXPECT_EQ(shown, c.shown) << c.model << " " << c.machineType;
        dlg.close();
    }
}

TEST(ChipMonitors, AnalysisModeSwitchesRowsAndRendering)
{
    FixLocale();
    TFakeMonitorHost host;
    host.TableModel("KX-7515");
    // Only the first slot gets a chip; the others keep their zeroed records and stand for failed
    // reads.
    ReadSlot(*host.live, 0);
    TCSmartMonitorDlg dlg(host);
    dlg.StartTimer();
    dlg.show();
    EXPECT_EQ(dlg.CapaLabels[0]->text(), "220 ml");
    EXPECT_EQ(dlg.ColorLabels[0]->text(), "C");
    EXPECT_EQ(dlg.ErrStatusLabels[0]->text(), "Ink Err");
    EXPECT_EQ(dlg.KindLabels[0]->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0x00));
    EXPECT_EQ(dlg.ErrStatusShapes[0]->Colour(), QColor(0xFF, 0xFF, 0x00));
    EXPECT_EQ(dlg.ColorShapes[0]->Colour(), QColor(0x00, 0x66, 0xFF));
    EXPECT_EQ(dlg.IpdLabels[0]->text(), "2021/10/10");
    EXPECT_EQ(dlg.IedLabels[0]->text(), "Cnv. err");
    EXPECT_EQ(dlg.IedLabels[0]->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    EXPECT_EQ(dlg.ResultLabels[1]->text(), "NG");  // slot 2's all-zero record failed
    EXPECT_FALSE(dlg.FcaCapLabels[0]->isVisibleTo(&dlg));
    EXPECT_EQ(dlg.CancelBtn->y(), 500);

    // Analysis mode adds rows 145 high in all, and everything below moves by the same amount:
    // panels 480 to 625, buttons 500 to 645, window 540 to 685. The amounts and codes change from
    // readable text to the raw numbers of the record.
    dlg.WdSwitchCheckBox->click();
    EXPECT_EQ(dlg.SlotPanels[0]->height(), 625);
    EXPECT_TRUE(dlg.findChild<QLabel*>("FraudLabel")->isVisibleTo(&dlg));
    // Looks at the last of the eight columns, so the extra row has to appear across the table and
    // not just in the slot with a chip.
    EXPECT_TRUE(dlg.FcaCapLabels[7]->isVisibleTo(&dlg));
    EXPECT_EQ(dlg.FcaCapLabels[0]->text(), "300");
    EXPECT_EQ(dlg.CancelBtn->y(), 645);
    EXPECT_EQ(dlg.WdSwitchCheckBox->y(), 645);
    EXPECT_EQ(dlg.height(), 685);
    EXPECT_EQ(dlg.CapaLabels[0]->text(), "220000000");
    EXPECT_EQ(dlg.ColorLabels[0]->text(), "2");
    EXPECT_EQ(dlg.ResultLabels[0]->text(), "1");
    // A tick keeps the mode.
    dlg.Timer1Timer();
    EXPECT_EQ(dlg.CnsmLabels[0]->text(), "123456789");

    dlg.WdSwitchCheckBox->click();
    EXPECT_EQ(dlg.SlotPanels[0]->height(), 480);
    EXPECT_FALSE(dlg.findChild<QLabel*>("FraudLabel")->isVisibleTo(&dlg));
    EXPECT_EQ(dlg.height(), 540);
    EXPECT_EQ(dlg.CapaLabels[0]->text(), "220 ml");

    // Closed in analysis mode, it opens again in the plain one.
    dlg.WdSwitchCheckBox->click();
    // Closing has to stop the timer started above as well as drop the mode, for the same dialog
    // object is shown again next.
    dlg.close();
    EXPECT_FALSE(dlg.Timer1.isActive());
    dlg.show();
    EXPECT_FALSE(dlg.WdSwitchCheckBox->isChecked());
    EXPECT_EQ(dlg.height(), 540);
    dlg.close();
}

TEST(ChipMonitors, ConsumptionClickCopiesWhatItShows)
{
    TFakeMonitorHost host;
    host.TableModel("KX-7515");
    // Slot 2 counted from 0 is the third column, so its labels have index 2 and its chip record
    // index 3.
    ReadSlot(*host.live, 2);
    TCSmartMonitorDlg dlg(host);
    dlg.show();
    // Analysis mode comes first, so that the label holds the bare number the clipboard is compared
    // with.
    dlg.WdSwitchCheckBox->click();
    QTest::mouseClick(dlg.CnsmLabels[2], Qt::LeftButton);
    EXPECT_EQ(ClipboardText(), "123456789");
    // Column 4 has no chip data and shows a dash; the click copies that dash and does not leave
    // the earlier number on the clipboard.
    QTest::mouseClick(dlg.CnsmLabels[4], Qt::LeftButton);
    EXPECT_EQ(ClipboardText(), "-");
    dlg.close();
}

// A consumption longer than its label holds shows its start, elided; a
// click copies the whole value all the same.
TEST(ChipMonitors, ConsumptionClickCopiesTheWholeValueOfAnElidedOne)
{
    TFakeMonitorHost host;
    host.TableModel("KX-7515");
    ReadSlot(*host.live, 2);
    host.live->chip_info[3].ink_capacity = 50000000;  // the amounts come from the wide words
    // All bits but the lowest are set, which is 2^64 - 2 = 18446744073709551614. It is too large
    // for a signed 64-bit number, so a signed conversion on the way would show up as well.
    host.live->ink_volume[2].consumption_nl = ~uint64_t{1};
    TCSmartMonitorDlg dlg(host);
    dlg.show();
    dlg.WdSwitchCheckBox->click();
    const QString whole = "18446744073709551614";
    TClickLabel* consumption = dlg.CnsmLabels[2];
    // Sixty pixels cannot hold twenty digits, which forces the elision.
    consumption->resize(60, consumption->height());
    // ShownValue gives the shortened text ending in an ellipsis, while text() and the tooltip keep
    // the whole value; the click has to copy the latter.
    ASSERT_TRUE(ShownValue(consumption).Text.endsWith(QChar(0x2026))) << ShownValue(consumption).Text.toStdString();
    EXPECT_EQ(consumption->toolTip(), whole);
    EXPECT_EQ(consumption->text(), whole);
    QTest::mouseClick(consumption, Qt::LeftButton);
    EXPECT_EQ(ClipboardText(), whole);
    dlg.close();
}

TEST(ChipMonitors, SnapshotShowsThePageRecordAndItsBoxRepaintsFromIt)
{
    TFakeMonitorHost host;
    host.TableModel("KX-7515");
    host.fromLauncher = false;
    // Only the page's record is filled. The live one stays zeroed, so a dialog reading the wrong
    // source could not show these amounts.
    ReadSlot(*host.page, 0);
    host.page->chip_info[1].ink_capacity = 300000000;
    TCSmartMonitorDlg dlg(host);
    bool checked = false;
    // Queued before ShowSnapshot, which returns only after the dialog is closed; the checks run
    // from its event loop. The click on CancelBtn at the end is what lets the call return.
    QTimer::singleShot(0, [&] {
        EXPECT_FALSE(dlg.Timer1.isActive());
        EXPECT_EQ(dlg.CapaLabels[0]->text(), "300 ml");
        dlg.WdSwitchCheckBox->click();
        EXPECT_EQ(dlg.CapaLabels[0]->text(), "300000000");
        checked = true;
        dlg.CancelBtn->click();
    });
    dlg.ShowSnapshot("Chips");
    // Proves that the queued checks ran; without the flag, a dialog that closed early would pass
    // unnoticed.
    EXPECT_TRUE(checked);
    EXPECT_EQ(dlg.windowTitle(), "Chips");
}

TEST(ChipMonitors, InkCreditColumnsAndCredits)
{
    TFakeMonitorHost host;
    host.TableModel("CZ-8319CG");
    // All bits set stands for no credit and shows as "-". The slots changed below get real values,
    // while slot 4 keeps the marker for the check.
    for (size_t slot = 1; slot <= 12; ++slot)
        host.live->chip_info[slot].ink_credit = int32_t(0xFFFFFFFF);
    host.live->chip_info[1].ink_credit = 0;
    // The field is signed but is shown as unsigned: 0x80000000 must read 2147483648 and not a
    // negative number, and 0xFFFFFFFE, one below the marker, must still read as a number. Zero is
    // a credit too and shows as "0".
    host.live->chip_info[2].ink_credit = int32_t(0x80000000);
    host.live->chip_info[3].ink_credit = int32_t(0xFFFFFFFE);
    TInkCreditMonitorDlg dlg(host);
    dlg.StartTimer();
    dlg.show();
    // Six columns and the caption, each 120 wide, make 840; the button then stands at 840 / 2 - 40
    // = 380.
    EXPECT_EQ(dlg.size(), QSize(840, 160));
    const char* letters[] = {"K", "C", "Lc", "M", "Lm", "Y", "", "", "", "", "", ""};
    for (size_t i = 0; i < 12; ++i)
        EXPECT_EQ(dlg.SlcLabels[i]->text(), letters[i]) << i;
    EXPECT_EQ(dlg.SlotClrShapes[2]->Colour(), QColor(0x00, 0x99, 0xFF));
    EXPECT_EQ(dlg.CreditLabels[0]->text(), "0");
    EXPECT_EQ(dlg.CreditLabels[1]->text(), "2147483648");
    EXPECT_EQ(dlg.CreditLabels[2]->text(), "4294967294");
    EXPECT_EQ(dlg.CreditLabels[3]->text(), "-");
    EXPECT_EQ(dlg.findChild<QLabel*>("H6_Num_Label")->text(), "6");
    EXPECT_EQ(dlg.CancelBtn->x(), 380);
    dlg.close();

    // Not opened by the launcher: no credit until the first tick.
    host.fromLauncher = false;
    dlg.show();
    // The record still holds credit 0 for this slot, so the dash shows that opening did not paint
    // from it.
    EXPECT_EQ(dlg.CreditLabels[0]->text(), "-");
    dlg.Timer1Timer();
    EXPECT_EQ(dlg.CreditLabels[0]->text(), "0");
    dlg.close();

    // A column count that is no number leaves the caption column alone.
    host.ini.CurrentModel.InkSlotCount = "six";
    host.ini.CurrentModel.InkSlotColors = "12";
    dlg.show();
    EXPECT_EQ(dlg.size(), QSize(120, 160));
    EXPECT_EQ(dlg.SlcLabels[0]->text(), "");
    dlg.close();
}

}  // namespace ChipMonitorsTest

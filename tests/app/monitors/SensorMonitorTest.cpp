// The sensor monitor on a fake host: the window laid out for each bar group,
// ink supply type and slot layout, the lamps and bars painted from the
// record, the tick and the snapshot of the page's record.
#include "app/monitors/FakeMonitorHost.h"

#include "common/Panel.h"
#include "monitors/SensorMonitorDlg.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace SensorMonitorTest {

const QColor kGrey(0xF0, 0xF0, 0xF0);
const QColor kLime(0x00, 0xFF, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);

// Registers a made-up model under the given number and overwrites its supply type, slot count and
// layout. The number picks the bars that are shown, the supply type the rows of lamps.
TModelData& SensorModel(TFakeMonitorHost& host, int16_t number, uint8_t supply, const char* count,
                        const char* layout)
{
    TModelData& model = host.Model("M", "2", "6", 0, number);
    model.InkSupplyType = supply;
    model.InkSlotCount = count;
    model.InkSlotColors = layout;
    return model;
}

// Tells whether the widget would show with the dialog, looking at its own flag and those of the
// parents between them, so a widget inside a hidden panel counts as not shown.
bool Shown(TSensorMonitorDlg& dlg, QWidget* w) { return w->isVisibleTo(&dlg); }

TEST(SensorMonitor, LayoutForEachBarGroupAndSupplyType)
{
    TFakeMonitorHost host;
    TSensorMonitorDlg dlg(host);
    struct Case {
        const char* table;  // a model of the built-in table, or nullptr for the made-up model of the count and layout
        int16_t model;
        uint8_t supply;
        const char* count;
        const char* layout;
        QSize client;
        int buttonTop;
        std::array<bool, 4> bars;
        std::array<int, 12> lefts;  // -1: hidden
        bool originRight;
        const char *ctrgCaption, *nearCaption;
    };
    // The width is 150 plus 100 for each slot in use and the height 330 plus 50 for each bar, with
    // the button 50 above the lower edge. The layout "332002140000" has six digits other than 0,
    // so it is 750 wide, and with four bars 530 high. Its slots 4 and 5 are hidden and the sixth
    // moves up to 440, right after the third at 340.
    const Case cases[] = {
        // Ink bags, origin on the right, cover only: slot 1 rightmost.
        {"IWL-7593CG", 6, 5, nullptr, nullptr, {950, 380}, 330, {true, false, false, false},
         {840, 740, 640, 540, 440, 340, 240, 140, -1, -1, -1, -1}, true, "#953", "#954"},
        // The "unknown" entry: the first count positions, three bars.
        {"unknown", 110, 1, nullptr, nullptr, {950, 480}, 430, {true, true, true, false},
         {140, 240, 340, 440, 540, 640, 740, 840, -1, -1, -1, -1}, false, "#952", "#954"},
        // All four bars; empty positions leave no gap; type 3 names the S/C card row.
        {nullptr, 41, 3, "8", "332002140000", {750, 530}, 480, {true, true, true, true},
         {140, 240, 340, -1, -1, 440, 540, 640, -1, -1, -1, -1}, false, "#952", "#955"},
        // No slot at all ("disconnect"): bars without width.
        {"disconnect", 109, 0, nullptr, nullptr, {150, 480}, 430, {true, true, true, false},
         {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, false, "#952", "#954"},
    };
    // One dialog goes through all the cases, so each show also has to undo what the case before
    // had hidden, moved or renamed.
    for (const Case& c : cases) {
        // A model of the table brings its own supply type and layout. The supply type in the case
        // then serves the checks below and has to agree with the table.
        if (c.table)
            host.TableModel(c.table);
        else
            SensorModel(host, c.model, c.supply, c.count, c.layout);
        dlg.show();
        EXPECT_EQ(dlg.size(), c.client) << c.model;
        EXPECT_EQ(dlg.CancelBtn->y(), c.buttonTop) << c.model;
        EXPECT_EQ(dlg.CancelBtn->x(), c.client.width() / 2 - 40) << c.model;
        EXPECT_EQ(dlg.OriginRight, c.originRight) << c.model;
        EXPECT_EQ(Shown(dlg, dlg.findChild<QLabel*>("OriginGuideRPanel")), c.originRight) << c.model;
        EXPECT_EQ(Shown(dlg, dlg.findChild<QLabel*>("OriginGuideLPanel")), !c.originRight) << c.model;
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(Shown(dlg, dlg.BarPanels[k]), c.bars[k]) << c.model << " bar " << k;
            EXPECT_EQ(Shown(dlg, dlg.BarTitles[k]), c.bars[k]) << c.model << " bar " << k;
            // 950 gives bars of 790. With no slot the sum would be 150 - 160 = -10, so the width
            // is held at 0.
            EXPECT_EQ(dlg.BarPanels[k]->width(), std::max(0, c.client.width() - 160)) << c.model;
        }
        EXPECT_EQ(dlg.BarPanels[0]->y(), 280);
        for (size_t i = 0; i < 12; ++i) {
            EXPECT_EQ(Shown(dlg, dlg.SlotPanels[i]), c.lefts[i] >= 0) << c.model << " slot " << i;
            if (c.lefts[i] >= 0) {
                EXPECT_EQ(dlg.SlotPanels[i]->x(), c.lefts[i]) << c.model << " slot " << i;
            }
            EXPECT_EQ(dlg.SlotPanels[i]->height(), 240);
        }
        const bool bags = c.supply == 5;
        EXPECT_EQ(dlg.Ctrg_Ttl_Label->text(), c.ctrgCaption) << c.model;
        EXPECT_EQ(dlg.Near_Ttl_Label->text(), c.nearCaption) << c.model;
        EXPECT_EQ(Shown(dlg, dlg.Near_Ttl_Label), !bags) << c.model;
        // Reads the lamp's own flag. With "disconnect" every slot is hidden, and Shown() would say
        // no whether or not the lamp had been switched off for the supply type.
        EXPECT_EQ(!dlg.NearShapes[0]->isHidden(), !bags) << c.model;
        EXPECT_EQ(Shown(dlg, dlg.Card_Ttl_Label), bags) << c.model;
        EXPECT_EQ(!dlg.CardShapes[0]->isHidden(), bags) << c.model;
        if (bags) {
            EXPECT_EQ(dlg.CardShapes[0]->y(), 140);
            EXPECT_EQ(dlg.Card_Ttl_Label->y(), 160);
        }
        EXPECT_EQ(dlg.SCShapes[0]->y(), 190);
        EXPECT_EQ(dlg.Result_Ttl_Label->y(), 210);
        EXPECT_FALSE(Shown(dlg, dlg.findChild<TPanel*>("HeadHeight_Panel")));
        EXPECT_FALSE(Shown(dlg, dlg.findChild<TPanel*>("MediaThick_Panel")));
        dlg.close();
    }
}

TEST(SensorMonitor, NumbersAndChipsFollowTheSlotCodes)
{
    TFakeMonitorHost host;
    TSensorMonitorDlg dlg(host);
    // Model 6 with the ink set it does not list: the printer's layout empties the chips,
    // the numbers and columns of the showing stay.
    host.TableModel("IWL-7593CG");
    // The code is in the live record before the show, so the chips are already empty at the first
    // paint, while the numbers and columns come from the model's own layout.
    host.live->ink_set_code = -1;
    dlg.show();
    EXPECT_EQ(dlg.NumLabels[0]->text(), "1");
    EXPECT_EQ(dlg.NumLabels[7]->text(), "8");
    EXPECT_EQ(dlg.NumLabels[8]->text(), "");
    EXPECT_EQ(dlg.SlcLabels[0]->text(), "");
    EXPECT_TRUE(Shown(dlg, dlg.SlotPanels[7]));
    dlg.close();

    // Gaps in the layout code: numbers count only the slots that have a code.
    host.TableModel("IWL-272HY");  // model 13
    host.live->ink_set_code = 0x4;
    dlg.show();
    EXPECT_EQ(dlg.NumLabels[2]->text(), "3");
    EXPECT_EQ(dlg.NumLabels[3]->text(), "");
    // The third slot has number 3 and the sixth has 4, so the two positions between them have no
    // code and are passed over in the count.
    EXPECT_EQ(dlg.NumLabels[5]->text(), "4");
    EXPECT_EQ(dlg.SlcLabels[0]->text(), "M");
    EXPECT_EQ(dlg.SlcLabels[6]->text(), "K");
    dlg.close();

    // A model the printer's layouts do not know keeps the codes of the showing, tick after tick.
    SensorModel(host, 110, 1, "8", "123400000000");
    dlg.show();
    // A tick looks for the printer's layout again. Finding none for this model, it must not clear
    // the codes set when the window was shown.
    dlg.Timer1Timer();
    EXPECT_EQ(dlg.NumLabels[10]->text(), "11");  // "unknown" numbers every position
    EXPECT_EQ(dlg.SlcLabels[3]->text(), "Y");
    EXPECT_EQ(dlg.SlcShapes[3]->Colour(), QColor(0xFF, 0xEE, 0x33));
    dlg.close();
}

TEST(SensorMonitor, MissingModelOrBadLayoutCodeGivesEmptySlots)
{
    TFakeMonitorHost host;
    TSensorMonitorDlg dlg(host);
    // The window falls back to no slots and three bars, the same 150 by 480 as "disconnect", and
    // the lookup must not add the name to the map.
    host.modelName = "not in the map";
    dlg.StartTimer();
    dlg.show();
    dlg.Timer1Timer();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(host.ini.ModelMap.count("not in the map"), 0u);
    EXPECT_EQ(dlg.size(), QSize(150, 480));
    for (size_t i = 0; i < 12; ++i)
        EXPECT_FALSE(Shown(dlg, dlg.SlotPanels[i])) << i;
    dlg.close();

    // The first layout is too short and the second has a letter among its digits. Either one
    // empties the whole layout and not just the bad position, and the count of 4 does not bring
    // any slot back.
    for (const char* layout : {"1234", "12a400000000"}) {
        SensorModel(host, 22, 1, "4", layout);
        dlg.show();
        EXPECT_TRUE(dlg.isVisible()) << layout;
        EXPECT_EQ(dlg.SlotCodes, TSlotLayout{}) << layout;
        EXPECT_EQ(dlg.size(), QSize(150, 480)) << layout;
        dlg.close();
    }
    EXPECT_TRUE(host.prompt.Boxes().empty());
}

TEST(SensorMonitor, LampsAndBarsFromTheRecord)
{
    TFakeMonitorHost host;
    TSensorMonitorDlg dlg(host);
    // Model number 41 because it shows all four bars, each of which is checked below.
    SensorModel(host, 41, 1, "4", "123400000000");
    sysrpt_binary_data& r = *host.live;
    // The two rows read their flags in opposite ways: a cartridge flag of 1 is lime and 0 is red,
    // a near-end flag of 1 is red and 0 is lime. The values -1 and 2 are neither and give grey.
    r.cartridge_flag = {1, 0, -1};
    r.ink_near_end_flag = {1, 0, 2};
    // The chip row has its own reading: 0, which the first slot keeps, is lime, 1 is grey and -1
    // is red.
    r.chip_info[1].chip_read_flag = 1;
    r.chip_info[2].chip_read_flag = -1;
    // One bit for each slot, from the lowest: 0x2 has bit 1 set, so the second card lamp is red
    // and the first, with bit 0 clear, is lime.
    r.sc_card_error_slots = 0x2;
    r.cover_open_flag = 1;
    r.maintenance_cover_l_open_flag = 0;
    // Neither 0 nor 1, so the third bar says "Unknown" on its own colour and is not taken for open
    // or closed.
    r.maintenance_cover_r_open_flag = 2;
    r.pf_origin_sensor_flag = 1;
    dlg.StartTimer();
    dlg.ShowOrRaise("Sensors");
    EXPECT_EQ(dlg.windowTitle(), "Sensors");
    EXPECT_EQ(dlg.CtrgShapes[0]->Colour(), kLime);
    EXPECT_EQ(dlg.CtrgShapes[1]->Colour(), kRed);
    EXPECT_EQ(dlg.CtrgShapes[2]->Colour(), kGrey);
    EXPECT_EQ(dlg.NearShapes[0]->Colour(), kRed);
    EXPECT_EQ(dlg.NearShapes[1]->Colour(), kLime);
    EXPECT_EQ(dlg.NearShapes[2]->Colour(), kGrey);
    EXPECT_EQ(dlg.SCShapes[0]->Colour(), kLime);
    EXPECT_EQ(dlg.SCShapes[1]->Colour(), kGrey);
    EXPECT_EQ(dlg.SCShapes[2]->Colour(), kRed);
    EXPECT_EQ(dlg.CardShapes[0]->Colour(), kLime);
    EXPECT_EQ(dlg.CardShapes[1]->Colour(), kRed);
    EXPECT_EQ(dlg.BarLabels[0]->text(), "Open");
    EXPECT_EQ(dlg.BarShapes[0]->Colour(), QColor(0x03, 0x85, 0xE4));
    EXPECT_EQ(dlg.BarLabels[0]->palette().color(QPalette::WindowText), kGrey);
    EXPECT_EQ(dlg.BarLabels[1]->text(), "Close");
    EXPECT_EQ(dlg.BarShapes[1]->Colour(), kGrey);
    EXPECT_EQ(dlg.BarLabels[2]->text(), "Unknown");
    EXPECT_EQ(dlg.BarShapes[2]->Colour(), QColor(0xFF, 0xFF, 0x80));
    EXPECT_EQ(dlg.BarLabels[3]->text(), "On");

    // Both fields change in the live record alone, and the window shows them once the tick has
    // painted it anew.
    r.pf_origin_sensor_flag = 0;
    r.cartridge_flag[0] = 0;
    dlg.Timer1Timer();
    EXPECT_EQ(dlg.BarLabels[3]->text(), "Off");
    EXPECT_EQ(dlg.CtrgShapes[0]->Colour(), kRed);
    dlg.CancelBtn->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.Timer1.isActive());
}

TEST(SensorMonitor, SnapshotShowsThePageRecordOnce)
{
    TFakeMonitorHost host;
    TSensorMonitorDlg dlg(host);
    SensorModel(host, 22, 1, "4", "123400000000");
    host.fromLauncher = false;
    // The two records say opposite things, so "Open" can come only from the page's record.
    host.page->cover_open_flag = 1;
    host.live->cover_open_flag = 0;
    bool checked = false;
    // ShowSnapshot() does not return until the dialog is closed, so the checks are queued
    // beforehand and run from its event loop. They have to end by closing the dialog, or the test
    // would hang.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(dlg.isModal());
        EXPECT_FALSE(dlg.Timer1.isActive());
        EXPECT_EQ(dlg.windowTitle(), "Page sensors");
        EXPECT_EQ(dlg.BarLabels[0]->text(), "Open");
        checked = true;
        dlg.CancelBtn->click();
    });
    dlg.ShowSnapshot("Page sensors");
    // Without this, a snapshot that returned before the queued checks ran would pass unnoticed.
    EXPECT_TRUE(checked);
    EXPECT_FALSE(dlg.isVisible());
}

}  // namespace SensorMonitorTest

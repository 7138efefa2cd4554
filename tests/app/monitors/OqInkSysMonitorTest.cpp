// The OQ-series ink-system monitor on a fake host: its width and value panels
// for the current model's unit count, the slot colours, the first paint only
// from the launcher's record, the tick and the texts.
#include "app/monitors/FakeMonitorHost.h"

#include "common/Panel.h"
#include "monitors/OqInkSysMonitorDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace OqInkSysMonitorTest {

// The colour of a lamp or chip with nothing to show: a flag of -1, a slot beyond the model's
// units, or a window that has not been painted from a record yet.
const QColor kGrey(0xF0, 0xF0, 0xF0);
const QColor kGreen(0x00, 0xFF, 0x00);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kRed(0xFF, 0x00, 0x00);

// Writes the two texts straight into the current model, past the model table, so that pairs no
// real model has can be tried. The dialog takes them up at its next show.
void SetCurrent(TFakeMonitorHost& host, const char* count, const char* layout)
{
    host.ini.CurrentModel.InkSlotCount = count;
    host.ini.CurrentModel.InkSlotColors = layout;
}

TEST(OqInkSysMonitor, LaysOutForTheUnitCountAndPaintsTheLiveRecord)
{
    TFakeMonitorHost host;
    TOqInkSysMonitorDlg dlg(host);
    host.TableModel("OQ-8560ZR");  // four colours
    sysrpt_binary_data& r = *host.live;
    r.sub_tank_high_flag[0] = 1;
    r.sub_tank_low_flag[0] = 0;
    r.sub_tank_low_flag[1] = -1;
    r.valve_closed_flag[0] = 1;
    r.valve_closed_flag[1] = 0;
    r.valve_closed_flag[2] = -1;
    r.ink_float_sensor_flag[0] = 1;
    r.ink_pump_flag[0] = 0;
    r.ink_pump_flag[11] = 1;
    // 36 degrees C is 96.8 F and the box must say 96, so the fraction is dropped and not rounded.
    // The 255 below counts as no reading and gives "-" in both units, while the AD value of the
    // same slot is still shown.
    r.set_subtank_temperature[0] = 36;
    r.subtank_temperature[0] = 255;
    r.subtank_temperature_ad[0] = 1234;
    // Pressures are in tenths: -25 reads "-2.5". A plain 0 is a real reading and reads "0.0",
    // unlike the 255 of the temperature.
    r.set_negative_pressure[0] = -25;
    r.negative_pressure[0] = 0;
    dlg.StartTimer();
    dlg.ShowOrRaise("");
    // The width is 150 plus 50 for each unit, so 4 units give 350 and 6 give 450. The value panels
    // take 50 for each unit less 10, here 190, and the button stands at half the width less 40,
    // here 135.
    EXPECT_EQ(dlg.size(), QSize(350, 510));
    EXPECT_EQ(dlg.StTempPanel->width(), 190);
    EXPECT_EQ(dlg.NegPressPanel->width(), 190);
    EXPECT_EQ(dlg.StTemp_CEdit->x(), 80);
    EXPECT_EQ(dlg.NegPressEdit->x(), 80);
    EXPECT_EQ(dlg.CancelBtn->x(), 135);
    const char* names[] = {"K", "C", "M", "Y", ""};
    // Runs one past the four units, since the fifth label has to be empty.
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(dlg.SlcLabels[i]->text(), names[i]) << i;
    EXPECT_EQ(dlg.ColorShapes[0]->Colour(), QColor(0x33, 0x33, 0x33));
    EXPECT_EQ(dlg.ColorShapes[4]->Colour(), kGrey);
    EXPECT_EQ(dlg.SubHShapes[0]->Colour(), kGreen);
    EXPECT_EQ(dlg.SubLShapes[0]->Colour(), kWhite);
    EXPECT_EQ(dlg.SubLShapes[1]->Colour(), kGrey);
    EXPECT_EQ(dlg.FloatShapes[0]->Colour(), kRed);
    EXPECT_EQ(dlg.FloatShapes[1]->Colour(), kGreen);
    EXPECT_EQ(dlg.ValveLabels[0]->text(), "Pos");
    EXPECT_EQ(dlg.ValveLabels[1]->text(), "Neg");
    EXPECT_EQ(dlg.ValveLabels[2]->text(), "-");
    EXPECT_EQ(dlg.PumpLabels[0]->text(), "OFF");
    EXPECT_EQ(dlg.PumpLabels[11]->text(), "ON");  // outside the window, painted all the same
    EXPECT_EQ(dlg.SetStTemp_CEdit->text(), "36");
    EXPECT_EQ(dlg.SetStTemp_FEdit->text(), "96");
    EXPECT_EQ(dlg.StTemp_CEdit->text(), "-");
    EXPECT_EQ(dlg.StTemp_FEdit->text(), "-");
    EXPECT_EQ(dlg.StTemp_ADEdit->text(), "1234");
    EXPECT_EQ(dlg.SetNegPressEdit->text(), "-2.5");
    EXPECT_EQ(dlg.NegPressEdit->text(), "0.0");
    EXPECT_EQ(dlg.StTemp_CEdit->alignment() & Qt::AlignRight, Qt::AlignRight);

    // The tick paints a fresh copy of the live record.
    r.ink_pump_flag[0] = 1;
    dlg.Timer1Timer();
    EXPECT_EQ(dlg.PumpLabels[0]->text(), "ON");
    dlg.CancelBtn->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.Timer1.isActive());

    // Shown again after the model changed to six units, then back to four:
    // the window widens and narrows, units 5 and 6 empty again.
    host.TableModel("CZ-8319CG");  // six colours
    // The same dialog object is shown again, so the layout has to be worked out at each show and
    // not once in the constructor.
    dlg.show();
    EXPECT_EQ(dlg.size(), QSize(450, 510));
    const char* six[] = {"K", "C", "Lc", "M", "Lm", "Y"};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(dlg.SlcLabels[i]->text(), six[i]) << i;
    dlg.close();
    host.TableModel("OQ-8560ZR");  // four colours
    dlg.show();
    EXPECT_EQ(dlg.size(), QSize(350, 510));
    // The six-colour showing filled these two codes. If they were left standing, the narrower
    // window would still hold colours of the model before.
    EXPECT_EQ(dlg.SlotCodes[4], 0);
    EXPECT_EQ(dlg.SlotCodes[5], 0);
    dlg.close();
}

TEST(OqInkSysMonitor, OpenedWithoutTheLauncherWaitsForTheFirstTick)
{
    TFakeMonitorHost host;
    TOqInkSysMonitorDlg dlg(host);
    host.TableModel("CZ-8319CG");  // six colours
    host.fromLauncher = false;
    host.live->sub_tank_high_flag[0] = 1;
    host.live->valve_closed_flag[0] = 1;
    host.live->subtank_temperature[0] = 25;
    // Differs from the 25 of the live record, so the text checked after the tick tells which of
    // the two records was painted.
    host.page->subtank_temperature[0] = 30;  // the page's record is never shown
    dlg.show();
    EXPECT_EQ(dlg.SlcLabels[2]->text(), "Lc");
    EXPECT_EQ(dlg.SubHShapes[0]->Colour(), kGrey);
    EXPECT_EQ(dlg.SubLShapes[0]->Colour(), kGrey);
    EXPECT_EQ(dlg.FloatShapes[0]->Colour(), kGrey);
    EXPECT_EQ(dlg.ValveLabels[0]->text(), "-");
    EXPECT_EQ(dlg.PumpLabels[0]->text(), "-");
    // An unpainted box is empty, whereas a painted one without a reading says "-". The valve and
    // pump labels say "-" in both states.
    EXPECT_EQ(dlg.StTemp_CEdit->text(), "");
    EXPECT_EQ(dlg.SetNegPressEdit->text(), "");
    dlg.Timer1Timer();
    EXPECT_EQ(dlg.SubHShapes[0]->Colour(), kGreen);
    EXPECT_EQ(dlg.ValveLabels[0]->text(), "Pos");
    EXPECT_EQ(dlg.StTemp_CEdit->text(), "25");
    EXPECT_EQ(dlg.StTemp_FEdit->text(), "77");
    dlg.close();
}

TEST(OqInkSysMonitor, BadCountsAndLayoutCodesStillShowTheWindow)
{
    TFakeMonitorHost host;
    TOqInkSysMonitorDlg dlg(host);
    struct Case {
        const char* count;
        const char* layout;
        int width;
        int panel;
        const char* first;
    };
    // A count of "x" is taken as 0 and "13" is held at 12, so the width is 750 and not 800. With
    // no units the value panel is 0 wide and not -10. The first name follows the layout and not
    // the count: "0" with a good layout still gives "K", while a layout that is too short, empty
    // or has a letter in it empties the name.
    for (const Case& c : {Case{"0", "123400000000", 150, 0, "K"}, Case{"x", "1234", 150, 0, ""},
                          Case{"13", "12a400000000", 750, 590, ""}, Case{"12", "", 750, 590, ""}}) {
        SetCurrent(host, c.count, c.layout);
        dlg.show();
        EXPECT_TRUE(dlg.isVisible()) << c.count;
        EXPECT_EQ(dlg.width(), c.width) << c.count;
        EXPECT_EQ(dlg.StTempPanel->width(), c.panel) << c.count;
        EXPECT_EQ(dlg.SlcLabels[0]->text(), c.first) << c.count << c.layout;
        dlg.close();
    }
    EXPECT_TRUE(host.prompt.Boxes().empty());
}

TEST(OqInkSysMonitor, TextsByMessage)
{
    TFakeMonitorHost host;
    TOqInkSysMonitorDlg dlg(host);
    // The expected texts are message numbers behind a "#", so this checks which message each
    // control asks for and not its wording. The unit number further down is plain text.
    EXPECT_EQ(dlg.windowTitle(), "#928");
    EXPECT_EQ(dlg.CancelBtn->text(), "#978");
    EXPECT_EQ(dlg.findChild<QLabel*>("FloatSnsLabel")->text(), "#968");
    EXPECT_EQ(dlg.findChild<QLabel*>("OG_Str_Label")->text(), "#964");
    EXPECT_EQ(dlg.findChild<QLabel*>("H10_Num_Label")->text(), "10");
    EXPECT_TRUE(dlg.findChild<TPanel*>("U10_Color_Shape"));
}

}  // namespace OqInkSysMonitorTest

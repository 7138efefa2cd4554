// The heater, blower and UV-lamp state monitor and the head voltage and
// temperature monitor on a fake host: boxes and marks, lamps, blower cells,
// the arranged window, the heater-data warning and the snapshot.
#include "app/monitors/FakeMonitorHost.h"
#include "app/monitors/OfferedMonitors.h"
#include "support/DrawnInk.h"
#include "support/LanguageTexts.h"

#include "common/Panel.h"
#include "monitors/HdVoltTempMonitorDlg.h"
#include "monitors/HeaterMonitorDlg.h"
#include "monitors/MonitorControls.h"

#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace StateMonitorsTest {

QString Text(QWidget& dlg, const char* name) { return dlg.findChild<QLineEdit*>(name)->text(); }
QColor Back(QWidget& dlg, const char* name) { return dlg.findChild<QLineEdit*>(name)->palette().color(QPalette::Base); }

const QColor kNoData(0xF0, 0xF0, 0xF0);

TEST(StateMonitors, HeaterMonitorBoxesLampsAndBlower)
{
    TFakeMonitorHost host;
    host.Model("M", "2", "6", 8, 25);
    THeaterMonitorDlg dlg(host);
    auto& heater = host.live->heater_controller;
    heater.zone_readings[0].temperature = {26, 25, 0, 0xFFFF};
    heater.zone_readings[0].temperature_ad = {1000, 1001, 1002, 0xFFFF};
    heater.zone_settings[0].set_print_temperature = 0xFFFF;
    heater.zone_settings[0].standby_timeout = 30;
    heater.warm_up_complete_flag = 1;
    heater.printing_flag = 2;
    host.live->airknife_temperature_ad = {-1, -2};
    host.live->blower_status = int32_t(0xAB040A05u);
    host.live->uv_led_temperature = -5;
    dlg.StartTimer();
    dlg.ShowOrRaise("Heater");
    EXPECT_EQ(dlg.windowTitle(), "Heater");
    EXPECT_EQ(dlg.size(), QSize(940, 410));
    EXPECT_EQ(Text(dlg, "Pre1_Heater_Edit"), "26");
    EXPECT_EQ(Text(dlg, "Pre1_Heater_F_Edit"), "78");
    EXPECT_EQ(Text(dlg, "Pre2_Heater_F_Edit"), "77");
    EXPECT_EQ(Text(dlg, "Pre3_Heater_F_Edit"), "32");
    EXPECT_EQ(Text(dlg, "Pre4_Heater_Edit"), "");
    EXPECT_EQ(Back(dlg, "Pre4_Heater_F_Edit"), kNoData);
    EXPECT_EQ(Back(dlg, "Pre4_Ad_Edit"), kNoData);
    EXPECT_EQ(Text(dlg, "Pre1_Ad_Edit"), "1000");
    EXPECT_EQ(Text(dlg, "Pre_StbTo_Edit"), "30");
    EXPECT_EQ(Text(dlg, "Pre_Prt_Edit"), "");
    EXPECT_EQ(Back(dlg, "Pre_Prt_F_Edit"), kNoData);
    EXPECT_EQ(Back(dlg, "Pre_Stb_Edit"), QColor(0xAC, 0xD6, 0xFF));
    EXPECT_EQ(Text(dlg, "Akf1_Heater_Ad_Edit"), "");
    // Ten digits are more than the box holds at the smallest size: it shows
    // their start, and the whole value as its tooltip; its text is the value.
    auto* akf2 = dlg.findChild<QLineEdit*>("Akf2_Heater_Ad_Edit");
    EXPECT_EQ(akf2->toolTip(), "4294967294");
    EXPECT_EQ(akf2->text(), "4294967294");
    EXPECT_TRUE(ShownValue(akf2).Text.startsWith("42")) << ShownValue(akf2).Text.toStdString();
    EXPECT_TRUE(ShownValue(akf2).Text.endsWith(QChar(0x2026)));
    EXPECT_EQ(dlg.Heat_Cmp_Shape->Colour(), QColor(0x00, 0xFF, 0x00));
    EXPECT_EQ(dlg.Prt_Act_Shape->Colour(), kNoData);
    EXPECT_EQ(dlg.Blw_Fw_Cnt_StsLabel->text(), QString::fromUtf8("ウォームアップ完了(4)"));
    EXPECT_EQ(dlg.Blw_Fw_Err_StsLabel->text(), "unknown");
    EXPECT_EQ(dlg.BlowerCells[1][1]->palette().color(QPalette::Window), QColor(0x00, 0xFF, 0x00));
    EXPECT_EQ(dlg.BlowerCells[1][0]->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(dlg.UV_Temp_Edit->text(), "-5");

    // A valid value later: the text changes, the grey mark stays until the next showing.
    heater.zone_settings[0].set_print_temperature = 40;
    host.live->blower_status = -1;
    dlg.Timer1Timer();
    EXPECT_EQ(Text(dlg, "Pre_Prt_Edit"), "40");
    EXPECT_EQ(Text(dlg, "Pre_Prt_F_Edit"), "104");
    EXPECT_EQ(Back(dlg, "Pre_Prt_Edit"), kNoData);
    EXPECT_EQ(dlg.Blw_Fw_Cnt_StsLabel->text(), "unsupported");
    EXPECT_EQ(dlg.BlowerCells[1][1]->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    dlg.CancelBtn->click();
    EXPECT_FALSE(dlg.Timer1.isActive());
    dlg.show();
    EXPECT_EQ(Back(dlg, "Pre_Prt_Edit"), QColor(0xAC, 0xD6, 0xFF));
    dlg.close();
}

TEST(StateMonitors, HeaterMonitorArrangesForTheMonitoredModel)
{
    TFakeMonitorHost host;
    THeaterMonitorDlg dlg(host);
    struct Case {
        const char* series;
        uint8_t layout;
        int16_t model;
        QSize client;
        bool boxes[4];
    };
    for (const Case& c : {Case{"6", 8, 25, {940, 410}, {true, true, false, false}},
                          Case{"7", 4, 65, {800, 429}, {true, false, true, false}},
                          Case{"17", 3, 9, {230, 130}, {false, false, false, true}},
                          Case{"0", 0, 1, {460, 170}, {true, false, false, false}}}) {
        host.Model("M", "2", c.series, c.layout, c.model);
        dlg.show();
        EXPECT_EQ(dlg.size(), c.client) << c.series;
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(dlg.GroupBoxes[size_t(k)]->isVisibleTo(&dlg), c.boxes[k]) << c.series << " box " << k;
        dlg.close();
    }
    // A model the map lacks: the heater box holding the lamp row, no entry added.
    host.modelName = "";
    dlg.show();
    EXPECT_EQ(dlg.size(), QSize(460, 170));
    EXPECT_EQ(host.ini.ModelMap.count(""), 0u);
    dlg.close();

    // Layout 4 with series 20: blanked thermistors stay unreadable.
    host.Model("M", "2", "20", 4, 1);
    host.live->heater_controller.zone_readings[0].temperature = {30, 31, 32, 33};
    dlg.show();
    EXPECT_EQ(dlg.RowTitleLabels[2]->text(), "Dry:");
    EXPECT_EQ(dlg.TmstEdits[0][THeaterMonitorDlg::Celsius][0]->text(), "30");
    EXPECT_EQ(dlg.TmstEdits[0][THeaterMonitorDlg::Celsius][1]->palette().color(QPalette::Text), kNoData);
    EXPECT_FALSE(dlg.TmstColumnPanels[1][1]->isVisibleTo(&dlg));
    dlg.close();
}

TEST(StateMonitors, HeaterMonitorWarnsWhenHeaterDataIsGoneWhileItsBoxShows)
{
    TFakeMonitorHost host;
    THeaterMonitorDlg dlg(host);
    host.live->heater_controller.zone_readings[0].temperature[0] = 0xFFFF;
    // The UV-lamp-only layout displays as usual.
    host.Model("M", "2", "17", 8, 1);
    dlg.StartTimer();
    dlg.show();
    dlg.Timer1Timer();
    EXPECT_TRUE(dlg.isVisible());
    dlg.close();

    host.Model("M", "2", "6", 0, 1);
    dlg.StartTimer();
    dlg.show();
    EXPECT_TRUE(dlg.isVisible());  // the showing makes no such test
    dlg.Timer1Timer();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.Timer1.isActive());
    ASSERT_EQ(host.prompt.Boxes().size(), 1u);
    EXPECT_EQ(host.prompt.Boxes()[0].text, "#1790");
    EXPECT_EQ(host.prompt.Boxes()[0].caption, "#931");
}

TEST(StateMonitors, HeaterMonitorSnapshotShowsThePageRecordOnce)
{
    TFakeMonitorHost host;
    THeaterMonitorDlg dlg(host);
    host.fromLauncher = false;
    host.page->uv_led_temperature = 21;
    host.live->uv_led_temperature = 99;
    bool checked = false;
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(dlg.isModal());
        EXPECT_FALSE(dlg.Timer1.isActive());
        EXPECT_EQ(dlg.windowTitle(), "Page caption");
        EXPECT_EQ(dlg.UV_Temp_Edit->text(), "21");
        checked = true;
        dlg.CancelBtn->click();
    });
    dlg.ShowSnapshot("Page caption");
    EXPECT_TRUE(checked);
    EXPECT_FALSE(dlg.isVisible());
}

// The A/D row's boxes end where the boxes above them end, inside the head
// column's frame, and hold a four-digit reading in the form's font, so that
// the numbers of a column end together: in the picture, the digits of every
// head's reading end where the numbers above them end (as those end among
// themselves) and keep 2 px from the column's frame line, on every model
// with the monitor, in the four languages.
TEST(StateMonitors, HeadVoltageMonitorAdBoxesEndUnderTheRowsAbove)
{
    using K = THdVoltTempMonitorDlg;
    // Four-digit readings led and ended by every digit.
    const uint16_t readings[K::kHeads] = {1023, 2520, 3456, 4444, 5678, 6610, 7089, 8888, 9999, 2460, 1939, 4096};
    std::vector<std::string> models = {"IWL-4763CG-F", "OQ-8368ZR", "LX-8319"};
    for (const TModelDefineRow& row : ModelDefineTable()) {
        const std::vector<TMonitorDialog> offered = OfferedDialogs(TModelData::FromRow(row));
        if (std::find(offered.begin(), offered.end(), TMonitorDialog::HdVoltTemp) != offered.end() &&
            std::find(models.begin(), models.end(), row.modelName) == models.end())
            models.push_back(row.modelName);
    }
    for (const std::string& model : models)
        for (const char* language : {"English", "Japanese", "Korean", "Chinese"}) {
            const TLanguageTexts texts(language);
            TFakeMonitorHost host;
            THdVoltTempMonitorDlg dlg(host);
            host.TableModel(model);
            for (size_t i = 0; i < K::kHeads; ++i) {
                host.live->head_unit_voltage[i] = 24;
                host.live->head_unit_set_temperature[i] = 35;
                host.live->head_unit_temperature[i] = uint8_t(30 + i);
                host.live->head_unit_temperature_ad[i] = readings[i];
            }
            dlg.show();
            QApplication::processEvents();
            for (size_t i = 0; i < K::kHeads; ++i) {
                const std::string context = model + ", " + language + ", head " + std::to_string(i + 1);
                QLineEdit* ad = dlg.ValueEdits[K::HdTempAd][i];
                const QWidget* column = ad->parentWidget();
                for (int k = 0; k < K::HdTempAd; ++k)
                    EXPECT_EQ(ad->geometry().right(), dlg.ValueEdits[size_t(k)][i]->geometry().right())
                        << context << " " << k;
                EXPECT_GE(ad->x(), 1) << context;  // clear of the column's frame
                EXPECT_LE(ad->geometry().right(), column->width() - 2) << context;
                EXPECT_EQ(ad->text(), QString::number(readings[i])) << context;
                EXPECT_EQ(ad->font().pixelSize(), 11) << context;
                if (column->geometry().right() >= dlg.width())
                    continue;  // a head the model lacks, outside the window
                // Drawn in the box's own font, not one the fit made smaller.
                const TShownValue shown = ShownValue(ad);
                EXPECT_EQ(shown.Text, ad->text()) << context;
                EXPECT_EQ(QFontInfo(shown.Font).pixelSize(), 11) << context;
                const QRect digits = DrawnText(ad, shown.Text, shown.Font).Ink.translated(ad->pos());
                ASSERT_FALSE(digits.isEmpty()) << context;
                int aboveLeast = column->width(), aboveMost = -1;
                for (int k = 0; k < K::HdTempAd; ++k) {
                    QLineEdit* box = dlg.ValueEdits[size_t(k)][i];
                    const int end = DrawnText(box, box->text()).Ink.translated(box->pos()).right();
                    aboveLeast = std::min(aboveLeast, end);
                    aboveMost = std::max(aboveMost, end);
                }
                EXPECT_GE(digits.right(), aboveLeast) << context;
                EXPECT_LE(digits.right(), aboveMost) << context;
                const auto* back = column->findChild<TPanel*>("U" + QString::number(i + 1) + "_Back_Shape");
                ASSERT_NE(back, nullptr) << context;
                EXPECT_GE(digits.left() - (back->x() + back->frameWidth()), 2) << context << ": room from the frame";
            }
            dlg.close();
        }
}

TEST(StateMonitors, HeadVoltageMonitorColumnsColoursAndValues)
{
    TFakeMonitorHost host;
    THdVoltTempMonitorDlg dlg(host);
    host.TableModel("IWL-4763CG-F");  // four head channels, K, C, M, Y
    host.live->head_unit_voltage[0] = 24;
    host.live->head_unit_voltage[1] = 0xFF;
    host.live->head_unit_temperature[0] = 31;
    host.live->head_unit_temperature[1] = 0xFF;
    host.live->head_unit_set_temperature[0] = 40;
    host.live->head_unit_temperature_ad[0] = 1023;
    host.live->head_unit_temperature_ad[1] = 0xFFFF;
    host.live->head_unit_voltage[11] = 7;
    dlg.show();
    EXPECT_EQ(dlg.size(), QSize(350, 310));
    EXPECT_EQ(dlg.CancelBtn->x(), 350 / 2 - 40);
    const char* names[4] = {"K", "C", "M", "Y"};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(dlg.SlcLabels[i]->text(), names[i]);
    EXPECT_EQ(dlg.ColorShapes[0]->Colour(), QColor(0x33, 0x33, 0x33));
    EXPECT_EQ(dlg.ColorShapes[1]->Colour(), QColor(0x00, 0x66, 0xFF));
    EXPECT_EQ(dlg.SlcLabels[3]->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    using K = THdVoltTempMonitorDlg;
    EXPECT_EQ(dlg.ValueEdits[K::HdVolt][0]->text(), "24");
    EXPECT_EQ(dlg.ValueEdits[K::HdVolt][1]->text(), "-");
    EXPECT_EQ(dlg.ValueEdits[K::HdTempC][0]->text(), "31");
    EXPECT_EQ(dlg.ValueEdits[K::HdTempF][0]->text(), "87");
    EXPECT_EQ(dlg.ValueEdits[K::HdTempF][1]->text(), "-");
    EXPECT_EQ(dlg.ValueEdits[K::SetHdTempF][0]->text(), "104");
    EXPECT_EQ(dlg.ValueEdits[K::HdTempAd][0]->text(), "1023");
    EXPECT_EQ(dlg.ValueEdits[K::HdTempAd][1]->text(), "-");
    EXPECT_EQ(dlg.ValueEdits[K::HdVolt][11]->text(), "7");  // outside the window, written all the same
    dlg.close();

    // Not a number: only the titles; a bad layout character keeps the later codes.
    host.ini.CurrentModel.HeadChannelCount = "x";
    host.ini.CurrentModel.HeadChannelColors = "56a";
    host.fromLauncher = false;
    dlg.show();
    EXPECT_EQ(dlg.size(), QSize(150, 310));
    EXPECT_EQ(dlg.HeadColorCodes[0], 5);
    EXPECT_EQ(dlg.HeadColorCodes[2], 3);
    EXPECT_EQ(dlg.ValueEdits[K::HdVolt][0]->text(), "");
    dlg.close();

    // Codes past the colour table show the empty row.
    host.ini.CurrentModel.HeadChannelColors = "Z00000000000";
    dlg.show();
    EXPECT_EQ(dlg.SlcLabels[0]->text(), "");
    dlg.close();
}

}  // namespace StateMonitorsTest

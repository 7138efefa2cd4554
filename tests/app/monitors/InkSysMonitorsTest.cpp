// The two ink-system monitors on a fake host: the window laid out for the
// monitored model, the lamps, texts and slot colours a record gives them,
// the rows that a record hides, a model the map lacks and the snapshot.
#include "app/monitors/FakeMonitorHost.h"

#include "common/Panel.h"
#include "monitor/InkSysMonitorRules.h"
#include "monitors/InkSysMonitorDlg.h"
#include "monitors/SthInkSysMonitorDlg.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace InkSysMonitorsTest {

const QColor kGreen(0x00, 0xFF, 0x00), kWhite(0xFF, 0xFF, 0xFF), kRed(0xFF, 0x00, 0x00), kGrey(0xF0, 0xF0, 0xF0);

QWidget* W(QWidget& dlg, const QString& name) { return dlg.findChild<QWidget*>(name); }
QString Text(QWidget& dlg, const QString& name) { return dlg.findChild<QLabel*>(name)->text(); }
QColor Lamp(QWidget& dlg, const QString& name) { return dlg.findChild<TPanel*>(name)->Colour(); }
bool Shown(QWidget& dlg, const QString& name) { return W(dlg, name)->isVisibleTo(&dlg); }

TEST(InkSysMonitors, LaysOutTheModelAndPaintsTheRecord)
{
    TFakeMonitorHost host;
    host.TableModel("IWL-7563CG");  // model 2: one head, four units from the right, slots "123400000000"
    TInkSysMonitorDlg dlg(host);
    auto& r = *host.live;
    r.sub_tank_low_flag = {1, 0, -1, 2, 1, 1, 1, 1, 1, 1, 1, 1};
    r.sub_tank_high_flag = {0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    r.valve_closed_flag = {0, 1, -1, 2, 0, 0, 0, 0, 0, 0, 0, 0};
    r.cartridge_flag = {1, 0, -1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    r.ink_near_end_flag = {0, 1, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    r.sc_card_error_slots = 0x2;
    r.head_temperature = {23, 255, 37, 0};
    r.ink_set_code = 0x1004;  // model 2 has no ink-set layouts: the model's own colours stay
    dlg.StartTimer();
    dlg.ShowOrRaise("Ink system");

    EXPECT_EQ(dlg.windowTitle(), "Ink system");
    EXPECT_TRUE(dlg.Timer1.isActive());
    EXPECT_TRUE(dlg.OriginRight);
    const int lefts[] = {260, 210, 160, 110};
    for (int i = 0; i < 12; ++i) {
        const QString n = QString::number(i + 1);
        EXPECT_EQ(dlg.UnitPanels[size_t(i)]->isVisibleTo(&dlg), i < 4) << i;
        if (i < 4) {
            EXPECT_EQ(dlg.UnitPanels[size_t(i)]->x(), lefts[i]) << i;
            EXPECT_EQ(Text(dlg, "H" + n + "_Num_Label"), n);
        }
    }
    EXPECT_EQ(dlg.width(), 310);
    EXPECT_EQ(dlg.HdTempPanels[0]->width(), 190);
    EXPECT_TRUE(Shown(dlg, "OriginGuideRPanel"));
    EXPECT_FALSE(Shown(dlg, "OriginGuideLPanel"));
    EXPECT_EQ(Text(dlg, "H1_Slc_Label"), "K");
    EXPECT_EQ(Text(dlg, "H4_Slc_Label"), "Y");
    EXPECT_EQ(dlg.ColorShapes[1]->Colour(), QColor(0x00, 0x66, 0xFF));  // "C"

    // Rows of a cartridge model with one head line.
    EXPECT_EQ(dlg.CtrgLabel->text(), "#952");
    EXPECT_EQ(dlg.NearLabel->text(), "#954");
    EXPECT_TRUE(Shown(dlg, "NearLabel"));
    EXPECT_FALSE(Shown(dlg, "CardLabel"));
    EXPECT_FALSE(dlg.CardPanels[0]->isVisibleTo(&dlg));
    EXPECT_EQ(dlg.HdTempLabels[0]->text(), "#956");
    EXPECT_FALSE(Shown(dlg, "Hd2TempLabel"));

    // Lamps and texts.
    EXPECT_EQ(Lamp(dlg, "H1_SubL_Shape"), kGreen);
    EXPECT_EQ(Lamp(dlg, "H2_SubL_Shape"), kWhite);
    EXPECT_EQ(Lamp(dlg, "H3_SubL_Shape"), kGrey);
    EXPECT_EQ(Lamp(dlg, "H1_SubH_Shape"), kWhite);
    EXPECT_EQ(Text(dlg, "H1_Valve_Label"), "open");
    EXPECT_TRUE(dlg.ValveLabels[0]->font().bold());
    EXPECT_EQ(Lamp(dlg, "H1_2Way_Shape"), kGreen);
    EXPECT_EQ(Text(dlg, "H2_Valve_Label"), "close");
    EXPECT_FALSE(dlg.ValveLabels[1]->font().bold());
    EXPECT_EQ(Lamp(dlg, "H2_2Way_Shape"), kWhite);
    EXPECT_EQ(Text(dlg, "H4_Valve_Label"), "-");
    EXPECT_EQ(Lamp(dlg, "H4_2Way_Shape"), kGrey);
    EXPECT_EQ(Lamp(dlg, "H1_Ctrg_Shape"), kGreen);
    EXPECT_EQ(Lamp(dlg, "H2_Ctrg_Shape"), kRed);
    EXPECT_EQ(Lamp(dlg, "H1_Near_Shape"), kGreen);
    EXPECT_EQ(Lamp(dlg, "H2_Near_Shape"), kRed);
    EXPECT_EQ(Lamp(dlg, "H3_Near_Shape"), kGrey);
    EXPECT_EQ(Lamp(dlg, "H1_Card_Shape"), kGreen);
    EXPECT_EQ(Lamp(dlg, "H2_Card_Shape"), kRed);
    EXPECT_EQ(Text(dlg, "Hd1Temp_C_Label"), "23");
    EXPECT_EQ(Text(dlg, "Hd1Temp_F_Label"), "73");
    EXPECT_EQ(Text(dlg, "Hd2Temp_F_Label"), "-");  // set although its line is hidden

    // Unit 1 without a sub-tank value: the whole row goes and the window shortens.
    EXPECT_TRUE(Shown(dlg, "SubHLabel"));
    const int height = dlg.height();
    const int button = dlg.CancelBtn->y();
    r.sub_tank_low_flag[0] = -1;
    dlg.Timer1Timer();
    EXPECT_FALSE(Shown(dlg, "SubHLabel"));
    EXPECT_FALSE(Shown(dlg, "SubLLabel"));
    EXPECT_FALSE(dlg.SubPanels[1]->isVisibleTo(&dlg));
    EXPECT_EQ(dlg.height(), height - 50);
    EXPECT_EQ(dlg.CancelBtn->y(), button - 50);
    EXPECT_EQ(dlg.ValvePanels[0]->y(), 64);
    EXPECT_EQ(dlg.ValveLabel->y(), 79);

    dlg.CancelBtn->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.Timer1.isActive());
}

TEST(InkSysMonitors, SupplyTypesHeadCountsAndTheInkSetOfTheLinkedPrinter)
{
    TFakeMonitorHost host;
    TModelData& model = host.TableModel("IWL-7593CG");  // model 6: ink bags, two heads, from the right
    TInkSysMonitorDlg dlg(host);
    host.live->ink_set_code = 0x12345;  // not a set of model 6: no slot colours
    dlg.ShowOrRaise("");
    EXPECT_EQ(dlg.CtrgLabel->text(), "#953");
    EXPECT_FALSE(Shown(dlg, "NearLabel"));
    EXPECT_TRUE(Shown(dlg, "CardLabel"));
    EXPECT_EQ(dlg.CardPanels[0]->y(), 164);  // in place of the near-end row
    EXPECT_EQ(dlg.HdTempLabels[0]->text(), "#957");
    EXPECT_TRUE(Shown(dlg, "Hd2TempLabel"));
    EXPECT_FALSE(Shown(dlg, "Hd3TempLabel"));
    EXPECT_EQ(dlg.width(), 510);
    EXPECT_EQ(dlg.UnitPanels[0]->x(), 460);
    for (int i = 0; i < 8; ++i)  // the columns stay: the layout is the model's
        EXPECT_EQ(dlg.SlcLabels[size_t(i)]->text(), "") << i;
    dlg.close();

    // Near-end position carrying the card; four heads; model 20 greys the valve caption.
    model.InkSupplyType = 3;
    model.HeadCount = "4";
    model.ModelNumber = 20;
    host.live->valve_closed_flag.fill(0);
    dlg.ShowOrRaise("");
    EXPECT_EQ(dlg.NearLabel->text(), "#955");
    EXPECT_TRUE(Shown(dlg, "NearLabel"));
    EXPECT_TRUE(Shown(dlg, "Hd4TempLabel"));
    EXPECT_FALSE(dlg.ValveLabel->isEnabled());
    EXPECT_EQ(Text(dlg, "H1_Valve_Label"), "-");
    EXPECT_EQ(Lamp(dlg, "H1_2Way_Shape"), kGrey);  // kept as the showing left it
    EXPECT_FALSE(dlg.UnitPanels[0]->x() == 460);    // model 20 runs from the left
    dlg.close();
}

TEST(InkSysMonitors, AModelTheMapLacksShowsNoUnitAndAddsNoEntry)
{
    TFakeMonitorHost host;
    host.TableModel("IWL-7563CG");
    TInkSysMonitorDlg dlg(host);
    host.modelName = "Not-a-model";
    const size_t entries = host.ini.ModelMap.size();
    dlg.ShowOrRaise("");
    EXPECT_TRUE(dlg.isVisible());
    for (TPanel* unit : dlg.UnitPanels)
        EXPECT_FALSE(unit->isVisibleTo(&dlg));
    EXPECT_EQ(dlg.width(), 110);
    EXPECT_EQ(dlg.HdTempPanels[0]->width(), 0);
    dlg.Timer1Timer();
    EXPECT_EQ(host.ini.ModelMap.size(), entries);
    EXPECT_TRUE(host.prompt.Boxes().empty());
    dlg.close();

    // Model 27 whose machine type carries no slots, and a layout code too short.
    host.TableModel("KX-7529").InkSlotColors = "11223344";
    dlg.ShowOrRaise("");
    for (TPanel* unit : dlg.UnitPanels)
        EXPECT_FALSE(unit->isVisibleTo(&dlg));
    dlg.close();
    host.TableModel("KX-7529");
    host.machineType = 3;
    dlg.ShowOrRaise("");
    for (TPanel* unit : dlg.UnitPanels)
        EXPECT_FALSE(unit->isVisibleTo(&dlg));
    dlg.close();
}

TEST(InkSysMonitors, PairedMonitorColoursBySetCodeAndShowsOnePanelPerPair)
{
    TFakeMonitorHost host;
    host.TableModel("IWL-7593CG-FV");  // model 8
    TSthInkSysMonitorDlg dlg(host);
    auto& r = *host.live;
    r.ink_set_code = 0x3007;
    r.sub_tank_low_flag = {1, 0, 1, 0, 1, 1, -1, -1, -1, -1, -1, -1};
    r.sub_tank_high_flag = {0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    r.valve_closed_flag.fill(1);
    r.head_temperature = {40, 41, 42, 43};
    dlg.StartTimer();
    dlg.ShowOrRaise("Paired");
    EXPECT_TRUE(dlg.OriginOnRight);
    const char* names[] = {"M", "G", "C", "O", "K", "K", "Y", "B"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(dlg.SlcLabels[size_t(i)]->text(), names[i]) << i;
        EXPECT_EQ(dlg.UnitPanels[size_t(i)]->x(), 460 - 50 * i) << i;
    }
    EXPECT_EQ(dlg.width(), 510);
    const int pairLefts[] = {410, 310, 210, 110};
    for (int j = 0; j < 4; ++j) {
        EXPECT_TRUE(dlg.PairPanels[size_t(j)]->isVisibleTo(&dlg)) << j;
        EXPECT_EQ(dlg.PairPanels[size_t(j)]->x(), pairLefts[j]) << j;
    }
    EXPECT_FALSE(dlg.PairPanels[4]->isVisibleTo(&dlg));
    EXPECT_EQ(Lamp(dlg, "US12_SubL_Shape"), kGreen);
    EXPECT_EQ(Lamp(dlg, "US34_SubL_Shape"), kWhite);
    EXPECT_EQ(Lamp(dlg, "US34_SubH_Shape"), kGrey);
    EXPECT_EQ(Text(dlg, "U1_Valve_Label"), "close");
    EXPECT_EQ(Lamp(dlg, "U1_2Way_Shape"), kWhite);
    EXPECT_TRUE(Shown(dlg, "Hd2TempLabel"));
    EXPECT_EQ(Text(dlg, "Hd2Temp_C_Label"), "41");
    EXPECT_EQ(dlg.SubHLabel->y(), 82);
    EXPECT_EQ(dlg.SubLLabel->y(), 102);

    // An ink-set code it does not list: names empty, the columns stay; pair 1
    // without a sub-tank value hides every pair panel.
    r.ink_set_code = -1;
    r.sub_tank_low_flag[0] = -1;
    dlg.Timer1Timer();
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(dlg.SlcLabels[size_t(i)]->text(), "") << i;
        EXPECT_TRUE(dlg.UnitPanels[size_t(i)]->isVisibleTo(&dlg)) << i;
        EXPECT_EQ(dlg.NumLabels[size_t(i)]->text(), QString::number(i + 1)) << i;
    }
    for (TPanel* pair : dlg.PairPanels)
        EXPECT_FALSE(pair->isVisibleTo(&dlg));
    EXPECT_FALSE(Shown(dlg, "SubHLabel"));
    EXPECT_EQ(dlg.ValvePanels[0]->y(), 64);
    dlg.close();
    EXPECT_FALSE(dlg.Timer1.isActive());
}

TEST(InkSysMonitors, SnapshotShowsThePageRecordOnce)
{
    TFakeMonitorHost host;
    host.TableModel("IWL-7563CG");
    host.fromLauncher = false;
    host.page->head_temperature[0] = 30;
    host.live->head_temperature[0] = 99;
    for (const bool paired : {false, true}) {
        std::unique_ptr<TInkSysMonitorBase> dlg;
        if (paired)
            dlg = std::make_unique<TSthInkSysMonitorDlg>(host);
        else
            dlg = std::make_unique<TInkSysMonitorDlg>(host);
        bool checked = false;
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(dlg->isVisible());
            EXPECT_FALSE(dlg->Timer1.isActive());
            EXPECT_EQ(dlg->windowTitle(), "From the page");
            EXPECT_EQ(dlg->HdTempCLabels[0]->text(), "30");
            checked = true;
            dlg->CancelBtn->click();
        });
        dlg->ShowSnapshot("From the page");
        EXPECT_TRUE(checked) << paired;
        EXPECT_FALSE(dlg->isVisible());
    }
}

}  // namespace InkSysMonitorsTest

// The smart-chip entry of the monitoring launcher against the simulated
// printer: the ink-credit monitor for a series-21 model, the smart-chip
// monitor for the others, each showing the polled report and closing with
// the launcher; and the smart-chip monitor from the monitoring-information
// page as a snapshot.
#include "app/monitors/LauncherSimFixture.h"

#include "mainform/MainLiveMonitors.h"
#include "monitor/MonitorMenu.h"
#include "monitors/CSmartMonitorDlg.h"
#include "monitors/InkCreditMonitorDlg.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "SysRptBuilder.h"

#include <QCheckBox>
#include <QPushButton>

namespace ChipMonitorsSimTest {

// The first model whose launcher offers the smart-chip entry, of series 21 or not.
std::string ChipModel(bool series21)
{
    // The settings start from an in-memory store, so the search reads nothing that a user or an
    // earlier test has saved.
    TMemorySettingsStore store;
    TZUFIniFile ini(store);
    for (const std::string& name : ini.ModelNameList) {
        // Each listed name has to resolve to a model, because the series code is read straight
        // through this pointer.
        const TModelData* model = ini.FindModel(name);
        const int series = DecimalOrZero(model->SeriesCode);
        // Both sides are booleans, so one test serves both searches: series 6 gives false, which
        // is kept when series21 is false and skipped when it is true.
        if ((series == 21) != series21)
            continue;
        const TMonitorMenuLayout menu = ComputeMonitorMenu(model, series);
        // Index 1 of the layout is the smart-chip entry. If no model of the wanted kind shows it,
        // the search ends in an empty string, which the launcher test asserts against.
        if (menu.Visible[1])
            return name;
    }
    return {};
}

TEST(ChipMonitorsSim, LauncherOpensTheMonitorOfTheSeries)
{
    TSysRptBuilder report(0xFF);
    // Chip records count from 1 while the labels count from 0, so chip_info[1] feeds CapaLabels[0]
    // and CreditLabels[0]. Capacity and credit are both set so that the same report serves either
    // monitor: 500000000 / 1000000 reads as "500 ml", and 4321 is shown as it stands.
    report.Set(SysRptLayout().chip_info[1].chip_read_flag, 1)
        .Set(SysRptLayout().chip_info[1].ink_capacity, 500000000)
        .Set(SysRptLayout().chip_info[1].ink_credit, 4321);
    for (bool series21 : {false, true}) {
        const std::string model = ChipModel(series21);
        ASSERT_FALSE(model.empty()) << series21;
        TLauncherAndPrinter f(model);
        f.Put(report.Bytes());
        TMainLiveMonitors& monitors = f.menu->LiveMonitors();
        // The cast gives both branches the common base type; the two dialog classes could not
        // otherwise meet in one conditional expression.
        TLiveMonitorDlg& shown = series21 ? static_cast<TLiveMonitorDlg&>(monitors.InkCreditMonitor())
                                          : monitors.CSmartMonitor();
        TLiveMonitorDlg& other = series21 ? static_cast<TLiveMonitorDlg&>(monitors.CSmartMonitor())
                                          : monitors.InkCreditMonitor();
        QLabel* value = series21 ? monitors.InkCreditMonitor().CreditLabels[0] : monitors.CSmartMonitor().CapaLabels[0];
        // The steps run while the launcher is open, and the checks after Run see what its closing
        // left behind. An ASSERT inside leaves only the lambda, not the test.
        EXPECT_TRUE(f.Run([&] {
            ASSERT_TRUE(f.ClickEntry("CSChipMonBitBtn")) << model;
            EXPECT_TRUE(shown.isVisible()) << model;
            EXPECT_FALSE(other.isVisible()) << model;
            EXPECT_TRUE(shown.Timer1.isActive());
            EXPECT_EQ(value->text(), series21 ? "4321" : "500 ml") << model;
            // Works on a copy, so the second pass of the loop starts from the first values again.
            TSysRptBuilder next = report;
            next.Set(SysRptLayout().chip_info[1].ink_capacity, 600000000)
                .Set(SysRptLayout().chip_info[1].ink_credit, 0xFFFFFFFF);
            // The order matters: the printer gets the new bytes, the launcher polls them, and only
            // then does the monitor repaint. A monitor tick before the poll would still paint the
            // old record. Calling the handlers directly spares the test from waiting for real
            // timers.
            f.Put(next.Bytes());
            f.Dlg().SysRptGetTimerTimer();
            shown.Timer1Timer();
            EXPECT_EQ(value->text(), series21 ? "-" : "600 ml") << model;
        })) << model;
        EXPECT_FALSE(shown.isVisible()) << model;
        EXPECT_FALSE(shown.Timer1.isActive()) << model;
        EXPECT_TRUE(f.prompt.Boxes().empty()) << model;
    }
}

TEST(ChipMonitorsSim, PageOpensTheSmartChipMonitorAsASnapshot)
{
    TLauncherAndPrinter f(ChipModel(false));
    // Selects the page as the source, so the monitor paints the form's MonitoringInfoData filled
    // in below.
    f.menu->Functions().MonitoringSourceFlag = 1;
    f.form->MonitoringInfoData.chip_info[1].chip_read_flag = 0;
    // Error states count from 0 but chip records from 1, so err_status[0] and chip_info[1]
    // describe the same slot. Read flag 0 gives "NG" and state 51 gives "Col. Err".
    f.form->MonitoringInfoData.err_status[0] = 51;
    TCSmartMonitorDlg& monitor = f.menu->LiveMonitors().CSmartMonitor();
    f.OpenSnapshot("SmtChipBitBtn", monitor, [&] {
        EXPECT_EQ(monitor.ResultLabels[0]->text(), "NG");
        EXPECT_EQ(monitor.ErrStatusLabels[0]->text(), "Col. Err");
    });
}

}  // namespace ChipMonitorsSimTest

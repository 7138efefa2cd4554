// The monitor menu of the monitoring-information page: its entries carry
// their fixed Japanese captions from the start, and each monitor opened
// from it takes its entry's caption as the window title.
#include "app/monitors/LauncherSimFixture.h"

#include "mainform/MainLiveMonitors.h"
#include "monitors/CSmartMonitorDlg.h"
#include "monitors/HeaterMonitorDlg.h"
#include "monitors/InkSysMonitorDlg.h"
#include "monitors/SensorMonitorDlg.h"

#include <QLabel>

namespace PageMonitorTitlesSimTest {

TEST(PageMonitorTitlesSim, EachMonitorTakesTheCaptionOfItsMenuEntry)
{
    TLauncherAndPrinter f("IWL-7593CG");
    TMainLiveMonitors& monitors = f.menu->LiveMonitors();
    const auto check = [&f](auto& monitor, const char* button, const char* label, const char* caption) {
        SCOPED_TRACE(button);
        const QString text = QString::fromUtf8(caption);
        EXPECT_EQ(f.form->findChild<QLabel*>(label)->text(), text);
        f.OpenSnapshot(button, monitor, [&] { EXPECT_EQ(monitor.windowTitle(), text); });
    };
    check(monitors.InkSysMonitor(), "InkSysBitBtn", "InkSysLabel", "インクシステム");
    check(monitors.CSmartMonitor(), "SmtChipBitBtn", "SmtChipLabel", "スマートチップ");
    check(monitors.HeaterMonitor(), "HeaterSysBitBtn", "HeaterSysLabel", "ヒーターシステム");
    check(monitors.SensorMonitor(), "SensorBitBtn", "SensorLabel", "センサ（工程確認用）");
}

}  // namespace PageMonitorTitlesSimTest

// The monitoring- and panel-information pages through the main window against
// the simulated printer: a monitoring receive fills the monitoring record and
// the page and enables the monitor menu; a panel receive shows the sheet of
// the frame's generation; a remote-diagnosis package built from the simulated
// printer opens on both pages.
#include "support/SimMainWindow.h"

#include "monitor/SysRptDecoder.h"
#include "panel/PanelPicture.h"
#include "report/TolvLinkage.h"
#include "services/ServiceContext.h"
#include "support/ReportFixture.h"
#include "SysRptBuilder.h"
#include "support/TestBytes.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTabWidget>

#include <cstring>

namespace InfoPagesReceiveTest {

struct TInfoWindow : TSimMainWindow {
    TInfoWindow() : TSimMainWindow("KX-4712")
    {
        Put("OrvikModuleId", Be32(0x10001002));
        Put("inst.iq", InstIq("1.23", ""));
        Put("Ope.mod", Bytes("PR"));
        Put("param.prm", ParamImage({SerialRecord("XQ7A123456")}));
    }
    void Show(const char* code) { form->findChild<QTabWidget*>("PageControl1")->setCurrentWidget(Sheet(code)); }
    QWidget* Sheet(const char* code) const { return form->findChild<QWidget*>(QString("TabSheet_") + code); }
    void Receive(const char* code, const char* button)
    {
        form->findChild<QTabWidget*>("PageControl1")->setCurrentWidget(Sheet(code));
        prompt.Clear();
        prompt.QueueAnswer(IDOK);
        auto* recv = Sheet(code)->findChild<QAbstractButton*>(button);
        ASSERT_NE(recv, nullptr);
        ASSERT_TRUE(recv->isEnabled());
        recv->click();
    }
};

TEST(InfoPagesReceive, MonitoringReceiveFillsTheRecordAndEnablesTheMenu)
{
    TInfoWindow f;
    std::vector<uint8_t> report = TSysRptBuilder(0x01).Bytes();
    report[0] = 0x12;
    f.Put("Sys.rpt", report);
    f.Receive("MON", "MN_RecvButton");
    sysrpt_binary_data expected{};
    ASSERT_EQ(DecodeSysRpt(expected, report), 0);
    EXPECT_EQ(std::memcmp(&f.form->MonitoringInfoData, &expected, sizeof expected), 0);
    for (const char* name : {"InkSysBitBtn", "SmtChipBitBtn", "HeaterSysBitBtn", "SensorBitBtn"})
        EXPECT_TRUE(f.Sheet("MON")->findChild<QWidget*>(name)->isEnabled()) << name;
    EXPECT_EQ(f.Sheet("MON")->findChild<QLabel*>("MN_SerialLabel")->text().toStdString().rfind("XQ7A123456", 0), 0u);
}

TEST(InfoPagesReceive, PanelReceiveShowsTheSheetOfTheFramesGeneration)
{
    TInfoWindow f;
    const std::pair<size_t, const char*> frames[] = {{kGen1FrameBytes, "PN_GN1_TabSheet"},
                                                     {kGen2FrameBytes, "PN_GN2_TabSheet"}};
    for (const auto& [size, sheet] : frames) {
        f.Put("PnlDt", std::vector<uint8_t>(size, 0x20));
        f.Receive("PNR", "PN_RecvButton");
        auto* pictures = f.Sheet("PNR")->findChild<QTabWidget*>("PN_PageControl");
        ASSERT_NE(pictures, nullptr);
        EXPECT_FALSE(pictures->isHidden()) << size;
        EXPECT_EQ(pictures->currentWidget()->objectName().toStdString(), sheet) << size;
    }
}

TEST(InfoPagesReceive, PackageBuiltFromThePrinterOpensOnBothPages)
{
    TInfoWindow f;
    std::vector<uint8_t> report = TSysRptBuilder(0x03).Bytes();
    report[0] = 0x12;
    f.Put("Sys.rpt", report);
    f.Put("PnlDt", std::vector<uint8_t>(kGen2FrameBytes, 0x41));
    f.Put("BoardDependent", {0x10, 0x00, 0x10, 0x02, 0x00, 0x80, 0x92, 0x1A, 0x2B, 0x3C, 0, 0, 0, 0, 0, 0});
    f.Put("errlog.hst", {0x31, 0x28, 0x00, 0x01, 0, 0, 0, 0, 0x12, 0x34, 0xFF, 0xFF});
    f.Put("event.iq", std::vector<uint8_t>(45, 0x07));
    TTempDir backup;
    TFixedReportHost reportHost;
    reportHost.folder = backup.Path().string();
    TTolvLinkage builder(&reportHost);
    std::vector<uint8_t> package;
    ASSERT_EQ(builder.BuildRdiPackage(f.form->Services(), "WYK_AC_025", package), RDI_BUILT) << f.LastBox();
    const std::string path = (f.dir / "printer.rdi").string();
    WriteBytes(path, package);

    // The monitoring page through its open button and dialog.
    f.Show("MON");
    f.prompt.Clear();
    f.prompt.QueuePath(path);
    auto* open = f.Sheet("MON")->findChild<QAbstractButton*>("MN_OpenButton");
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(open->isEnabled());
    open->click();
    EXPECT_EQ(f.LastBox(), "#1263");
    sysrpt_binary_data expected{};
    ASSERT_EQ(DecodeSysRpt(expected, report), 0);
    EXPECT_EQ(std::memcmp(&f.form->MonitoringInfoData, &expected, sizeof expected), 0);
    EXPECT_TRUE(f.Sheet("MON")->findChild<QWidget*>("InkSysBitBtn")->isEnabled());
    EXPECT_EQ(f.Sheet("MON")->findChild<QLabel*>("MN_FilePathLabel")->text().toStdString(), path);
    EXPECT_EQ(f.form->Services().PrinterSerial.rfind("XQ7A123456", 0), 0u);

    // The panel page by a file dropped on the window.
    f.Show("PNR");
    f.prompt.Clear();
    f.form->DropFileToPage(QString::fromStdString(path), QPoint(10, 10));
    EXPECT_EQ(f.LastBox(), "#1263");
    auto* pictures = f.Sheet("PNR")->findChild<QTabWidget*>("PN_PageControl");
    EXPECT_FALSE(pictures->isHidden());
    EXPECT_EQ(pictures->currentWidget()->objectName(), "PN_GN2_TabSheet");
    EXPECT_EQ(f.Sheet("PNR")->findChild<QLabel*>("G2_Lcd_Label1")->text(), "A");
}

}  // namespace InfoPagesReceiveTest

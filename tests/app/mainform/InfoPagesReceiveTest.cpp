// The monitoring- and panel-information pages through the main window against
// the simulated printer: a monitoring receive fills the monitoring record and
// the page and enables the monitor menu; a panel receive shows the sheet of
// the frame's generation.
#include "support/SimMainWindow.h"

#include "monitor/SysRptDecoder.h"
#include "panel/PanelPicture.h"
#include "support/SysRptBuilder.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTabWidget>

#include <cstring>

namespace {

struct TInfoWindow : TSimMainWindow {
    TInfoWindow() : TSimMainWindow("KX-4712")
    {
        Put("OrvikModuleId", Be32(0x10001002));
        Put("inst.iq", InstIq("1.23", ""));
        Put("Ope.mod", Bytes("PR"));
        Put("param.prm", ParamImage({SerialRecord("XQ7A123456")}));
    }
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

}  // namespace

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

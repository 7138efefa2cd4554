// The printer-link dialog: its text setter, and a link started from its timer
// against the simulated printer, once, or again after "try again".
#include "dialogs/PrinterLinkDlg.h"

#include "services/ServiceMessages.h"
#include "tools/printer-sim/ServiceFixture.h"

#include "support/GuiTestApp.h"

#include <QApplication>
#include <QPushButton>

namespace PrinterLinkDlgTest {

class PrinterLinkDlgTest : public ServiceFixture {
protected:
    PrinterLinkDlgTest() { GuiTestApp(); }
};

TEST_F(PrinterLinkDlgTest, TextSetterNamesTheCancelButton)
{
    TPrinterLinkDlg dlg(ctx);
    auto* button = dlg.findChild<QPushButton*>("LinkCancelButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text().toStdString(), TMessageIds::Text(LINK_BUTTON_CANCEL_CAP));
    EXPECT_FALSE(dlg.LinkTimer().isActive());
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(PrinterLinkDlgTest, StartRunsTheLinkOnceFromTheMessageLoop)
{
    TPrinterLinkDlg dlg(ctx);
    dlg.Link().StandardPort = sim.Port();
    Put("OrvikModuleId", Be32Bytes(0x10001002));
    Put("param.prm", ParamImage({SerialRecord("XQ7A123456")}));
    Put("inst.iq", InstIq("1.23", ""));
    dlg.Start();
    EXPECT_EQ(dlg.LinkTimer().interval(), 100);
    EXPECT_TRUE(host.selected.empty());  // not inside Start
    ASSERT_TRUE(WaitProcessingEvents([&] { return !host.selected.empty(); }));
    EXPECT_EQ(host.selected.back(), "KX-4712");
    EXPECT_FALSE(dlg.LinkTimer().isActive());
    EXPECT_EQ(sim.Requests("OrvikModuleId"), 1);
}

TEST_F(PrinterLinkDlgTest, TryAgainArmsTheTimerOnceMore)
{
    TPrinterLinkDlg dlg(ctx);
    TSimSocket dead;
    ASSERT_TRUE(dead.Bind(0));
    dlg.Link().StandardPort = dead.Port();
    dlg.Link().AlternatePort = dead.Port();
    prompt.QueueAnswer(IDYES);
    prompt.QueueAnswer(IDCANCEL);
    dlg.Start();
    ASSERT_TRUE(WaitProcessingEvents([&] { return Texts().size() == 2; }));
    EXPECT_FALSE(dlg.LinkTimer().isActive());
    EXPECT_EQ(Texts(), std::vector<std::string>(2, TMessageIds::Text(MSGBOX_LINK_ERR_RETRY_CONF)));
}

}  // namespace PrinterLinkDlgTest

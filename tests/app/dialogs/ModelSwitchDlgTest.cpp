#include "support/GuiTestApp.h"

#include "dialogs/ModelSwitchDlg.h"
#include "mainform/MainForm.h"
#include "settings/MemorySettingsStore.h"
#include "support/MessageIds.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace ModelSwitchDlgTest {

TEST(ModelSwitchDlg, CaptionIsTheMenuCaptionWithoutItsFirstAcceleratorMark)
{
    const struct {
        const char* menu;
        const char* caption;
    } cases[] = {
        {"Model conversion(&C)", "Model conversion"},
        {"Model (&C) conversion", "Model  conversion"},
        {"A(&C)B(&C)", "AB(&C)"},
        {"Model conversion", "Model conversion"},
        {"(&c)", "(&c)"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TModelSwitchDlg::CaptionFromMenu(c.menu), QString(c.caption)) << c.menu;
}

TEST(ModelSwitchDlg, TextSetterFillsEveryNamedControl)
{
    GuiTestApp();
    TMemorySettingsStore store;
    TMainForm form(nullptr, &store);
    TMessageIds ids;  // after the main window, which loads the language file
    form.findChild<QAction*>("KX533CtoKX533")->setText("Conversion(&C) X");
    TModelSwitchDlg dlg(&form);

    EXPECT_EQ(dlg.windowTitle(), "Conversion X");
    EXPECT_EQ(form.findChild<QAction*>("KX533CtoKX533")->text(), "Conversion(&C) X");
    auto text = [&dlg](const QString& name) { return dlg.findChild<QLabel*>(name)->text(); };
    EXPECT_EQ(text("BeforeSerialNoLabel"), "Before Serial No.");
    EXPECT_EQ(text("AfterSerialNoLabel"), "After Serial No.");
    for (int i = 1; i <= TModelSwitchDlg::kStepCount; ++i) {
        const QString n = QString::number(i);
        EXPECT_EQ(text("Step" + n + "TtlLabel"), "Step" + n);
        EXPECT_EQ(text("Step" + n + "Label"), QString::fromStdString(TMessageIds::Text(1192 + i)));
    }
    EXPECT_EQ(dlg.findChild<QPushButton*>("StartButton")->text(), "Start");
    EXPECT_EQ(dlg.findChild<QPushButton*>("ExitButton")->text(), "Exit");
}

}  // namespace ModelSwitchDlgTest

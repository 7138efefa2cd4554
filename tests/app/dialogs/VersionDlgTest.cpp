#include "support/GuiTestApp.h"
#include "common/ProgramFolder.h"
#include "dialogs/VersionDlg.h"
#include "mainform/MainForm.h"
#include "settings/MemorySettingsStore.h"
#include "support/ScriptedPrompt.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace VersionDlgTest {

TEST(VersionDlg, ControlsCarryTheirNamesAndTexts)
{
    GuiTestApp();
    SetProgramFolder(WYK_BIN_DIR);
    TScriptedPrompt prompt;
    TMemorySettingsStore store;
    TMainForm main(nullptr, &store);
    main.setGeometry(100, 100, 1000, 600);
    TVersionDlg dlg(&main);
    EXPECT_EQ(dlg.windowTitle(), "Version");
    EXPECT_EQ(dlg.size(), QSize(410, 120));
    // Set at creation, before the first showing.
    EXPECT_EQ(dlg.VersionLabel->text().toStdString(), std::string("Version ") + WYK_VERSION);
    EXPECT_TRUE(QRegularExpression(R"(^\d{4}/\d{2}/\d{2}$)").match(dlg.ReleaseDateLabel->text()).hasMatch());
    for (const char* name : {"OV_ExeIcon_Image", "OV_Logo_Image", "ToolNameLabel", "VersionLabel", "ReleaseDateLabel",
                             "Label5", "Bevel1", "Button1"})
        EXPECT_NE(dlg.findChild<QWidget*>(name), nullptr) << name;
    for (const char* name : {"SampleLabel", "Label3", "HS_ExeIcon_Image", "QN_Logo_Image", "TW_Logo_Image"})
        EXPECT_TRUE(dlg.findChild<QWidget*>(name)->isHidden()) << name;
    EXPECT_EQ(dlg.findChild<QLabel*>("Label3")->text(), "Company");

    dlg.show();
    EXPECT_EQ(dlg.ToolNameLabel->text(), "wykdesk");
    // The program's icon is there once the dialog shows.
    EXPECT_FALSE(dlg.findChild<QLabel*>("OV_ExeIcon_Image")->pixmap().isNull());
    EXPECT_EQ(dlg.pos(), QPoint(100 + 500 - 205, 100 + 300 - 60));
    dlg.findChild<QPushButton*>("Button1")->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

}  // namespace VersionDlgTest

#include "support/GuiTestApp.h"
#include "dialogs/DialogOwner.h"
#include "dialogs/NvramSizeSetDlg.h"
#include "support/ScriptedPrompt.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QLabel>
#include <gtest/gtest.h>

namespace NvramSizeSetDlgTest {

TEST(NvramSizeSetDlg, RefusalsAndAcceptedSizes)
{
    GuiTestApp();
    TScriptedPrompt prompt;
    uint32_t size = 0;
    TNvramSizeSetDlg dlg;
    dlg.SizeTarget = &size;

    dlg.OkButtonClick();  // preset chosen, no item
    EXPECT_EQ(prompt.Texts().back(), "既存値のNVRAMサイズが指定されていません。");
    dlg.VoluntarilyRadioButton->setChecked(true);
    dlg.OkButtonClick();
    EXPECT_EQ(prompt.Texts().back(), "任意のNVRAMサイズが指定されていません。");
    dlg.NvramSizeEdit->setText("200");
    dlg.OkButtonClick();
    EXPECT_EQ(prompt.Texts().back(), "200バイト以下は指定できません。");
    dlg.NvramSizeEdit->setText("4294967296");
    dlg.OkButtonClick();
    EXPECT_EQ(prompt.Texts().back(), "33553919バイトを超えるサイズは指定できません。");
    dlg.NvramSizeEdit->setText("12x");
    dlg.OkButtonClick();
    EXPECT_EQ(prompt.Boxes().back().caption, "変換エラー");
    EXPECT_EQ(size, 0u);

    dlg.NvramSizeEdit->setText("0300");
    prompt.QueueAnswer(IDCANCEL);
    dlg.OkButtonClick();
    EXPECT_EQ(prompt.Texts().back(), "指定したサイズは「0300」bytesでよろしいですか？");
    EXPECT_EQ(size, 0u);
    prompt.QueueAnswer(IDOK);
    dlg.OkButtonClick();
    EXPECT_EQ(size, 300u);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);

    dlg.ExistingRadioButton->setChecked(true);
    dlg.NvramSizeComboBox->setCurrentIndex(0);
    prompt.QueueAnswer(IDOK);
    dlg.OkButtonClick();
    EXPECT_EQ(size, 16372u);
}

// The dialog stands on its owner: it dims it while shown, centres on its
// window and paints its title and bottom line in the model colour.
TEST(NvramSizeSetDlg, ShowingDimsTheOwnerAndClosingRestoresIt)
{
    GuiTestApp();
    struct TOwner : TDialogOwner {
        QWidget window;
        std::vector<bool> calls;
        QWidget* DialogParent() override { return &window; }
        QColor ModelColour() override { return QColor(0x12, 0x34, 0x56); }
        void DimForDialog(bool dim) override { calls.push_back(dim); }
    } owner;
    owner.window.setGeometry(100, 100, 1000, 600);
    TNvramSizeSetDlg dlg(&owner);
    dlg.show();
    EXPECT_EQ(dlg.pos(), QPoint(100 + 500 - dlg.width() / 2, 100 + 300 - dlg.height() / 2));
    EXPECT_EQ(dlg.findChild<QLabel*>("TtlLabel")->palette().color(QPalette::WindowText), QColor(0x12, 0x34, 0x56));
    dlg.reject();
    EXPECT_EQ(owner.calls, (std::vector<bool>{true, false}));
}

}  // namespace NvramSizeSetDlgTest

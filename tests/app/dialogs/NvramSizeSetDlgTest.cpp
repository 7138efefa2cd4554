#include "support/GuiTestApp.h"
#include "dialogs/NvramSizeSetDlg.h"
#include "support/ScriptedPrompt.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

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

TEST(NvramSizeSetDlg, ShowingDimsTheOwnerAndClosingRestoresIt)
{
    GuiTestApp();
    TNvramSizeSetDlg dlg;
    std::vector<bool> calls;
    dlg.DimOwner = [&](bool dim) { calls.push_back(dim); };
    dlg.show();
    dlg.reject();
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
}

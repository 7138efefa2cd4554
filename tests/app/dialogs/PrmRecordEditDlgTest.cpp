#include "support/GuiTestApp.h"
#include "core/param/ParamImageFixture.h"
#include "dialogs/PrmRecordEditDlg.h"
#include "lang/MessageText.h"
#include "param/ZufFormatData.h"
#include "param/ZufParamData.h"
#include "support/ScriptedPrompt.h"
#include "support/TestBytes.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace PrmRecordEditDlgTest {

TZUFFormatData Formats()
{
    return TZUFFormatData(FormatFileBytes("config:S\n0x0010,,1,Level,-1,100\n"), "S.cfg");
}

struct TDlgFixture {
    bool app = (GuiTestApp(), true);  // before any widget
    paramtest::TEnglishTexts texts;
    TScriptedPrompt prompt;
    TZUFParamData set;
    TZUFFormatData formats = Formats();
    TPrmRecordEditDlg dlg;

    TDlgFixture()
    {
        set.Records = {{0x0010, {0x05}}, {0x0011, {0x12, 0x34}}};
    }
    void Show(int mode, const std::string& caption = "")
    {
        dlg.EditMode = mode;
        dlg.SetTarget(&set, &formats, caption);
        dlg.FormShow();
    }
    void Type(QLineEdit* edit, const char* text, void (TPrmRecordEditDlg::*exit)())
    {
        edit->setText(text);
        (dlg.*exit)();
    }
};

TEST(PrmRecordEditDlg, ShowingSetsTextsAndFillsTheChangedRecord)
{
    TDlgFixture f;
    f.Show(0, "0011");
    EXPECT_EQ(f.dlg.findChild<QGroupBox*>("GroupBox1")->title().toStdString(), GetMessageText(541));
    EXPECT_EQ(f.dlg.AdRnwButton->text().toStdString(), GetMessageText(551));
    EXPECT_EQ(f.dlg.windowTitle().toStdString(), GetMessageText(540));
    EXPECT_EQ(f.dlg.IDEdit->text(), "0011");
    EXPECT_EQ(f.dlg.IDdecEdit->text(), "17");
    EXPECT_EQ(f.dlg.SizeEdit->text(), "2");
    EXPECT_EQ(f.dlg.DataEdit->text(), "1234");
    EXPECT_TRUE(f.dlg.DelButton->isEnabled());
    f.Show(1);
    EXPECT_TRUE(f.dlg.IDEdit->text().isEmpty());
    EXPECT_FALSE(f.dlg.DelButton->isEnabled());
    EXPECT_FALSE(f.dlg.DataEdit->isEnabled());
}

TEST(PrmRecordEditDlg, IdFieldsFollowEachOther)
{
    TDlgFixture f;
    f.Show(1);
    f.Type(f.dlg.IDEdit, "1a", &TPrmRecordEditDlg::IDEditExit);
    EXPECT_EQ(f.dlg.IDEdit->text(), "001A");
    EXPECT_EQ(f.dlg.IDdecEdit->text(), "26");
    f.Type(f.dlg.IDdecEdit, "00016", &TPrmRecordEditDlg::IDdecEditExit);
    EXPECT_EQ(f.dlg.IDdecEdit->text(), "16");
    EXPECT_EQ(f.dlg.IDEdit->text(), "0010");
    EXPECT_EQ(f.dlg.findChild<QLineEdit*>("CommentEdit")->text(), "Level");
    f.Type(f.dlg.IDdecEdit, "65536", &TPrmRecordEditDlg::IDdecEditExit);
    EXPECT_TRUE(f.dlg.IDdecEdit->text().isEmpty());
    EXPECT_EQ(f.prompt.Texts().back(), GetMessageText(1675));
}

TEST(PrmRecordEditDlg, SizeAndNotationChanges)
{
    TDlgFixture f;
    f.Show(0, "0011");
    f.Type(f.dlg.SizeEdit, "4", &TPrmRecordEditDlg::SizeEditExit);
    EXPECT_EQ(f.dlg.DataEdit->text(), "00001234");
    f.dlg.SwitchNotation(1);
    EXPECT_EQ(f.dlg.DataEdit->text(), "4660");
    EXPECT_EQ(f.dlg.DisplayMode, 1);
    f.Type(f.dlg.SizeEdit, "9", &TPrmRecordEditDlg::SizeEditExit);  // decimal holds 8 bytes
    EXPECT_EQ(f.dlg.SizeEdit->text(), "4");
    EXPECT_EQ(f.prompt.Texts().back(), GetMessageText(1676));
    f.dlg.SwitchNotation(0);
    f.Type(f.dlg.SizeEdit, "1", &TPrmRecordEditDlg::SizeEditExit);
    EXPECT_EQ(f.dlg.DataEdit->text(), "34");
    f.dlg.SwitchNotation(2);  // 0x34 is "4"
    EXPECT_EQ(f.dlg.DataEdit->text(), "4");
    f.Type(f.dlg.SizeEdit, "3", &TPrmRecordEditDlg::SizeEditExit);  // zero bytes in front of text
    EXPECT_TRUE(f.dlg.DataEdit->text().isEmpty());
    EXPECT_EQ(f.prompt.Texts().back(), GetMessageText(1623));
}

TEST(PrmRecordEditDlg, AddRefusesATakenIdAndWarnsOutsideTheRangeButStores)
{
    TDlgFixture f;
    f.Show(1);
    f.Type(f.dlg.IDEdit, "11", &TPrmRecordEditDlg::IDEditExit);
    f.Type(f.dlg.SizeEdit, "1", &TPrmRecordEditDlg::SizeEditExit);
    f.Type(f.dlg.DataEdit, "01", &TPrmRecordEditDlg::DataEditExit);
    f.dlg.AdRnwButtonClick();
    EXPECT_EQ(f.prompt.Texts().back(), GetMessageText(1680));
    EXPECT_EQ(f.set.Records.size(), 2u);

    // Change record 0x0010 to 0xFF (-1, the lower bound: inside), then to 0x65 (101: outside).
    f.Show(0, "0010");
    f.Type(f.dlg.DataEdit, "FF", &TPrmRecordEditDlg::DataEditExit);
    f.prompt.Clear();
    f.prompt.QueueAnswer(IDOK);
    f.dlg.AdRnwButtonClick();
    EXPECT_EQ(f.prompt.Boxes().size(), 1u);  // the confirmation only
    EXPECT_EQ(f.dlg.result(), QDialog::Accepted);
    EXPECT_EQ(f.dlg.EditedRecordIdText, "0010");
    EXPECT_EQ(f.set.Records[0].Data, (std::vector<uint8_t>{0xFF}));

    f.Show(0, "0010");
    f.Type(f.dlg.DataEdit, "65", &TPrmRecordEditDlg::DataEditExit);
    f.prompt.Clear();
    f.prompt.QueueAnswer(IDOK);
    f.dlg.AdRnwButtonClick();
    ASSERT_EQ(f.prompt.Boxes().size(), 2u);
    EXPECT_EQ(f.prompt.Texts()[1], GetMessageText(1679));
    EXPECT_EQ(f.set.Records[0].Data, (std::vector<uint8_t>{0x65}));

    // Decimal 300 in one byte keeps its low byte; the new record goes to the end.
    f.Show(1);
    f.Type(f.dlg.IDEdit, "20", &TPrmRecordEditDlg::IDEditExit);
    f.Type(f.dlg.SizeEdit, "1", &TPrmRecordEditDlg::SizeEditExit);
    f.dlg.SwitchNotation(1);
    f.Type(f.dlg.DataEdit, "300", &TPrmRecordEditDlg::DataEditExit);
    f.prompt.QueueAnswer(IDOK);
    f.dlg.AdRnwButtonClick();
    ASSERT_EQ(f.set.Records.size(), 3u);
    EXPECT_EQ(f.set.Records[2].ID, 0x0020);
    EXPECT_EQ(f.set.Records[2].Data, (std::vector<uint8_t>{0x2C}));
}

TEST(PrmRecordEditDlg, DeleteRemovesTheRecordOfTheEnteredId)
{
    TDlgFixture f;
    f.Show(0, "0010");
    f.Type(f.dlg.IDEdit, "11", &TPrmRecordEditDlg::IDEditExit);
    f.prompt.QueueAnswer(IDCANCEL);
    f.dlg.DelButtonClick();
    EXPECT_TRUE(f.dlg.EditedRecordIdText.empty());
    EXPECT_EQ(f.set.Records.size(), 2u);
    f.prompt.QueueAnswer(IDOK);
    f.dlg.DelButtonClick();
    EXPECT_EQ(f.dlg.result(), mrNo);
    EXPECT_EQ(f.dlg.EditedRecordIdText, "0011");
    ASSERT_EQ(f.set.Records.size(), 1u);
    EXPECT_EQ(f.set.Records[0].ID, 0x0010);
}

}  // namespace PrmRecordEditDlgTest

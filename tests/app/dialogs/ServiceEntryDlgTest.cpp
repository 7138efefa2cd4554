// The clock entry and erase-count dialogs: what they accept, what they refuse
// (the dialog stays open) and what they hand over.
#include "support/GuiTestApp.h"
#include "common/ProgramFolder.h"
#include "dialogs/EraseBlockCntSetDlg.h"
#include "dialogs/RtcSetDateEntryDlg.h"
#include "functions/FunctionMessages.h"
#include "mainform/MainForm.h"
#include "settings/MemorySettingsStore.h"
#include "support/MessageIds.h"
#include "support/ScriptedPrompt.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace ServiceEntryDlgTest {

struct TAppFirst {
    TAppFirst()
    {
        GuiTestApp();
        SetProgramFolder(WYK_BIN_DIR);
    }
};

struct Fixture {
    TAppFirst app;
    TScriptedPrompt prompt;
    TMemorySettingsStore store;
    TMainForm main{nullptr, &store};
};

TEST(RtcSetDateEntryDlg, OffersTheYearsUpToNowAndRefusesImpossibleEntries)
{
    Fixture f;
    TMessageIds ids;
    TRtcSetDateEntryDlg dlg(&f.main);
    dlg.show();
    const int year = GetLocalSystemTime().year;
    EXPECT_EQ(dlg.Year_CmbBox->itemText(0), "2007");
    EXPECT_EQ(dlg.Year_CmbBox->currentText(), QString::number(year));
    EXPECT_EQ(dlg.Hour_CmbBox->currentText(), "00");
    EXPECT_EQ(dlg.Month_CmbBox->count(), 12);

    struct Case {
        const char *month, *day, *hour, *minute;
        std::string box;
    } refused[] = {
        {"13", "1", "00", "00", kSelectMonthError},
        {"2", "30", "00", "00", kSetDateError},
        {"1", "1", "24", "00", kSetTimeError},
        {"1", "1", "00", "6x", "'6x' is not a valid number."},
    };
    for (const Case& c : refused) {
        f.prompt.Clear();
        dlg.Month_CmbBox->setEditText(c.month);
        dlg.Day_CmbBox->setEditText(c.day);
        dlg.Hour_CmbBox->setEditText(c.hour);
        dlg.Min_CmbBox->setEditText(c.minute);
        dlg.OK_ButtonClick();
        EXPECT_TRUE(dlg.isVisible()) << c.month << " " << c.minute;
        EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>{c.box});
    }

    // A possible date: the confirmation, then the entry with weekday 0.
    f.prompt.Clear();
    dlg.Year_CmbBox->setEditText("2024");
    dlg.Month_CmbBox->setEditText("2");
    dlg.Day_CmbBox->setEditText("29");
    dlg.Hour_CmbBox->setEditText("14");
    dlg.Min_CmbBox->setEditText("05");
    f.prompt.QueueAnswer(IDCANCEL);
    dlg.OK_ButtonClick();
    EXPECT_TRUE(dlg.isVisible());
    f.prompt.QueueAnswer(IDOK);
    dlg.OK_ButtonClick();
    EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>(2, TMessageIds::Text(MSGBOX_SEQ_START_CONF)));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Entered.year, 2024);
    EXPECT_EQ(dlg.Entered.month, 2);
    EXPECT_EQ(dlg.Entered.day, 29);
    EXPECT_EQ(dlg.Entered.dayOfWeek, 0);
    EXPECT_EQ(dlg.Entered.hour, 14);
    EXPECT_EQ(dlg.Entered.minute, 5);
}

TEST(EraseBlockCntSetDlg, CountsFromZeroToSeventyOne)
{
    Fixture f;
    TMessageIds ids;
    TEraseBlockCntSetDlg dlg(&f.main);
    dlg.show();
    EXPECT_TRUE(dlg.ErsBlockValEdit->text().isEmpty());
    dlg.OkButtonClick();
    EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>{TMessageIds::Text(MSGBOX_BLOCKNUM_NO_ENTRY)});
    dlg.ErsBlockValEdit->setText("72");
    dlg.OkButtonClick();
    EXPECT_EQ(f.prompt.Texts().back(), TMessageIds::Text(MSGBOX_BLOCKNUM_ENTRY_WRONG));
    EXPECT_TRUE(dlg.isVisible());
    dlg.ErsBlockValEdit->setText("0");
    dlg.OkButtonClick();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.EraseBlockCount, 0);

    // Every showing starts empty again.
    dlg.ErsBlockValEdit->setText("9");
    dlg.show();
    EXPECT_TRUE(dlg.ErsBlockValEdit->text().isEmpty());
}

}  // namespace ServiceEntryDlgTest

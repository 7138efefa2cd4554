// The head rank dialogs offscreen: the digit choice, the field-by-field input,
// and the entry dialog's rows, key filter, undo and scan.
#include "support/GuiTestApp.h"
#include "support/DrawnInk.h"
#include "support/DrawnOver.h"
#include "support/PointerGestures.h"
#include "common/Panel.h"
#include "common/ProgramFolder.h"
#include "dialogs/HdRnkEntryDlg.h"
#include "dialogs/HdRnkInputDlg.h"
#include "dialogs/HeadRankDialogHost.h"
#include "dialogs/HeadRankDigitSelDlg.h"
#include "functions/FunctionContext.h"
#include "headrank/HeadRankMessages.h"
#include "lang/MessageText.h"
#include "mainform/MainForm.h"
#include "monitors/MonitorControls.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "support/ScriptedPrompt.h"
#include "support/UserKeys.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace HeadRankDlgTest {

struct TAppFirst {
    TAppFirst()
    {
        GuiTestApp();
        SetProgramFolder(WYK_BIN_DIR);
    }
};

class TFakeRankHost : public THeadRankDialogHost {
public:
    explicit TFakeRankHost(TMainForm& main) : fctx(main.Services(), *main.ParamSet(3)) {}
    TFunctionContext& Functions() override { return fctx; }
    QColor ModelColour() override { return QColor(0x12, 0x34, 0x56); }
    void ShowScanCountdown(bool shown) override { countdown.push_back(shown); }
    int RunQrScan(int timeoutMs, int, int, std::vector<uint8_t>& scan) override
    {
        timeouts.push_back(timeoutMs);
        scan.assign(line.begin(), line.end());
        return state;
    }
    TFunctionContext fctx;
    std::string line;
    int state = 35;
    std::vector<int> timeouts;
    std::vector<bool> countdown;
};

// Stores the language the main window then starts in ("" keeps the default).
bool StoreLanguage(TMemorySettingsStore& store, const std::string& language)
{
    if (!language.empty()) {
        TZUFIniFile ini(store);  // stored when it goes
        ini.Language = language;
    }
    return true;
}

struct Fixture {
    explicit Fixture(const std::string& language = {}) : languageStored(StoreLanguage(store, language)) {}
    TAppFirst app;
    TScriptedPrompt prompt;
    TMemorySettingsStore store;
    bool languageStored;
    TMainForm main{nullptr, &store};
    TFakeRankHost host{main};
};

// Eight head slots whose ranks are 24 characters from record 10; mask and
// count as given.
void SetHeadLayout(TModelData& model, const char* mask, const char* count)
{
    model.HeadRankId = "10";
    model.HeadRankSize = "24";
    model.HeadSlotCount = "8";
    model.HeadMask = mask;
    model.HeadCount = count;
}

TEST(HeadRankDigitSelDlg, OkWaitsForAChoiceAndHandsItOver)
{
    Fixture f;
    THeadRankDigitSelDlg dlg(&f.main, f.host);
    EXPECT_FALSE(dlg.OkButton->isEnabled());
    const struct {
        int registered;
        bool checked24, checked40;
        bool namesCount;
    } cases[] = {{24, true, false, true}, {0, false, true, false}, {30, false, true, true}, {40, false, true, true}};
    for (const auto& c : cases) {
        dlg.RegisteredRankDigits = c.registered;
        dlg.show();
        EXPECT_EQ(dlg.Digit24_RadioButton->isChecked(), c.checked24) << c.registered;
        EXPECT_EQ(dlg.Digit40_RadioButton->isChecked(), c.checked40) << c.registered;
        EXPECT_EQ(dlg.Memo1->toPlainText().count('\n') == 1, c.namesCount) << c.registered;
        EXPECT_TRUE(dlg.OkButton->isEnabled());
        dlg.OkButtonClick();
        EXPECT_EQ(dlg.SelectedRankDigits, c.checked24 ? 24 : 40);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
}

TEST(HdRnkInputDlg, FieldsFollowTheRankLengthAndInputNeedsItWhole)
{
    Fixture f;
    QWidget owner;
    TPanel ownerLine("BottomLinePanel", &owner, QColor(0x12, 0x34, 0x56));
    THdRnkInputDlg dlg(&f.main, &owner, &ownerLine);
    const struct {
        int length;
        std::vector<int> widths;
    } cases[] = {{40, {8, 8, 8, 8, 8}}, {24, {8, 8, 8}}, {35, {8, 8, 8, 8, 3}}, {39, {8, 8, 8, 8, 7}}};
    for (const auto& c : cases) {
        dlg.RankLength = c.length;
        dlg.HandOverRank = std::string(static_cast<size_t>(c.length) - 2, 'K');
        dlg.show();
        std::vector<int> widths;
        for (int j = 0; j < THdRnkInputDlg::kFields; ++j)
            if (!dlg.FieldPanels[static_cast<size_t>(j)]->isHidden())
                widths.push_back(dlg.FieldEdits[static_cast<size_t>(j)]->maxLength());
        EXPECT_EQ(widths, c.widths) << c.length;
        EXPECT_EQ(dlg.FieldLabels[0]->text(), QString("ID-1/%1: ").arg(c.widths.size()));
        EXPECT_LT(owner.windowOpacity(), 1.0);
        EXPECT_EQ(ownerLine.Colour(), QColor(0x70, 0x70, 0x70));
        // Two characters short: refused, the dialog stays open.
        f.prompt.Clear();
        dlg.InputButtonClick();
        EXPECT_EQ(f.prompt.Texts(), std::vector<std::string>{GetMessageText(MSGBOX_HRKINPT_RNKDIG_DIF)});
        EXPECT_TRUE(dlg.isVisible());
        QLineEdit* last = dlg.FieldEdits[c.widths.size() - 1];
        QTest::keyClicks(last, "zz");
        dlg.InputButtonClick();
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.HandOverRank, std::string(static_cast<size_t>(c.length) - 2, 'K') + "ZZ");
        EXPECT_EQ(owner.windowOpacity(), 1.0);
        EXPECT_EQ(ownerLine.Colour(), QColor(0x12, 0x34, 0x56));
    }
}

TEST(HdRnkEntryDlg, ShowsTheHeadsOfTheMaskWithTheirReceivedCodes)
{
    Fixture f;
    SetHeadLayout(f.main.IniFile()->CurrentModel, "17", "2");
    f.main.Services().ParamSet2.Records = {{10, {'R', '1', 0, 0}}, {14, {'R', '5', 0}}};
    THdRnkEntryDlg dlg(&f.main, f.host);
    dlg.RankFullEdits[4]->setText("stale");
    dlg.show();
    // The communication dialog counts down without abort while the dialog is open.
    EXPECT_EQ(f.host.countdown, std::vector<bool>{true});
    // The read-only edits beyond the visible width are emptied and take no Tab
    // focus (a click's only, as every read-only box).
    for (QLineEdit* full : dlg.RankFullEdits) {
        EXPECT_TRUE(full->text().isEmpty()) << full->objectName().toStdString();
        EXPECT_TRUE(full->isReadOnly());
        EXPECT_EQ(full->focusPolicy(), Qt::ClickFocus);
        EXPECT_GE(full->x(), dlg.width());
    }
    EXPECT_EQ(dlg.RankEdits[0]->text(), "R1");
    EXPECT_EQ(dlg.RankEdits[4]->text(), "R5");
    EXPECT_EQ(dlg.RankPanels[0]->geometry().top(), 60);
    EXPECT_EQ(dlg.RankPanels[4]->geometry().top(), 100);
    EXPECT_EQ(dlg.RankLabels[4]->text(), QString::fromStdString(GetMessageText(763)));
    for (int i : {1, 2, 3, 5, 6, 7})
        EXPECT_TRUE(dlg.RankPanels[static_cast<size_t>(i)]->isHidden()) << i;
    EXPECT_EQ(dlg.findChild<QGroupBox*>("GroupBox2")->height(), 146);

    // Entering an untouched row empties it; typing goes through the filter.
    dlg.HeadRankEditEnter(0);
    EXPECT_EQ(dlg.RankEdits[0]->text(), "");
    QTest::keyClicks(dlg.RankEdits[0], "a1IoO0");
    EXPECT_EQ(dlg.RankEdits[0]->text(), "A10");
    // Undo brings the received text back.
    f.prompt.QueueAnswer(IDOK);
    dlg.UndoButtonClick();
    EXPECT_EQ(dlg.RankEdits[0]->text(), "R1");
    EXPECT_EQ(dlg.RankEdits[0]->property("Tag").toInt(), 0);
    dlg.CancelButtonClick();
    EXPECT_EQ(f.host.countdown, (std::vector<bool>{true, false}));
}

// The entry opens on its first input, the scan time, and keeps the ranks it
// received; Tab follows the screen, the scan time, each shown head's rank
// and its input button, then Entry, Undo and Cancel, back to the scan time,
// and Shift+Tab the same stops the other way. The note takes none of them.
TEST(HdRnkEntryDlg, OpensOnItsFirstInputAndTabFollowsTheScreen)
{
    Fixture f;
    SetHeadLayout(f.main.IniFile()->CurrentModel, "17", "2");
    f.main.Services().ParamSet2.Records = {{10, {'R', '1', 0, 0}}, {14, {'R', '5', 0}}};
    THdRnkEntryDlg dlg(&f.main, f.host);
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(WaitProcessingEvents([&] { return QApplication::activeWindow() == &dlg; }));
    ASSERT_EQ(QApplication::focusWidget(), dlg.findChild<QWidget*>("ComboBox1"));
    EXPECT_EQ(dlg.RankEdits[0]->text(), "R1");
    const std::vector<QWidget*> stops = {dlg.RankEdits[0], dlg.RankInputButtons[0], dlg.RankEdits[4],
                                         dlg.RankInputButtons[4], dlg.EntryButton, dlg.UndoButton,
                                         dlg.CancelButton, dlg.findChild<QWidget*>("ComboBox1")};
    std::vector<QWidget*> forward, backward;
    for (size_t i = 0; i < stops.size(); ++i) {
        PressKey(Qt::Key_Tab);
        forward.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(forward, stops);
    for (size_t i = 0; i < stops.size(); ++i) {
        PressKey(Qt::Key_Backtab);
        backward.push_back(QApplication::focusWidget());
    }
    std::vector<QWidget*> reversed(stops.rbegin() + 1, stops.rend());
    reversed.push_back(stops.back());
    EXPECT_EQ(backward, reversed);
    dlg.CancelButtonClick();
}

TEST(HdRnkEntryDlg, ScanPutsAPrintableLineIntoTheRowAndKeepsItOtherwise)
{
    Fixture f;
    TModelData& model = f.main.IniFile()->CurrentModel;
    model.HeadRankId = "10";
    model.HeadRankSize = "24";
    model.HeadSlotCount = "1";
    model.HeadMask = "1";
    model.HeadKind = "1";
    f.main.Services().ParamSet2.Records = {{10, std::vector<uint8_t>(24, 'A')}};
    THdRnkEntryDlg dlg(&f.main, f.host);
    dlg.RankLength = 24;
    dlg.show();
    const std::string code = "01A2B3C4D5E6FKLMNPQRSBX3";
    const struct {
        std::string line;
        int state;
        std::string row;
        int box;
    } cases[] = {
        {code + ".X1", 35, code, 0},
        {code + "\x7f", 35, code, MSGBOX_HRNKENT_SCAN_ERROR_WORD},
        {"B" + code, 40, code, 0},
    };
    for (const auto& c : cases) {
        f.prompt.Clear();
        f.host.line = c.line;
        f.host.state = c.state;
        dlg.HdRnkEditDblClick(0);
        EXPECT_EQ(dlg.RankEdits[0]->text().toStdString(), c.row) << c.line;
        EXPECT_EQ(f.prompt.Texts().size(), c.box ? 1u : 0u) << c.line;
    }
    EXPECT_EQ(f.host.timeouts.front(), 5000);
}

// A received rank of 40 characters, more than a row's room holds in its
// font, shows whole from its start (in a smaller font, or elided with its
// whole text as the row's tooltip), not scrolled to its end; a double-click
// on the row still scans. A rank typed into a row shows as a line edit
// draws it while the row has the focus, and whole again once the focus left.
TEST(HdRnkEntryDlg, ARankWiderThanItsRowShowsWholeFromItsStart)
{
    Fixture f;
    SetHeadLayout(f.main.IniFile()->CurrentModel, "3", "2");
    f.main.IniFile()->CurrentModel.HeadRankSize = "40";
    const QString rank = "01A2B3C4D5E6FKLMNPQRSBX3WM8WM8WM8WM8WM8W";
    const QByteArray latin = rank.toLatin1();
    const std::vector<uint8_t> bytes(latin.begin(), latin.end());
    f.main.Services().ParamSet2.Records = {{10, bytes}, {11, bytes}};
    THdRnkEntryDlg dlg(&f.main, f.host);
    dlg.RankLength = 40;
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(WaitProcessingEvents([&] { return QApplication::activeWindow() == &dlg; }));
    const auto showsWhole = [&](QLineEdit* row, const char* when) {
        ASSERT_EQ(row->text(), rank) << when;
        ASSERT_GT(QFontMetrics(row->font()).horizontalAdvance(rank), row->width()) << "the rank fits its row";
        const TShownValue shown = ShownValue(row);
        const bool elided = shown.Text.endsWith(QChar(0x2026));
        EXPECT_TRUE(rank.startsWith(elided ? shown.Text.chopped(1) : shown.Text)) << when;
        if (elided) {
            EXPECT_EQ(row->toolTip(), rank) << when;
        }
        EXPECT_EQ(InkCut(row, shown.Text, shown.Font, 1), "") << when << ": \"" << shown.Text.toStdString() << "\"";
    };
    for (QLineEdit* row : {dlg.RankEdits[0], dlg.RankEdits[1]})
        showsWhole(row, "received");

    f.host.line = rank.toStdString();
    DoubleClickAt(dlg.RankEdits[0], dlg.RankEdits[0]->width() / 2);
    EXPECT_EQ(f.host.timeouts.size(), 1u) << "a double-click on the row scans";

    QLineEdit* typed = dlg.RankEdits[1];
    typed->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(typed->text(), "");  // an untouched row is emptied for the typing
    QTest::keyClicks(typed, rank);
    ASSERT_EQ(typed->text(), rank);
    // The row as a line edit holding the rank draws it, each with the focus
    // and the cursor at the end.
    QLineEdit plain(typed->parentWidget());
    plain.setGeometry(typed->geometry());
    plain.setFont(typed->font());
    plain.setPalette(typed->palette());
    plain.setText(rank);
    plain.show();
    plain.setFocus(Qt::MouseFocusReason);
    const QImage asPlain = ControlPicture(&plain);
    plain.hide();
    typed->setFocus(Qt::MouseFocusReason);
    typed->end(false);
    EXPECT_EQ(ControlPicture(typed), asPlain) << "the row draws otherwise than a line edit while it is typed in";
    dlg.EntryButton->setFocus(Qt::TabFocusReason);
    showsWhole(typed, "typed");
    dlg.CancelButtonClick();
}

// In every language, with all eight heads and the longest field layout, no
// caption or field of the three dialogs is drawn over another, and the entry
// dialog shows its model caption once.
TEST(HeadRankDialogs, NothingIsDrawnOverAnotherInAnyLanguage)
{
    for (const char* language : {"English", "Japanese", "Korean", "Chinese"}) {
        SCOPED_TRACE(language);
        Fixture f(language);
        SetHeadLayout(f.main.IniFile()->CurrentModel, "255", "8");
        for (uint16_t id = 10; id < 18; ++id)
            f.main.Services().ParamSet2.Records.push_back({id, std::vector<uint8_t>(24, 'K')});
        f.host.fctx.DigitSelectFlag = 1;
        f.host.fctx.ChosenDigitCount = 24;

        THdRnkEntryDlg entry(&f.main, f.host);
        entry.RankLength = 24;
        entry.show();
        QApplication::processEvents();
        EXPECT_EQ(ControlsDrawnOver(&entry), std::vector<std::string>{});
        const QString caption = entry.findChild<QGroupBox*>("GroupBox2")->title();
        EXPECT_TRUE(caption.contains(QString::fromStdString(f.main.IniFile()->FileName)))
            << caption.toStdString();
        int shown = 0;
        for (const TDrawnPart& part : DrawnParts(&entry))
            shown += part.Text == caption ? 1 : 0;
        EXPECT_EQ(shown, 1) << caption.toStdString();

        THdRnkInputDlg input(&f.main, &entry, nullptr);
        input.RankLength = 40;
        input.show();
        QApplication::processEvents();
        EXPECT_EQ(ControlsDrawnOver(&input), std::vector<std::string>{});
        input.hide();

        THeadRankDigitSelDlg digits(&f.main, f.host);
        digits.RegisteredRankDigits = 24;
        digits.show();
        QApplication::processEvents();
        EXPECT_EQ(ControlsDrawnOver(&digits), std::vector<std::string>{});
        digits.hide();
        entry.CancelButtonClick();
    }
}

}  // namespace HeadRankDlgTest

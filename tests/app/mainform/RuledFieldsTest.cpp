// Every field with a rule of its own takes what its rule takes and nothing
// else, however the text comes in: typed on another keyboard layout
// (full-width digits, Hangul, accented letters), pasted by Ctrl+V,
// Shift+Insert or the context menu, dropped, middle-clicked (X11), committed
// by an input method, or put on top of a text that code set against the
// rule. What the rule rewrites (letters in upper case) goes in rewritten. The
// media names' Ctrl+V and Shift+Insert do nothing, as their key rule has it.
// And the button that sends a dialog's fields refuses a field whose text code
// set against its rule, with the field's box, before anything is sent.
#include "support/BringText.h"
#include "support/MainWithDialogs.h"
#include "support/MessageIds.h"
#include "support/UserKeys.h"

#include "dialogs/HdRnkInputDlg.h"
#include "dialogs/MediaTypeEditDlg.h"
#include "dialogs/NvramSizeSetDlg.h"
#include "dialogs/PrmRecordEditDlg.h"
#include "dialogs/SerialEntryDlg.h"
#include "headrank/HeadRankMessages.h"
#include "medianame/MediaNameRules.h"
#include "param/ZufParamData.h"
#include "wave/WaveTexts.h"
#include "wizard/BoardRepWizardMessages.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace RuledFieldsTest {

struct TRuledField {
    const char* Model;
    const char* Window;  // a dialog's name, "" for a page of the main window
    const char* Field;
    const char* Refused;  // a text the rule refuses
    const char* Taken;    // one it takes
    const char* Shows;    // and what the field then shows
};

const TRuledField kFields[] = {
    // The page first: the wizard, once open, holds the main window. The
    // search word by the first target, the ID in hexadecimal.
    {"KX-7515K", "", "PrmRecordSearchBox", "1G", "1f", "1F"},
    {"KX-7515K", "NvramSizeSetDlg", "NvramSizeEdit", "16372x!", "16372", "16372"},
    {"KX-7515K", "HdRnkEntryDlg", "Edit1", "AB1I", "ab12x!", "AB12X!"},
    {"KX-7515K", "HdRnkInputDlg", "RankEdit1", "AB1o", "cd34", "CD34"},
    {"KX-7515K", "PrmRecordEditDlg", "IDEdit", "1G", "1f", "1F"},
    {"KX-7515K", "PrmRecordEditDlg", "IDdecEdit", "12a", "12", "12"},
    // The data before the size, whose leaving with no size disables the data.
    {"KX-7515K", "PrmRecordEditDlg", "DataEdit", "0g", "0a", "0A"},
    {"KX-7515K", "PrmRecordEditDlg", "SizeEdit", "12x", "12", "12"},
    {"KX-7515K", "LoggingSetupDlg", "SetLoggingTimeEdit", "3x", "12", "12"},
    {"KX-7515K", "MediaTypeEditDlg", "Edit1", "Gloss~", "Gloss", "Gloss"},
    {"KX-7515K", "ConfigDlg", "IpEdit1", "256", "255", "255"},
    {"KX-7515K", "ConfigDlg", "IpEdit4", "1.2", "7", "7"},
    {"KX-7515K", "BoardRepWizardDlg", "TS_NSS_NewSerialNumEdit", "12345a", "654321", "654321"},
    {"KX-7515K", "BoardRepWizardDlg", "TS_NSS_NewSerialDestEdit", "1", "w", "W"},
    {"KX-5812", "", "WE_SpData_Edit", "0A1B2C3G", "0a1b", "0A1B"},
    {"unknown", "SerialEntryDlg", "NewSerialNumEdit", "12345a", "654321", "654321"},
    {"unknown", "SerialEntryDlg", "NewSerialDestEdit", "1", "w", "W"},
    {"unknown", "SerialEntryDlg", "NewSerialModelCmbBox", "Q!", "qu2", "QU2"},
};

bool IsMediaName(const TRuledField& f)
{
    return std::string(f.Window) == "MediaTypeEditDlg";
}

// A field's text, a combo box's that of its edit.
QLineEdit* EditOf(QWidget* field)
{
    auto* combo = qobject_cast<QComboBox*>(field);
    return combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(field);
}

// The main window of each model in turn, with its dialogs and pages, and
// each field of the table shown, enabled and focused by a click.
struct TRuledFields {
    // Runs check on each field of the table, empty and focused.
    void ForEach(const std::function<void(const TRuledField&, QLineEdit*)>& check)
    {
        for (const TRuledField& f : kFields) {
            SCOPED_TRACE(std::string(f.Window) + "/" + f.Field);
            w = &windows.Of(f.Model);
            QWidget* field = w->Find(f.Window, f.Field);
            ASSERT_NE(field, nullptr);
            QLineEdit* edit = Show(field);
            ASSERT_NE(edit, nullptr);
            check(f, edit);
        }
    }

    QLineEdit* Show(QWidget* field)
    {
        QWidget* window = field->window();
        // What the openers set: the length of the rank to put in, the
        // fields enabled.
        if (auto* input = dynamic_cast<THdRnkInputDlg*>(window))
            input->RankLength = 8;
        field->setEnabled(true);
        if (!ShowWindowOf(field))
            return nullptr;
        field->setEnabled(true);  // after what showing does
        if (field->objectName() == "WE_SpData_Edit") {
            // A new waveform opens the page's controls.
            w->prompt.QueueAnswer(IDOK);
            window->findChild<QPushButton*>("WE_NewButton")->click();
        }
        QLineEdit* edit = EditOf(field);
        if (!edit || !edit->isVisible() || !edit->isEnabled() || edit->isReadOnly()) {
            ADD_FAILURE() << "not shown, enabled and editable";
            return nullptr;
        }
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        edit->setText("");
        EXPECT_EQ(QApplication::focusWidget(), field) << "not focused by a click";
        return QApplication::focusWidget() == field ? edit : nullptr;
    }

    TModelWindows windows;
    TMainWithDialogs* w = nullptr;
};

// The ways of every platform; the middle-click's test runs on X11.
const TWay kWays[] = {TWay::CtrlV, TWay::ShiftInsert, TWay::MenuPaste, TWay::Drop, TWay::InputMethod};

void BringEachWay(const std::vector<TWay>& ways)
{
    TRuledFields fields;
    fields.ForEach([&](const TRuledField& f, QLineEdit* edit) {
        for (TWay way : ways) {
            SCOPED_TRACE(WayName(way));
            // Ctrl+V and Shift+Insert paste nothing into a media name.
            const bool pastes = !IsMediaName(f) || (way != TWay::CtrlV && way != TWay::ShiftInsert);
            // A context menu takes the focus from a media name, which pads
            // it to its length then: there it holds a name of its length,
            // selected, which the paste replaces.
            const QString start =
                IsMediaName(f) && way == TWay::MenuPaste ? QString(edit->maxLength(), 'N') : QString();
            for (const char* brought : {f.Refused, f.Taken}) {
                // Clicked into again, as a context menu may have taken the focus.
                QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
                edit->setText(start);
                edit->selectAll();
                Bring(edit, way, brought);
                const bool taken = brought == f.Taken && pastes;
                EXPECT_EQ(edit->text(), taken ? QString(f.Shows) : start) << "brought \"" << brought << "\"";
            }
        }
    });
}

TEST(RuledFields, TakeWhatTheirRuleTakesHoweverTheTextComesIn)
{
    BringEachWay({std::begin(kWays), std::end(kWays)});
}

// The primary selection, which a middle-click pastes, is X11's: ctest runs
// this under an X server of its own (app.ruled_fields_middle_click).
TEST(RuledFieldsX11, TakeWhatTheirRuleTakesByAMiddleClick)
{
    GuiTestApp();
    if (!QApplication::clipboard()->supportsSelection())
        GTEST_SKIP() << "no primary selection on " << QApplication::platformName().toStdString();
    BringEachWay({TWay::MiddleClick});
}

// A character typed on another layout than a plain US one: the key press
// carries the character and no key code the layout would have for it.
void TypeOnAnotherLayout(const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(KeyTarget(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(KeyTarget(), &release);
    QApplication::processEvents();
}

TEST(RuledFields, RefuseWhatIsTypedOnOtherLayouts)
{
    TRuledFields fields;
    fields.ForEach([&](const TRuledField&, QLineEdit* edit) {
        // Full-width digits and letters, Hangul, accented letters.
        for (const char* typed : {"１", "２", "Ａ", "한", "é", "Ü"}) {
            edit->setText("");
            TypeOnAnotherLayout(QString::fromUtf8(typed));
            EXPECT_EQ(edit->text().toStdString(), "") << "typed " << typed;
        }
    });
}

// A text code set against the rule stays as it was set, and the field goes
// on refusing what its rule refuses on top of it (a drop after it, an input
// method's commit over it); a text the rule takes still replaces it.
TEST(RuledFields, RefuseAnEditOverATextCodeSetAgainstTheirRule)
{
    TRuledFields fields;
    fields.ForEach([&](const TRuledField& f, QLineEdit* edit) {
        edit->setText(f.Refused);
        ASSERT_EQ(edit->text().toStdString(), f.Refused);
        Bring(edit, TWay::Drop, f.Taken);
        EXPECT_EQ(edit->text().toStdString(), f.Refused) << "dropped after it";
        edit->selectAll();
        Bring(edit, TWay::InputMethod, QString(f.Refused) + "!");
        EXPECT_EQ(edit->text().toStdString(), f.Refused) << "committed over it";
        edit->selectAll();
        Bring(edit, TWay::InputMethod, f.Taken);
        EXPECT_EQ(edit->text().toStdString(), f.Shows) << "taken over it";
    });
}

// The serial entry's own case: a number code set shorter than the rule
// allows took a paste the rule refuses whole.
TEST(RuledFields, ASerialNumberCodeSetShortTakesNoRefusedPaste)
{
    TRuledFields fields;
    fields.w = &fields.windows.Of("unknown");
    QLineEdit* num = fields.Show(fields.w->Find("SerialEntryDlg", "NewSerialNumEdit"));
    ASSERT_NE(num, nullptr);
    num->setText("12");
    num->end(false);
    Bring(num, TWay::CtrlV, "3x");
    EXPECT_EQ(num->text().toStdString(), "12");
}

// The sending buttons, each over a field whose text code set against its
// rule: the field's box comes first, and the dialog stays open with nothing
// sent.
struct TSendCase {
    const char* Name;
    const char* Model;
    const char* Window;
    std::function<void(QWidget* window, TMainWithDialogs& w)> Set;  // sets the fields by code
    const char* Button;
    std::string Box;  // the text of the box that refuses
};

TEST(RuledFields, SendingButtonsRefuseAFieldCodeSetAgainstItsRule)
{
    const auto edit = [](QWidget* dialog, const char* name) { return dialog->findChild<QLineEdit*>(name); };
    // The serial entry's new number, in the layout of a model whose header is typed.
    const auto serial = [&](const char* header, const char* dest, const char* num) {
        return [=](QWidget* d, TMainWithDialogs&) {
            d->findChild<QComboBox*>("NewSerialModelCmbBox")->setEditText(header);
            edit(d, "NewSerialDestEdit")->setText(dest);
            edit(d, "NewSerialNumEdit")->setText(num);
        };
    };
    const std::vector<TSendCase> cases = {
        {"free NVRAM size", "KX-7515K", "NvramSizeSetDlg",
         [&](QWidget* d, TMainWithDialogs&) {
             d->findChild<QRadioButton*>("VoluntarilyRadioButton")->setChecked(true);
             edit(d, "NvramSizeEdit")->setText("16372x!");
         },
         "OkButton", "NVRAMサイズの変換に失敗しました。"},
        {"rank input", "KX-7515K", "HdRnkInputDlg",
         [&](QWidget* d, TMainWithDialogs&) {
             edit(d, "RankEdit1")->setText("AB1I2345");
         },
         "InputButton", TMessageIds::Text(MSGBOX_HRKINPT_RNKCHR_ERR)},
        {"serial number short", "unknown", "SerialEntryDlg", serial("QU2", "W", "12"), "EntryButton",
         TMessageIds::Text(MSGBOX_INPUT_SERIAL_CONF)},
        {"serial letter a digit", "unknown", "SerialEntryDlg", serial("QU2", "1", "123456"), "EntryButton",
         TMessageIds::Text(MSGBOX_INPUT_SERIAL_CONF)},
        {"serial header typed", "unknown", "SerialEntryDlg", serial("Q!", "W", "123456"), "EntryButton",
         TMessageIds::Text(MSGBOX_INPUT_SERIAL_CONF)},
        {"media name", "KX-7515K", "MediaTypeEditDlg",
         [&](QWidget* d, TMainWithDialogs&) {
             edit(d, "Edit1")->setText("Gloss~");
         },
         "UpdateButton", TMessageIds::Text(MSGBOX_MTYPE_NAME_CHR_ERR)},
        {"logging hours", "KX-7515K", "LoggingSetupDlg",
         [&](QWidget* d, TMainWithDialogs&) {
             edit(d, "LogDataSaveDirPathEdit")->setText("/tmp");
             edit(d, "SetLoggingTimeEdit")->setText("3x");
         },
         "OkButton", TMessageIds::Text(1801)},
        // The waveform page of the main window: a new waveform, saved.
        {"SP data", "KX-5812", "",
         [&](QWidget* page, TMainWithDialogs& w) {
             w.prompt.QueueAnswer(IDOK);
             page->findChild<QPushButton*>("WE_NewButton")->click();
             edit(page, "WE_SpData_Edit")->setText("0A1B2C3G");
         },
         "WE_SaveButton", kWaveTextIncomplete},
    };
    for (const TSendCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const bool page = !*c.Window;
        TMainWithDialogs w(c.Model, page);
        TMessageIds ids;
        QWidget* dialog = page ? static_cast<QWidget*>(&w.main) : nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (!page && top->objectName() == c.Window)
                dialog = top;
        ASSERT_NE(dialog, nullptr);
        if (auto* input = dynamic_cast<THdRnkInputDlg*>(dialog)) {
            input->RankLength = 8;
            input->HandOverRank = "before";
        }
        auto* button = dialog->findChild<QPushButton*>(c.Button);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(ShowWindowOf(button));
        // What the openers enable.
        if (!page)
            for (QWidget* child : dialog->findChildren<QWidget*>())
                child->setEnabled(true);
        c.Set(dialog, w);
        w.prompt.Clear();
        // A question that comes first is not answered OK, a file dialog not
        // answered at all.
        w.prompt.QueueAnswer(IDCANCEL);
        button->click();
        QApplication::processEvents();
        const std::vector<std::string> texts = w.prompt.Texts();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), c.Box);
        EXPECT_EQ(texts.size(), 1u);
        EXPECT_TRUE(dialog->isVisible());
        if (auto* input = dynamic_cast<THdRnkInputDlg*>(dialog)) {
            EXPECT_EQ(input->HandOverRank, "before");
        }
    }
}

// The record editor's Add: an ID, a size or data code set against their
// rules is refused with the conversion box that names it, and no record is
// added.
TEST(RuledFields, TheRecordEditorAddsNoRecordWhoseFieldsBreakTheirRules)
{
    GuiTestApp();
    TScriptedPrompt prompt;
    TZUFParamData set;
    set.Records = {{0x0010, {0x05}}};
    struct TCase {
        const char* Id;
        const char* Size;
        const char* Data;
        const char* Refused;
    };
    const TCase cases[] = {
        {"2g", "1", "00", "2g"},
        {"20", "1x", "00", "1x"},
        {"20", "1", "0z", "0z"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Refused);
        TPrmRecordEditDlg dlg;
        dlg.EditMode = 1;
        dlg.SetTarget(&set, nullptr, "");
        dlg.FormShow();
        dlg.IDEdit->setText(c.Id);
        dlg.SizeEdit->setText(c.Size);
        dlg.DataEdit->setText(c.Data);
        prompt.Clear();
        prompt.QueueAnswer(IDCANCEL);
        dlg.AdRnwButtonClick();
        ASSERT_FALSE(prompt.Texts().empty());
        EXPECT_EQ(prompt.Texts().front(), std::string("'") + c.Refused + "' is not a valid value.");
        EXPECT_EQ(set.Records.size(), 1u);
    }
}

}  // namespace RuledFieldsTest

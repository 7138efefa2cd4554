// The serial number entry dialog offscreen through the side menu's hook: the
// layouts by model, the header list of the linked board, the letter a header
// fixes, the entry checks, and where Entry puts the new serial number.
#include "support/GuiTestApp.h"
#include "support/DrawnOver.h"

#include "dialogs/SerialEntryDlg.h"
#include "functions/FunctionContext.h"
#include "mainform/MainForm.h"
#include "mainform/ServiceFunctionMenu.h"
#include "models/MachineTypeRecord.h"
#include "param/ZufParamData.h"
#include "services/ServiceHost.h"
#include "services/ServiceMessages.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "support/MessageIds.h"
#include "support/ScriptedPrompt.h"
#include "support/UserKeys.h"
#include "wizard/BoardRepWizardMessages.h"
#include "wizard/SerialEntryRules.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace SerialEntryDlgTest {

class SerialEntryDlgTest : public ::testing::Test {
protected:
    SerialEntryDlgTest()
    {
        GuiTestApp();
        form = std::make_unique<TMainForm>(nullptr, &store);
        form->show();
        QApplication::processEvents();
        ids = std::make_unique<TMessageIds>();
    }

    // Opens the dialog through the side menu's hook; act runs while it is
    // shown (and must close it).
    bool Open(TSerialEntryForm& entry, const std::function<void(TSerialEntryDlg&)>& act)
    {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<TSerialEntryDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            ran = true;
            act(*dlg);
            if (dlg->isVisible())
                dlg->CancelButton->click();
        });
        const bool ok = form->ServiceMenu().SerialEntryDialog(entry);
        EXPECT_TRUE(ran);
        return ok;
    }
    TServiceContext& Svc() { return form->ServiceMenu().Functions().Svc; }
    TParamRecordList& Records() { return Svc().ParamSet2.Records; }
    static void Choose(TSerialEntryDlg& dlg, int index)
    {
        dlg.NewSerialModelCmbBox->setCurrentIndex(index);
        emit dlg.NewSerialModelCmbBox->activated(index);
    }
    static std::vector<std::string> Items(const TSerialEntryDlg& dlg)
    {
        std::vector<std::string> items;
        for (int i = 0; i < dlg.NewSerialModelCmbBox->count(); ++i)
            items.push_back(dlg.NewSerialModelCmbBox->itemText(i).toStdString());
        return items;
    }

    TScriptedPrompt prompt;
    TMemorySettingsStore store;
    std::unique_ptr<TMainForm> form;
    std::unique_ptr<TMessageIds> ids;
};

TSerialEntryForm EnabledForm()
{
    TSerialEntryForm f;
    f.OldSerialModel = "XQ7";
    f.OldSerialDest = "A";
    f.OldSerialNum = "000001";
    f.EntryEnabled = true;
    return f;
}

TEST_F(SerialEntryDlgTest, NormalModelWritesTheSerialRecordOfParameterSetTwo)
{
    form->SelectModel("KX-4712");
    Svc().PrinterModuleId = TMachineTypeRecord().GetModuleIdByName("KX-4712");
    Records() = {{1, {1}}, {5, std::vector<uint8_t>(12, 'A')}};
    TSerialEntryForm entry = EnabledForm();
    const bool ok = Open(entry, [&](TSerialEntryDlg& dlg) {
        EXPECT_EQ(dlg.OldSerialModelEdit->text(), "XQ7");
        EXPECT_FALSE(dlg.OP_OldSnoPanel->isHidden());
        EXPECT_EQ(Items(dlg), EntryHeaderList(Svc().PrinterModuleId));
        EXPECT_EQ(dlg.NewSerialNumEdit->text(), "******");
        // No header chosen: 1805 / 1803, the dialog stays.
        dlg.EntryButton->click();
        EXPECT_EQ(prompt.Texts().back(), TMessageIds::Text(MSGBOX_SERIAL_HDCODE_NOT_SELECT));
        ASSERT_TRUE(dlg.isVisible());
        Choose(dlg, 0);
        if (!dlg.NewSerialDestEdit->isReadOnly()) {
            dlg.NewSerialDestEdit->setCursorPosition(0);
            QTest::keyClicks(dlg.NewSerialDestEdit, "w");
        }
        dlg.NewSerialNumEdit->setCursorPosition(0);
        QTest::keyClicks(dlg.NewSerialNumEdit, "12345");
        // Enter with a placeholder left: 1804.
        QTest::keyClick(dlg.NewSerialNumEdit, Qt::Key_Return);
        EXPECT_EQ(prompt.Texts().back(), TMessageIds::Text(MSGBOX_INPUT_SERIAL_CONF));
        ASSERT_TRUE(dlg.isVisible());
        QTest::keyClicks(dlg.NewSerialNumEdit, "6");
        QTest::keyClick(dlg.NewSerialNumEdit, Qt::Key_Return);
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(entry.NewSerialModel, "XQ7");
    EXPECT_EQ(entry.NewSerialNum, "123456");
    const std::string serial = entry.NewSerialModel + entry.NewSerialDest + entry.NewSerialNum;
    std::vector<uint8_t> expected(serial.begin(), serial.end());
    expected.resize(12, 0);
    ASSERT_GE(Records().size(), 2u);
    EXPECT_EQ(Records()[1].ID, 5);
    EXPECT_EQ(Records()[1].Data, expected);
}

TEST_F(SerialEntryDlgTest, FourLetterTagBoardFixesTheLetter)
{
    const std::string model = "KX-5812EC";
    form->SelectModel(model);
    Svc().PrinterModuleId = TMachineTypeRecord().GetModuleIdByName(model);
    Records() = {};
    TSerialEntryForm entry = EnabledForm();
    // The opener's tags are set aside for this board.
    entry.NewSerialTags = {"QU2C"};
    ASSERT_TRUE(Open(entry, [&](TSerialEntryDlg& dlg) {
        EXPECT_EQ(Items(dlg), std::vector<std::string>{"QU2"});
        Choose(dlg, 0);
        EXPECT_EQ(dlg.NewSerialDestEdit->text(), "C");
        EXPECT_TRUE(dlg.NewSerialDestEdit->isReadOnly());
        dlg.NewSerialNumEdit->setCursorPosition(0);
        QTest::keyClicks(dlg.NewSerialNumEdit, "654321");
        dlg.EntryButton->click();
    }));
    EXPECT_EQ(entry.NewSerialModel + entry.NewSerialDest + entry.NewSerialNum, "QU2C654321");
    ASSERT_FALSE(Records().empty());
    EXPECT_EQ(Records()[0].ID, 5);
    EXPECT_EQ(std::string(Records()[0].Data.begin(), Records()[0].Data.begin() + 10), "QU2C654321");
}

TEST_F(SerialEntryDlgTest, FamilyModelPutsTheTextInTheFunctionContext)
{
    const std::string model = "KX-212JB_100V";
    form->SelectModel(model);
    Records() = {{5, std::vector<uint8_t>(12, 'A')}};
    const TParamRecordList before = Records();
    TSerialEntryForm entry;
    TMachineTypeRecord().ListSerialTagsByName(model, entry.NewSerialTags);
    ASSERT_FALSE(entry.NewSerialTags.empty());
    entry.EntryEnabled = true;
    ASSERT_TRUE(Open(entry, [&](TSerialEntryDlg& dlg) {
        EXPECT_TRUE(dlg.OP_OldSnoPanel->isHidden());
        EXPECT_EQ(Items(dlg), entry.NewSerialTags);
        Choose(dlg, 0);
        if (!dlg.NewSerialDestEdit->isReadOnly()) {
            dlg.NewSerialDestEdit->setCursorPosition(0);
            QTest::keyClicks(dlg.NewSerialDestEdit, "j");
        }
        dlg.NewSerialNumEdit->setCursorPosition(0);
        QTest::keyClicks(dlg.NewSerialNumEdit, "100200");
        dlg.EntryButton->click();
    }));
    const std::string serial = entry.NewSerialModel + entry.NewSerialDest + entry.NewSerialNum;
    EXPECT_EQ(form->ServiceMenu().Functions().NewSerialText, serial);
    EXPECT_EQ(serial.substr(serial.size() - 6), "100200");
    EXPECT_EQ(Records().size(), before.size());
    EXPECT_EQ(Records()[0].Data, before[0].Data);
}

TEST_F(SerialEntryDlgTest, RefusalsKeepTheDialogOpenAndChangeNothing)
{
    // A serial-number record smaller than the text: a message, never a crash.
    form->SelectModel("KX-4712");
    Svc().PrinterModuleId = TMachineTypeRecord().GetModuleIdByName("KX-4712");
    Records() = {{5, std::vector<uint8_t>(8, 'A')}};
    TSerialEntryForm entry = EnabledForm();
    EXPECT_FALSE(Open(entry, [&](TSerialEntryDlg& dlg) {
        Choose(dlg, 0);
        dlg.NewSerialDestEdit->setText("W");
        dlg.NewSerialNumEdit->setText("123456");
        dlg.EntryButton->click();
        EXPECT_EQ(prompt.Texts().back(), kSerialFormatError);
        EXPECT_TRUE(dlg.isVisible());
    }));
    EXPECT_EQ(Records()[0].Data, std::vector<uint8_t>(8, 'A'));

    // "unknown": any header can be typed; "***" left gives 1804.
    form->SelectModel("unknown");
    Svc().PrinterModuleId = 0;
    EXPECT_FALSE(Open(entry, [&](TSerialEntryDlg& dlg) {
        EXPECT_TRUE(dlg.NewSerialModelCmbBox->isEditable());
        EXPECT_EQ(dlg.NewSerialModelCmbBox->currentText(), "***");
        dlg.NewSerialDestEdit->setText("W");
        dlg.NewSerialNumEdit->setText("123456");
        dlg.EntryButton->click();
        EXPECT_EQ(prompt.Texts().back(), TMessageIds::Text(MSGBOX_INPUT_SERIAL_CONF));
        dlg.NewSerialModelCmbBox->lineEdit()->setCursorPosition(0);
        QTest::keyClicks(dlg.NewSerialModelCmbBox->lineEdit(), "ab9");
        EXPECT_EQ(dlg.NewSerialModelCmbBox->currentText(), "AB9");
    }));
}

// In each of the three layouts, in every language, nothing is drawn over
// anything else, and the old serial, the arrow and the new serial lie inside
// their frame.
TEST_F(SerialEntryDlgTest, NothingIsDrawnOverAnotherInAnyLayout)
{
    ids.reset();  // the language file's own texts
    for (const char* language : {"English", "Japanese", "Korean", "Chinese"}) {
        {
            TZUFIniFile ini(store);  // stored when it goes
            ini.Language = language;
        }
        form = std::make_unique<TMainForm>(nullptr, &store);
        form->show();
        QApplication::processEvents();
        for (const std::string model : {"KX-4712", "unknown", "KX-212JB_100V"}) {
            SCOPED_TRACE(std::string(language) + " " + model);
            form->SelectModel(model);
            Svc().PrinterModuleId = TMachineTypeRecord().GetModuleIdByName(model);
            TSerialEntryForm entry = EnabledForm();
            TMachineTypeRecord().ListSerialTagsByName(model, entry.NewSerialTags);
            EXPECT_FALSE(Open(entry, [&](TSerialEntryDlg& dlg) {
                EXPECT_EQ(ControlsDrawnOver(&dlg), std::vector<std::string>{});
                const QRect frame = dlg.findChild<QWidget*>("Shape1")->geometry();
                for (QWidget* panel : {dlg.OP_OldSnoPanel, dlg.OP_CenterSpcPanel, dlg.OP_NewSnoPanel})
                    EXPECT_TRUE(panel->isHidden() || frame.contains(panel->geometry()))
                        << panel->objectName().toStdString();
            }));
        }
    }
}

// The stops Tab (or Shift+Tab) meets from the focus until it is back there,
// that one last; at most 20.
std::vector<QWidget*> Ring(int key)
{
    std::vector<QWidget*> stops;
    QWidget* start = QApplication::focusWidget();
    do {
        PressKey(key);
        stops.push_back(QApplication::focusWidget());
    } while (stops.back() != start && stops.size() < 20);
    return stops;
}

// In the layout of a model and of an unknown one, the dialog opens on the
// header list; Tab goes round the new serial's fields and the buttons and
// Shift+Tab the same stops the other way, passing the old serial by; Escape
// closes the dialog from every field, the old serial's (which a click
// focuses) too, as in a plain dialog, where the fields' key rule ate Tab and
// Escape.
TEST_F(SerialEntryDlgTest, TabShiftTabAndEscapeWorkOnEveryField)
{
    const char* const models[] = {"KX-4712", "unknown"};
    Svc().PrinterModuleId = TMachineTypeRecord().GetModuleIdByName("KX-4712");
    TSerialEntryForm entry = EnabledForm();
    for (const char* model : models) {
        SCOPED_TRACE(model);
        form->SelectModel(model);
        Open(entry, [&](TSerialEntryDlg& dlg) {
            ASSERT_TRUE(WaitProcessingEvents([&] { return QApplication::activeWindow() == &dlg; }));
            ASSERT_EQ(QApplication::focusWidget(), dlg.NewSerialModelCmbBox);
            const std::vector<QWidget*> forward = {dlg.NewSerialDestEdit, dlg.NewSerialNumEdit, dlg.EntryButton,
                                                   dlg.CancelButton, dlg.NewSerialModelCmbBox};
            EXPECT_EQ(Ring(Qt::Key_Tab), forward);
            const std::vector<QWidget*> backward = {dlg.CancelButton, dlg.EntryButton, dlg.NewSerialNumEdit,
                                                    dlg.NewSerialDestEdit, dlg.NewSerialModelCmbBox};
            EXPECT_EQ(Ring(Qt::Key_Backtab), backward);
        });
    }
    const char* const fields[] = {"NewSerialModelCmbBox", "NewSerialDestEdit", "NewSerialNumEdit",
                                  "OldSerialModelEdit",   "OldSerialDestEdit", "OldSerialNumEdit"};
    for (const char* model : models) {
        form->SelectModel(model);
        for (const char* field : fields) {
            SCOPED_TRACE(std::string(model) + ", " + field);
            bool closed = false;
            const bool ok = Open(entry, [&](TSerialEntryDlg& dlg) {
                ASSERT_TRUE(WaitProcessingEvents([&] { return QApplication::activeWindow() == &dlg; }));
                auto* w = dlg.findChild<QWidget*>(field);
                if (w->focusPolicy() & Qt::TabFocus) {
                    for (int i = 0; i < 10 && QApplication::focusWidget() != w; ++i)
                        PressKey(Qt::Key_Tab);
                } else {
                    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
                }
                ASSERT_EQ(QApplication::focusWidget(), w);
                PressKey(Qt::Key_Escape);
                closed = !dlg.isVisible();
            });
            EXPECT_TRUE(closed);
            EXPECT_FALSE(ok);
        }
    }
}

}  // namespace SerialEntryDlgTest

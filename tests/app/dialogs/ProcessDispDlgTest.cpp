// The processing notice: the main window's processing text and busy state by
// kind, and the modeless box with its message.
#include "support/GuiTestApp.h"
#include "common/Panel.h"
#include "common/ProgramFolder.h"
#include "common/TextTable.h"
#include "dialogs/ProcessDispDlg.h"
#include "lang/MessageText.h"
#include "mainform/MainDialogHost.h"
#include "mainform/MainForm.h"
#include "settings/MemorySettingsStore.h"
#include "support/ScriptedPrompt.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace ProcessDispDlgTest {

// The application and the language file of the build, before any widget.
bool Prepared()
{
    GuiTestApp();
    SetProgramFolder(WYK_BIN_DIR);
    return true;
}

struct Fixture {
    bool prepared = Prepared();
    TScriptedPrompt prompt;
    TMemorySettingsStore store;
    TMainForm form{nullptr, &store};
    TMainDialogHost host{form};
    TProcessDispDlg dlg{&form, host};

    QString ProcessText() { return form.findChild<QLabel*>("ProcessLabel")->text(); }
    bool WindowEnabled() { return form.findChild<QWidget*>("MainMenu_BasePanel")->isEnabled(); }
};

TEST(ProcessDispDlgTest, TheWindowsNoticeNamesTheKindAndHoldsTheBusyStateOnce)
{
    Fixture f;
    ASSERT_EQ(MessageQText(1134), "Remote panel running...");  // real texts are loaded
    ASSERT_NE(f.form.ProcessDispDialog(), nullptr);
    struct Case { int kind; int id; };
    for (const Case c : {Case{0, 1127}, Case{1, 1128}, Case{6, 1133}, Case{7, 1134}, Case{8, -1}, Case{9, 1135},
                         Case{10, 1136}, Case{11, 1137}, Case{12, 1138}, Case{13, -1}, Case{200, -1},
                         Case{-1, -1}}) {
        f.form.BeginProcess(c.kind);
        EXPECT_EQ(f.ProcessText(), c.id < 0 ? QString() : MessageQText(c.id)) << c.kind;
        EXPECT_FALSE(f.WindowEnabled()) << c.kind;
        f.form.BeginProcess(c.kind);  // named again: still one hold
        f.form.findChild<TPanel*>("ProcessShape")->SetColour(QColor(0x80, 0xFF, 0x80));
        f.form.EndProcess();
        EXPECT_EQ(f.ProcessText(), QString());
        EXPECT_TRUE(f.WindowEnabled()) << c.kind;
        EXPECT_EQ(f.form.findChild<TPanel*>("ProcessShape")->Colour(), QColor(Qt::white));
        EXPECT_EQ(f.form.Busy().Depth(), 0) << c.kind;
    }
}

TEST(ProcessDispDlgTest, ShowProcessShowsTheBoxModelessWithItsMessage)
{
    Fixture f;
    auto* label = f.dlg.findChild<QLabel*>("ProcessMsgLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Now downloading... Please wait.");
    f.dlg.ShowProcess(3);
    EXPECT_TRUE(f.dlg.isVisible());
    EXPECT_FALSE(f.dlg.isModal());
    EXPECT_EQ(label->text(), MessageQText(1130));
    EXPECT_EQ(label->font().family(), LanguageFont(4, label->font()).family());
    // Kinds past 6 keep the text the box has.
    f.dlg.ShowProcess(9);
    EXPECT_EQ(label->text(), MessageQText(1130));
    f.dlg.hide();
    EXPECT_TRUE(f.WindowEnabled());  // the box alone does not disable the window
}

}  // namespace ProcessDispDlgTest

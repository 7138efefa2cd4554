/*
 * Drives the member service dialog through its public edits and OkButtonClick, then checks where
 * the entered values land: host and login ID in the settings, the password in the secret store or,
 * without one, in memory. The first tests build the dialog directly on a fixture of in-memory
 * stores and a scripted prompt that records message boxes. The last two go through the main
 * window's Setup menu instead. Settings reach their store when the ini object is destroyed, so
 * tests that look into the store, or open a form on it, end that object's life first.
 */
#include "support/GuiTestApp.h"

#include "common/TextTable.h"
#include "dialogs/MemberServiceDlg.h"
#include "mainform/MainForm.h"
#include "settings/MemberPassword.h"
#include "settings/MemorySecretStore.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "support/LanguageTexts.h"
#include "support/ScriptedPrompt.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace MemberServiceDlgTest {

// Members are destroyed in reverse order, so ini goes before the store it writes to, and password
// before the secrets it refers to. Keep this order when adding members.
struct TDialogFixture {
    explicit TDialogFixture(const std::string& language = "English") : texts(language)
    {
        GuiTestApp();
        // Held by pointer so that a test can destroy it early and look at what was written while
        // the store still lives.
        ini = std::make_unique<TZUFIniFile>(store);
    }
    TLanguageTexts texts;
    TMemorySettingsStore store;
    TScriptedPrompt prompt;
    std::unique_ptr<TZUFIniFile> ini;
    TMemorySecretStore secrets;
    TMemberPassword password{secrets};
};

TEST(MemberServiceDlg, OkStoresHostAndLoginInTheSettingsAndThePasswordOnlyInTheSecretStore)
{
    TDialogFixture f;
    f.ini->ServiceHost = "old.example.com";
    f.password.Set("old-pw");
    TMemberServiceDlg dlg(nullptr, *f.ini, f.password);
    dlg.show();
    EXPECT_EQ(dlg.HostEdit->text(), "old.example.com");
    EXPECT_EQ(dlg.LoginIdEdit->text(), "");
    EXPECT_EQ(dlg.PasswordEdit->text(), "old-pw");
    EXPECT_EQ(dlg.PasswordEdit->echoMode(), QLineEdit::Password);

    // The surrounding spaces are deliberate: the host is expected back without them.
    dlg.HostEdit->setText("  members.example.com ");
    dlg.LoginIdEdit->setText("fe-0815");
    dlg.PasswordEdit->setText("new pw#1");
    dlg.OkButtonClick();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // Accepting also empties the password edit, so the password does not linger in the closed
    // dialog.
    EXPECT_TRUE(dlg.PasswordEdit->text().isEmpty());
    EXPECT_TRUE(f.prompt.Boxes().empty());
    EXPECT_EQ(f.ini->ServiceHost, "members.example.com");
    EXPECT_EQ(f.ini->MemberLoginId, "fe-0815");
    EXPECT_EQ(f.password.Get().Text(), "new pw#1");

    // The dialog was built on this object, so nothing after this point may make it touch the
    // settings.
    f.ini.reset();  // writes the settings
    EXPECT_FALSE(f.store.HoldsText("new pw#1"));
    EXPECT_TRUE(f.store.HoldsText("members.example.com"));
    EXPECT_TRUE(f.store.HoldsText("fe-0815"));
}

TEST(MemberServiceDlg, TooLongTextKeepsTheDialogOpenAndChangesNothing)
{
    TDialogFixture f;
    TMemberServiceDlg dlg(nullptr, *f.ini, f.password);
    dlg.show();
    dlg.HostEdit->setText("members.example.com");
    // One byte over the limit, yet only 128 characters: a check that counted characters would let
    // it through.
    dlg.LoginIdEdit->setText(QString(128, QChar(0x00E9)));  // 256 bytes as UTF-8
    dlg.OkButtonClick();
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_EQ(f.prompt.Texts().size(), 1u);
    EXPECT_EQ(f.prompt.Texts()[0], "The login ID is too long (at most 255 bytes).");
    // The host alone was acceptable, but it must not be stored either: every field is checked
    // before the first one is written.
    EXPECT_EQ(f.ini->ServiceHost, "");
    EXPECT_EQ(f.ini->MemberLoginId, "");
}

TEST(MemberServiceDlg, WithoutAKeyringThePasswordIsKeptForTheRunAndTheUserIsTold)
{
    TDialogFixture f;
    // A store that cannot keep the password does not block OK: the dialog still closes as
    // accepted, after exactly one box.
    f.secrets.SetUnavailable(true);
    TMemberServiceDlg dlg(nullptr, *f.ini, f.password);
    dlg.show();
    dlg.LoginIdEdit->setText("fe-0815");
    dlg.PasswordEdit->setText("run-pw");
    dlg.OkButtonClick();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(f.prompt.Boxes().size(), 1u);
    EXPECT_TRUE(f.password.HeldInMemory());
    EXPECT_EQ(f.password.Get().Text(), "run-pw");
    // Forces the write, so the next check covers what the settings really hold: the fallback must
    // not put the password there.
    f.ini.reset();
    EXPECT_FALSE(f.store.HoldsText("run-pw"));
}

// The title, the captions, the buttons and the boxes are the chosen
// language's; the buttons read as the other dialogs' OK and Cancel do.
TEST(MemberServiceDlg, TextsFollowTheLanguage)
{
    const struct {
        const char* language;
        const char* title;
        const char* host;
        const char* loginId;
        const char* password;
        const char* tooLong;
    } cases[] = {
        {"English", "Member service", "Server host name", "Login ID", "Password",
         "The server host name is too long (at most 255 bytes)."},
        {"Japanese", "会員サービス", "サーバーのホスト名", "ログインID", "パスワード",
         "サーバーのホスト名が長すぎます（最大255バイト）。"},
        {"Korean", "회원 서비스", "서버 호스트 이름", "로그인 ID", "비밀번호",
         "서버 호스트 이름이 너무 깁니다(최대 255바이트)."},
        {"Chinese", "会员服务", "服务器主机名", "登录 ID", "密码", "服务器主机名过长（最多 255 字节）。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // A fresh fixture for each language also gives an empty prompt, which the count of exactly
        // one box below relies on.
        TDialogFixture f(c.language);
        TMemberServiceDlg dlg(nullptr, *f.ini, f.password);
        dlg.show();
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(c.title));
        // Children are found by object name, and findChild gives null when none matches, so
        // renaming one in the dialog means changing it here too.
        EXPECT_EQ(dlg.findChild<QLabel*>("HostLabel")->text(), QString::fromUtf8(c.host));
        EXPECT_EQ(dlg.findChild<QLabel*>("LoginIdLabel")->text(), QString::fromUtf8(c.loginId));
        EXPECT_EQ(dlg.findChild<QLabel*>("PasswordLabel")->text(), QString::fromUtf8(c.password));
        EXPECT_EQ(dlg.findChild<QPushButton*>("OkButton")->text(), MessageQText(736));      // the version dialog's OK
        EXPECT_EQ(dlg.findChild<QPushButton*>("CancelButton")->text(), MessageQText(724));  // the Option dialog's Cancel

        dlg.HostEdit->setText(QString(128, QChar(0x00E9)));  // 256 bytes as UTF-8
        dlg.OkButtonClick();
        ASSERT_EQ(f.prompt.Boxes().size(), 1u);
        EXPECT_EQ(f.prompt.Texts()[0], c.tooLong);
        EXPECT_EQ(f.prompt.Boxes()[0].caption, c.title);
    }
}

// The Setup menu names the dialog by its title in the chosen language, with
// its access key.
TEST(MemberServiceDlg, SetupMenuEntryReadsInTheLanguage)
{
    GuiTestApp();
    const std::pair<const char*, const char*> cases[] = {
        {"English", "Member &service..."},
        {"Japanese", "会員サービス(&S)..."},
        {"Korean", "회원 서비스(&S)..."},
        {"Chinese", "会员服务(&S)..."},
    };
    for (const auto& [language, caption] : cases) {
        SCOPED_TRACE(language);
        TMemorySettingsStore store;
        {
            // The inner scope ends this object before the form is made, so the language is already
            // in the store when the form reads it.
            TZUFIniFile ini(store);
            ini.Language = language;
        }
        TScriptedPrompt prompt;
        TMainForm form(nullptr, &store);
        auto* entry = form.findChild<QAction*>("MemberService1");
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->text(), QString::fromUtf8(caption));
    }
}

TEST(MemberServiceDlg, SetupMenuEntryOpensTheDialog)
{
    GuiTestApp();
    TMemorySettingsStore store;
    TScriptedPrompt prompt;
    TMainForm form(nullptr, &store);
    form.IniFile()->ServiceHost = "members.example.com";
    auto* setup = form.findChild<QMenu*>("Setup1");
    ASSERT_NE(setup, nullptr);
    QAction* entry = nullptr;
    // Walks the menu's own actions rather than searching the whole form, which proves that the
    // entry sits in the Setup menu.
    for (QAction* a : setup->actions())
        if (a->objectName() == "MemberService1")
            entry = a;
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isVisible());

    QString shownHost;
    // Answers the dialog once its modal loop runs.
    QTimer answer;
    // The timer repeats: a tick that comes before the dialog is the active modal widget returns
    // without effect, and the next one tries again.
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, &form, [&] {
        auto* dlg = qobject_cast<TMemberServiceDlg*>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        // Stopped before OK is pressed, so that no later tick answers a second time.
        answer.stop();
        // Copied out here because the dialog is only reached while it is open; if it never opens,
        // the string stays empty and the check below fails.
        shownHost = dlg->HostEdit->text();
        dlg->LoginIdEdit->setText("fe-1");
        dlg->PasswordEdit->setText("menu-pw");
        dlg->OkButtonClick();
    });
    answer.start();
    // Blocks in the dialog's modal loop until the timer's handler presses OK, so the checks that
    // follow see the stored values.
    entry->trigger();
    EXPECT_EQ(shownHost, "members.example.com");
    EXPECT_EQ(form.IniFile()->MemberLoginId, "fe-1");
    EXPECT_EQ(form.MemberPassword().Get().Text(), "menu-pw");
}

}  // namespace MemberServiceDlgTest

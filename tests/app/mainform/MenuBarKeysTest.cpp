#include "support/GuiTestApp.h"

#include "mainform/MainForm.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "support/ScriptedPrompt.h"
#include "support/UserKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace MenuBarKeysTest {

const char* const kLanguages[] = {"English", "Japanese", "Korean", "Chinese"};

struct TActiveForm {
    explicit TActiveForm(const std::string& language)
    {
        GuiTestApp();
        {
            TZUFIniFile ini(store);  // stored when it goes
            ini.Language = language;
        }
        form = std::make_unique<TMainForm>(nullptr, &store);
        form->SelectModel("KX-7515K");
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    ~TActiveForm()
    {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
    QWidget* W(const char* name) const { return form->findChild<QWidget*>(name); }

    TScriptedPrompt prompt;
    TMemorySettingsStore store;
    std::unique_ptr<TMainForm> form;
};

// The access key of a caption ("&Setup", "設定(&S)": Alt+S), empty for none.
QKeySequence AccessKey(const QString& text)
{
    return QKeySequence::mnemonic(text);
}

// Every entry of a menu has an access key of its own within it, and so has
// every entry of its submenus.
void ExpectKeysOfEntries(QMenu* menu, const std::string& language)
{
    std::map<int, QString> taken;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        SCOPED_TRACE(language + ": " + menu->objectName().toStdString() + " > " + a->text().toStdString());
        const QKeySequence key = AccessKey(a->text());
        ASSERT_FALSE(key.isEmpty());
        const auto [place, fresh] = taken.emplace(key[0].toCombined(), a->text());
        EXPECT_TRUE(fresh) << "the key of " << place->second.toStdString();
        if (a->menu())
            ExpectKeysOfEntries(a->menu(), language);
    }
}

// The menus of the bar and their entries carry access keys in every
// language, each its own within its menu.
TEST(MenuBarKeys, EveryMenuAndEntryHasAnAccessKeyOfItsOwnInEveryLanguage)
{
    for (const char* language : kLanguages) {
        TActiveForm f(language);
        std::map<int, QString> taken;
        int menus = 0;
        for (QAction* a : f.form->menuBar()->actions()) {
            if (!a->isVisible())
                continue;  // the File menu the window never shows
            ++menus;
            SCOPED_TRACE(std::string(language) + ": " + a->text().toStdString());
            const QKeySequence key = AccessKey(a->text());
            ASSERT_FALSE(key.isEmpty());
            EXPECT_TRUE(taken.emplace(key[0].toCombined(), a->text()).second);
            ExpectKeysOfEntries(a->menu(), language);
        }
        EXPECT_EQ(menus, 3) << language;
    }
}

// Alt and a menu's letter open it, as a user presses them; in the open menu
// an entry's letter opens its submenu; F10 opens the bar at its first menu,
// and Right goes on to the next.
TEST(MenuBarKeys, AltAndTheLetterOrF10OpenTheMenus)
{
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        TActiveForm f(language);
        const std::pair<int, const char*> menus[] = {
            {Qt::Key_S, "Setup1"}, {Qt::Key_F, "Function1"}, {Qt::Key_H, "Help1"}};
        for (const auto& [key, name] : menus) {
            PressKey(key, Qt::AltModifier);
            EXPECT_EQ(QApplication::activePopupWidget(), f.W(name)) << name;
            PressKey(Qt::Key_Escape);
            PressKey(Qt::Key_Escape);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << name;
        }
        PressKey(Qt::Key_S, Qt::AltModifier);
        PressKey(Qt::Key_L);
        EXPECT_EQ(QApplication::activePopupWidget(), f.W("Lang1"));
        PressKey(Qt::Key_Escape);
        PressKey(Qt::Key_Escape);
        PressKey(Qt::Key_Escape);

        PressKey(Qt::Key_F10);
        EXPECT_EQ(QApplication::activePopupWidget(), f.W("Setup1"));
        PressKey(Qt::Key_Right);
        EXPECT_EQ(QApplication::activePopupWidget(), f.W("Function1"));
        PressKey(Qt::Key_Escape);
        PressKey(Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
}

// The parameter page's New, Open, Receive, Erase and Clear answer Alt and
// their letter with a click; their keys are none of the menu bar's.
TEST(MenuBarKeys, ParameterPageButtonsAnswerTheirAccessKeys)
{
    TActiveForm f("Japanese");
    std::map<int, QString> taken;
    for (QAction* a : f.form->menuBar()->actions())
        if (a->isVisible())
            taken.emplace(AccessKey(a->text())[0].toCombined(), a->text());
    const std::pair<int, const char*> buttons[] = {{Qt::Key_N, "NewButton"},
                                                   {Qt::Key_O, "OpenButton"},
                                                   {Qt::Key_R, "RecvButton"},
                                                   {Qt::Key_E, "EraseButton"},
                                                   {Qt::Key_C, "BP_ClearButton"}};
    for (const auto& [key, name] : buttons) {
        SCOPED_TRACE(name);
        auto* button = f.form->findChild<QAbstractButton*>(name);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        const QKeySequence access = AccessKey(button->text());
        ASSERT_EQ(access, QKeySequence(Qt::AltModifier | Qt::Key(key)));
        EXPECT_TRUE(taken.emplace(access[0].toCombined(), button->text()).second);
        // What the button starts is not this test's: only its click counts.
        QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
        button->setEnabled(true);
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        PressKey(key, Qt::AltModifier);
        EXPECT_TRUE(WaitProcessingEvents([&] { return clicks.count() == 1; }));
    }
}

}  // namespace MenuBarKeysTest

#include "support/GuiTestApp.h"

#include "mainform/MainForm.h"
#include "settings/MemorySettingsStore.h"
#include "settings/ZufIniFile.h"
#include "support/ScriptedPrompt.h"
#include "support/UserKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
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
    template <typename T = QWidget>
    T* W(const char* name) const
    {
        return form->findChild<T*>(name);
    }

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
            {Qt::Key_T, "Setup1"}, {Qt::Key_F, "Function1"}, {Qt::Key_H, "Help1"}};
        for (const auto& [key, name] : menus) {
            PressKey(key, Qt::AltModifier);
            EXPECT_EQ(QApplication::activePopupWidget(), f.W(name)) << name;
            PressKey(Qt::Key_Escape);
            PressKey(Qt::Key_Escape);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << name;
        }
        PressKey(Qt::Key_T, Qt::AltModifier);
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

// The access keys of what a page shows: its buttons' captions, the labels of
// its boxes and its group titles, as far as they show in the window.
std::map<int, std::string> ShownKeys(QWidget* sheet, QWidget* window)
{
    std::map<int, std::string> keys;
    for (QWidget* w : sheet->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            text = button->text();
        else if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
            text = label->text();
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            text = group->title();
        const QKeySequence key = AccessKey(text);
        if (!key.isEmpty())
            keys.emplace(key[0].toCombined(), w->objectName().toStdString());
    }
    return keys;
}

// No key of the menu bar is one of a shown page's, on any page of the models
// of each kind of page, in any language: the waveform page's fixed
// "パラメータ送信(&S)" keeps Alt+S, which sends, and Setup opens by its own key.
TEST(MenuBarKeys, TheBarsKeysAreNoneOfTheShownPagesInEveryLanguage)
{
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        TActiveForm f(language);
        f.form->MakePages();
        std::map<int, std::string> bar;
        for (QAction* a : f.form->menuBar()->actions())
            if (a->isVisible())
                bar.emplace(AccessKey(a->text())[0].toCombined(), a->text().toStdString());
        auto* pages = f.form->findChild<QTabWidget*>("PageControl1");
        auto* params = f.form->findChild<QTabWidget*>("PR_PageControl");
        auto* cards = f.form->findChild<QStackedWidget*>("SU_CardPanel");
        int shown = 0;
        for (const char* model : {"KX-7515K", "IWL-4763CG-F", "OQ-8368ZR", "IWL-7593HG", "KX-533NF"}) {
            f.form->SelectModel(model);
            for (const char* code : {"BPE", "BPC", "SIR", "APR", "LGA", "ELR", "PNR", "MON", "RPL", "MBC", "DWE"})
                for (int card = 0; card < (std::string(code) == "SIR" ? cards->count() : 1); ++card) {
                    QWidget* sheet = f.form->findChild<QWidget*>(QString("TabSheet_") + code);
                    if (params->indexOf(sheet) >= 0) {
                        pages->setCurrentWidget(f.W("TabSheet_PRM"));
                        params->setCurrentWidget(sheet);
                    } else {
                        pages->setCurrentWidget(sheet);
                    }
                    if (std::string(code) == "SIR")
                        cards->setCurrentIndex(card);
                    QApplication::processEvents();
                    for (const auto& [key, control] : ShownKeys(sheet, f.form.get())) {
                        ++shown;
                        const auto clash = bar.find(key);
                        EXPECT_TRUE(clash == bar.end())
                            << model << " " << code << ": " << control << " has the key of " << clash->second;
                    }
                }
        }
        EXPECT_GT(shown, 10);

        // On the waveform page Alt+S presses its send, and Setup opens by its key.
        pages->setCurrentWidget(f.W("TabSheet_DWE"));
        QApplication::processEvents();
        auto* send = f.form->findChild<QAbstractButton*>("WE_ULButton");
        QObject::disconnect(send, &QAbstractButton::clicked, nullptr, nullptr);
        send->setEnabled(true);
        QSignalSpy clicks(send, &QAbstractButton::clicked);
        PressKey(Qt::Key_S, Qt::AltModifier);
        EXPECT_TRUE(WaitProcessingEvents([&] { return clicks.count() == 1; }));
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        PressKey(Qt::Key(AccessKey(f.W<QMenu>("Setup1")->title())[0].key()), Qt::AltModifier);
        EXPECT_EQ(QApplication::activePopupWidget(), f.W("Setup1"));
        PressKey(Qt::Key_Escape);
        PressKey(Qt::Key_Escape);
        EXPECT_EQ(clicks.count(), 1);
    }
}

}  // namespace MenuBarKeysTest

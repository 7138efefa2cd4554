#include "support/GuiTestApp.h"
#include "support/ScriptedPrompt.h"
#include "support/TempDir.h"
#include "ui/QtTranslation.h"
#include "ui/QtUserPrompt.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace QtTranslationTest {

// A box of the prompt with the given buttons, answered once it shows by a
// click on `press`: the text each button showed and the prompt's answer, and
// what a screen reader reads of it: its role, name and value, and the name of
// each of its buttons.
struct TShownBox {
    std::vector<std::string> Texts;
    int Answer = 0;
    QAccessible::Role Role = QAccessible::NoRole;
    std::string Name, Value;
    std::vector<std::string> ButtonNames;
};
TShownBox ShowBox(unsigned flags, const std::vector<QMessageBox::StandardButton>& buttons,
                  QMessageBox::StandardButton press)
{
    TShownBox shown;
    bool seen = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (seen || !box || !box->isVisible())
            return;
        seen = true;
        for (QMessageBox::StandardButton b : buttons)
            shown.Texts.push_back(box->button(b) ? box->button(b)->text().toStdString() : "(none)");
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(box);
        shown.Role = read->role();
        shown.Name = read->text(QAccessible::Name).toStdString();
        shown.Value = read->text(QAccessible::Value).toStdString();
        for (QMessageBox::StandardButton b : buttons)
            if (QAbstractButton* button = box->button(b))
                shown.ButtonNames.push_back(
                    QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name).toStdString());
        if (QAbstractButton* b = box->button(press))
            b->click();
        else
            box->reject();
    });
    poll.start();
    TQtUserPrompt prompt;
    shown.Answer = prompt.MessageBox({"Erase the parameters?", "Erase", flags});
    EXPECT_TRUE(seen);
    return shown;
}

// The Yes/No and OK/Cancel boxes of one language: the buttons' texts, and
// for each button the answer the prompt gives when it is clicked.
struct TLanguageCase {
    const char* Language;
    bool Installed;
    std::vector<std::string> YesNo;
    std::vector<std::string> OkCancel;
};

void ExpectBoxes(const TLanguageCase& c)
{
    SCOPED_TRACE(c.Language);
    using B = QMessageBox;
    const TShownBox yes = ShowBox(MB_YESNO | MB_ICONQUESTION, {B::Yes, B::No}, B::Yes);
    EXPECT_EQ(yes.Texts, c.YesNo);
    EXPECT_EQ(yes.Answer, IDYES);
    EXPECT_EQ(ShowBox(MB_YESNO | MB_ICONQUESTION, {B::Yes, B::No}, B::No).Answer, IDNO);
    const TShownBox ok = ShowBox(MB_OKCANCEL | MB_ICONQUESTION, {B::Ok, B::Cancel}, B::Ok);
    EXPECT_EQ(ok.Texts, c.OkCancel);
    EXPECT_EQ(ok.Answer, IDOK);
    EXPECT_EQ(ShowBox(MB_OKCANCEL | MB_ICONQUESTION, {B::Ok, B::Cancel}, B::Cancel).Answer, IDCANCEL);
}

const TLanguageCase kEnglish = {"English", false, {"&Yes", "&No"}, {"OK", "Cancel"}};

TEST(QtTranslation, BoxButtonsSpeakTheLanguageAndAnswerAsBefore)
{
    GuiTestApp();
    // One translation for the run, installed again language after language:
    // each replaces the one before, and English takes Qt's own texts back.
    const TLanguageCase cases[] = {
        {"Japanese", true, {"\u306F\u3044(&Y)", "\u3044\u3044\u3048(&N)"}, {"OK", "\u30AD\u30E3\u30F3\u30BB\u30EB"}},
        {"Korean", true, {"\uC608(&Y)", "\uC544\uB2C8\uC694(&N)"}, {"\uD655\uC778", "\uCDE8\uC18C"}},
        {"Chinese", true, {"\u662F(&Y)", "\u5426(&N)"}, {"\u786E\u5B9A", "\u53D6\u6D88"}},
        kEnglish,
    };
    TQtTranslation translation;
    for (const TLanguageCase& c : cases) {
        EXPECT_EQ(translation.Install(c.Language), c.Installed) << c.Language;
        ExpectBoxes(c);
    }
}

TEST(QtTranslation, WithoutAReadableFileTheButtonsStayEnglishAndNothingIsShown)
{
    GuiTestApp();
    TTempDir empty;
    TTempDir broken;
    std::ofstream(broken / "qtbase_ko.qm") << "not a translation";
    struct TCase {
        const char* Language;
        std::string Folder;
    };
    const TCase cases[] = {
        {"Japanese", empty.Path().string()},
        {"Korean", broken.Path().string()},
        {"Chinese", (empty / "no such folder").string()},
    };
    for (const TCase& c : cases) {
        TScriptedPrompt prompt;
        TQtTranslation translation;
        EXPECT_FALSE(translation.Install(c.Language, QString::fromStdString(c.Folder))) << c.Language;
        EXPECT_TRUE(prompt.Boxes().empty()) << c.Language;
        ExpectBoxes({c.Language, false, kEnglish.YesNo, kEnglish.OkCancel});
    }
}

// A screen reader reads the prompt's box as Qt reads a message box: an alert
// named by its caption whose value is its text, and its buttons by their
// captions in the language, without their access-key marks.
TEST(QtTranslation, ABoxReadsItsCaptionTextAndButtons)
{
    GuiTestApp();
    using B = QMessageBox;
    TQtTranslation translation;
    const struct {
        const char* Language;
        std::vector<std::string> ButtonNames;
    } cases[] = {
        {"Japanese", {"\u306F\u3044(Y)", "\u3044\u3044\u3048(N)"}},
        {"English", {"Yes", "No"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        translation.Install(c.Language);
        const TShownBox box = ShowBox(MB_YESNO | MB_ICONQUESTION, {B::Yes, B::No}, B::No);
        EXPECT_EQ(box.Role, QAccessible::AlertMessage);
        EXPECT_EQ(box.Name, "Erase");
        EXPECT_EQ(box.Value, "Erase the parameters?");
        EXPECT_EQ(box.ButtonNames, c.ButtonNames);
    }
}

}  // namespace QtTranslationTest

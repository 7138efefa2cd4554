// What a screen reader reads of a read-only value box through the text Qt's
// accessible tree offers for it: the whole value, asked for by line, word,
// sentence, paragraph or at once, at every place of it and at the caret
// (after the value, where a read-only box keeps it), each question
// answered; a character by itself, the caret after the value on an empty
// place at its end; and nothing before or after the value
// (Qt 6.4's own text of a line edit never answers a word or a sentence
// asked for at the caret).
#include "support/GuiTestApp.h"

#include "common/AccessibleControl.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QIntValidator>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace AccessibleValueBoxTest {

// Runs ask; where it does not return within a minute, the test ends failed
// with what was asked (Qt's own text of a line edit loops for ever on some).
void Answered(const std::string& what, const std::function<void()>& ask)
{
    std::mutex m;
    std::condition_variable done;
    bool answered = false;
    std::thread watch([&] {
        std::unique_lock<std::mutex> lock(m);
        if (!done.wait_for(lock, std::chrono::minutes(1), [&] { return answered; })) {
            std::fprintf(stderr, "Failure: %s is not answered\n", what.c_str());
            std::_Exit(1);
        }
    });
    ask();
    {
        std::lock_guard<std::mutex> lock(m);
        answered = true;
    }
    done.notify_one();
    watch.join();
}

// A box in a window, beside its caption.
struct TCaptionedBox {
    explicit TCaptionedBox(const QString& caption)
        : Caption(new QLabel(caption, &Window)), Box(new QLineEdit(&Window))
    {
        auto* row = new QHBoxLayout(&Window);
        row->addWidget(Caption);
        row->addWidget(Box);
    }
    // The box's interface, once it shows value.
    QAccessibleInterface* Show(const QString& value)
    {
        Box->setText(value);
        Window.show();
        return QAccessible::queryAccessibleInterface(Box);
    }
    QWidget Window;
    QLabel* Caption;
    QLineEdit* Box;
};

// Whether start-end tells no text: none (both -1), or an empty place in it.
bool Nowhere(int start, int end, int size) { return (start == -1 && end == -1) || (start == end && start >= 0 && start <= size); }

TEST(AccessibleValueBox, AReadOnlyValueBoxReadsItsWholeValueAtEveryPlaceAndAtTheCaret)
{
    GuiTestApp();
    const struct {
        QAccessible::TextBoundaryType Boundary;
        const char* Name;
    } kWhole[] = {{QAccessible::LineBoundary, "line"},
                  {QAccessible::WordBoundary, "word"},
                  {QAccessible::SentenceBoundary, "sentence"},
                  {QAccessible::ParagraphBoundary, "paragraph"},
                  {QAccessible::NoBoundary, "whole text"}};
    for (const QString value : {"35", "3.5", "-12.0 C", "ABC-1234"}) {
        TCaptionedBox shown("Head temp. [C]");
        QLineEdit* box = shown.Box;
        box->setReadOnly(true);
        TAccessibleControl::SetValueCaptions(box, {shown.Caption});
        QAccessibleInterface* i = shown.Show(value);
        ASSERT_NE(i, nullptr);
        QAccessibleTextInterface* text = i->textInterface();
        ASSERT_NE(text, nullptr);
        const int size = int(value.size());
        const std::string v = value.toStdString();
        EXPECT_EQ(text->characterCount(), size) << v;
        EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), v);
        EXPECT_EQ(i->text(QAccessible::Value).toStdString(), v);
        const int caret = text->cursorPosition();
        EXPECT_EQ(caret, size) << v;
        for (int at = 0; at <= size; ++at) {
            for (const auto& w : kWhole) {
                const std::string where = v + ": " + w.Name + " at " + std::to_string(at);
                int start = -9, end = -9;
                QString read;
                Answered(where, [&] { read = text->textAtOffset(at, w.Boundary, &start, &end); });
                EXPECT_EQ(read.toStdString(), v) << where;
                EXPECT_EQ(start, 0) << where;
                EXPECT_EQ(end, size) << where;
                QString before, after;
                int bs = -9, be = -9, as = -9, ae = -9;
                Answered(where, [&] {
                    before = text->textBeforeOffset(at, w.Boundary, &bs, &be);
                    after = text->textAfterOffset(at, w.Boundary, &as, &ae);
                });
                EXPECT_TRUE(before.isEmpty() && Nowhere(bs, be, size))
                    << where << ": before is \"" << before.toStdString() << "\" " << bs << "-" << be;
                EXPECT_TRUE(after.isEmpty() && Nowhere(as, ae, size))
                    << where << ": after is \"" << after.toStdString() << "\" " << as << "-" << ae;
            }
            int start = -9, end = -9;
            const QString character = text->textAtOffset(at, QAccessible::CharBoundary, &start, &end);
            EXPECT_EQ(character.toStdString(), value.mid(at, 1).toStdString()) << v << ": character at " << at;
            EXPECT_EQ(start, at) << v << ": character at " << at;
            EXPECT_EQ(end, std::min(at + 1, size)) << v << ": character at " << at;
        }
    }
}

// A text box that is no value box (one the user types in, a read-only one
// that shows a folder) answers every question at every place, the caret
// after its text included, which froze the tool under Qt's own text of a
// line edit (Ctrl+Right to the end of a box under Orca): by character, by
// word (the word or the blanks at a place, the caret after the text at its
// last word), and whole by line or sentence. A hidden entry reads as its
// marks, and an edit the box's validator refuses leaves it as it is.
TEST(AccessibleEditBox, ATextBoxAnswersAtEveryPlaceByCharacterWordAndLine)
{
    GuiTestApp();
    TAccessibleControl::Install();  // as the program does, before any window
    struct TWords {
        int At;
        const char* Word;
        const char* Before;
        const char* After;
    };
    const struct {
        const char* Text;
        bool ReadOnly;
        std::vector<TWords> Words;
    } kBoxes[] = {
        {"127", false, {{0, "127", "", ""}, {2, "127", "", ""}, {3, "127", "", ""}}},
        {"abc def", false, {{0, "abc", "", " "}, {3, " ", "abc", "def"}, {5, "def", " ", ""}, {7, "def", " ", ""}}},
        {"/home/user/Model files", true, {{22, "files", " ", ""}}},
        {"", false, {{0, "", "", ""}}},
    };
    for (const auto& b : kBoxes) {
        const QString value = QString::fromUtf8(b.Text);
        const std::string v = b.Text;
        TCaptionedBox shown("IP address");
        QLineEdit* box = shown.Box;
        shown.Caption->setBuddy(box);
        box->setReadOnly(b.ReadOnly);
        QAccessibleInterface* i = shown.Show(value);
        ASSERT_NE(i, nullptr);
        QAccessibleTextInterface* text = i->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(i->text(QAccessible::Name).toStdString(), "IP address") << v;
        EXPECT_EQ(i->text(QAccessible::Value).toStdString(), v);
        EXPECT_EQ(i->state().readOnly, b.ReadOnly) << v;
        EXPECT_EQ(i->state().editable, !b.ReadOnly) << v;
        const int size = int(value.size());
        EXPECT_EQ(text->cursorPosition(), size) << v;
        for (int at = 0; at <= size; ++at)
            for (const QAccessible::TextBoundaryType boundary :
                 {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                  QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary}) {
                const std::string where = v + ": boundary " + std::to_string(boundary) + " at " + std::to_string(at);
                int start = -9, end = -9;
                QString read;
                Answered(where, [&] {
                    read = text->textAtOffset(at, boundary, &start, &end);
                    text->textBeforeOffset(at, boundary, &start, &end);
                    text->textAfterOffset(at, boundary, &start, &end);
                    read = text->textAtOffset(at, boundary, &start, &end);
                });
                if (boundary == QAccessible::CharBoundary) {
                    EXPECT_EQ(read.toStdString(), value.mid(at, 1).toStdString()) << where;
                } else if (boundary != QAccessible::WordBoundary) {
                    EXPECT_EQ(read.toStdString(), v) << where;
                }
            }
        for (const TWords& w : b.Words) {
            const std::string where = v + ": word at " + std::to_string(w.At);
            int start = -9, end = -9;
            EXPECT_EQ(text->textAtOffset(w.At, QAccessible::WordBoundary, &start, &end).toStdString(), w.Word) << where;
            EXPECT_EQ(text->text(start, end).toStdString(), w.Word) << where;
            EXPECT_EQ(text->textBeforeOffset(w.At, QAccessible::WordBoundary, &start, &end).toStdString(), w.Before)
                << where;
            EXPECT_EQ(text->textAfterOffset(w.At, QAccessible::WordBoundary, &start, &end).toStdString(), w.After)
                << where;
        }
    }
    // A hidden entry, and edits through the interface under the box's validator.
    QLineEdit box;
    box.setValidator(new QIntValidator(0, 255, &box));
    box.setText("127");
    box.show();
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(i->editableTextInterface(), nullptr);
    i->editableTextInterface()->replaceText(0, 3, "25");
    EXPECT_EQ(box.text().toStdString(), "25");
    i->editableTextInterface()->insertText(2, "9");
    EXPECT_EQ(box.text().toStdString(), "25");  // 259 is out of range
    i->editableTextInterface()->insertText(2, "5");
    EXPECT_EQ(box.text().toStdString(), "255");
    box.setEchoMode(QLineEdit::Password);
    EXPECT_EQ(i->text(QAccessible::Value).toStdString(), "***");
    EXPECT_TRUE(i->state().passwordEdit);
}

}  // namespace AccessibleValueBoxTest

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
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        auto* caption = new QLabel("Head temp. [C]", &window);
        auto* box = new QLineEdit(&window);
        row->addWidget(caption);
        row->addWidget(box);
        box->setReadOnly(true);
        TAccessibleControl::SetValueCaptions(box, {caption});
        box->setText(value);
        window.show();
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(box);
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

}  // namespace AccessibleValueBoxTest

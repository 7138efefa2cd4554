// Every read-only memo of the main window's pages and of every dialog, in
// each language, reads line by line: a caret that the arrows, Home, End,
// Page Up and Page Down move, each move told to a screen reader, the line it
// reaches read through the accessible tree; Shift with the arrows selects,
// and Ctrl+C copies what it selected.
#include "support/AccessibleCaption.h"
#include "support/MadeDialogs.h"
#include "support/ScreenReaderOn.h"
#include "support/WhereFaults.h"

#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace MemoTextTest {

const char* const kLanguages[] = {"English", "Japanese", "Korean", "Chinese"};

// The line a screen reader reads at the memo's caret.
QString LineAtCaret(QPlainTextEdit* memo)
{
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(memo)->textInterface();
    int start = 0, end = 0;
    return text ? text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed()
                : QString();
}

// The faults of the read-only memos root shows, each with where.
void CheckMemos(QWidget* root, const std::string& where, TScreenReaderOn& reader,
                TWhereFaults& faults, int& checked)
{
    for (QPlainTextEdit* memo : root->findChildren<QPlainTextEdit*>()) {
        if (!memo->isReadOnly() || !OnScreen(memo, root->window()))
            continue;
        ++checked;
        auto fault = [&](const std::string& what, const QString& read) {
            faults[memo->objectName().toStdString() + " " + what].insert(where + ": \"" + read.toStdString() + "\"");
        };
        const QString was = memo->toPlainText();
        QStringList lines;
        for (int n = 1; n <= 60; ++n)
            lines << QString("PG Adjust %1 = 0.%1mm").arg(n);
        memo->setPlainText(lines.join("\n"));
        QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
        reader.Clear();
        for (int n = 0; n < 9; ++n)
            QTest::keyClick(memo, Qt::Key_Down);
        if (LineAtCaret(memo) != lines[9])
            fault("does not read the tenth line after nine Downs", LineAtCaret(memo));
        if (!reader.Heard(memo, {QAccessible::TextCaretMoved}))
            fault("moves its caret unheard", LineAtCaret(memo));
        QTest::keyClick(memo, Qt::Key_End);
        if (memo->textCursor().positionInBlock() != lines[9].size())
            fault("does not go to the line's end by End", LineAtCaret(memo));
        QTest::keyClick(memo, Qt::Key_Home);
        QTest::keyClick(memo, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
        if (QApplication::clipboard()->text().trimmed() != lines[9])
            fault("does not copy the line Shift+Down selects", QApplication::clipboard()->text());
        QTest::keyClick(memo, Qt::Key_PageDown);
        const int down = memo->textCursor().blockNumber();
        QTest::keyClick(memo, Qt::Key_PageUp);
        if (down <= 10 || memo->textCursor().blockNumber() >= down)
            fault("is not paged by Page Down and Page Up", LineAtCaret(memo));
        memo->setPlainText(was);
    }
}

class MemoText : public ::testing::TestWithParam<const char*> {};

TEST_P(MemoText, EveryReadOnlyMemoReadsLineByLineAndSelectsAndCopies)
{
    TMadeDialogs dialogs(GetParam());
    TScreenReaderOn reader;
    TWhereFaults faults;
    int checked = 0;
    dialogs.ForEachPageAndDialog([&](QWidget& window, const std::string& where) {
        CheckMemos(&window, where, reader, faults, checked);
    });
    EXPECT_GT(checked, 8);
    ReportWhereFaults(faults);
}

INSTANTIATE_TEST_SUITE_P(Languages, MemoText, ::testing::ValuesIn(kLanguages));

}  // namespace MemoTextTest

// The room a read-only memo needs to show its text whole: every line of the
// text on one row, every row inside the memo, no scroll bar needed; or, for a
// memo narrower than its lines, the rows they wrap into, as even as they come.
#pragma once

#include <QSize>

class QPlainTextEdit;

// Makes the memo read-only, with a caret that the arrows, Home, End, Page Up
// and Page Down move, so that a screen reader reads the line it reaches;
// Shift with them selects, and Ctrl+C copies. The caret shows only while the
// memo has the focus.
void MakeReadOnlyMemo(QPlainTextEdit* memo);

// The height of the memo that shows each line of its present text on one
// row: the rows' heights in the memo's font, with the text's margins and the
// memo's frame.
int MemoTextHeight(const QPlainTextEdit* memo);

// The width of the memo that shows each line of its present text on one row:
// the widest line in the memo's font, with the text's margins and the memo's
// frame.
int MemoTextWidth(const QPlainTextEdit* memo);

// The size of a memo at most maxWidth wide whose text wraps into rows:
// maxWidth, or where a line's last row there fills less than a quarter of
// the text's width (a word or two left alone), the narrowest width that
// wraps into no more rows (rows as even as they come); and the height that
// shows the rows whole.
QSize MemoWrappedSize(const QPlainTextEdit* memo, int maxWidth);

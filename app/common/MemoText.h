// The room a read-only memo needs to show its text whole: every line of the
// text on one row, every row inside the memo, no scroll bar needed.
#pragma once

class QPlainTextEdit;

// The height of the memo that shows each line of its present text on one
// row: the rows' heights in the memo's font, with the text's margins and the
// memo's frame.
int MemoTextHeight(const QPlainTextEdit* memo);

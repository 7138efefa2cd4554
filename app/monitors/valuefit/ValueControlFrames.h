// How a value box or value label describes itself to its style: its frame,
// a label's text rect, and the room a line edit keeps beside its line, so
// that the fit measures, lays out and paints a value where the control
// itself would.
#pragma once

#include <QRect>
#include <QString>
#include <QStyleOptionFrame>

class QLabel;
class QLineEdit;

// A line edit keeps this much room on each side of its line, inside its
// contents and text margins, and this much above or below a line aligned to
// its top or bottom; no style metric gives them.
constexpr int kLineEditMargin = 2;
constexpr int kLineEditVerticalMargin = 1;

// The frame of a box as the box itself describes it to its style.
QStyleOptionFrame ValueBoxFrame(const QLineEdit* box);
// The frame of a label as the label itself describes it to its style.
QStyleOptionFrame ValueLabelFrame(const QLabel* label);
// Where a label lays its text out: its contents less its margin, and its
// indent (or, framed without one, half an x of its font) on the aligned side.
QRect ValueLabelTextRect(const QLabel* label, const QString& text);

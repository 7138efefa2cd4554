// The layout of a value the fit draws: a box's shown text laid out as the
// box lays out its line and placed where the box draws it, and a label's
// text rect and alignment with its shown text laid out where the label
// draws it, kept from a measure to the next so that a paint draws them and
// a pointer on the control is mapped through the same line.
#pragma once

#include "monitors/MonitorControls.h"

#include <QPoint>
#include <QRect>
#include <QTextLayout>

#include <memory>

class QLabel;
class QLineEdit;

class TValueFitLayout {
public:
    // Lays the shown text out as the box lays out its line, and places it
    // where the box draws it: inside its contents and the shown margins,
    // aligned, scrolled as a box scrolls its line with its cursor at the end.
    void LayOutBox(const QLineEdit* box, const QRect& contents, const TShownValue& shown);
    // Where the label draws plain text: its text rect and alignment, and the
    // shown text laid out in one line at its place there.
    void LayOutLabel(const QLabel* label, const TShownValue& shown);

    // The cursor of the shown text nearest to a point of the control at x,
    // as a box finds it in its own line.
    int CursorAt(int x) const;
    // The part of a label's text rect that the shown text's characters from
    // one cursor to another cover.
    QRect LabelSpan(int from, int to) const;

    const QTextLayout& Line() const { return *layout_; }
    const QPoint& LineAt() const { return at_; }
    const QRect& Clip() const { return clip_; }
    const QRect& LabelRect() const { return labelRect_; }
    int LabelFlags() const { return labelFlags_; }

private:
    std::unique_ptr<QTextLayout> layout_;  // the shown line
    QRect clip_;
    QPoint at_;
    QRect labelRect_;  // a label's text rect
    int labelFlags_ = 0;
    int lineHeight_ = 0;  // a label's line
};

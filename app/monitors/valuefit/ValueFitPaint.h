// The paint of a value the fit draws: the control as it draws itself (a
// box's panel and line with its selection, a label's frame and text and its
// selection), with what the fit measured and laid out of the value.
#pragma once

#include "monitors/MonitorControls.h"

#include <utility>

class QLabel;
class QLineEdit;
class TValueFitLayout;

class TValueFitPaint {
public:
    // The box as it draws itself (its panel through its style, then its
    // line with its selection in the highlight colours: selected, the part
    // of the shown text the selection covers), with the laid-out line.
    static void PaintBox(QLineEdit* box, const TValueFitLayout& layout, std::pair<int, int> selected);
    // The label as it draws plain text (its frame, then the text in its
    // text rect), with the shown text and font, and the part of it selected
    // in the highlight colours.
    static void PaintLabel(QLabel* label, const TValueFitLayout& layout, const TShownValue& shown,
                           std::pair<int, int> selected);
};

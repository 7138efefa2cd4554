// The vertical value axes of a chart label as many even steps of their
// range as the chart's height has room for: labels that stand closer than
// their own height are shortened to "..." by the chart, so a short chart
// labels fewer steps (down to the two ends of the range).
#pragma once

#include <initializer_list>

class QChart;
class QValueAxis;

// The ticks of the axis for a plot area of that height. A whole-number
// range is divided into whole-number steps.
void FitAxisTicks(QValueAxis* axis, double plotHeight);
// Fits the axes' ticks now and whenever the chart's plot area changes.
void KeepAxisTicksFitted(QChart* chart, std::initializer_list<QValueAxis*> axes);

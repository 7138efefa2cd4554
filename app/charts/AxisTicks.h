// The vertical value axes of a chart label round steps of their range (1,
// 2, 2.5 or 5 times a power of ten), as fine as the chart's height has room
// for: labels that stand closer than their own height are shortened to "..."
// by the chart, so a short chart labels coarser steps (down to the two ends
// of the range).
#pragma once

#include <initializer_list>

class QChart;
class QValueAxis;

// The ticks of the axis for a plot area of that height: a step both ends of
// the range lie on where one has room, else round values inside the range.
void FitAxisTicks(QValueAxis* axis, double plotHeight);
// Fits the axes' ticks now and whenever the chart's plot area changes.
void KeepAxisTicksFitted(QChart* chart, std::initializer_list<QValueAxis*> axes);

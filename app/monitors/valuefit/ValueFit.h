// A value control's value, kept as the control's text, drawn whole: the
// control draws it itself where its own font (and a box's own margins) hold
// it; else the fit draws it, where the control would, in the margins and the
// font it chose for it, or its start elided at the floor, with the whole
// value as the control's tooltip, above the tooltip its caller gave it
// (given back when the value fits again). Nothing of the control (text,
// font, margins) is changed, so that what reads the control reads its
// value, the value changes once, and a label's size hint stays its value's.
// A box the user types in draws itself while it holds the focus.
// Made at the control's first value, as its child, it ties its parts to the
// control's events: the measure (at a new value, and when the control is
// resized, restyled or given another font), the layout of what it measured,
// the paint of that, the selection (a box's, shown over the shown text, and
// the pointer mapped through the shown line), and the tooltip.
#pragma once

#include "monitors/MonitorControls.h"
#include "monitors/valuefit/ValueFitLayout.h"
#include "monitors/valuefit/ValueFitMeasure.h"
#include "monitors/valuefit/ValueFitSelection.h"
#include "monitors/valuefit/ValueFitTip.h"

#include <QObject>

class QWidget;

class TValueFit : public QObject {
public:
    // The control's fit, made at its first call.
    static TValueFit* Of(QWidget* control);
    // The control's fit, or nothing.
    static TValueFit* Find(const QWidget* control);

    // The value changed: fit it again (and measure the room again where
    // the control changed otherwise too).
    const TShownValue& Fit() { return Refit(false); }

    // What the control draws: the kept fit, or a new one where the control
    // changed since.
    const TShownValue& Shown();

    const TValueFitMeasure& Measure() const { return measure_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TValueFit(QWidget* control);

    // Fits the value (room: the control was resized, restyled or given
    // another font, so that its room is measured again too).
    const TShownValue& Refit(bool room);
    // Whether the fit draws the control now (else the control draws itself).
    bool Draws();
    void Paint();

    QWidget* control_;
    TValueFitMeasure measure_;
    TShownValue shown_;
    TValueFitLayout layout_;
    TValueFitSelection selection_;
    TValueFitTip tip_;
    bool fitting_ = false;
};

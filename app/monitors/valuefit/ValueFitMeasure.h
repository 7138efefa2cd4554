// The measure of a value control's fit: the room of a box's line, and what
// the control shows of its value in it: the value in the control's own font
// (and a box's own margins), else in a box's margins beside its line and the
// largest smaller size of the font that holds it, else its start elided at
// the floor. It keeps what it measured for, so that a paint of a control
// that did not change since draws what was measured.
#pragma once

#include "monitors/MonitorControls.h"

#include <QFont>
#include <QMargins>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QStyle;
class QWidget;

class TValueFitMeasure {
public:
    // The value a value box or value label holds.
    static QString Value(const QWidget* control);

    // Whether the control is as it was measured: its value and all of it
    // that places the value or gives it its room.
    bool Current(const QWidget* control) const { return For(control) == for_; }

    // Measures the control's value (room: the control was resized,
    // restyled or given another font, so that a box's room is measured
    // again too; it is also where the control changed otherwise than in its
    // value since).
    TShownValue Measure(const QWidget* control, bool room);

    // A box's contents as its style gives them, where its line lies.
    const QRect& Contents() const { return contents_; }

    // How often a value was measured.
    int Measurements() const { return measurements_; }

private:
    // What a fit was measured for: the value and all of the control that
    // places it or gives it its room. A control found changed in one of them
    // without an event of its own (a label's text set directly, a box's text
    // margins) is measured again.
    struct TFor {
        QString Text;
        QRect Contents;
        QFont Font;
        QMargins TextMargins;  // a box's
        int Alignment = 0;
        bool Frame = false;  // a box's
        int Margin = 0;      // a label's margin, indent and frame
        int Indent = 0;
        int FrameWidth = 0;
        Qt::LayoutDirection Direction = Qt::LeftToRight;
        const QStyle* Style = nullptr;
        bool operator==(const TFor&) const = default;
    };
    static TFor For(const QWidget* control);

    static std::optional<QFont> FittingFont(const QFont& own, const std::function<bool(const QFont&)>& fits,
                                            QFont& floor);
    void MeasureRoom(const QLineEdit* box);
    TShownValue FitBox(const QLineEdit* box) const;
    static TShownValue FitLabel(const QLabel* label);

    TFor for_;
    // The room of a box's line, measured when the box changes otherwise
    // than in its value.
    QRect contents_;
    int cursor_ = 0;
    bool roomKnown_ = false;
    int measurements_ = 0;
};

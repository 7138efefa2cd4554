// The tooltip of a value control: the tooltip its caller gave it (a hint),
// or while its value is elided the whole value with the hint on the line
// below.
#pragma once

#include <QString>

class QWidget;

class TValueFitTip {
public:
    explicit TValueFitTip(QWidget* control);

    // The caller set the control's tooltip (not the fit): its hint, shown as
    // the caller gave it or below the whole of an elided value.
    void CallerChanged(const QString& whole, const QString& shown);
    // The tooltip of the value shown.
    void ValueChanged(const QString& whole, const QString& shown);

private:
    QString Tip(const QString& whole, const QString& shown) const;
    void Set(const QString& tip);

    QWidget* control_;
    QString callerTip_;
    bool setting_ = false;
};

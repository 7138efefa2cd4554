// The tooltip of a value control: the tooltip its caller gave it (a hint),
// or while its value is elided the whole value with the hint on the line
// below; and, while the control's tooltip is showing, the tooltip that a
// new value gives it shown in its place, or hidden when there is none now.
#pragma once

#include <QPoint>
#include <QString>

class QEvent;
class QWidget;

class TValueFitTip {
public:
    explicit TValueFitTip(QWidget* control);

    // The caller set the control's tooltip (not the fit): its hint, shown as
    // the caller gave it or below the whole of an elided value.
    void CallerChanged(const QString& whole, const QString& shown);
    // The tooltip of the value shown, followed by a showing tooltip of the
    // control.
    void ValueChanged(const QString& whole, const QString& shown);
    // Notes a tooltip shown for the control (its tooltip event) and the
    // pointer leaving it.
    void Watch(const QEvent* event);

private:
    QString Tip(const QString& whole, const QString& shown) const;
    void Set(const QString& tip);
    void Follow();

    QWidget* control_;
    QString callerTip_;
    bool setting_ = false;
    // A tooltip shown for the control: where, and its text.
    QPoint shownAt_;
    QString showing_;
};

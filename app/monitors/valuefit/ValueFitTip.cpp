#include "monitors/valuefit/ValueFitTip.h"

#include <QTextDocument>
#include <QWidget>

TValueFitTip::TValueFitTip(QWidget* control) : control_(control), callerTip_(control->toolTip()) {}

void TValueFitTip::CallerChanged(const QString& whole, const QString& shown)
{
    if (setting_)
        return;
    callerTip_ = control_->toolTip();
    Set(Tip(whole, shown));
}

void TValueFitTip::ValueChanged(const QString& whole, const QString& shown) { Set(Tip(whole, shown)); }

// The caller's tooltip, or while the value is elided its whole text with
// the caller's tooltip on the line below.
QString TValueFitTip::Tip(const QString& whole, const QString& shown) const
{
    if (shown == whole)
        return callerTip_;
    if (callerTip_.isEmpty())
        return whole;
    if (Qt::mightBeRichText(callerTip_))
        return whole.toHtmlEscaped() + "<br>" + callerTip_;
    return whole + '\n' + callerTip_;
}

void TValueFitTip::Set(const QString& tip)
{
    if (control_->toolTip() == tip)
        return;
    setting_ = true;
    control_->setToolTip(tip);
    setting_ = false;
}

#include "monitors/valuefit/ValueFitTip.h"

#include <QHelpEvent>
#include <QPointer>
#include <QRect>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace ValueFitTip {

// The value control whose tooltip was shown last: a tooltip that shows now
// is its, unless the pointer has left it since.
QPointer<QWidget> tipOwner;

}  // namespace ValueFitTip

TValueFitTip::TValueFitTip(QWidget* control) : control_(control), callerTip_(control->toolTip()) {}

void TValueFitTip::CallerChanged(const QString& whole, const QString& shown)
{
    if (setting_)
        return;
    callerTip_ = control_->toolTip();
    Set(Tip(whole, shown));
}

void TValueFitTip::ValueChanged(const QString& whole, const QString& shown)
{
    Set(Tip(whole, shown));
    Follow();
}

void TValueFitTip::Watch(const QEvent* event)
{
    using ValueFitTip::tipOwner;
    if (event->type() == QEvent::ToolTip) {
        // The control shows its tooltip there, if it has one.
        if (control_->toolTip().isEmpty())
            return;
        tipOwner = control_;
        shownAt_ = static_cast<const QHelpEvent*>(event)->globalPos();
        showing_ = control_->toolTip();
    } else if (event->type() == QEvent::Leave && tipOwner == control_) {
        tipOwner = nullptr;
    }
}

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

// A tooltip showing for the control shows its tooltip now, where it showed,
// or goes when the control has none.
void TValueFitTip::Follow()
{
    using ValueFitTip::tipOwner;
    const QString tip = control_->toolTip();
    if (tipOwner != control_ || tip == showing_ || !QToolTip::isVisible() || QToolTip::text() != showing_)
        return;
    showing_ = tip;
    if (tip.isEmpty()) {
        tipOwner = nullptr;
        QToolTip::hideText();
    } else {
        QToolTip::showText(shownAt_, tip, control_, QRect(), control_->toolTipDuration());
    }
}

#include "monitors/valuefit/ValueFit.h"

#include "monitors/valuefit/ValueFitPaint.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

TValueFit* TValueFit::Of(QWidget* control)
{
    if (TValueFit* fit = Find(control))
        return fit;
    return new TValueFit(control);
}

TValueFit* TValueFit::Find(const QWidget* control)
{
    for (QObject* child : control->children())
        if (auto* fit = dynamic_cast<TValueFit*>(child))
            return fit;
    return nullptr;
}

TValueFit::TValueFit(QWidget* control) : QObject(control), control_(control), tip_(control)
{
    control->installEventFilter(this);
}

const TShownValue& TValueFit::Shown()
{
    if (!measure_.Current(control_))
        return Fit();
    return shown_;
}

const TShownValue& TValueFit::Refit(bool room)
{
    if (fitting_)
        return shown_;  // the polish of the fit itself
    fitting_ = true;
    // Measured in the font the control is drawn in, that of its style sheet
    // too.
    control_->ensurePolished();
    shown_ = measure_.Measure(control_, room);
    // A label is always drawn by the fit (its selection with it); a box only
    // when it does not draw the value itself.
    if (auto* box = qobject_cast<QLineEdit*>(control_)) {
        if (!shown_.Own)
            layout_.LayOutBox(box, measure_.Contents(), shown_);
    } else {
        layout_.LayOutLabel(static_cast<QLabel*>(control_), shown_);
    }
    tip_.ValueChanged(TValueFitMeasure::Value(control_), shown_.Text);
    fitting_ = false;
    return shown_;
}

bool TValueFit::Draws()
{
    auto* box = qobject_cast<QLineEdit*>(control_);
    // A box the user types in is his while it holds the focus: its own line,
    // cursor and scrolling.
    if (box && !box->isReadOnly() && box->hasFocus())
        return false;
    // A label selects its text as a box does, which its own drawing would
    // draw otherwise than a plain label: the fit draws it as one.
    const bool own = Shown().Own;
    return !box || !own;
}

void TValueFit::Paint()
{
    if (auto* box = qobject_cast<QLineEdit*>(control_)) {
        TValueFitPaint::PaintBox(box, layout_, TValueFitSelection::Shown(box, shown_.Text));
    } else {
        auto* label = static_cast<QLabel*>(control_);
        TValueFitPaint::PaintLabel(label, layout_, shown_, TValueFitSelection::Shown(label, shown_.Text));
    }
}

bool TValueFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != control_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        Refit(true);
        break;
    case QEvent::ToolTipChange:
        tip_.CallerChanged(TValueFitMeasure::Value(control_), shown_.Text);
        break;
    case QEvent::ToolTip:
    case QEvent::Leave:
        tip_.Watch(event);
        break;
    case QEvent::Paint:
        if (Draws()) {
            Paint();
            return true;
        }
        break;
    case QEvent::ContextMenu:
        if (auto* label = qobject_cast<QLabel*>(control_)) {
            TValueFitSelection::ContextMenu(label, static_cast<QContextMenuEvent*>(event)->globalPos());
            event->accept();
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonDblClick: {
        // A control the fit draws maps the pointer through the line it
        // draws; a release, the context menu and a box drawing itself are
        // the control's.
        if (!Draws())
            break;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* box = qobject_cast<QLineEdit*>(control_);
        if (box ? selection_.Mouse(box, mouse, layout_, shown_.Text)
                : selection_.Mouse(static_cast<QLabel*>(control_), mouse, layout_, shown_.Text)) {
            event->accept();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

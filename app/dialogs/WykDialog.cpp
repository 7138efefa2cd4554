#include "dialogs/WykDialog.h"

#include "common/ControlIndex.h"
#include "common/Panel.h"
#include "dialogs/DialogOwner.h"

#include <QLabel>

TWykDialog::TWykDialog(const QString& name, TDialogOwner* owner, bool dimsOwner)
    : QDialog(owner ? owner->DialogParent() : nullptr), owner_(owner), dimsOwner_(dimsOwner)
{
    setObjectName(name);
    setModal(true);
    if (parentWidget())
        setWindowIcon(parentWidget()->windowIcon());
}

void TWykDialog::CentreOnOwner()
{
    QWidget* window = parentWidget();
    if (!window)
        return;
    const QRect m = window->geometry();
    move(m.left() + m.width() / 2 - width() / 2, m.top() + m.height() / 2 - height() / 2);
}

void TWykDialog::ApplyTexts()
{
    if (textsSet_)
        return;
    textsSet_ = true;
    const TControlIndex controls(this);
    SetTexts();
}

void TWykDialog::SetModelColoured(QLabel* title, TPanel* bottomLine)
{
    title_ = title;
    bottomLine_ = bottomLine;
}

void TWykDialog::showEvent(QShowEvent* event)
{
    ApplyTexts();
    CentreOnOwner();
    if (owner_ && (title_ || bottomLine_)) {
        const QColor colour = owner_->ModelColour();
        if (title_)
            SetFontColour(title_, colour);
        if (bottomLine_)
            bottomLine_->SetColour(colour);
    }
    if (dimsOwner_ && owner_ && !dimming_) {
        dimming_ = true;
        owner_->DimForDialog(true);
    }
    QDialog::showEvent(event);
}

void TWykDialog::hideEvent(QHideEvent* event)
{
    if (dimming_ && owner_) {
        dimming_ = false;
        owner_->DimForDialog(false);
    }
    QDialog::hideEvent(event);
}

#include "dialogs/WykDialog.h"

#include "mainform/MainForm.h"

TWykDialog::TWykDialog(const QString& name, TMainForm* mainForm, bool dimsOwner)
    : QDialog(mainForm), mainForm_(mainForm), dimsOwner_(dimsOwner)
{
    setObjectName(name);
    setModal(true);
    if (mainForm)
        setWindowIcon(mainForm->windowIcon());
}

void TWykDialog::CentreOnMainForm()
{
    if (!mainForm_)
        return;
    const QRect m = mainForm_->geometry();
    move(m.left() + m.width() / 2 - width() / 2, m.top() + m.height() / 2 - height() / 2);
}

void TWykDialog::showEvent(QShowEvent* event)
{
    if (dimsOwner_ && mainForm_ && !dimming_) {
        dimming_ = true;
        mainForm_->DimForDialog(true);
    }
    QDialog::showEvent(event);
}

void TWykDialog::hideEvent(QHideEvent* event)
{
    if (dimming_ && mainForm_) {
        dimming_ = false;
        mainForm_->DimForDialog(false);
    }
    QDialog::hideEvent(event);
}

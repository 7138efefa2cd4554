#include "dialogs/GatedDialog.h"

#include "ui/WorkScope.h"

#include <QPointer>
#include <QTimer>

TGatedDialog::TGatedDialog(QWidget* parent)
    : QDialog(parent), gate_(*this, [this](int result) { done(result); }, false, [this] { return CloseCancelsWork(); })
{
}

void TGatedDialog::done(int result)
{
    const bool waited = gate_.Waiting();
    if (gate_.Defer(result)) {
        if (!waited)
            CloseDeferred();
        return;
    }
    FormClosing(result);
    QDialog::done(result);
}

void TGatedDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Opened by work that nobody waits for any more (the user closed its
    // window or cancelled it): it closes again before anyone can use it.
    if (Work().Silenced())
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                done(QDialog::Rejected);
        });
}

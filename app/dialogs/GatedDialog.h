// The one close of the tool's dialogs: every close (the close box, Escape,
// Cancel, accept(), reject(), done() from code) asks the close gate first.
// While work of the dialog is open (a transfer, a function one of its
// buttons started) the close waits: the work is cancelled (unless the dialog
// only waits for it) and the dialog closes once it has returned, as
// cancelled. A dialog whose showing comes while a close waits or a cancel
// has ended the function does not stay: it closes at once, as cancelled.
#pragma once

#include "common/CloseGate.h"

#include <QDialog>

class TGatedDialog : public QDialog {
    Q_OBJECT
public:
    explicit TGatedDialog(QWidget* parent);

    void done(int result) final;
    // A close waits for the dialog's work.
    bool CloseWaiting() const { return gate_.Waiting(); }
    // A close cancels the dialog's work (a dialog without a cancel, whose
    // work runs from its showing, only waits for it).
    virtual bool CloseCancelsWork() const { return true; }

protected:
    // The close goes on: what the form does as it closes, before it hides.
    virtual void FormClosing(int /*result*/) {}
    // A close came while the dialog's work is open and waits for it.
    virtual void CloseDeferred() {}

    void showEvent(QShowEvent* event) override;

private:
    TCloseGate gate_;
};

// The printer-link dialog: created at start-up and never shown; it owns the
// link's timer and working state. A starter (the automatic model selection,
// the model check, the options dialog's OK) calls Start, and the link runs
// once from the timer's tick on the UI thread.
#pragma once

#include "services/PrinterLink.h"

#include <QDialog>
#include <QTimer>

class QLabel;
class QPushButton;

class TPrinterLinkDlg final : public QDialog {
    Q_OBJECT
public:
    explicit TPrinterLinkDlg(TServiceContext& context, QWidget* parent = nullptr);

    // Interval 100 ms, then enabled: the link runs from the message loop.
    void Start();
    // The tick: disables the timer, runs the link, and enables the timer once
    // more when the engineer asked to try again.
    void LinkTimerTimer();

    void SetPrinterLinkDlgTexts();

    TPrinterLink& Link() { return link_; }
    QTimer& LinkTimer() { return LinkTimer_; }

private:
    TPrinterLink link_;
    QTimer LinkTimer_;
    QLabel* LinkLabel;
    QPushButton* LinkCancelButton;
};

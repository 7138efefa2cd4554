// The borderless pop-up list of selectable models that drops down under the
// main window's model label. A click on an entry closes it.
#pragma once

#include <QDialog>

class QListWidget;
class TPrinterModelListHost;

class TPrinterModelListDlg : public QDialog {
    Q_OBJECT
public:
    TPrinterModelListDlg(QWidget* parent, TPrinterModelListHost& host);
    void FillList();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TPrinterModelListHost& host_;
    QListWidget* list_ = nullptr;
};

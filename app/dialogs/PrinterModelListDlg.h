// The borderless pop-up list of selectable models that drops down under the
// main window's model label. A click on an entry closes it.
#pragma once

#include <QDialog>

class QListWidget;
class TMainForm;

class TPrinterModelListDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPrinterModelListDlg(TMainForm* mainForm);
    void FillList();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TMainForm* mainForm_;
    QListWidget* list_ = nullptr;
};

// The list of supported models with their serial tags and support level.
#pragma once

#include "dialogs/WykDialog.h"

class TMainForm;

class QTreeWidget;

class TSerialTagListDlg : public TWykDialog {
    Q_OBJECT
public:
    explicit TSerialTagListDlg(TMainForm* mainForm);
    void FillList();

protected:
    void SetTexts() override;
    void showEvent(QShowEvent* event) override;

private:
    TMainForm* MainForm() const { return mainForm_; }
    TMainForm* mainForm_;
    QTreeWidget* list_ = nullptr;
};

void SetSerialTagListDlgTexts(TSerialTagListDlg* dlg);

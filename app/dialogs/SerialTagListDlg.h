// The list of supported models with their serial tags and support level.
#pragma once

#include "dialogs/WykDialog.h"

class TDialogOwner;
class TSettingsDialogHost;

class QTreeWidget;

class TSerialTagListDlg : public TWykDialog {
    Q_OBJECT
public:
    TSerialTagListDlg(TDialogOwner* owner, TSettingsDialogHost& host);
    void FillList();

protected:
    void SetTexts() override;
    void showEvent(QShowEvent* event) override;

private:
    TSettingsDialogHost& host_;
    QTreeWidget* list_ = nullptr;
};

void SetSerialTagListDlgTexts(TSerialTagListDlg* dlg);

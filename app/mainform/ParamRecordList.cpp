// The parameter edit page's record list as the main window reaches it: the
// page owns the list and its rows; the window switches the file actions and
// the read-only state of the record editing.
#include "mainform/MainForm.h"

#include "dialogs/PrmRecordEditDlg.h"
#include "pages/ParamListView.h"
#include "pages/ParamRecordEditTabPage.h"

#include <QLineEdit>

void TMainForm::SetParamFileActions(int state)
{
    if (paramEditPage_)
        paramEditPage_->SetParamFileActions(state);
}

void TMainForm::SetRecordEditReadOnly(int mode)
{
    if ((mode != 0 && mode != 1) || !paramEditPage_)
        return;
    const bool editable = mode == 0;
    if (editable)
        paramEditPage_->ListView()->show();
    QWidget* dialog = &paramEditPage_->RecordDialog();
    for (const char* n : {"AdRnwButton", "DelButton"})
        if (QWidget* b = dialog->findChild<QWidget*>(n))
            b->setVisible(editable);
    for (const char* n : {"IDEdit", "IDdecEdit", "SizeEdit", "DataEdit"})
        if (auto* edit = dialog->findChild<QLineEdit*>(n))
            edit->setReadOnly(!editable);
    if (QWidget* erase = findChild<QWidget*>("EraseButton"))
        erase->setEnabled(editable);
}

// The member-service dialog of the Setup menu: the service server's host name,
// the member login ID and the member password, nothing more. Host and login ID
// go to the settings, the password to the secret store only.
#pragma once

#include "dialogs/WykDialog.h"

class QLineEdit;
class TMemberPassword;
class TZUFIniFile;

class TMemberServiceDlg : public TWykDialog {
    Q_OBJECT
public:
    // settings and password must outlive the dialog.
    TMemberServiceDlg(TDialogOwner* owner, TZUFIniFile& settings, TMemberPassword& password);

    QLineEdit* HostEdit;
    QLineEdit* LoginIdEdit;
    QLineEdit* PasswordEdit;

    // Checks and stores the three values and closes; a text too long for a
    // request keeps the dialog open.
    void OkButtonClick();

protected:
    // Title, captions and buttons in the chosen language.
    void SetTexts() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TZUFIniFile& settings_;
    TMemberPassword& password_;
};

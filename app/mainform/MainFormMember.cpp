// The member-service settings of the service server: the Setup menu's dialog
// and the password of the run.
#include "mainform/MainForm.h"

#include "dialogs/MemberServiceDlg.h"
#include "settings/KeychainSecretStore.h"
#include "settings/MemberPassword.h"
#include "settings/MemorySecretStore.h"

TMemberPassword& TMainForm::MemberPassword()
{
    if (!memberPassword_) {
        if (ownStore_)
            secretStore_ = std::make_unique<TKeychainSecretStore>();
        else
            secretStore_ = std::make_unique<TMemorySecretStore>();
        memberPassword_ = std::make_unique<TMemberPassword>(*secretStore_);
    }
    return *memberPassword_;
}

void TMainForm::MemberServiceClick()
{
    TMemberServiceDlg dlg(this, *iniFile_, MemberPassword());
    dlg.exec();
}

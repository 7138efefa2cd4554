#include "dialogs/MemberServiceDlg.h"

#include "common/AccessibleControl.h"
#include "common/SecretText.h"
#include "common/TextTable.h"
#include "lang/MessageText.h"
#include "report/HttpFunction.h"
#include "settings/MemberPassword.h"
#include "settings/ZufIniFile.h"
#include "ui/UserPrompt.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace MemberServiceDlg {

enum : int {
    kTitle = 725,
    kTooLongHost = 1240,
    kTooLongLoginId = 1241,
    kTooLongPassword = 1242,
    kPasswordForRunOnly = 1243,
};

// The title (also of the dialog's boxes), the three captions and the buttons.
const std::vector<TTextRow> kMemberServiceDlgTexts = {
    {"", kTitle, FontNone},
    {"HostLabel", 726, FontCharset},
    {"LoginIdLabel", 727, FontCharset},
    {"PasswordLabel", 728, FontCharset},
    {"OkButton", 729, 3},
    {"CancelButton", 730, 3},
};

QLineEdit* NamedEdit(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(static_cast<int>(HTTP_TEXT_BUFFER - 1));
    return edit;
}

QLabel* NamedLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

// Wipes the edit's text (it may be the password) and empties it.
void WipeEdit(QLineEdit* edit)
{
    QString text = edit->text();
    edit->clear();
    text.detach();
    WipeMemory(text.data(), static_cast<size_t>(text.size()) * sizeof(QChar));
}

}  // namespace MemberServiceDlg

TMemberServiceDlg::TMemberServiceDlg(TDialogOwner* owner, TZUFIniFile& settings, TMemberPassword& password)
    : TWykDialog("MemberServiceDlg", owner, true), settings_(settings), password_(password)
{
    using MemberServiceDlg::NamedEdit, MemberServiceDlg::NamedLabel;
    auto* form = new QFormLayout;
    HostEdit = NamedEdit("HostEdit", this);
    LoginIdEdit = NamedEdit("LoginIdEdit", this);
    PasswordEdit = NamedEdit("PasswordEdit", this);
    PasswordEdit->setEchoMode(QLineEdit::Password);
    for (const auto& [label, edit] : {std::pair{"HostLabel", HostEdit}, std::pair{"LoginIdLabel", LoginIdEdit},
                                      std::pair{"PasswordLabel", PasswordEdit}}) {
        QLabel* caption = NamedLabel(label, this);
        TAccessibleControl::SetCaption(edit, caption);
        form->addRow(caption, edit);
    }

    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    ok->setObjectName("OkButton");
    ok->setDefault(true);
    auto* cancel = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    cancel->setObjectName("CancelButton");
    connect(ok, &QPushButton::clicked, this, [this] { OkButtonClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addWidget(buttons);
    setMinimumWidth(420);
}

void TMemberServiceDlg::SetTexts() { ApplyTextRows(this, MemberServiceDlg::kMemberServiceDlgTexts); }

void TMemberServiceDlg::showEvent(QShowEvent* event)
{
    HostEdit->setText(QString::fromStdString(settings_.ServiceHost));
    LoginIdEdit->setText(QString::fromStdString(settings_.MemberLoginId));
    const TSecretText password = password_.Get();
    PasswordEdit->setText(QString::fromStdString(password.Text()));
    TWykDialog::showEvent(event);
}

void TMemberServiceDlg::hideEvent(QHideEvent* event)
{
    MemberServiceDlg::WipeEdit(PasswordEdit);
    TWykDialog::hideEvent(event);
}

void TMemberServiceDlg::OkButtonClick()
{
    using MemberServiceDlg::kPasswordForRunOnly, MemberServiceDlg::kTitle, MemberServiceDlg::kTooLongHost,
          MemberServiceDlg::kTooLongLoginId, MemberServiceDlg::kTooLongPassword;
    const std::string host = HostEdit->text().trimmed().toStdString();
    const std::string loginId = LoginIdEdit->text().trimmed().toStdString();
    QByteArray passwordBytes = PasswordEdit->text().toUtf8();
    TSecretText password(std::string_view(passwordBytes.constData(), static_cast<size_t>(passwordBytes.size())));
    WipeMemory(passwordBytes.data(), static_cast<size_t>(passwordBytes.size()));
    const struct {
        const std::string& text;
        int tooLong;
    } fields[] = {{host, kTooLongHost}, {loginId, kTooLongLoginId}, {password.Text(), kTooLongPassword}};
    const std::string title = GetMessageText(kTitle);
    for (const auto& f : fields) {
        if (f.text.size() >= HTTP_TEXT_BUFFER) {
            ShowMessageBox(GetMessageText(f.tooLong), title, MB_OK | MB_ICONWARNING);
            return;
        }
    }
    settings_.ServiceHost = host;
    settings_.MemberLoginId = loginId;
    if (!password_.Set(password.Text()))
        ShowMessageBox(GetMessageText(kPasswordForRunOnly), title, MB_OK | MB_ICONWARNING);
    accept();
}

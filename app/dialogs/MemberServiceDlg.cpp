#include "dialogs/MemberServiceDlg.h"

#include "common/SecretText.h"
#include "lang/FormatText.h"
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

namespace {

// The dialog's texts. The language file has no entries for this dialog, so
// its texts are fixed.
const char* const DialogTitle = "Member service";
const char* const TooLongText = "The %s is too long (at most 255 bytes).";
const char* const KeptForRunText =
    "No keyring answered. The password is kept only until the program ends; enter it again after the next start.";

QLineEdit* NamedEdit(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(static_cast<int>(HTTP_TEXT_BUFFER - 1));
    return edit;
}

QLabel* NamedLabel(const char* name, const char* text, QWidget* parent)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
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

}  // namespace

TMemberServiceDlg::TMemberServiceDlg(TMainForm* owner, TZUFIniFile& settings, TMemberPassword& password)
    : TWykDialog("MemberServiceDlg", owner, true), settings_(settings), password_(password)
{
    setWindowTitle(DialogTitle);
    auto* form = new QFormLayout;
    HostEdit = NamedEdit("HostEdit", this);
    LoginIdEdit = NamedEdit("LoginIdEdit", this);
    PasswordEdit = NamedEdit("PasswordEdit", this);
    PasswordEdit->setEchoMode(QLineEdit::Password);
    form->addRow(NamedLabel("HostLabel", "Server host name", this), HostEdit);
    form->addRow(NamedLabel("LoginIdLabel", "Login ID", this), LoginIdEdit);
    form->addRow(NamedLabel("PasswordLabel", "Password", this), PasswordEdit);

    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    ok->setObjectName("OkButton");
    ok->setDefault(true);
    auto* cancel = buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
    cancel->setObjectName("CancelButton");
    connect(ok, &QPushButton::clicked, this, [this] { OkButtonClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addWidget(buttons);
    setMinimumWidth(420);
}

void TMemberServiceDlg::showEvent(QShowEvent* event)
{
    HostEdit->setText(QString::fromStdString(settings_.ServiceHost));
    LoginIdEdit->setText(QString::fromStdString(settings_.MemberLoginId));
    const TSecretText password = password_.Get();
    PasswordEdit->setText(QString::fromStdString(password.Text()));
    CentreOnMainForm();
    TWykDialog::showEvent(event);
}

void TMemberServiceDlg::hideEvent(QHideEvent* event)
{
    WipeEdit(PasswordEdit);
    TWykDialog::hideEvent(event);
}

void TMemberServiceDlg::OkButtonClick()
{
    const std::string host = HostEdit->text().trimmed().toStdString();
    const std::string loginId = LoginIdEdit->text().trimmed().toStdString();
    QByteArray passwordBytes = PasswordEdit->text().toUtf8();
    TSecretText password(std::string_view(passwordBytes.constData(), static_cast<size_t>(passwordBytes.size())));
    WipeMemory(passwordBytes.data(), static_cast<size_t>(passwordBytes.size()));
    const struct {
        const std::string& text;
        const char* what;
    } fields[] = {{host, "server host name"}, {loginId, "login ID"}, {password.Text(), "password"}};
    for (const auto& f : fields) {
        if (f.text.size() >= HTTP_TEXT_BUFFER) {
            ShowMessageBox(FormatText(TooLongText, {std::string(f.what)}), DialogTitle, MB_OK | MB_ICONWARNING);
            return;
        }
    }
    settings_.ServiceHost = host;
    settings_.MemberLoginId = loginId;
    if (!password_.Set(password.Text()))
        ShowMessageBox(KeptForRunText, DialogTitle, MB_OK | MB_ICONWARNING);
    accept();
}

#include "settings/KeychainSecretStore.h"

#include "common/SecretText.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace {

// The keyring's service name of the program's secrets.
const QString KeychainService = QStringLiteral("wykdesk");

// Runs job to its end; true when it ended without error.
bool RunJob(QKeychain::Job& job, const std::string& name)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(QString::fromStdString(name));
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return job.error() == QKeychain::NoError;
}

// Wipes the UTF-16 storage of a text that held a secret.
void WipeQString(QString& text)
{
    text.detach();
    WipeMemory(text.data(), static_cast<size_t>(text.size()) * sizeof(QChar));
    text.clear();
}

}  // namespace

bool TKeychainSecretStore::ReadSecret(const std::string& name, std::string& secret)
{
    secret.clear();
    QKeychain::ReadPasswordJob job(KeychainService);
    if (!RunJob(job, name))
        return false;
    QString text = job.textData();
    QByteArray bytes = text.toUtf8();
    secret.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    WipeMemory(bytes.data(), static_cast<size_t>(bytes.size()));
    WipeQString(text);
    return true;
}

bool TKeychainSecretStore::WriteSecret(const std::string& name, const std::string& secret)
{
    if (secret.empty()) {
        QKeychain::DeletePasswordJob job(KeychainService);
        // Nothing stored is no failure.
        return RunJob(job, name) || job.error() == QKeychain::EntryNotFound;
    }
    QKeychain::WritePasswordJob job(KeychainService);
    QString text = QString::fromStdString(secret);
    job.setTextData(text);
    WipeQString(text);
    return RunJob(job, name);
}

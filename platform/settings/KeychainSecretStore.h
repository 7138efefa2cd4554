// The secret store over the user's keyring (the desktop's secret service,
// through QtKeychain). Never falls back to a plain file: where no keyring
// answers, reads and writes fail. Call on the GUI thread; each call waits for
// the keyring's answer in a local event loop.
#pragma once

#include "settings/SecretStore.h"

class TKeychainSecretStore final : public TSecretStore {
public:
    bool ReadSecret(const std::string& name, std::string& secret) override;
    bool WriteSecret(const std::string& name, const std::string& secret) override;
};

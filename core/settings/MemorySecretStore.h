// A secret store held in memory, for tests and for runs that must not touch
// the user's keyring. Secrets are wiped when replaced or dropped.
#pragma once

#include "common/SecretText.h"
#include "settings/SecretStore.h"

#include <map>

class TMemorySecretStore final : public TSecretStore {
public:
    bool ReadSecret(const std::string& name, std::string& secret) override;
    bool WriteSecret(const std::string& name, const std::string& secret) override;

    // While set, the store answers nothing, as a missing keyring.
    void SetUnavailable(bool unavailable) { unavailable_ = unavailable; }

private:
    std::map<std::string, TSecretText> secrets_;
    bool unavailable_ = false;
};

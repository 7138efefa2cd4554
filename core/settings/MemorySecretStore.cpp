#include "settings/MemorySecretStore.h"

bool TMemorySecretStore::ReadSecret(const std::string& name, std::string& secret)
{
    WipeText(secret);
    if (unavailable_)
        return false;
    const auto it = secrets_.find(name);
    if (it == secrets_.end())
        return false;
    secret = it->second.Text();
    return true;
}

bool TMemorySecretStore::WriteSecret(const std::string& name, const std::string& secret)
{
    if (unavailable_)
        return false;
    if (secret.empty())
        secrets_.erase(name);
    else
        secrets_[name].Assign(secret);
    return true;
}

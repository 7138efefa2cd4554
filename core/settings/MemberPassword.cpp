#include "settings/MemberPassword.h"

#include "settings/SecretStore.h"

TMemberPassword::TMemberPassword(TSecretStore& store) : store_(store) {}

TSecretText TMemberPassword::Get()
{
    if (inMemory_)
        return memory_;
    std::string read;
    store_.ReadSecret(MemberPasswordSecretName, read);
    TSecretText result(read);
    WipeText(read);
    return result;
}

bool TMemberPassword::Set(const std::string& password)
{
    if (store_.WriteSecret(MemberPasswordSecretName, password)) {
        memory_.Clear();
        inMemory_ = false;
        return true;
    }
    memory_.Assign(password);
    inMemory_ = true;
    return false;
}

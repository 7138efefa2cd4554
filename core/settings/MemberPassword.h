// The member password of the service server. It lives in the secret store;
// where the store does not answer, it is kept in memory for the rest of the run
// and has to be entered again at the next start. It is never written to the
// settings.
#pragma once

#include "common/SecretText.h"

#include <string>

class TSecretStore;

// Name under which the secret store keeps the password.
inline constexpr const char* MemberPasswordSecretName = "MemberPassword";

class TMemberPassword {
public:
    // store must outlive the object.
    explicit TMemberPassword(TSecretStore& store);

    // The password: the copy of this run if the store did not take it, else
    // the store's. Empty when there is none.
    TSecretText Get();
    // Stores the password; where the store refuses, keeps it for this run.
    // True when the store took it.
    bool Set(const std::string& password);
    // True while the password is held only for this run.
    bool HeldInMemory() const { return inMemory_; }

private:
    TSecretStore& store_;
    TSecretText memory_;
    bool inMemory_ = false;
};

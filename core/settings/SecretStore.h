// Where secrets (the member password) live between runs: the user's keyring.
// The settings file never holds them. platform/ keeps them through the
// desktop's secret service; tests keep them in memory.
#pragma once

#include <string>

class TSecretStore {
public:
    virtual ~TSecretStore() = default;

    // Reads the secret stored under name. False when the store does not answer
    // or holds nothing under that name; secret is then empty.
    virtual bool ReadSecret(const std::string& name, std::string& secret) = 0;
    // Stores secret under name (an empty secret removes it). False when the
    // store does not answer.
    virtual bool WriteSecret(const std::string& name, const std::string& secret) = 0;
};

// A settings store held in memory, for tests and for runs that must not touch
// the user's settings. Values keep their type; a string value read as an
// integer is a read failure, as in the registry.
#pragma once

#include "settings/SettingsStore.h"

#include <map>
#include <set>
#include <variant>

class TMemorySettingsStore final : public TSettingsStore {
public:
    bool KeyExists(const std::string& key) override;
    bool CreateKey(const std::string& key) override;
    bool ReadString(const std::string& key, const std::string& name, std::string& value) override;
    bool ReadInteger(const std::string& key, const std::string& name, int32_t& value) override;
    bool WriteString(const std::string& key, const std::string& name, const std::string& value) override;
    bool WriteInteger(const std::string& key, const std::string& name, int32_t value) override;
    bool DeleteValue(const std::string& key, const std::string& name) override;
    bool ValueExists(const std::string& key, const std::string& name) override;

    // Number of writes so far (creating a key counts none).
    int WriteCount() const { return writes_; }
    // True when some text value of some key contains text.
    bool HoldsText(const std::string& text) const;
    // Every write and key creation fails from now on while set.
    void SetRefuseWrites(bool refuse) { refuseWrites_ = refuse; }

private:
    using TValue = std::variant<std::string, int32_t>;
    bool Put(const std::string& key, const std::string& name, TValue value);
    std::set<std::string> keys_;
    std::map<std::string, std::map<std::string, TValue>> values_;
    bool refuseWrites_ = false;
    int writes_ = 0;
};

// Where the settings live between runs: a store of keys (paths such as
// "SOFTWARE\ORVIK\WYK\InitInfo") holding named values that are texts or 32-bit
// integers, in the shape of the current user's registry. The settings object
// reads it once at start and writes it once at exit; platform/ keeps it in an
// INI file, tests keep it in memory.
#pragma once

#include <cstdint>
#include <string>

// Key of the program's settings and key of the main window's placement and list layout.
inline constexpr const char* InitInfoKeyPath = "SOFTWARE\\ORVIK\\WYK\\InitInfo";
inline constexpr const char* WindowKeyPath = "SOFTWARE\\ORVIK\\WYK\\Window";

class TSettingsStore {
public:
    virtual ~TSettingsStore() = default;

    // True when the key holds anything (or was created).
    virtual bool KeyExists(const std::string& key) = 0;
    // Makes the key exist; false when the store refuses.
    virtual bool CreateKey(const std::string& key) = 0;

    // True when the key holds the value, of whatever type.
    virtual bool ValueExists(const std::string& key, const std::string& name) = 0;
    // Reads a value; false when it is missing or cannot be read as that type.
    virtual bool ReadString(const std::string& key, const std::string& name, std::string& value) = 0;
    virtual bool ReadInteger(const std::string& key, const std::string& name, int32_t& value) = 0;
    // Writes a value; false when the store refuses.
    virtual bool WriteString(const std::string& key, const std::string& name, const std::string& value) = 0;
    virtual bool WriteInteger(const std::string& key, const std::string& name, int32_t value) = 0;
    // Removes a value; a missing value is no error.
    virtual bool DeleteValue(const std::string& key, const std::string& name) = 0;

    // Makes the writes so far durable; false when they could not be stored.
    virtual bool Flush() { return true; }
};

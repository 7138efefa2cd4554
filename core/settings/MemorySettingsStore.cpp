#include "settings/MemorySettingsStore.h"

bool TMemorySettingsStore::KeyExists(const std::string& key)
{
    return keys_.count(key) > 0;
}

bool TMemorySettingsStore::CreateKey(const std::string& key)
{
    if (refuseWrites_)
        return false;
    keys_.insert(key);
    return true;
}

bool TMemorySettingsStore::ReadString(const std::string& key, const std::string& name, std::string& value)
{
    const auto k = values_.find(key);
    if (k == values_.end())
        return false;
    const auto v = k->second.find(name);
    if (v == k->second.end() || !std::holds_alternative<std::string>(v->second))
        return false;
    value = std::get<std::string>(v->second);
    return true;
}

bool TMemorySettingsStore::ReadInteger(const std::string& key, const std::string& name, int32_t& value)
{
    const auto k = values_.find(key);
    if (k == values_.end())
        return false;
    const auto v = k->second.find(name);
    if (v == k->second.end() || !std::holds_alternative<int32_t>(v->second))
        return false;
    value = std::get<int32_t>(v->second);
    return true;
}

bool TMemorySettingsStore::WriteString(const std::string& key, const std::string& name, const std::string& value)
{
    return Put(key, name, value);
}

bool TMemorySettingsStore::WriteInteger(const std::string& key, const std::string& name, int32_t value)
{
    return Put(key, name, value);
}

bool TMemorySettingsStore::Put(const std::string& key, const std::string& name, TValue value)
{
    if (refuseWrites_)
        return false;
    keys_.insert(key);
    values_[key][name] = std::move(value);
    ++writes_;
    return true;
}

bool TMemorySettingsStore::DeleteValue(const std::string& key, const std::string& name)
{
    if (refuseWrites_)
        return false;
    const auto k = values_.find(key);
    if (k != values_.end())
        k->second.erase(name);
    return true;
}

bool TMemorySettingsStore::ValueExists(const std::string& key, const std::string& name)
{
    const auto k = values_.find(key);
    return k != values_.end() && k->second.count(name) > 0;
}

bool TMemorySettingsStore::HoldsText(const std::string& text) const
{
    for (const auto& [key, values] : values_)
        for (const auto& [name, value] : values)
            if (const auto* s = std::get_if<std::string>(&value); s && s->find(text) != std::string::npos)
                return true;
    return false;
}

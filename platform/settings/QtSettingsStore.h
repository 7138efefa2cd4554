// The settings store over QSettings: an INI file under the user's config folder
// (~/.config/wykdesk/wykdesk.ini), keeping the key paths and value names of the
// settings unchanged: the file holds the section [SOFTWARE], the paths' first
// part, whose keys are the rest of the path and the name
// ("ORVIK\WYK\InitInfo\IpAddress"). QSettings writes the file
// whole through a temporary file when Flush is called. Whether the file can be
// written is asked once per pass of writes (up to each Flush), not per value:
// each asking opens the file.
#pragma once

#include "settings/SettingsStore.h"

#include <QSet>
#include <QSettings>
#include <QString>

#include <optional>

class TQtSettingsStore final : public TSettingsStore {
public:
    explicit TQtSettingsStore(const QString& iniPath = DefaultPath());

    // The INI file of the current user.
    static QString DefaultPath();

    bool KeyExists(const std::string& key) override;
    bool CreateKey(const std::string& key) override;
    bool ValueExists(const std::string& key, const std::string& name) override;
    bool ReadString(const std::string& key, const std::string& name, std::string& value) override;
    bool ReadInteger(const std::string& key, const std::string& name, int32_t& value) override;
    bool WriteString(const std::string& key, const std::string& name, const std::string& value) override;
    bool WriteInteger(const std::string& key, const std::string& name, int32_t value) override;
    bool DeleteValue(const std::string& key, const std::string& name) override;
    bool Flush() override;

private:
    bool Writable();
    // Sets the value at path unless the file holds that text already.
    void Put(const QString& path, const QVariant& value);

    QSettings settings_;
    QSet<QString> created_;
    std::optional<bool> writable_;
};

/*
 * Maps backslash-separated keys and their named values onto one QSettings INI file. Each change
 * asks Writable first and then alters the settings in memory; Flush makes the folder, writes the
 * file and reports whether that worked. Keys made without values are remembered only in created_,
 * since QSettings keeps no empty group.
 */
#include "settings/QtSettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// "SOFTWARE\ORVIK\WYK\InitInfo" becomes the group "SOFTWARE/ORVIK/WYK/InitInfo" (in the
// file the section [SOFTWARE] and keys "ORVIK\WYK\InitInfo\<name>").
QString Section(const std::string& key)
{
    return QString::fromStdString(key).replace('\\', '/');
}

QString Path(const std::string& key, const std::string& name)
{
    return Section(key) + '/' + QString::fromStdString(name);
}

}  // namespace

TQtSettingsStore::TQtSettingsStore(const QString& iniPath) : settings_(iniPath, QSettings::IniFormat) {}

QString TQtSettingsStore::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/wykdesk/wykdesk.ini";
}

bool TQtSettingsStore::Writable()
{
    // The answer is kept after the first question, because isWritable may have to try the file
    // itself; Flush drops it, so the next change asks afresh.
    if (!writable_)
        writable_ = settings_.isWritable();
    return *writable_;
}

bool TQtSettingsStore::KeyExists(const std::string& key)
{
    const QString section = Section(key);
    if (created_.contains(section))
        return true;
    settings_.beginGroup(section);
    // childKeys lists only the values directly in the group, so a key holding nothing but subkeys
    // counts as absent unless CreateKey noted it.
    const bool any = !settings_.childKeys().isEmpty();
    settings_.endGroup();
    return any;
}

bool TQtSettingsStore::CreateKey(const std::string& key)
{
    if (!Writable())
        return false;
    created_.insert(Section(key));
    return true;
}

bool TQtSettingsStore::ValueExists(const std::string& key, const std::string& name)
{
    return settings_.contains(Path(key, name));
}

bool TQtSettingsStore::ReadString(const std::string& key, const std::string& name, std::string& value)
{
    const QVariant v = settings_.value(Path(key, name));
    if (!v.isValid())
        return false;
    // An unquoted comma makes QSettings read a list; the text is the whole.
    value = (v.typeId() == QMetaType::QStringList ? v.toStringList().join(", ") : v.toString()).toStdString();
    return true;
}

bool TQtSettingsStore::ReadInteger(const std::string& key, const std::string& name, int32_t& value)
{
    const QVariant v = settings_.value(Path(key, name));
    if (!v.isValid())
        return false;
    bool ok = false;
    // The whole trimmed text must be a number: " 42 " gives 42, while "42x" fails and leaves value
    // as it was.
    const int n = v.toString().trimmed().toInt(&ok);
    if (!ok)
        return false;
    value = n;
    return true;
}

bool TQtSettingsStore::WriteString(const std::string& key, const std::string& name, const std::string& value)
{
    if (!Writable())
        return false;
    Put(Path(key, name), QString::fromStdString(value));
    return true;
}

bool TQtSettingsStore::WriteInteger(const std::string& key, const std::string& name, int32_t value)
{
    if (!Writable())
        return false;
    Put(Path(key, name), static_cast<int>(value));
    return true;
}

void TQtSettingsStore::Put(const QString& path, const QVariant& value)
{
    // A value written again unchanged (a default put back at every start)
    // would make the next flush write the whole file out again.
    const QVariant stored = settings_.value(path);
    // Plain values loaded from the file are strings, so the integer 5 matches a stored "5" by its
    // text and is skipped. One set earlier in this run as an integer keeps that type and is set
    // again.
    if (stored.typeId() == QMetaType::QString && stored.toString() == value.toString())
        return;
    settings_.setValue(path, value);
}

bool TQtSettingsStore::DeleteValue(const std::string& key, const std::string& name)
{
    if (!Writable())
        return false;
    settings_.remove(Path(key, name));
    return true;
}

bool TQtSettingsStore::Flush()
{
    QDir().mkpath(QFileInfo(settings_.fileName()).absolutePath());
    settings_.sync();
    writable_.reset();
    return settings_.status() == QSettings::NoError;
}

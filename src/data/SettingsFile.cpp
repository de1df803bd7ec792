#include "data/SettingsFile.h"

#include "core/IniDocument.h"
#include "data/FileReplacement.h"

#include <QFile>
#include <QStandardPaths>
#include <utility>

namespace corvalith {

namespace {

// A missing or unreadable file reads as empty, as the profile functions read it.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

SettingsFile::SettingsFile(QString path) : m_path(std::move(path)) {}

QString SettingsFile::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Mirelan.ini");
}

QString SettingsFile::read(const QString& section, const QString& key) const {
    return IniDocument(readBytes(m_path)).value(section, key);
}

QStringList SettingsFile::readBatch(const QString& section, const QStringList& keys) const {
    return IniDocument(readBytes(m_path)).values(section, keys);
}

bool SettingsFile::write(const QString& section, const QString& key, const QString& value) {
    return writeBatch({{section, key, value}});
}

bool SettingsFile::writeBatch(const QList<Entry>& entries) {
    for (const Entry& e : entries) {
        if (!IniDocument::isValidName(e.section, true) || !IniDocument::isValidName(e.key, false))
            return false;
    }
    if (entries.isEmpty())
        return true;
    IniDocument document(readBytes(m_path));
    for (const Entry& e : entries)
        document.setValue(e.section, e.key, e.value);
    return FileReplacement::replace(m_path, document.toBytes());
}

} // namespace corvalith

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
    for (auto entry = m_held.crbegin(); entry != m_held.crend(); ++entry)
        if (entry->section.compare(section, Qt::CaseInsensitive) == 0 &&
            entry->key.compare(key, Qt::CaseInsensitive) == 0)
            return entry->value;
    return IniDocument(readBytes(m_path)).value(section, key);
}

QStringList SettingsFile::readBatch(const QString& section, const QStringList& keys) const {
    QStringList values = IniDocument(readBytes(m_path)).values(section, keys);
    for (const Entry& entry : m_held) {
        if (entry.section.compare(section, Qt::CaseInsensitive) != 0)
            continue;
        for (qsizetype i = 0; i < keys.size(); ++i)
            if (entry.key.compare(keys[i], Qt::CaseInsensitive) == 0)
                values[i] = entry.value;
    }
    return values;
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
    if (m_holds > 0) {
        m_held += entries;
        return true;
    }
    const QByteArray before = readBytes(m_path);
    IniDocument document(before);
    for (const Entry& e : entries)
        document.setValue(e.section, e.key, e.value);
    const QByteArray after = document.toBytes();
    // A write that changes no byte of the file as just read leaves it alone: a replace costs a
    // flush to disk, and commands write the same summary again and again. Copies a killed
    // writer left still go at this write.
    if (after == before && !FileReplacement::hasCopies(m_path))
        return true;
    return FileReplacement::replace(m_path, after);
}

void SettingsFile::hold() {
    ++m_holds;
}

bool SettingsFile::release() {
    if (m_holds > 0 && --m_holds > 0)
        return true;
    const QList<Entry> held = std::exchange(m_held, {});
    return writeBatch(held);
}

} // namespace corvalith

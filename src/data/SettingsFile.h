#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace corvalith {

// The settings file "Mirelan.ini", shared with the maker's other programs. Every call reads the
// file afresh, since another program may have changed it; a write replaces the file atomically
// and keeps every byte that it does not change. Sections and keys match without regard to case.
class SettingsFile {
public:
    struct Entry {
        QString section;
        QString key;
        QString value;
    };

    explicit SettingsFile(QString path);

    // "Mirelan.ini" in the user's configuration folder.
    static QString defaultPath();
    const QString& path() const { return m_path; }

    // "" when the file, the section or the key is missing.
    QString read(const QString& section, const QString& key) const;
    // Many keys of one section with one read of the file, in the order asked.
    QStringList readBatch(const QString& section, const QStringList& keys) const;

    // Like the platform's profile writes, these report no error to act on: false when the file
    // could not be written (its folder is made when missing) or a section or key cannot be
    // written as such (empty, blanks around it, a line break, '=' in a key, ']' in a section),
    // in which case nothing is written.
    bool write(const QString& section, const QString& key, const QString& value);
    // Many keys with one read and one replace of the file, in the order given.
    bool writeBatch(const QList<Entry>& entries);

private:
    QString m_path;
};

} // namespace corvalith

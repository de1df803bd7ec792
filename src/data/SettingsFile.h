#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace corvalith {

// The settings file "Mirelan.ini", shared with the maker's other programs. Every call reads the
// file afresh, since another program may have changed it; a write replaces the file atomically
// and keeps every byte that it does not change, and one that changes no byte leaves it alone.
// Sections and keys match without regard to case.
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

    // From hold() to release(), writes are kept in memory (reads see them) and release() puts
    // them all in with one read and one replace: a command that runs many writers replaces the
    // file once. A write with bad names is refused at once, as it would be unheld. Holds nest:
    // the writes go in at the release of the outermost.
    void hold();
    // False when the held writes could not be written; the file is then as it was.
    bool release();

private:
    QString m_path;
    int m_holds = 0;
    QList<Entry> m_held;
};

} // namespace corvalith

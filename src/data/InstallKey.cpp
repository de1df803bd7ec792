/*
 * Stores a data folder's database key as hexadecimal digits in a small INI file and reads it back.
 * Reading hands the text of the Key line to DatabaseKey::fromHex, and its failures share one error
 * number, each with its own reason. Creating writes the same section and name that reading looks
 * for.
 */
#include "data/InstallKey.h"

#include "core/Error.h"
#include "core/ErrorNumber.h"

#include <QDir>
#include <QFile>

namespace corvalith {

namespace {

Error malformed(const QString& path, const QString& problem) {
    return Error(ErrorNumber::NotValidPassword,
                 QStringLiteral("Not a valid password: the database password file '%1' %2.")
                     .arg(QDir::toNativeSeparators(path), problem));
}

// The value of Key in section Database; names compared without regard to case, as in any INI.
std::optional<QString> keyValue(const QByteArray& content) {
    bool inDatabase = false;
    for (QByteArray line : content.split('\n')) {
        // Trimming also takes off the carriage return that Windows line ends leave after the
        // split.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        // Each heading sets the flag anew, so a Key under another section is passed over. "[
        // database ]" counts as the section: the brackets are cut off, the blanks trimmed and the
        // case ignored.
        if (line.startsWith('[') && line.endsWith(']')) {
            inDatabase =
                line.mid(1, line.size() - 2).trimmed().compare("Database", Qt::CaseInsensitive) ==
                0;
            continue;
        }
        // The first '=' divides name from value. The index is -1 without one and 0 when no name
        // stands before it; neither passes the test below. An empty value is still returned, and
        // read then reports it as not 64 digits.
        const qsizetype equals = line.indexOf('=');
        if (inDatabase && equals > 0 &&
            line.left(equals).trimmed().compare("Key", Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(line.mid(equals + 1).trimmed());
    }
    return std::nullopt;
}

} // namespace

QString InstallKey::filePath(const QString& dataFolder) {
    return QDir(dataFolder).filePath(fileName());
}

DatabaseKey InstallKey::read(const QString& dataFolder) {
    const QString path = filePath(dataFolder);
    QFile file(path);
    if (!file.exists())
        throw malformed(path, QStringLiteral("is missing"));
    if (!file.open(QIODevice::ReadOnly))
        throw malformed(path, QStringLiteral("cannot be read (%1)").arg(file.errorString()));
    const std::optional<QString> value = keyValue(file.readAll());
    if (!value)
        throw malformed(path, QStringLiteral("has no Key in its section Database"));
    const std::optional<DatabaseKey> key = DatabaseKey::fromHex(*value);
    if (!key)
        throw malformed(path, QStringLiteral("holds a Key that is not 64 hexadecimal digits"));
    return *key;
}

DatabaseKey InstallKey::create(const QString& dataFolder) {
    const QString path = filePath(dataFolder);
    const DatabaseKey key = DatabaseKey::random();
    // NewOnly below refuses a file that exists, so the old one has to go first.
    QFile::remove(path);
    QFile file(path);
    // Created with owner-only permissions from the start, so the key is never readable by others.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw Error(ErrorNumber::General,
                    QStringLiteral("The database password file '%1' cannot be written (%2).")
                        .arg(QDir::toNativeSeparators(path), file.errorString()));
    const QByteArray content = "[Database]\nKey=" + key.hexDigits() + "\n";
    // The write is buffered, so a full disk may show only at the flush.
    const bool written = file.write(content) == content.size() && file.flush();
    file.close();
    if (!written) {
        // A partly written key file must not stay behind, where read would find it malformed.
        QFile::remove(path);
        throw Error(ErrorNumber::General,
                    QStringLiteral("The database password file '%1' cannot be written.")
                        .arg(QDir::toNativeSeparators(path)));
    }
    return key;
}

} // namespace corvalith

#include "data/DatabaseCompaction.h"

#include "core/Error.h"
#include "data/DataErrorNumber.h"
#include "data/Database.h"
#include "data/JetLike.h"
#include "data/SqliteError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <filesystem>
#include <system_error>

namespace corvalith {

namespace {

// Row count of every table, by name.
QMap<QString, qint64> tableRowCounts(Database& db) {
    QMap<QString, qint64> counts;
    for (const Row& table : db.rows(QStringLiteral(
             "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
             "ESCAPE '\\'"))) {
        const QString name = table.text(0);
        counts.insert(
            name, db.firstRow(QStringLiteral("SELECT count(*) FROM %1").arg(sql::identifier(name)))
                      .value(0)
                      .toLongLong());
    }
    return counts;
}

Error copyFailed(const QString& path, const QString& problem) {
    return SqliteError::general(
        QDir::toNativeSeparators(path),
        QStringLiteral("cannot be compacted: %1; the file is unchanged").arg(problem));
}

void copyInto(const QString& path, const QString& copy, const std::optional<DatabaseKey>& key) {
    Database source = Database::open(path, Database::Mode::ReadWrite, key);
    const QMap<QString, qint64> counts = tableRowCounts(source);
    const qint64 userVersion =
        source.firstRow(QStringLiteral("PRAGMA user_version")).value(0).toLongLong();

    // The engine attaches only a file that exists (the source was opened without "create").
    QFile empty(copy);
    if (!empty.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw copyFailed(path, QStringLiteral("the copy '%1' cannot be created (%2)")
                                   .arg(QDir::toNativeSeparators(copy), empty.errorString()));
    empty.close();
    empty.setPermissions(QFile::permissions(path));

    QByteArray literal = key ? key->rawKeyLiteral() : QByteArray();
    try {
        source.execute(QStringLiteral("ATTACH DATABASE ? AS compacted KEY ?"),
                       {copy, QString::fromLatin1(literal)});
    } catch (...) {
        literal.fill('\0');
        throw;
    }
    literal.fill('\0');
    source.execute(QStringLiteral("SELECT sqlcipher_export('compacted')"));
    source.execute(QStringLiteral("PRAGMA compacted.user_version = %1").arg(userVersion));
    source.execute(QStringLiteral("DETACH DATABASE compacted"));

    Database check = Database::open(copy, Database::Mode::ReadOnly, key);
    const QString integrity = check.firstRow(QStringLiteral("PRAGMA integrity_check")).text(0);
    if (integrity != QLatin1String("ok"))
        throw copyFailed(path,
                         QStringLiteral("its copy fails the integrity check (%1)").arg(integrity));
    if (tableRowCounts(check) != counts)
        throw copyFailed(path, QStringLiteral("its copy does not hold every row"));
}

} // namespace

QString DatabaseCompaction::copyPath(const QString& path) {
    const QFileInfo info(path);
    return info.dir().filePath(QStringLiteral("new") + info.fileName());
}

void DatabaseCompaction::compact(const QString& path, const std::optional<DatabaseKey>& key) {
    if (!QFileInfo(path).isFile())
        throw Error(
            DataErrorNumber::FileNotFound,
            QStringLiteral("Could not find file '%1'.").arg(QDir::toNativeSeparators(path)));
    const QString copy = copyPath(path);
    // A copy left by an interrupted run never replaced the original, so it can go.
    if (QFileInfo::exists(copy) && !QFile::remove(copy))
        throw copyFailed(path, QStringLiteral("the old copy '%1' cannot be removed")
                                   .arg(QDir::toNativeSeparators(copy)));
    try {
        copyInto(path, copy, key);
    } catch (...) {
        if (QFileInfo(copy).isFile())
            QFile::remove(copy);
        QFile::remove(copy + QStringLiteral("-journal"));
        throw;
    }
    // rename() replaces the original in one step: there is always one whole file under its name.
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(copy).toStdString(),
                            QFile::encodeName(path).toStdString(), error);
    if (error) {
        QFile::remove(copy);
        throw copyFailed(path, QStringLiteral("the copy cannot take its name (%1)")
                                   .arg(QString::fromStdString(error.message())));
    }
}

} // namespace corvalith

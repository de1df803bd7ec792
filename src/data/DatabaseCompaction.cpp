#include "data/DatabaseCompaction.h"

#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "data/Database.h"
#include "data/DatabaseDamageCheck.h"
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

// Messages name the user's file, never the copy the user does not know of.
Error copyFailed(const QString& path, const QString& problem) {
    return SqliteError::general(
        QDir::toNativeSeparators(path),
        QStringLiteral("cannot be compacted: %1; the file is unchanged").arg(problem));
}

// Whatever goes wrong with the copy is told as a failure of the user's file.
template <typename Action> void onCopy(const QString& path, const QString& what, Action action) {
    try {
        action();
    } catch (const Error& error) {
        throw copyFailed(path, QStringLiteral("%1 (error %2)").arg(what).arg(error.number()));
    }
}

void copyInto(const QString& path, const QString& copy, const std::optional<DatabaseKey>& key) {
    Database source =
        Database::open(path, Database::Mode::ReadWrite, key, Database::DamageCheck::None);
    // The file is about to be replaced: check it every time, not only at its first use.
    DatabaseDamageCheck::require(source);
    const QMap<QString, qint64> counts = tableRowCounts(source);
    const qint64 userVersion =
        source.firstRow(QStringLiteral("PRAGMA user_version")).value(0).toLongLong();

    // The engine attaches only a file that exists (the source was opened without "create").
    QFile empty(copy);
    if (!empty.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw copyFailed(
            path,
            QStringLiteral("its compacted copy cannot be created (%1)").arg(empty.errorString()));
    empty.close();
    empty.setPermissions(QFile::permissions(path));

    QByteArray literal = key ? key->rawKeyLiteral() : QByteArray();
    try {
        onCopy(path, QStringLiteral("its compacted copy cannot be opened"), [&] {
            source.execute(QStringLiteral("ATTACH DATABASE ? AS compacted KEY ?"),
                           {copy, QString::fromLatin1(literal)});
        });
    } catch (...) {
        literal.fill('\0');
        throw;
    }
    literal.fill('\0');
    try {
        source.execute(QStringLiteral("SELECT sqlcipher_export('compacted')"));
    } catch (const Error&) {
        // The export reports every failure with one code: a read of a damaged page included.
        DatabaseDamageCheck::require(source);
        throw;
    }
    source.execute(QStringLiteral("PRAGMA compacted.user_version = %1").arg(userVersion));
    source.execute(QStringLiteral("DETACH DATABASE compacted"));

    QString integrity;
    QMap<QString, qint64> copied;
    onCopy(path, QStringLiteral("its compacted copy cannot be read"), [&] {
        Database check =
            Database::open(copy, Database::Mode::ReadOnly, key, Database::DamageCheck::None);
        integrity = check.firstRow(QStringLiteral("PRAGMA integrity_check")).text(0);
        copied = tableRowCounts(check);
    });
    if (integrity != QLatin1String("ok"))
        throw copyFailed(
            path,
            QStringLiteral("its compacted copy fails the integrity check (%1)").arg(integrity));
    if (copied != counts)
        throw copyFailed(path, QStringLiteral("its compacted copy does not hold every row"));
}

} // namespace

QString DatabaseCompaction::copyPath(const QString& path) {
    const QFileInfo info(path);
    return info.dir().filePath(QStringLiteral("new") + info.fileName());
}

void DatabaseCompaction::compact(const QString& path, const std::optional<DatabaseKey>& key) {
    if (!QFileInfo(path).isFile())
        throw Error(
            ErrorNumber::DatabaseNotFound,
            QStringLiteral("Could not find file '%1'.").arg(QDir::toNativeSeparators(path)));
    const QString copy = copyPath(path);
    // A copy left by an interrupted run never replaced the original, so it can go.
    if (QFileInfo::exists(copy) && !QFile::remove(copy))
        throw copyFailed(path, QStringLiteral("the copy left by an earlier compaction cannot be "
                                              "removed"));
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
        throw copyFailed(path, QStringLiteral("its compacted copy cannot take its name (%1)")
                                   .arg(QString::fromStdString(error.message())));
    }
    DatabaseDamageCheck::passed(path);
}

} // namespace corvalith

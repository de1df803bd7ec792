#pragma once

#include "data/Database.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

namespace corvalith::test {

// A new database file at `path` with the statements run in it.
inline void makeDatabase(const QString& path, const std::optional<DatabaseKey>& key,
                         const QStringList& statements) {
    Database db = Database::create(path, key);
    for (const QString& sql : statements)
        db.execute(sql);
}

// A table of `rows` rows of a few text and number columns, with an index, spanning many pages.
inline QStringList equipmentTable(int rows) {
    return {QStringLiteral("CREATE TABLE ari (id INTEGER PRIMARY KEY, mfg TEXT COLLATE NOCASE, "
                           "model TEXT COLLATE NOCASE, seer TEXT COLLATE NOCASE, tons REAL)"),
            QStringLiteral("CREATE INDEX ari_model ON ari (model)"),
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                           "i < %1) INSERT INTO ari (mfg, model, seer, tons) SELECT 'Sample Air "
                           "Co.', 'MODEL-' || i || '-' || hex(randomblob(20)), '14.5', i / 8.0 "
                           "FROM n")
                .arg(rows)};
}

// Overwrites `length` bytes at `offset` with a pattern no page holds.
inline void damage(const QString& path, qint64 offset, int length) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.size() >= offset + length);
    file.seek(offset);
    file.write(QByteArray(length, '\x5a'));
}

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs `work` in a forked child and returns how it ended: its exit code (2 when `work` threw),
// or minus the signal that ended it.
template <class Work> int inChild(Work work) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            work();
        } catch (...) {
            _exit(2);
        }
        _exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return 100;
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

} // namespace corvalith::test

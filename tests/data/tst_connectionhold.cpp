/*
 * Checks when read-only opens of one path give the same connection, and what a held connection
 * reads once the file has changed. init builds a three-row table afresh for each test, and the
 * tests then open handles with and without a ConnectionHold in scope. A temporary table tells
 * whether two handles are one connection, and row counts and random() tell what was read. Scopes
 * carry the meaning here, so moving a hold or a handle to another block changes what is tested.
 */
#include "DataTestFiles.h"
#include "data/ConnectionHold.h"
#include "data/Database.h"

#include <QTemporaryDir>
#include <QTest>

using namespace corvalith;

namespace {

Database readOnly(const QString& path) {
    return Database::open(path, Database::Mode::ReadOnly);
}

// Whether two handles are one connection: a temporary table is seen only by its own connection.
bool shareOneConnection(Database& first, Database& second) {
    first.execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS probe (x)"));
    // The answer is taken before the table is dropped, since dropping it would make the handles
    // look separate.
    const bool shared =
        second.firstRowIfAny(QStringLiteral(
            "SELECT 1 FROM sqlite_temp_master WHERE name = 'probe'")) != std::nullopt;
    // A probe left behind could make a later call with the handles swapped report a sharing that
    // is not there.
    first.execute(QStringLiteral("DROP TABLE temp.probe"));
    return shared;
}

QString unitCount(const QString& path) {
    return readOnly(path).firstRow(QStringLiteral("SELECT count(*) FROM units")).text(0);
}

} // namespace

class TestConnectionHold : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;

    // The recursion counts from 1 to `rows`, so 3 gives M-1, M-2 and M-3. The starting row is not
    // subject to the limit, so 0 would still insert M-1.
    void makeUnits(const QString& path, int rows) {
        test::makeDatabase(path, std::nullopt,
                           {QStringLiteral("CREATE TABLE units (model TEXT)"),
                            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i "
                                           "+ 1 FROM n WHERE i < %1) INSERT INTO units SELECT "
                                           "'M-' || i FROM n")
                                .arg(rows)});
    }

private slots:
    void init() {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("ari.mdb"));
        QFile::remove(m_path);
        makeUnits(m_path, 3);
    }

    void readOnlyOpensShareOnlyWhileHeld() {
        {
            Database a = readOnly(m_path);
            Database b = readOnly(m_path);
            QVERIFY(!shareOneConnection(a, b));
        }
        // Declared outside the hold's block so that this handle lives on after the hold has ended.
        std::optional<Database> outlives;
        {
            const ConnectionHold hold;
            Database a = readOnly(m_path);
            {
                const ConnectionHold inner; // ends without ending the outer hold
            }
            // Opened after the inner hold has gone: it shares with `a` only if the outer hold
            // still counts.
            Database b = readOnly(m_path);
            QVERIFY(shareOneConnection(a, b));
            Database writer = Database::open(m_path, Database::Mode::ReadWrite);
            QVERIFY(!shareOneConnection(a, writer));
            outlives.emplace(readOnly(m_path));
        }
        QCOMPARE(outlives->firstRow(QStringLiteral("SELECT count(*) FROM units")).text(0),
                 QStringLiteral("3"));
        // `outlives` is still open here, yet a new open without a hold must not join its
        // connection.
        Database later = readOnly(m_path);
        QVERIFY(!shareOneConnection(*outlives, later));
    }

    void heldConnectionSeesLaterWritesAndReplacedFiles() {
        const ConnectionHold hold;
        QCOMPARE(unitCount(m_path), QStringLiteral("3"));
        Database::open(m_path, Database::Mode::ReadWrite)
            .execute(QStringLiteral("INSERT INTO units VALUES ('M-4')"));
        QCOMPARE(unitCount(m_path), QStringLiteral("4"));

        // A file renamed over the held one, as a compaction or repair puts its copy in place.
        const QString copy = m_dir.filePath(QStringLiteral("ari.new"));
        QFile::remove(copy);
        makeUnits(copy, 7);
        // QFile::rename does not replace an existing file, so the old one has to go first. The new
        // file has 7 rows against 4, which tells the count of one from the other.
        QVERIFY(QFile::remove(m_path));
        QVERIFY(QFile::rename(copy, m_path));
        QCOMPARE(unitCount(m_path), QStringLiteral("7"));
    }

    // random() tells a kept result from one read again.
    void heldRowsAreReadAgainOnlyWhenTheFileChanges() {
        const QString sql =
            QStringLiteral("SELECT random(), count(*) FROM units WHERE model <> ?1");
        // Opens a new handle for each question, so an equal random part can come only from rows
        // kept beyond one handle.
        const auto ask = [&](const QVariant& model) {
            const std::vector<Row> rows = readOnly(m_path).heldRows(sql, {model});
            return rows.front().text(0) + QLatin1Char('/') + rows.front().text(1);
        };
        QVERIFY(ask(QStringLiteral("M-1")) != ask(QStringLiteral("M-1")));
        const ConnectionHold hold;
        const QString first = ask(QStringLiteral("M-1"));
        QVERIFY(first.endsWith(QLatin1String("/2")));
        QCOMPARE(ask(QStringLiteral("M-1")), first);
        QVERIFY(ask(QStringLiteral("M-2")) != first);
        QVERIFY(ask(1) != first); // a number is not the text of it
        Database::open(m_path, Database::Mode::ReadWrite)
            .execute(QStringLiteral("INSERT INTO units VALUES ('M-4')"));
        // M-2, M-3 and M-4 now differ from M-1, so the count goes from 2 to 3. The new result is
        // then kept in its turn.
        const QString changed = ask(QStringLiteral("M-1"));
        QVERIFY(changed.endsWith(QLatin1String("/3")));
        QCOMPARE(ask(QStringLiteral("M-1")), changed);
    }
};

QTEST_GUILESS_MAIN(TestConnectionHold)
#include "tst_connectionhold.moc"
